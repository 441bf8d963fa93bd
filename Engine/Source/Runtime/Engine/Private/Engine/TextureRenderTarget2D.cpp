/*
 * Sets up a texture that the renderer draws into and clears it on request. The two Init methods
 * store size, format and gamma and end in UpdateResource, while UpdateResourceImmediate asks the
 * engine's render resources for the target's handle and fills it with ClearColor.
 */
#include "Engine/TextureRenderTarget2D.h"

#include "Engine/Engine.h"
#include "Renderer.h"
#include "Rendering/RenderResources.h"

IMPLEMENT_CLASS(UTextureRenderTarget2D, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(SizeX, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(SizeY, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(ClearColor, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bForceLinearGamma, CPF_Edit);
    REFLECT_PROPERTY(TargetGamma, CPF_Edit | CPF_BlueprintVisible);
}

// The resource gets a pointer back to this texture and is owned by it, so it reads the current
// size instead of keeping a copy.
UTextureRenderTarget2D::UTextureRenderTarget2D() : Resource(std::make_unique<FTextureRenderTargetResource>(this))
{
}

UTextureRenderTarget2D::~UTextureRenderTarget2D() = default;

void UTextureRenderTarget2D::InitCustomFormat(uint32 InSizeX, uint32 InSizeY, EPixelFormat InOverrideFormat,
                                              bool bInForceLinearGamma)
{
    SizeX = int32(InSizeX);
    SizeY = int32(InSizeY);
    OverrideFormat = InOverrideFormat;
    bForceLinearGamma = bInForceLinearGamma;
    // Linear contents must not be decoded as sRGB, so the two flags are kept opposite.
    SRGB = !bInForceLinearGamma;
    UpdateResource();
}

void UTextureRenderTarget2D::InitAutoFormat(uint32 InSizeX, uint32 InSizeY)
{
    InitCustomFormat(InSizeX, InSizeY, PF_B8G8R8A8, false);
}

void UTextureRenderTarget2D::UpdateResourceImmediate(bool bClearRenderTarget)
{
    FRenderer* Renderer = GEngine ? GEngine->GetRenderer() : nullptr;
    if (!Renderer)
    {
        return;
    }
    // The handle is asked for even when no clear is wanted; without a renderer nothing happens at
    // all.
    const FRenderHandle Target = GEngine->GetRenderResources().GetRenderTargetHandle(this);
    if (Target == InvalidRenderHandle || !bClearRenderTarget)
    {
        return;
    }
    // One opaque quad over every pixel is the clear: the overlay writes the colour the same way
    // the scene's shading does, sRGB-encoded, and alpha above 1 would turn blending around.
    FCanvasQuad Fill;
    Fill.Size = FVector2D(GetSurfaceWidth(), GetSurfaceHeight());
    Fill.Color = ClearColor.CopyWithNewOpacity(1.0f);
    FCanvasDrawList Clear;
    Clear.AddQuad(Fill);
    Renderer->RenderCanvas(Clear, Target);
}
