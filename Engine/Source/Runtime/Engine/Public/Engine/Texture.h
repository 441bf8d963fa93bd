// UTexture: the base of pictures the renderer draws. UpdateResource tells the renderer that the
// CPU-side pixels changed; it re-uploads them the next time it draws the texture.
#pragma once

#include "CoreUObject.h"

enum TextureCompressionSettings
{
    TC_Default,
    TC_Normalmap,
    TC_Masks,
    TC_Grayscale,
    TC_Displacementmap,
    TC_VectorDisplacementmap,
    TC_HDR,
    TC_EditorIcon,
    TC_Alpha,
    TC_DistanceFieldFont,
    TC_HDR_Compressed,
    TC_BC7,
};

enum TextureMipGenSettings
{
    // Smaller copies are made for surfaces seen from afar.
    TMGS_FromTextureGroup,
    TMGS_NoMipmaps,
};

class UTexture : public UObject
{
    GENERATED_BODY(UTexture, UObject)

public:
    UTexture();

    TextureCompressionSettings CompressionSettings = TC_Default;
    // Pixels are sRGB-encoded colour; false for data read as linear values.
    bool SRGB = true;
    // Whether the renderer makes mipmaps of a content texture ("Mipmaps" of its asset).
    TextureMipGenSettings MipGenSettings = TMGS_FromTextureGroup;

    virtual void UpdateResource();
    // Rises with every UpdateResource, so a renderer knows when its copy is stale.
    uint64 GetResourceVersion() const { return ResourceVersion; }

private:
    uint64 ResourceVersion = 0;
};
