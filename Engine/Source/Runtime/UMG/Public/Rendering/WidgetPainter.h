// FWidgetPainter: turns a widget tree into the quads and texts of a canvas draw list, every
// frame, at any viewport size. Nothing is kept between calls: the list always shows the
// widgets as they are now, bound getters called afresh.
//
// The root fills the viewport; canvas children are placed by their slots (FWidgetLayout), bottom
// first by z-order. A widget hidden or collapsed by its synchronised visibility is not painted,
// nor are its children; RenderOpacity multiplies the alpha of the widget and all below it.
// What the renderer must answer (texture handles, text sizes) comes from the paint context.
#pragma once

#include "CoreMinimal.h"
#include "RenderTypes.h"
#include "Rendering/WidgetGeometry.h"

class IWidgetPaintContext;
class UImage;
class UPanelSlot;
class UPanelWidget;
class UProgressBar;
class UTextBlock;
class UWidget;
enum class EProgressBarFillType : uint8;

class FWidgetPainter
{
public:
    // Appends the tree's items to Out, bottom first, so that several viewport widgets can share
    // one list. Nothing for a viewport without area.
    static void Paint(UWidget& Root, const FVector2D& ViewportSize, IWidgetPaintContext& Context, FCanvasDrawList& Out);

    // The unfilled track under every bar's fill: dark and half see-through, so a bar reads
    // over a bright sky or a dark road alike.
    static constexpr FLinearColor ProgressBarBackgroundColor = FLinearColor(0.0f, 0.0f, 0.0f, 0.5f);

private:
    FWidgetPainter(IWidgetPaintContext& InContext, FCanvasDrawList& InOut);

    void PaintWidget(const UWidget& Widget, const FWidgetGeometry& Geometry, float ParentOpacity);
    void PaintChildren(const UPanelWidget& Panel, const FWidgetGeometry& Geometry, float Opacity);
    FWidgetGeometry ArrangeChild(const UPanelSlot& Slot, const UWidget& Child, const FWidgetGeometry& Panel);
    void PaintProgressBar(const UProgressBar& Bar, const FWidgetGeometry& Geometry, float Opacity);
    // The part of a bar's box filled to Fraction (0..1) from the side the fill type names.
    static FWidgetGeometry GetFillGeometry(const FWidgetGeometry& Bar, EProgressBarFillType FillType, float Fraction);
    void PaintImage(const UImage& Image, const FWidgetGeometry& Geometry, float Opacity);
    void PaintText(const UTextBlock& Text, const FWidgetGeometry& Geometry, float Opacity);
    // Nothing for a box without area or a colour without alpha.
    void AddFlatQuad(const FWidgetGeometry& Box, const FLinearColor& Color);

    IWidgetPaintContext& Context;
    FCanvasDrawList& Out;
};
