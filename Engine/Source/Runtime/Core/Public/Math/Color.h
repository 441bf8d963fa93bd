// FColor: an 8-bit-per-channel colour, laid out in memory as B, G, R, A, the order of the
// pixel buffers the renderer reads back and the video encoder takes, so arrays of FColor can be
// handed over as raw bytes. The default constructor leaves the bytes unwritten on purpose: a
// picture buffer is sized and then filled by a copy, and zeroing it first would double the cost.
// Use FColor(ForceInit) for a zero colour. Values are usually sRGB-encoded.
//
// Including this header also brings FLinearColor.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

#include <type_traits>

struct FLinearColor;

struct FColor
{
    uint8 B;
    uint8 G;
    uint8 R;
    uint8 A;

    static const FColor White;
    static const FColor Black;
    static const FColor Red;
    static const FColor Green;
    static const FColor Blue;
    static const FColor Yellow;
    static const FColor Transparent;

    FColor() = default;
    constexpr explicit FColor(EForceInit) : B(0), G(0), R(0), A(0) {}
    // Red first, as the engine's, whatever the memory order is.
    constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}

    // 0xAARRGGBB, independent of byte order.
    constexpr uint32 ToPackedARGB() const
    {
        return (static_cast<uint32>(A) << 24) | (static_cast<uint32>(R) << 16) | (static_cast<uint32>(G) << 8) | B;
    }
    constexpr uint32 ToPackedRGBA() const
    {
        return (static_cast<uint32>(R) << 24) | (static_cast<uint32>(G) << 16) | (static_cast<uint32>(B) << 8) | A;
    }
    // The four bytes read as one native-endian word (0xAARRGGBB on little-endian machines).
    uint32 DWColor() const;
    constexpr FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }
    // The bytes divided by 255, without sRGB decoding.
    FLinearColor ReinterpretAsLinear() const;
    // "(R=255,G=0,B=0,A=255)".
    FString ToString() const;
    // "RRGGBBAA", upper-case hexadecimal.
    FString ToHex() const;

    constexpr bool operator==(const FColor& C) const { return B == C.B && G == C.G && R == C.R && A == C.A; }
    constexpr bool operator!=(const FColor& C) const { return !(*this == C); }
};

static_assert(sizeof(FColor) == 4, "FColor is four bytes, B G R A");
static_assert(std::is_trivially_default_constructible_v<FColor>, "arrays of FColor are sized without writing");
static_assert(std::is_trivially_copyable_v<FColor>, "FColor buffers are copied as bytes");

inline uint32 GetTypeHash(const FColor& Color)
{
    return Color.DWColor();
}

// Constant-initialised (constexpr constructor), so static initialisers elsewhere may use them.
inline const FColor FColor::White(255, 255, 255);
inline const FColor FColor::Black(0, 0, 0);
inline const FColor FColor::Red(255, 0, 0);
inline const FColor FColor::Green(0, 255, 0);
inline const FColor FColor::Blue(0, 0, 255);
inline const FColor FColor::Yellow(255, 255, 0);
inline const FColor FColor::Transparent(0, 0, 0, 0);

#include "Math/LinearColor.h"
