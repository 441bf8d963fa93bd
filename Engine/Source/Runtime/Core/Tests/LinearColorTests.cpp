/*
 * Checks conversion between FColor bytes and FLinearColor floats, with and without the sRGB curve.
 * Alpha is scaled linearly in both cases.
 */
#include "Math/Color.h"

#include <gtest/gtest.h>

TEST(LinearColor, SRGBBytesSurviveARoundTrip)
{
    // Green runs opposite to the other channels, so swapping it with one of them would show up.
    for (int32 Value = 0; Value < 256; ++Value)
    {
        const uint8 Byte = static_cast<uint8>(Value);
        const FColor Original(Byte, static_cast<uint8>(255 - Value), Byte, Byte);
        EXPECT_EQ(FLinearColor::FromSRGBColor(Original).ToFColor(true), Original) << Value;
        EXPECT_EQ(Original.ReinterpretAsLinear().ToFColor(false), Original) << Value;
    }
}

TEST(LinearColor, DecodesWithTheSRGBCurveButNotAlpha)
{
    const FLinearColor Mid = FLinearColor::FromSRGBColor(FColor(128, 10, 255, 128));
    EXPECT_NEAR(Mid.R, 0.2158605f, 1e-6f);
    // 10/255 is about 0.039, below the 0.04045 threshold, so the straight part of the curve
    // applies: divide by 12.92.
    EXPECT_NEAR(Mid.G, 10.f / 255.f / 12.92f, 1e-7f);
    EXPECT_FLOAT_EQ(Mid.B, 1.f);
    EXPECT_NEAR(Mid.A, 128.f / 255.f, 1e-6f);
    // 0.5 encodes to about 0.7354, and times 255 that rounds to 188. Alpha skips the curve: 127.5
    // rounds up to 128.
    EXPECT_EQ(FLinearColor(0.5f, 0.5f, 0.5f, 0.5f).ToFColor(true), FColor(188, 188, 188, 128));
}

TEST(LinearColor, OutOfRangeValuesClamp)
{
    EXPECT_EQ(FLinearColor(2.f, -1.f, 0.5f, 7.f).ToFColor(false), FColor(255, 0, 128, 255));
    EXPECT_EQ(FLinearColor::White.ToFColor(true), FColor::White);
    EXPECT_EQ(FLinearColor().ToFColor(false), FColor(0, 0, 0, 0));
}

TEST(LinearColor, ConvertsFromFColorThroughTheSRGBTable)
{
    struct FCase
    {
        uint8 Byte;
        float Linear;
    };
    const FCase Cases[] = {{0, 0.f}, {128, 0.2158605f}, {255, 1.f}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(int(Case.Byte));
        // The implicit conversion is what is tested; it must match the explicit FromSRGBColor call
        // below.
        const FLinearColor Converted = FColor(Case.Byte, Case.Byte, Case.Byte, Case.Byte);
        EXPECT_NEAR(Converted.R, Case.Linear, 1e-6f);
        EXPECT_NEAR(Converted.G, Case.Linear, 1e-6f);
        EXPECT_NEAR(Converted.B, Case.Linear, 1e-6f);
        EXPECT_NEAR(Converted.A, Case.Byte / 255.f, 1e-6f) << "alpha is not curved";
        EXPECT_EQ(Converted, FLinearColor::FromSRGBColor(FColor(Case.Byte, Case.Byte, Case.Byte, Case.Byte)));
    }
    // Four different bytes reveal any mix-up of channels.
    const FLinearColor Channels = FColor(255, 0, 128, 64);
    EXPECT_FLOAT_EQ(Channels.R, 1.f);
    EXPECT_FLOAT_EQ(Channels.G, 0.f);
    EXPECT_NEAR(Channels.B, 0.2158605f, 1e-6f);
    EXPECT_NEAR(Channels.A, 64.f / 255.f, 1e-6f);
}
