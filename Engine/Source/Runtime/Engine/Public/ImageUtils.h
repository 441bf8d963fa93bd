// FImageUtils: picture conversions the game needs outside the renderer: a camera picture to PNG
// bytes, sent every frame to a remote controller, so the settings are chosen for speed.
#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Math/Color.h"

class FImageUtils
{
public:
    // PNG bytes of the picture: 8-bit RGBA, alpha as stored, the array's first row on top.
    // Leaves Dst empty, and says so, when the array does not hold Width x Height pixels.
    static void CompressImageArray(int32 ImageWidth, int32 ImageHeight, const TArray<FColor>& SrcData,
                                   TArray<uint8>& DstData);
};
