// FWidgetLayout: where widgets go and how large they ask to be, in viewport pixels.
//
// Layouts are designed for a 1280 x 720 view, the default window. At any other size every
// layout unit becomes GetDPIScale pixels, the largest scale at which the design still fits both
// ways, so a HUD keeps its look and proportions on a bigger or smaller window; anchors still
// take fractions of the real viewport, so a wider view spreads anchored widgets apart.
#pragma once

#include "CoreMinimal.h"
#include "RenderTypes.h"
#include "Rendering/WidgetGeometry.h"

class IWidgetPaintContext;
class UCanvasPanelSlot;
class UPanelSlot;
class UPanelWidget;
class UTextBlock;
class UWidget;

class FWidgetLayout
{
public:
    static constexpr FVector2D DesignViewportSize = FVector2D(1280.0f, 720.0f);
    // What a progress bar asks for when its slot sizes it by content, in layout units: bars
    // have no content of their own to measure.
    static constexpr FVector2D DefaultProgressBarSize = FVector2D(100.0f, 20.0f);

    // min(Width / 1280, Height / 720); 0 for a viewport without area.
    static float GetDPIScale(const FVector2D& ViewportSize);

    // The box of a canvas child inside its parent's box. DesiredSize (pixels) replaces the
    // slot's size when the slot is auto-sized.
    static FWidgetGeometry ArrangeCanvasChild(const UCanvasPanelSlot& Slot, const FWidgetGeometry& Parent,
                                              const FVector2D& DesiredSize);
    // The size the widget asks for, in pixels at the scale: a text block its measured text, an
    // image its brush's ImageSize, a bar DefaultProgressBarSize, a canvas the extent of its
    // children, a user widget its root's. Zero for a collapsed widget, which takes no space.
    static FVector2D GetDesiredSize(const UWidget& Widget, float Scale, IWidgetPaintContext& Context);
    // The panel's slots bottom first: by ascending z-order of canvas slots, ties in child order.
    static TArray<UPanelSlot*> GetPaintOrder(const UPanelWidget& Panel);

    // The text block's text, pixel size and font, at the origin and not yet coloured.
    static FCanvasText MakeCanvasText(const UTextBlock& Text, float Scale);
    // The font's size in points as pixels at the scale: 1 point is 96/72 layout units, the
    // desktop convention of 96 pixels to the inch.
    static float FontSizeToPixels(int32 PointSize, float Scale);

private:
    static FVector2D GetCanvasExtent(const UPanelWidget& Panel, float Scale, IWidgetPaintContext& Context);
};
