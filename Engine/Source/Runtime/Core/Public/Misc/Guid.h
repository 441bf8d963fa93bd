// FGuid: a 128-bit identifier as four 32-bit words. The all-zero value is "invalid" (no id).
// NewGuid draws all 128 bits from the kernel's random source, so ids made at once on different
// threads or machines still differ.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

enum class EGuidFormats
{
    // "00000000000000000000000000000000": 32 upper-case hex digits of A, B, C, D.
    Digits,
    // "00000000000000000000000000000000" in lower case.
    DigitsLower,
    // "00000000-0000-0000-0000-000000000000".
    DigitsWithHyphens,
    // "{00000000-0000-0000-0000-000000000000}".
    DigitsWithHyphensInBraces,
};

struct FGuid
{
    uint32 A = 0;
    uint32 B = 0;
    uint32 C = 0;
    uint32 D = 0;

    constexpr FGuid() = default;
    constexpr FGuid(uint32 InA, uint32 InB, uint32 InC, uint32 InD) : A(InA), B(InB), C(InC), D(InD) {}

    static FGuid NewGuid();
    // Reads any of the EGuidFormats shapes, hex digits in either case. On failure OutGuid is
    // invalidated and false returned.
    static bool Parse(const FString& Text, FGuid& OutGuid);

    constexpr bool IsValid() const { return (A | B | C | D) != 0; }
    void Invalidate() { A = B = C = D = 0; }
    FString ToString(EGuidFormats Format = EGuidFormats::Digits) const;

    constexpr bool operator==(const FGuid& Other) const
    {
        return A == Other.A && B == Other.B && C == Other.C && D == Other.D;
    }
    constexpr bool operator!=(const FGuid& Other) const { return !(*this == Other); }
    constexpr bool operator<(const FGuid& Other) const
    {
        return A != Other.A ? A < Other.A : B != Other.B ? B < Other.B : C != Other.C ? C < Other.C : D < Other.D;
    }
};

uint32 GetTypeHash(const FGuid& Guid);
