#include "Engine/TextureResource.h"

#include "Engine/Engine.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Renderer.h"
#include "Rendering/RenderResources.h"

#include <cstring>

bool FTextureRenderTargetResource::ReadPixels(TArray<FColor>& OutImageData)
{
    FRenderer* Renderer = GEngine ? GEngine->GetRenderer() : nullptr;
    if (!Renderer)
    {
        return false;
    }
    const FRenderHandle Target = GEngine->GetRenderResources().GetRenderTargetHandle(Owner);
    if (Target == InvalidRenderHandle)
    {
        return false;
    }
    TArray<FColor> Pixels;
    if (!Renderer->ReadPixels(Target, Pixels))
    {
        return false;
    }
    OutImageData = std::move(Pixels);
    return true;
}

bool FTextureRenderTargetResource::ReadPixelsPtr(FColor* OutImageBytes)
{
    TArray<FColor> Pixels;
    const FIntPoint Size = GetSizeXY();
    if (!OutImageBytes || !ReadPixels(Pixels) || Pixels.Num() != Size.X * Size.Y)
    {
        return false;
    }
    std::memcpy(OutImageBytes, Pixels.GetData(), size_t(Pixels.Num()) * sizeof(FColor));
    return true;
}

FIntPoint FTextureRenderTargetResource::GetSizeXY() const
{
    return FIntPoint(Owner->SizeX, Owner->SizeY);
}
