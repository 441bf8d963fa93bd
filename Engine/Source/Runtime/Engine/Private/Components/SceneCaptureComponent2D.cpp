/*
 * Draws the world from this component's place into a render target. CaptureScene needs a target, a
 * world and a renderer, gathers the world into a fresh render scene, and hands it over with the
 * view built by GetCaptureView.
 */
#include "Components/SceneCaptureComponent2D.h"

#include "Engine/Engine.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Engine/World.h"
#include "Renderer.h"
#include "Rendering/RenderResources.h"
#include "Rendering/WorldScene.h"

IMPLEMENT_CLASS(USceneCaptureComponent2D, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(FOVAngle, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(OrthoWidth, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(TextureTarget, CPF_Edit | CPF_BlueprintVisible);
}

USceneCaptureComponent2D::USceneCaptureComponent2D() : USceneCaptureComponent2D(FObjectInitializer::Get())
{
}

USceneCaptureComponent2D::USceneCaptureComponent2D(const FObjectInitializer& ObjectInitializer)
    : USceneCaptureComponent(ObjectInitializer)
{
}

FSceneView USceneCaptureComponent2D::GetCaptureView() const
{
    FSceneView View;
    const FTransform World = GetComponentTransform();
    // Scale would stretch the picture: a view keeps only the place and the direction.
    View.ViewToWorld = FTransform(World.GetRotation(), World.GetLocation());
    View.FieldOfViewDegrees = FOVAngle;
    // Zero or a negative distance means no override, and the view keeps its own far clip.
    if (MaxViewDistanceOverride > 0.0f)
    {
        View.FarClip = MaxViewDistanceOverride;
    }
    return View;
}

void USceneCaptureComponent2D::CaptureScene()
{
    UWorld* World = GetWorld();
    FRenderer* Renderer = GEngine ? GEngine->GetRenderer() : nullptr;
    // A missing piece means no picture this time, with no error.
    if (!TextureTarget || !World || !Renderer)
    {
        return;
    }
    FRenderResources& Resources = GEngine->GetRenderResources();
    const FRenderHandle Target = Resources.GetRenderTargetHandle(TextureTarget);
    // The texture has no usable target among the render resources, so stop before collecting the
    // scene for nothing.
    if (Target == InvalidRenderHandle)
    {
        return;
    }
    FRenderScene Scene;
    FWorldScene::Collect(*World, Resources, Scene);
    Renderer->RenderScene(Scene, GetCaptureView(), Target);
}
