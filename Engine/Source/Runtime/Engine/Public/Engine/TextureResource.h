// FTextureRenderTargetResource: the game's handle on a render target's picture. Reading it waits
// for what was last rendered into the target and copies it out.
#pragma once

#include "Engine/RenderTarget.h"

class UTextureRenderTarget2D;

class FTextureRenderTargetResource : public FRenderTarget
{
public:
    explicit FTextureRenderTargetResource(UTextureRenderTarget2D* InOwner) : Owner(InOwner) {}

    FIntPoint GetSizeXY() const override;
    bool ReadPixels(TArray<FColor>& OutImageData, FReadSurfaceDataFlags InFlags = FReadSurfaceDataFlags(),
                    FIntRect InRect = FIntRect(0, 0, 0, 0)) override;
    bool ReadPixelsPtr(FColor* OutImageBytes, FReadSurfaceDataFlags InFlags = FReadSurfaceDataFlags(),
                       FIntRect InRect = FIntRect(0, 0, 0, 0)) override;

private:
    // The whole surface for an empty rect; false for a rect that is not inside the surface.
    bool ResolveRect(const FIntRect& InRect, FIntRect& OutRect) const;
    // The whole picture as the renderer holds it, top row first.
    bool ReadSurface(TArray<FColor>& OutPixels) const;

    UTextureRenderTarget2D* Owner;
};
