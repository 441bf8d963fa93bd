/*
 * Pins the byte order of a colour in memory, its packed integer forms and its text forms. The
 * constructor takes red, green, blue, alpha, while memory holds blue first.
 */
#include "Math/Color.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

TEST(Color, BytesAreBlueGreenRedAlphaInMemory)
{
    const FColor Color(0x11, 0x22, 0x33, 0x44);
    uint8 Bytes[4];
    std::memcpy(Bytes, &Color, sizeof(Bytes));
    EXPECT_EQ(Bytes[0], 0x33);
    EXPECT_EQ(Bytes[1], 0x22);
    EXPECT_EQ(Bytes[2], 0x11);
    EXPECT_EQ(Bytes[3], 0x44);
    EXPECT_EQ(Color.ToPackedARGB(), 0x44112233u);
    EXPECT_EQ(Color.ToPackedRGBA(), 0x11223344u);
    // Only on a little-endian machine do the bytes 33 22 11 44, read as one integer, give
    // 0x44112233.
    if constexpr (std::endian::native == std::endian::little)
    {
        EXPECT_EQ(Color.DWColor(), Color.ToPackedARGB());
    }
}

TEST(Color, NamedColoursAndConversions)
{
    EXPECT_EQ(FColor::Yellow, FColor(255, 255, 0, 255));
    EXPECT_EQ(FColor::Transparent.A, 0);
    EXPECT_EQ(FColor(ForceInit), FColor(0, 0, 0, 0));
    EXPECT_NE(FColor::Red, FColor::Blue);
    // Two digits for each channel in the order red, green, blue, alpha: 1 gives 01, 171 AB, 255 FF
    // and 16 10.
    EXPECT_EQ(FColor(1, 171, 255, 16).ToHex().ToWide(), L"01ABFF10");
    EXPECT_EQ(FColor(1, 2, 3).ToString().ToWide(), L"(R=1,G=2,B=3,A=255)");
}
