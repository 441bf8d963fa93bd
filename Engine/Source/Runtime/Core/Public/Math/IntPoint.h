// FIntPoint: a pair of integers: a picture's or window's size in pixels, a pixel position.
// The default constructor zeroes it.
#pragma once

#include "CoreTypes.h"

struct FIntPoint
{
    int32 X;
    int32 Y;

    static const FIntPoint ZeroValue;

    constexpr FIntPoint() : X(0), Y(0) {}
    constexpr FIntPoint(int32 InX, int32 InY) : X(InX), Y(InY) {}

    constexpr FIntPoint operator+(const FIntPoint& P) const { return {X + P.X, Y + P.Y}; }
    constexpr FIntPoint operator-(const FIntPoint& P) const { return {X - P.X, Y - P.Y}; }
    FIntPoint& operator+=(const FIntPoint& P) { return *this = *this + P; }
    FIntPoint& operator-=(const FIntPoint& P) { return *this = *this - P; }
    constexpr bool operator==(const FIntPoint& P) const { return X == P.X && Y == P.Y; }
    constexpr bool operator!=(const FIntPoint& P) const { return !(*this == P); }
};

// Constant-initialised (constexpr constructor), so static initialisers elsewhere may use it.
inline const FIntPoint FIntPoint::ZeroValue(0, 0);
