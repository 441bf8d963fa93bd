/*
 * Turns one font face into a sheet of glyph coverage that fills up as text asks for characters.
 * FindGlyph answers from its map or has Rasterize render the glyph, take room through Reserve and
 * copy the bytes into the CPU sheet. GetTexture then sends that sheet to the GPU if it changed, so
 * ask for it after the glyphs of the text have been found; a glyph added later is absent from the
 * texture until the next call.
 */
#include "FontAtlas.h"

#include "RendererLog.h"

#include <cstring>

namespace
{
// Empty pixels around each glyph, so filtering and the smaller mipmaps do not bleed neighbours in.
constexpr int32 GlyphPadding = 2;

// Square, room for a few hundred glyphs: the Latin letters, digits and signs a HUD shows many
// times over. A fixed size keeps every glyph's UVs valid once given out.
int32 AtlasSizeFor(int32 LineHeight)
{
    // A line height of 20 wants 320 pixels and gets 512; a height of 512 wants 8192 and stops at
    // 4096.
    int32 Size = 256;
    while (Size < LineHeight * 16 && Size < 4096)
    {
        Size *= 2;
    }
    return Size;
}
} // namespace

FFontAtlas::FFontAtlas(FT_Face InFace, int32 InLineHeight) : Face(InFace), LineHeight(InLineHeight)
{
}

std::unique_ptr<FFontAtlas> FFontAtlas::Load(FT_Library Library, const std::string& FontFile, int32 LineHeight)
{
    FT_Face Face = nullptr;
    if (!Library || FT_New_Face(Library, FontFile.c_str(), 0, &Face) != 0)
    {
        return nullptr;
    }
    // The em size that makes the font's own line spacing LineHeight pixels.
    const float UnitsPerLine = Face->height > 0 ? static_cast<float>(Face->height) : Face->units_per_EM * 1.2f;
    // With 1000 units per em and a font height of 1200, a 24-pixel line gives a 20-pixel em.
    // FreeType takes it in 64ths of a point, here 1280, and at 72 dpi a point is one pixel.
    const float EmPixels = LineHeight * Face->units_per_EM / UnitsPerLine;
    if (FT_Set_Char_Size(Face, 0, static_cast<FT_F26Dot6>(EmPixels * 64.f + 0.5f), 72, 72) != 0)
    {
        FT_Done_Face(Face);
        return nullptr;
    }
    // The atlas owns the face from here on and its destructor releases it; the failure path above
    // had to do so by hand.
    std::unique_ptr<FFontAtlas> Atlas(new FFontAtlas(Face, LineHeight));
    Atlas->Ascender = FMath::RoundToFloat(LineHeight * Face->ascender / UnitsPerLine);
    const int32 Size = AtlasSizeFor(LineHeight);
    Atlas->AtlasSize = FIntPoint(Size, Size);
    Atlas->Pixels.SetNumZeroed(Size * Size);
    Atlas->ShelfCorner = FIntPoint(GlyphPadding, GlyphPadding);
    return Atlas;
}

FFontAtlas::~FFontAtlas()
{
    FT_Done_Face(Face);
}

const FGlyph& FFontAtlas::FindGlyph(uint32 CodePoint)
{
    auto Found = Glyphs.find(CodePoint);
    if (Found == Glyphs.end())
    {
        // Blank results are stored too, so a glyph that failed is not tried again. References into
        // an unordered_map survive later insertions.
        Found = Glyphs.emplace(CodePoint, Rasterize(CodePoint)).first;
    }
    return Found->second;
}

FGlyph FFontAtlas::Rasterize(uint32 CodePoint)
{
    FGlyph Glyph;
    if (FT_Load_Char(Face, CodePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0)
    {
        return Glyph;
    }
    const FT_GlyphSlot Slot = Face->glyph;
    const FT_Bitmap& Bitmap = Slot->bitmap;
    // The advance is in 64ths of a pixel, so 640 means 10. It is set before the blank check
    // because a space has no bitmap but still moves the pen.
    Glyph.Advance = Slot->advance.x / 64.f;
    const int32 Width = static_cast<int32>(Bitmap.width);
    const int32 Height = static_cast<int32>(Bitmap.rows);
    FIntPoint Corner;
    // Reserve comes last so that an empty or unsupported bitmap takes no room.
    if (Width == 0 || Height == 0 || Bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || !Reserve(Width, Height, Corner))
    {
        return Glyph;
    }
    for (int32 Row = 0; Row < Height; ++Row)
    {
        // The bitmap's rows are pitch bytes apart, which can be more than its width, so rows are
        // copied one by one.
        std::memcpy(Pixels.GetData() + (Corner.Y + Row) * AtlasSize.X + Corner.X, Bitmap.buffer + Row * Bitmap.pitch,
                    static_cast<SIZE_T>(Width));
    }
    bTextureStale = true;
    // FreeType measures bitmap_top upwards from the baseline; negated, a top of 15 becomes -15
    // with Y down.
    Glyph.Offset = FVector2D(static_cast<float>(Slot->bitmap_left), static_cast<float>(-Slot->bitmap_top));
    Glyph.Size = FVector2D(static_cast<float>(Width), static_cast<float>(Height));
    const FVector2D AtlasPixels(static_cast<float>(AtlasSize.X), static_cast<float>(AtlasSize.Y));
    Glyph.UV0 = FVector2D(static_cast<float>(Corner.X), static_cast<float>(Corner.Y)) / AtlasPixels;
    Glyph.UV1 = (FVector2D(static_cast<float>(Corner.X), static_cast<float>(Corner.Y)) + Glyph.Size) / AtlasPixels;
    return Glyph;
}

bool FFontAtlas::Reserve(int32 Width, int32 Height, FIntPoint& OutCorner)
{
    // In a 256-pixel atlas, a 15-pixel glyph at X 240 would need 257, so a new shelf starts below
    // the tallest glyph of this one.
    if (ShelfCorner.X + Width + GlyphPadding > AtlasSize.X)
    {
        ShelfCorner = FIntPoint(GlyphPadding, ShelfCorner.Y + ShelfHeight + GlyphPadding);
        ShelfHeight = 0;
    }
    // Tested again after the wrap: the glyph may be wider than a whole shelf, or no rows may be
    // left.
    if (ShelfCorner.X + Width + GlyphPadding > AtlasSize.X || ShelfCorner.Y + Height + GlyphPadding > AtlasSize.Y)
    {
        if (!bFullSaid)
        {
            UE_LOG(LogRenderer, Warning, TEXT("The glyph atlas of %hs at %d pixels is full; more glyphs show blank"),
                   Face->family_name ? Face->family_name : "a font", LineHeight);
            bFullSaid = true;
        }
        return false;
    }
    OutCorner = ShelfCorner;
    ShelfCorner.X += Width + GlyphPadding;
    ShelfHeight = FMath::Max(ShelfHeight, Height);
    return true;
}

const FGpuTexture& FFontAtlas::GetTexture()
{
    if (!Texture)
    {
        // Made on first request, so loading and rasterising make no GL calls; this method needs a
        // current context.
        Texture = std::make_unique<FGpuTexture>();
    }
    if (bTextureStale)
    {
        Texture->UploadCoverage(AtlasSize.X, AtlasSize.Y, Pixels.GetData());
        bTextureStale = false;
    }
    return *Texture;
}
