// FTextureRenderTargetResource: the game's handle on a render target's picture. Reading it waits
// for what was last rendered into the target and copies it out.
#pragma once

#include "CoreMinimal.h"

class UTextureRenderTarget2D;

class FTextureRenderTargetResource
{
public:
    explicit FTextureRenderTargetResource(UTextureRenderTarget2D* InOwner) : Owner(InOwner) {}

    // SizeX * SizeY pixels, top row first, alpha 255. False, leaving the array as it was, when
    // nothing can be read: no renderer (-nullrhi, most tests) or a target without a size.
    bool ReadPixels(TArray<FColor>& OutImageData);
    // The same into memory of at least SizeX * SizeY pixels; false (writing nothing) as above.
    bool ReadPixelsPtr(FColor* OutImageBytes);
    FIntPoint GetSizeXY() const;

private:
    UTextureRenderTarget2D* Owner;
};
