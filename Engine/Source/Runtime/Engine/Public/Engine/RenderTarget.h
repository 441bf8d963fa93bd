// FRenderTarget: a surface the renderer draws into whose pixels the game can read back.
#pragma once

#include "CoreMinimal.h"
#include "Engine/ReadSurfaceDataFlags.h"
#include "Math/IntRect.h"

class FRenderTarget
{
public:
    virtual ~FRenderTarget() = default;

    // The surface's size in pixels.
    virtual FIntPoint GetSizeXY() const = 0;

    // The pixels of InRect (an empty rect: the whole surface), rows top-down, alpha 255. False,
    // leaving the output as it was, when nothing can be read: no renderer, a surface without a
    // size, or a rect not inside the surface.
    virtual bool ReadPixels(TArray<FColor>& OutImageData, FReadSurfaceDataFlags InFlags = FReadSurfaceDataFlags(),
                            FIntRect InRect = FIntRect(0, 0, 0, 0)) = 0;
    // The same into memory of at least the rect's area in pixels; false, writing nothing, as above.
    virtual bool ReadPixelsPtr(FColor* OutImageBytes, FReadSurfaceDataFlags InFlags = FReadSurfaceDataFlags(),
                               FIntRect InRect = FIntRect(0, 0, 0, 0)) = 0;
};
