// FVector: a 3D vector of floats in the engine's frame: X forward, Y right, Z up (left-handed),
// lengths in centimetres.
//
// Unlike the original engine, the default constructor zeroes the vector, so a member that is
// never assigned holds no garbage.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"

struct FRotator;

struct FVector
{
    float X;
    float Y;
    float Z;

    static const FVector ZeroVector;
    static const FVector OneVector;
    static const FVector UpVector;
    static const FVector ForwardVector;
    static const FVector RightVector;

    constexpr FVector() : X(0.f), Y(0.f), Z(0.f) {}
    constexpr explicit FVector(EForceInit) : X(0.f), Y(0.f), Z(0.f) {}
    constexpr explicit FVector(float InF) : X(InF), Y(InF), Z(InF) {}
    constexpr FVector(float InX, float InY, float InZ) : X(InX), Y(InY), Z(InZ) {}

    constexpr FVector operator+(const FVector& V) const { return {X + V.X, Y + V.Y, Z + V.Z}; }
    constexpr FVector operator-(const FVector& V) const { return {X - V.X, Y - V.Y, Z - V.Z}; }
    constexpr FVector operator-() const { return {-X, -Y, -Z}; }
    constexpr FVector operator*(float Scale) const { return {X * Scale, Y * Scale, Z * Scale}; }
    constexpr FVector operator*(const FVector& V) const { return {X * V.X, Y * V.Y, Z * V.Z}; }
    constexpr FVector operator/(float Scale) const { return {X / Scale, Y / Scale, Z / Scale}; }
    constexpr FVector operator/(const FVector& V) const { return {X / V.X, Y / V.Y, Z / V.Z}; }
    // Dot product.
    constexpr float operator|(const FVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
    // Cross product.
    constexpr FVector operator^(const FVector& V) const
    {
        return {Y * V.Z - Z * V.Y, Z * V.X - X * V.Z, X * V.Y - Y * V.X};
    }

    FVector& operator+=(const FVector& V) { return *this = *this + V; }
    FVector& operator-=(const FVector& V) { return *this = *this - V; }
    FVector& operator*=(float Scale) { return *this = *this * Scale; }
    FVector& operator*=(const FVector& V) { return *this = *this * V; }
    FVector& operator/=(float Scale) { return *this = *this / Scale; }

    // Exact comparison; use Equals for a tolerance.
    constexpr bool operator==(const FVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
    constexpr bool operator!=(const FVector& V) const { return !(*this == V); }

    static constexpr float DotProduct(const FVector& A, const FVector& B) { return A | B; }
    static constexpr FVector CrossProduct(const FVector& A, const FVector& B) { return A ^ B; }
    static float Dist(const FVector& A, const FVector& B) { return (A - B).Size(); }
    static float Distance(const FVector& A, const FVector& B) { return Dist(A, B); }
    static constexpr float DistSquared(const FVector& A, const FVector& B) { return (A - B).SizeSquared(); }

    float Size() const { return FMath::Sqrt(SizeSquared()); }
    constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z; }
    float Size2D() const { return FMath::Sqrt(SizeSquared2D()); }
    constexpr float SizeSquared2D() const { return X * X + Y * Y; }
    bool Equals(const FVector& V, float Tolerance = KINDA_SMALL_NUMBER) const;
    bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const;
    constexpr bool IsZero() const { return X == 0.f && Y == 0.f && Z == 0.f; }
    // The unit vector in this direction, or zero when the length is at or below the tolerance.
    FVector GetSafeNormal(float Tolerance = SMALL_NUMBER) const;
    FVector GetSafeNormal2D(float Tolerance = SMALL_NUMBER) const;
    // Normalises in place; returns false (and leaves the vector) when it is too short.
    bool Normalize(float Tolerance = SMALL_NUMBER);
    // The rotator that points the forward axis along this direction (roll zero).
    FRotator Rotation() const;
    FRotator ToOrientationRotator() const;
    // "X=1.000 Y=2.000 Z=3.000".
    FString ToString() const;
};

constexpr FVector operator*(float Scale, const FVector& V)
{
    return V * Scale;
}

// Constant-initialised (constexpr constructor), so static initialisers elsewhere may use them.
inline const FVector FVector::ZeroVector(0.f, 0.f, 0.f);
inline const FVector FVector::OneVector(1.f, 1.f, 1.f);
inline const FVector FVector::UpVector(0.f, 0.f, 1.f);
inline const FVector FVector::ForwardVector(1.f, 0.f, 0.f);
inline const FVector FVector::RightVector(0.f, 1.f, 0.f);
