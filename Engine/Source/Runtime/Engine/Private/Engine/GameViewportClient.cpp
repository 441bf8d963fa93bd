/*
 * Draws one frame of the game: the world first, then a canvas with the player's HUD and the
 * viewport widgets. Draw runs the steps in order and gives up early if there is no engine or
 * renderer. The widgets sit in a list sorted by ZOrder and are painted through a hook shared by
 * all viewport clients. HUD text is gathered in a canvas object that is kept between frames.
 */
#include "Engine/GameViewportClient.h"

#include "Camera/CameraTypes.h"
#include "Engine/Canvas.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/HUD.h"
#include "GameFramework/PlayerController.h"
#include "Renderer.h"
#include "Rendering/RenderResources.h"
#include "Rendering/WorldScene.h"

IMPLEMENT_CLASS(UGameViewportClient, TEXT("Engine"), CLASS_Transient)
{
}

namespace
{
// While this is null, widgets stay in the list but aren't painted.
UGameViewportClient::FWidgetPainterHook GWidgetPainter = nullptr;
}

UGameViewportClient::UGameViewportClient()
{
}

void UGameViewportClient::SetWidgetPainter(FWidgetPainterHook Painter)
{
    GWidgetPainter = Painter;
}

UGameViewportClient::FWidgetPainterHook UGameViewportClient::GetWidgetPainter()
{
    return GWidgetPainter;
}

UEngine* UGameViewportClient::GetEngine() const
{
    UEngine* Owner = Cast<UEngine>(GetOuter());
    // A client created outside an engine object falls back to the global one.
    return Owner ? Owner : GEngine;
}

void UGameViewportClient::Draw()
{
    UEngine* Engine = GetEngine();
    FRenderer* Renderer = Engine ? Engine->GetRenderer() : nullptr;
    if (!Renderer)
    {
        return;
    }
    FRenderResources& Resources = Engine->GetRenderResources();
    Resources.Sweep();
    const FIntPoint Size = Renderer->GetViewportSize();
    // Must come before BuildCanvas, which sizes the HUD canvas and the widgets by ViewportSize.
    SetViewportSize(FVector2D(float(Size.X), float(Size.Y)));
    DrawWorld(*Renderer, Resources);
    FCanvasDrawList Canvas;
    BuildCanvas(Engine->GetGameWorld(), Resources, Canvas);
    Renderer->RenderCanvas(Canvas, InvalidRenderHandle);
    Renderer->Present();
}

void UGameViewportClient::DrawWorld(FRenderer& Renderer, FRenderResources& Resources) const
{
    FRenderScene Scene;
    FSceneView View;
    // GetEngine isn't checked here because Draw has already found an engine.
    const UWorld* World = GetEngine()->GetGameWorld();
    if (World)
    {
        FWorldScene::Collect(*World, Resources, Scene);
        // The result can be ignored: without a player, View keeps its default values.
        CalcPlayerView(*World, World->GetDeltaSeconds(), View);
    }
    // With nothing loaded the frame still clears to the sky, so the window shows no garbage.
    Renderer.RenderScene(Scene, View, InvalidRenderHandle);
}

bool UGameViewportClient::CalcPlayerView(const UWorld& World, float DeltaTime, FSceneView& OutView)
{
    APlayerController* Player = World.GetFirstPlayerController();
    if (!Player)
    {
        return false;
    }
    FMinimalViewInfo ViewInfo;
    Player->GetViewTarget()->CalcCamera(DeltaTime, ViewInfo);
    OutView.ViewToWorld = FTransform(ViewInfo.Rotation, ViewInfo.Location);
    OutView.FieldOfViewDegrees = ViewInfo.FOV;
    return true;
}

void UGameViewportClient::BuildCanvas(const UWorld* World, FRenderResources& Resources, FCanvasDrawList& OutCanvas)
{
    // HUD items enter the list ahead of those from the widgets.
    DrawPlayerHUD(World, OutCanvas);
    if (!GWidgetPainter)
    {
        return;
    }
    for (const FViewportWidget& Entry : ViewportWidgets)
    {
        GWidgetPainter(Entry.Widget, ViewportSize, Resources, OutCanvas);
    }
}

void UGameViewportClient::DrawPlayerHUD(const UWorld* World, FCanvasDrawList& OutCanvas)
{
    APlayerController* Player = World ? World->GetFirstPlayerController() : nullptr;
    AHUD* HUD = Player ? Player->GetHUD() : nullptr;
    if (!IsValid(HUD))
    {
        return;
    }
    if (!HUDCanvas)
    {
        // Made on first use and then reused; Init clears the previous frame's items.
        HUDCanvas = NewObject<UCanvas>(this);
    }
    HUDCanvas->Init(FMath::RoundToInt(ViewportSize.X), FMath::RoundToInt(ViewportSize.Y));
    HUD->PostRender(HUDCanvas);
    OutCanvas.Items.Append(HUDCanvas->GetDrawList().Items);
}

void UGameViewportClient::AddViewportWidgetContent(UObject* Widget, int32 ZOrder)
{
    // Adding a widget that is already present does nothing, so its old ZOrder stays.
    if (!Widget || HasViewportWidget(Widget))
    {
        return;
    }
    int32 InsertAt = ViewportWidgets.Num();
    // Searches from the back, so equal values keep the order they were added in. Adding 5 to 0, 5,
    // 10 stops at index 2, after the existing 5.
    while (InsertAt > 0 && ViewportWidgets[InsertAt - 1].ZOrder > ZOrder)
    {
        --InsertAt;
    }
    ViewportWidgets.Insert(FViewportWidget{Widget, ZOrder}, InsertAt);
}

void UGameViewportClient::RemoveViewportWidgetContent(UObject* Widget)
{
    ViewportWidgets.RemoveAll([Widget](const FViewportWidget& Entry) { return Entry.Widget == Widget; });
}

void UGameViewportClient::RemoveAllViewportWidgets()
{
    ViewportWidgets.Empty();
}

bool UGameViewportClient::HasViewportWidget(const UObject* Widget) const
{
    return ViewportWidgets.ContainsByPredicate([Widget](const FViewportWidget& Entry) { return Entry.Widget == Widget; });
}

void UGameViewportClient::AddReferencedObjects(FReferenceCollector& Collector)
{
    // Reports the widgets and the canvas to the collector, so they stay alive while this client
    // holds them.
    for (const FViewportWidget& Entry : ViewportWidgets)
    {
        Collector.AddReferencedObject(Entry.Widget);
    }
    Collector.AddReferencedObject(HUDCanvas);
}
