/*
 * Gives FColor its packed, float and text forms; the packed word is a raw memory copy and so
 * depends on the asserted byte order.
 */
#include "Math/Color.h"

#include <cstddef>
#include <cstring>

static_assert(offsetof(FColor, B) == 0 && offsetof(FColor, G) == 1 && offsetof(FColor, R) == 2 &&
                  offsetof(FColor, A) == 3,
              "FColor bytes are B, G, R, A in memory");

uint32 FColor::DWColor() const
{
    uint32 Word;
    std::memcpy(&Word, this, sizeof(Word));
    return Word;
}

FLinearColor FColor::ReinterpretAsLinear() const
{
    // Only rescales, without sRGB decoding: 128 becomes about 0.502.
    return FLinearColor(R / 255.f, G / 255.f, B / 255.f, A / 255.f);
}

FString FColor::ToString() const
{
    return FString::Printf(TEXT("(R=%u,G=%u,B=%u,A=%u)"), R, G, B, A);
}

FString FColor::ToHex() const
{
    return FString::Printf(TEXT("%02X%02X%02X%02X"), R, G, B, A);
}
