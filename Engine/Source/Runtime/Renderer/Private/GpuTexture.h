// FGpuTexture: a 2-D texture sampled with repeat wrapping and, with mipmaps, trilinear and
// anisotropic filtering (road markings seen at a grazing angle stay sharp instead of
// blurring into the asphalt).
#pragma once

#include "CoreMinimal.h"
#include "GLCheck.h"

class FGpuTexture
{
public:
    FGpuTexture();
    ~FGpuTexture();
    FGpuTexture(const FGpuTexture&) = delete;
    FGpuTexture& operator=(const FGpuTexture&) = delete;

    // BGRA bytes, top row first: the top row lands at V = 0, as texture coordinates count.
    // bSRGB: the sampler decodes the bytes to linear light.
    void Upload(int32 Width, int32 Height, const uint8* BGRA, bool bSRGB, bool bMipmaps);
    // The same size and kind again, new bytes.
    void Update(const uint8* BGRA);
    // One byte of coverage per pixel, sampled as white with that alpha (glyph atlases).
    void UploadCoverage(int32 Width, int32 Height, const uint8* Coverage);
    void Bind(GLuint Unit) const;

    FIntPoint GetSize() const { return Size; }
    bool IsSRGB() const { return bSRGB; }
    bool HasMipmaps() const { return bMipmaps; }

private:
    void SetSampling() const;

    GLuint Name = 0;
    FIntPoint Size;
    bool bSRGB = false;
    bool bMipmaps = false;
};
