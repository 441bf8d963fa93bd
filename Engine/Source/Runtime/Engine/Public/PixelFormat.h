// Pixel formats of textures and render targets.
#pragma once

#include "CoreTypes.h"

enum EPixelFormat
{
    PF_Unknown = 0,
    PF_A32B32G32R32F = 1,
    // 8-bit blue, green, red, alpha in memory: the layout of FColor.
    PF_B8G8R8A8 = 2,
    PF_G8 = 3,
    PF_FloatRGBA = 10,
    PF_R8G8B8A8 = 30,
};

// Bytes per pixel of the uncompressed formats; 0 for unknown ones.
inline int32 GetPixelFormatBytes(EPixelFormat Format)
{
    switch (Format)
    {
    case PF_B8G8R8A8:
    case PF_R8G8B8A8:
        return 4;
    case PF_G8:
        return 1;
    case PF_FloatRGBA:
        return 8;
    case PF_A32B32G32R32F:
        return 16;
    default:
        return 0;
    }
}
