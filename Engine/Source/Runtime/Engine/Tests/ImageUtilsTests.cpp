// PNG bytes of a picture, read back with libpng: the exact pixels, in the exact places.
#include "ImageUtils.h"

#include <gtest/gtest.h>

#include <png.h>

#include <random>

namespace
{
struct FDecodedPng
{
    bool bRead = false;
    uint32 Width = 0;
    uint32 Height = 0;
    int32 BitDepth = 0;
    int32 ColourType = 0;
    // R, G, B, A bytes, top row first.
    std::vector<uint8> Rgba;
};

// A file that libpng rejects leaves bRead false, so check it before using the other fields.
FDecodedPng Decode(const TArray<uint8>& Bytes)
{
    FDecodedPng Decoded;
    png_image Image{};
    Image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&Image, Bytes.GetData(), SIZE_T(Bytes.Num())))
    {
        return Decoded;
    }
    // The file's own header, before the simplified reader converts anything.
    Decoded.Width = Image.width;
    Decoded.Height = Image.height;
    // Any layout without both colour and alpha becomes -1, which matches no PNG colour type and so
    // fails the comparison.
    Decoded.ColourType = (Image.format & PNG_FORMAT_FLAG_ALPHA) && (Image.format & PNG_FORMAT_FLAG_COLOR)
                             ? PNG_COLOR_TYPE_RGB_ALPHA
                             : -1;
    Decoded.BitDepth = (Image.format & PNG_FORMAT_FLAG_LINEAR) ? 16 : 8;
    // The output format must be set before PNG_IMAGE_SIZE, which computes the buffer size from it:
    // four bytes per pixel here.
    Image.format = PNG_FORMAT_RGBA;
    Decoded.Rgba.resize(PNG_IMAGE_SIZE(Image));
    Decoded.bRead = png_image_finish_read(&Image, nullptr, Decoded.Rgba.data(), 0, nullptr) != 0;
    return Decoded;
}

TArray<FColor> NoisyPicture(int32 Width, int32 Height, bool bOpaque)
{
    // The fixed seed gives the same picture on every run, so a failing pixel index can be
    // reproduced.
    std::mt19937 Random(42);
    TArray<FColor> Pixels;
    for (int32 Index = 0; Index < Width * Height; ++Index)
    {
        const uint32 Bits = Random();
        // One 32-bit number fills all four channels from the low byte up: 0x04030201 gives R 1, G
        // 2, B 3 and A 4, or A 255 when opaque.
        Pixels.Add(FColor(uint8(Bits), uint8(Bits >> 8), uint8(Bits >> 16), bOpaque ? 255 : uint8(Bits >> 24)));
    }
    return Pixels;
}
} // namespace

TEST(ImageUtils, CompressesToAnRgbaPngWithTheExactPixelsTopRowFirst)
{
    struct FCase
    {
        int32 Width;
        int32 Height;
        bool bOpaque;
    };
    // The 3 x 5 case has unequal sides, so swapped dimensions cannot pass, and noise exposes
    // flipped rows or exchanged channels.
    for (const FCase& Case : {FCase{256, 256, true}, FCase{256, 256, false}, FCase{3, 5, false}, FCase{1, 1, true}})
    {
        SCOPED_TRACE(testing::Message() << Case.Width << " x " << Case.Height << (Case.bOpaque ? " opaque" : ""));
        const TArray<FColor> Pixels = NoisyPicture(Case.Width, Case.Height, Case.bOpaque);
        TArray<uint8> Png;
        FImageUtils::CompressImageArray(Case.Width, Case.Height, Pixels, Png);
        const FDecodedPng Decoded = Decode(Png);
        ASSERT_TRUE(Decoded.bRead);
        EXPECT_EQ(Decoded.Width, uint32(Case.Width));
        EXPECT_EQ(Decoded.Height, uint32(Case.Height));
        EXPECT_EQ(Decoded.BitDepth, 8);
        EXPECT_EQ(Decoded.ColourType, PNG_COLOR_TYPE_RGB_ALPHA);
        for (int32 Index = 0; Index < Pixels.Num(); ++Index)
        {
            const uint8* Rgba = &Decoded.Rgba[SIZE_T(Index) * 4];
            const FColor& Pixel = Pixels[Index];
            ASSERT_TRUE(Rgba[0] == Pixel.R && Rgba[1] == Pixel.G && Rgba[2] == Pixel.B && Rgba[3] == Pixel.A)
                << "pixel " << Index;
        }
    }
}

TEST(ImageUtils, LeavesTheBytesEmptyForAnArrayOfTheWrongSize)
{
    // The array starts with three bytes, so an empty result proves that it was cleared and not
    // merely left alone.
    TArray<uint8> Png{1, 2, 3};
    // A 4 x 4 picture needs 16 pixels and gets 12.
    FImageUtils::CompressImageArray(4, 4, NoisyPicture(4, 3, true), Png);
    EXPECT_EQ(Png.Num(), 0);
    FImageUtils::CompressImageArray(0, 0, TArray<FColor>(), Png);
    EXPECT_EQ(Png.Num(), 0);
    // -2 * -8 is 16, exactly the number of pixels passed, so comparing the product with the count
    // would not catch this; the sign itself has to be rejected.
    FImageUtils::CompressImageArray(-2, -8, NoisyPicture(4, 4, true), Png);
    EXPECT_EQ(Png.Num(), 0);
}
