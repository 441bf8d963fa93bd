// FFontAtlas: one font file at one line height, its glyphs rasterised by FreeType on first use
// and packed in shelves into one coverage texture of a fixed size. The texture is re-sent when
// glyphs were added since it was last asked for, so a frame's text costs one upload at most.
#pragma once

#include "CoreMinimal.h"
#include "GpuTexture.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>
#include <unordered_map>

struct FGlyph
{
    // From the pen on the baseline to the bitmap's top left, in pixels, Y down.
    FVector2D Offset;
    FVector2D Size;
    FVector2D UV0;
    FVector2D UV1;
    // Pen movement to the next glyph, in pixels.
    float Advance = 0.f;
};

class FFontAtlas
{
public:
    // Null when FreeType cannot read the file.
    static std::unique_ptr<FFontAtlas> Load(FT_Library Library, const std::string& FontFile, int32 LineHeight);
    ~FFontAtlas();
    FFontAtlas(const FFontAtlas&) = delete;
    FFontAtlas& operator=(const FFontAtlas&) = delete;

    // A glyph the font lacks comes out as the font's own missing-glyph shape.
    const FGlyph& FindGlyph(uint32 CodePoint);
    // Baseline to baseline, in pixels: the line height asked for.
    int32 GetLineHeight() const { return LineHeight; }
    // From a line's top to its baseline, in pixels.
    float GetAscender() const { return Ascender; }
    const FGpuTexture& GetTexture();

private:
    FFontAtlas(FT_Face InFace, int32 InLineHeight);
    FGlyph Rasterize(uint32 CodePoint);
    // The top left of a free Width x Height block; false (said once) when the atlas is full.
    bool Reserve(int32 Width, int32 Height, FIntPoint& OutCorner);

    FT_Face Face;
    int32 LineHeight;
    float Ascender = 0.f;
    // One byte of coverage per pixel, rows top first.
    TArray<uint8> Pixels;
    FIntPoint AtlasSize;
    FIntPoint ShelfCorner;
    int32 ShelfHeight = 0;
    std::unordered_map<uint32, FGlyph> Glyphs;
    std::unique_ptr<FGpuTexture> Texture;
    bool bTextureStale = true;
    bool bFullSaid = false;
};
