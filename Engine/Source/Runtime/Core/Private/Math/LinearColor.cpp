/*
 * Converts between 8-bit colours and linear floats. Decoding looks R, G and B up in an sRGB table
 * built on first use, while encoding computes the curve for each call. Alpha skips the curve in
 * both directions and is only scaled by 255.
 */
#include "Math/LinearColor.h"

#include "Math/UnrealMathUtility.h"

#include <array>
#include <cmath>

namespace
{
// The 256 decoded values, computed once: decoding runs per pixel.
const std::array<float, 256>& SRGBToLinearTable()
{
    static const std::array<float, 256> Table = []
    {
        std::array<float, 256> Values{};
        for (int32 Index = 0; Index < 256; ++Index)
        {
            const double Encoded = Index / 255.0;
            // The curve is a straight line near black and a power above it. Byte 10 is about
            // 0.0392 and gives 0.0392 / 12.92 = 0.0030; byte 11, about 0.0431, already takes the
            // power branch.
            const double Linear = Encoded <= 0.04045 ? Encoded / 12.92 : std::pow((Encoded + 0.055) / 1.055, 2.4);
            Values[static_cast<SIZE_T>(Index)] = static_cast<float>(Linear);
        }
        return Values;
    }();
    return Table;
}

uint8 ToByte(float Value)
{
    // Adding 0.5 makes the truncating cast round to nearest: 0.5 gives 127.5 + 0.5 = 128. The
    // clamp keeps the top at 255.5, which still fits as 255.
    return static_cast<uint8>(FMath::Clamp(Value, 0.f, 1.f) * 255.f + 0.5f);
}

float EncodeSRGB(float Linear)
{
    Linear = FMath::Clamp(Linear, 0.f, 1.f);
    return Linear <= 0.0031308f ? Linear * 12.92f : 1.055f * std::pow(Linear, 1.f / 2.4f) - 0.055f;
}
} // namespace

FLinearColor::FLinearColor(const FColor& Color)
{
    const std::array<float, 256>& Table = SRGBToLinearTable();
    R = Table[Color.R];
    G = Table[Color.G];
    B = Table[Color.B];
    A = Color.A / 255.f;
}

FLinearColor FLinearColor::FromSRGBColor(const FColor& Color)
{
    return FLinearColor(Color);
}

FColor FLinearColor::ToFColor(bool bSRGB) const
{
    // The FColor constructor undoes only this sRGB form; bytes made with bSRGB false need
    // ReinterpretAsLinear.
    if (bSRGB)
    {
        return FColor(ToByte(EncodeSRGB(R)), ToByte(EncodeSRGB(G)), ToByte(EncodeSRGB(B)), ToByte(A));
    }
    return FColor(ToByte(R), ToByte(G), ToByte(B), ToByte(A));
}

bool FLinearColor::Equals(const FLinearColor& C, float Tolerance) const
{
    return FMath::Abs(R - C.R) <= Tolerance && FMath::Abs(G - C.G) <= Tolerance && FMath::Abs(B - C.B) <= Tolerance &&
           FMath::Abs(A - C.A) <= Tolerance;
}

FString FLinearColor::ToString() const
{
    return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), R, G, B, A);
}
