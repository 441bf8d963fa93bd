// UGameViewportClient: the game's screen. It keeps the user-interface widgets added to the
// viewport, ordered by z-order (higher on top; equal z-orders keep their order of addition).
// It holds them as plain objects: the user-interface module draws them through the widget
// painter it registers, since that module is built on this one.
//
// Each frame Draw renders the world as the local player sees it into the back buffer, then the
// overlay (the player's canvas HUD, then the viewport's widgets, bottom first, so the widgets
// lie over the HUD), and presents. Without a renderer it does nothing, and the HUD is not asked
// to draw.
#pragma once

#include "CoreUObject.h"
#include "RenderTypes.h"

class FRenderResources;
class FRenderer;
class UCanvas;
class UEngine;
class UWorld;

class UGameViewportClient : public UObject
{
    GENERATED_BODY(UGameViewportClient, UObject)

public:
    UGameViewportClient();

    struct FViewportWidget
    {
        UObject* Widget = nullptr;
        int32 ZOrder = 0;
    };

    // Adds one widget's quads and texts, in viewport pixels, to the overlay.
    using FWidgetPainterHook = void (*)(UObject* Widget, const FVector2D& ViewportSize, FRenderResources& Resources,
                                        FCanvasDrawList& Out);
    // Null (the default) draws no widgets.
    static void SetWidgetPainter(FWidgetPainterHook Painter);
    static FWidgetPainterHook GetWidgetPainter();

    void AddViewportWidgetContent(UObject* Widget, int32 ZOrder = 0);
    void RemoveViewportWidgetContent(UObject* Widget);
    void RemoveAllViewportWidgets();
    bool HasViewportWidget(const UObject* Widget) const;
    // Bottom first.
    const TArray<FViewportWidget>& GetViewportWidgets() const { return ViewportWidgets; }

    // The size of the viewport in pixels.
    FVector2D GetViewportSize() const { return ViewportSize; }
    void SetViewportSize(const FVector2D& Size) { ViewportSize = Size; }

    // One frame on screen; the size follows the renderer's window first.
    void Draw();
    // How the first local player sees the world: through the view target's first active camera
    // component, else from the target itself with a 90 degree field of view. The view target
    // is the player's pawn, else the player controller. False without a player controller.
    static bool CalcPlayerView(const UWorld& World, float DeltaTime, FSceneView& OutView);
    // The overlay: the HUD of the world's first player drawn once onto a canvas of the viewport's
    // size, then every viewport widget through the widget painter, bottom first.
    void BuildCanvas(const UWorld* World, FRenderResources& Resources, FCanvasDrawList& OutCanvas);

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    // The engine this viewport belongs to: its outer, else GEngine.
    UEngine* GetEngine() const;
    void DrawWorld(FRenderer& Renderer, FRenderResources& Resources) const;
    void DrawPlayerHUD(const UWorld* World, FCanvasDrawList& OutCanvas);

    TArray<FViewportWidget> ViewportWidgets;
    FVector2D ViewportSize = FVector2D(1280.0f, 720.0f);
    // Made on the first frame with a HUD and kept: the HUD sees it only inside DrawHUD.
    UCanvas* HUDCanvas = nullptr;
};
