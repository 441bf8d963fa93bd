// FReadSurfaceDataFlags: how a read-back converts a surface's pixels. Plain data: the engine's
// render targets hold 8-bit colour already encoded for display, so reading copies the bytes as
// they are and these settings are kept for the callers that name them.
#pragma once

#include "CoreTypes.h"

enum ERangeCompressionMode
{
    // Values already in 0..1.
    RCM_UNorm,
    // Values in -1..1 (normals).
    RCM_SNorm,
    // Values scaled to 0..1 by their smallest and largest.
    RCM_MinMaxNorm,
    // Values in their own range.
    RCM_MinMax,
};

enum ECubeFace
{
    CubeFace_PosX = 0,
    CubeFace_NegX,
    CubeFace_PosY,
    CubeFace_NegY,
    CubeFace_PosZ,
    CubeFace_NegZ,
    // Not a cube map.
    CubeFace_MAX
};

struct FReadSurfaceDataFlags
{
    FReadSurfaceDataFlags(ERangeCompressionMode InCompressionMode = RCM_UNorm, ECubeFace InCubeFace = CubeFace_MAX)
        : CubeFace(InCubeFace), CompressionMode(InCompressionMode)
    {
    }

    ECubeFace GetCubeFace() const { return CubeFace; }
    ERangeCompressionMode GetCompressionMode() const { return CompressionMode; }

    void SetLinearToGamma(bool bValue) { bLinearToGamma = bValue; }
    bool GetLinearToGamma() const { return bLinearToGamma; }

    void SetMip(uint8 InMipLevel) { MipLevel = InMipLevel; }
    uint8 GetMip() const { return MipLevel; }

    // Centimetres: depth read back is scaled by it.
    void SetMaxDepthRange(float Value) { MaxDepthRange = Value; }
    float GetMaxDepthRange() const { return MaxDepthRange; }

private:
    ECubeFace CubeFace = CubeFace_MAX;
    ERangeCompressionMode CompressionMode = RCM_UNorm;
    bool bLinearToGamma = true;
    uint8 MipLevel = 0;
    float MaxDepthRange = 16000.0f;
};
