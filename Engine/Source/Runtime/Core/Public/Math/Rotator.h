// FRotator: an orientation as three angles in degrees.
//
// Axes follow the engine (X forward, Y right, Z up): Yaw turns about Z, positive from X toward
// Y (to the right seen from above); Pitch turns about Y, positive raising the nose toward Z;
// Roll turns about X, positive lowering the right side (Y toward -Z). A vector is rolled
// first, then pitched, then yawed.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/UnrealMathUtility.h"
#include "Math/Vector.h"

struct FQuat;

struct FRotator
{
    float Pitch;
    float Yaw;
    float Roll;

    static const FRotator ZeroRotator;

    constexpr FRotator() : Pitch(0.f), Yaw(0.f), Roll(0.f) {}
    constexpr explicit FRotator(EForceInit) : Pitch(0.f), Yaw(0.f), Roll(0.f) {}
    constexpr explicit FRotator(float InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
    constexpr FRotator(float InPitch, float InYaw, float InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
    explicit FRotator(const FQuat& Quat);

    constexpr FRotator operator+(const FRotator& R) const { return {Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll}; }
    constexpr FRotator operator-(const FRotator& R) const { return {Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll}; }
    constexpr FRotator operator-() const { return {-Pitch, -Yaw, -Roll}; }
    constexpr FRotator operator*(float Scale) const { return {Pitch * Scale, Yaw * Scale, Roll * Scale}; }
    FRotator& operator+=(const FRotator& R) { return *this = *this + R; }
    FRotator& operator-=(const FRotator& R) { return *this = *this - R; }
    FRotator& operator*=(float Scale) { return *this = *this * Scale; }
    // Exact comparison of the angles; use Equals for equal orientations.
    constexpr bool operator==(const FRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
    constexpr bool operator!=(const FRotator& R) const { return !(*this == R); }

    // The unit forward direction (the rotated X axis).
    FVector Vector() const;
    // The rotated X, Y and Z axes.
    void GetAxes(FVector& OutForward, FVector& OutRight, FVector& OutUp) const;
    FVector RotateVector(const FVector& V) const;
    FVector UnrotateVector(const FVector& V) const;
    FQuat Quaternion() const;

    // Each angle wrapped to (-180, 180].
    void Normalize();
    FRotator GetNormalized() const;
    // True when each angle differs by at most Tolerance degrees, modulo 360.
    bool Equals(const FRotator& R, float Tolerance = KINDA_SMALL_NUMBER) const;
    bool IsNearlyZero(float Tolerance = KINDA_SMALL_NUMBER) const;
    constexpr bool IsZero() const { return Pitch == 0.f && Yaw == 0.f && Roll == 0.f; }
    // "P=10.000000 Y=20.000000 R=0.000000".
    FString ToString() const;

    // Wraps to (-180, 180].
    static float NormalizeAxis(float Angle) { return FMath::UnwindDegrees(Angle); }
    // Wraps to [0, 360).
    static float ClampAxis(float Angle);
};

constexpr FRotator operator*(float Scale, const FRotator& R)
{
    return R * Scale;
}

// Constant-initialised (constexpr constructor), so static initialisers elsewhere may use it.
inline const FRotator FRotator::ZeroRotator(0.f, 0.f, 0.f);
