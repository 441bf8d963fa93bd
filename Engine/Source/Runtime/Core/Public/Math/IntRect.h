// FIntRect: a rectangle of whole pixels, Min inclusive and Max exclusive, so Width() and Height()
// count pixels and a rectangle with Min == Max holds none. The default constructor zeroes it.
#pragma once

#include "CoreTypes.h"
#include "Math/IntPoint.h"

struct FIntRect
{
    FIntPoint Min;
    FIntPoint Max;

    constexpr FIntRect() = default;
    constexpr FIntRect(int32 X0, int32 Y0, int32 X1, int32 Y1) : Min(X0, Y0), Max(X1, Y1) {}
    constexpr FIntRect(FIntPoint InMin, FIntPoint InMax) : Min(InMin), Max(InMax) {}

    constexpr int32 Width() const { return Max.X - Min.X; }
    constexpr int32 Height() const { return Max.Y - Min.Y; }
    constexpr int32 Area() const { return Width() * Height(); }
    constexpr FIntPoint Size() const { return FIntPoint(Width(), Height()); }
    // No pixel inside: zero or negative width or height.
    constexpr bool IsEmpty() const { return Width() <= 0 || Height() <= 0; }

    constexpr bool operator==(const FIntRect& R) const { return Min == R.Min && Max == R.Max; }
    constexpr bool operator!=(const FIntRect& R) const { return !(*this == R); }
};
