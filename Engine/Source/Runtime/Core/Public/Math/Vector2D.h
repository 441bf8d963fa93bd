// FVector2D: a 2D vector of floats (screen positions and sizes in pixels, texture coordinates).
// The default constructor zeroes it.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"

struct FVector2D
{
    float X;
    float Y;

    static const FVector2D ZeroVector;
    static const FVector2D UnitVector;

    constexpr FVector2D() : X(0.f), Y(0.f) {}
    constexpr explicit FVector2D(EForceInit) : X(0.f), Y(0.f) {}
    constexpr FVector2D(float InX, float InY) : X(InX), Y(InY) {}

    constexpr FVector2D operator+(const FVector2D& V) const { return {X + V.X, Y + V.Y}; }
    constexpr FVector2D operator-(const FVector2D& V) const { return {X - V.X, Y - V.Y}; }
    constexpr FVector2D operator-() const { return {-X, -Y}; }
    constexpr FVector2D operator*(float Scale) const { return {X * Scale, Y * Scale}; }
    constexpr FVector2D operator*(const FVector2D& V) const { return {X * V.X, Y * V.Y}; }
    constexpr FVector2D operator/(float Scale) const { return {X / Scale, Y / Scale}; }
    constexpr FVector2D operator/(const FVector2D& V) const { return {X / V.X, Y / V.Y}; }
    // Dot product.
    constexpr float operator|(const FVector2D& V) const { return X * V.X + Y * V.Y; }
    // The z component of the 3D cross product.
    constexpr float operator^(const FVector2D& V) const { return X * V.Y - Y * V.X; }

    FVector2D& operator+=(const FVector2D& V) { return *this = *this + V; }
    FVector2D& operator-=(const FVector2D& V) { return *this = *this - V; }
    FVector2D& operator*=(float Scale) { return *this = *this * Scale; }
    FVector2D& operator/=(float Scale) { return *this = *this / Scale; }

    // Exact comparison; use Equals for a tolerance.
    constexpr bool operator==(const FVector2D& V) const { return X == V.X && Y == V.Y; }
    constexpr bool operator!=(const FVector2D& V) const { return !(*this == V); }

    static constexpr float DotProduct(const FVector2D& A, const FVector2D& B) { return A | B; }
    static float Distance(const FVector2D& A, const FVector2D& B) { return (A - B).Size(); }

    float Size() const { return FMath::Sqrt(SizeSquared()); }
    constexpr float SizeSquared() const { return X * X + Y * Y; }
    bool Equals(const FVector2D& V, float Tolerance = KINDA_SMALL_NUMBER) const
    {
        return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance;
    }
    bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const { return Equals(ZeroVector, Tolerance); }
    constexpr bool IsZero() const { return X == 0.f && Y == 0.f; }
    // The unit vector in this direction, or zero when the length is at or below the tolerance.
    FVector2D GetSafeNormal(float Tolerance = SMALL_NUMBER) const;
    // "X=1.000 Y=2.000".
    FString ToString() const;
};

constexpr FVector2D operator*(float Scale, const FVector2D& V)
{
    return V * Scale;
}

// Constant-initialised (constexpr constructor), so static initialisers elsewhere may use them.
inline const FVector2D FVector2D::ZeroVector(0.f, 0.f);
inline const FVector2D FVector2D::UnitVector(1.f, 1.f);
