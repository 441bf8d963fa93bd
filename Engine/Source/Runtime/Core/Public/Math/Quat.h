// FQuat: a rotation as a unit quaternion (X, Y, Z vector part, W scalar part).
//
// A * B is the rotation that applies B first, then A. Conversion to and from FRotator follows
// the axis rules written in Rotator.h. The default constructor gives the identity.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

struct FQuat
{
    float X;
    float Y;
    float Z;
    float W;

    static const FQuat Identity;

    constexpr FQuat() : X(0.f), Y(0.f), Z(0.f), W(1.f) {}
    // ForceInit gives the identity, ForceInitToZero the all-zero quaternion, as the engine's.
    constexpr explicit FQuat(EForceInit Init) : X(0.f), Y(0.f), Z(0.f), W(Init == ForceInitToZero ? 0.f : 1.f) {}
    constexpr FQuat(float InX, float InY, float InZ, float InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
    explicit FQuat(const FRotator& Rotator) : FQuat(Rotator.Quaternion()) {}
    // A rotation of AngleRadians about the unit Axis, counter-clockwise in a right-handed frame.
    FQuat(const FVector& Axis, float AngleRadians);

    // Composition: (A * B).RotateVector(V) == A.RotateVector(B.RotateVector(V)).
    FQuat operator*(const FQuat& Q) const;
    FQuat& operator*=(const FQuat& Q) { return *this = *this * Q; }
    FVector operator*(const FVector& V) const { return RotateVector(V); }
    constexpr bool operator==(const FQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
    constexpr bool operator!=(const FQuat& Q) const { return !(*this == Q); }

    FVector RotateVector(const FVector& V) const;
    FVector UnrotateVector(const FVector& V) const;
    FRotator Rotator() const;
    // For a unit quaternion, the inverse rotation.
    constexpr FQuat Inverse() const { return {-X, -Y, -Z, W}; }
    float Size() const { return FMath::Sqrt(SizeSquared()); }
    constexpr float SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
    bool IsNormalized() const { return FMath::Abs(1.f - SizeSquared()) < 0.01f; }
    void Normalize(float Tolerance = SMALL_NUMBER);
    FQuat GetNormalized(float Tolerance = SMALL_NUMBER) const;
    // True when both describe the same rotation within Tolerance (Q and -Q are the same).
    bool Equals(const FQuat& Q, float Tolerance = KINDA_SMALL_NUMBER) const;
    FVector GetForwardVector() const { return RotateVector(FVector::ForwardVector); }
    FVector GetRightVector() const { return RotateVector(FVector::RightVector); }
    FVector GetUpVector() const { return RotateVector(FVector::UpVector); }
    // Spherical interpolation along the shorter arc; the result is normalised.
    static FQuat Slerp(const FQuat& A, const FQuat& B, float Alpha);
    // "X=0.000000 Y=0.000000 Z=0.000000 W=1.000000".
    FString ToString() const;
};

// Constant-initialised (constexpr constructor), so static initialisers elsewhere may use it.
inline const FQuat FQuat::Identity(0.f, 0.f, 0.f, 1.f);
