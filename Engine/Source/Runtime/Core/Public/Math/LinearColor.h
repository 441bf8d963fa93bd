// FLinearColor: a colour as linear-light floats, usually 0..1 per channel (HDR values may
// exceed 1). Conversion to and from FColor applies the sRGB transfer curve when asked; alpha is
// never curved. The default constructor zeroes it.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/Color.h"
#include "Math/UnrealMathUtility.h"

struct FLinearColor
{
    float R;
    float G;
    float B;
    float A;

    static const FLinearColor White;
    static const FLinearColor Black;
    static const FLinearColor Red;
    static const FLinearColor Green;
    static const FLinearColor Blue;
    static const FLinearColor Yellow;
    static const FLinearColor Transparent;

    constexpr FLinearColor() : R(0.f), G(0.f), B(0.f), A(0.f) {}
    constexpr explicit FLinearColor(EForceInit) : R(0.f), G(0.f), B(0.f), A(0.f) {}
    constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.f) : R(InR), G(InG), B(InB), A(InA) {}

    // Decodes sRGB bytes to linear light through the 256-entry table; alpha is divided by 255.
    // Implicit, as colours pass from FColor wherever a linear colour is taken.
    FLinearColor(const FColor& Color);

    // Decodes sRGB bytes to linear light.
    static FLinearColor FromSRGBColor(const FColor& Color);
    // Clamps to 0..1 and rounds to bytes; bSRGB encodes the colour channels with the sRGB curve.
    FColor ToFColor(bool bSRGB) const;

    constexpr FLinearColor operator+(const FLinearColor& C) const { return {R + C.R, G + C.G, B + C.B, A + C.A}; }
    constexpr FLinearColor operator-(const FLinearColor& C) const { return {R - C.R, G - C.G, B - C.B, A - C.A}; }
    constexpr FLinearColor operator*(const FLinearColor& C) const { return {R * C.R, G * C.G, B * C.B, A * C.A}; }
    constexpr FLinearColor operator*(float Scale) const { return {R * Scale, G * Scale, B * Scale, A * Scale}; }
    constexpr bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
    constexpr bool operator!=(const FLinearColor& C) const { return !(*this == C); }
    bool Equals(const FLinearColor& C, float Tolerance = KINDA_SMALL_NUMBER) const;
    constexpr FLinearColor CopyWithNewOpacity(float Alpha) const { return {R, G, B, Alpha}; }
    // "(R=1.000000,G=0.000000,B=0.000000,A=1.000000)".
    FString ToString() const;
};

// Constant-initialised (constexpr constructor), so static initialisers elsewhere may use them.
inline const FLinearColor FLinearColor::White(1.f, 1.f, 1.f);
inline const FLinearColor FLinearColor::Black(0.f, 0.f, 0.f);
inline const FLinearColor FLinearColor::Red(1.f, 0.f, 0.f);
inline const FLinearColor FLinearColor::Green(0.f, 1.f, 0.f);
inline const FLinearColor FLinearColor::Blue(0.f, 0.f, 1.f);
inline const FLinearColor FLinearColor::Yellow(1.f, 1.f, 0.f);
inline const FLinearColor FLinearColor::Transparent(0.f, 0.f, 0.f, 0.f);
