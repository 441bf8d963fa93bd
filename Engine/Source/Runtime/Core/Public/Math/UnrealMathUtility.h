// FMath: the scalar maths game code uses, and the engine's named tolerances.
//
// Angles are in radians unless a name says degrees. Rounding helpers return int32 and follow the
// engine: RoundToInt rounds halves up (-2.5 -> -2), TruncToInt drops the fraction toward zero.
#pragma once

#include "CoreTypes.h"

#include <cmath>
#include <cstdint>

inline constexpr float PI = 3.1415926535897932f;
inline constexpr float HALF_PI = 1.57079632679f;
inline constexpr float INV_PI = 0.31830988618f;
// Below this, a float is treated as zero for divisions and normalisations.
inline constexpr float SMALL_NUMBER = 1.e-8f;
// The default tolerance for "nearly equal" comparisons of lengths and angles.
inline constexpr float KINDA_SMALL_NUMBER = 1.e-4f;
inline constexpr float BIG_NUMBER = 3.4e+38f;

struct FMath
{
    template <typename T>
    static constexpr T Clamp(const T X, const T Min, const T Max)
    {
        return X < Min ? Min : (X < Max ? X : Max);
    }
    template <typename T>
    static constexpr T Min(const T A, const T B)
    {
        return A <= B ? A : B;
    }
    template <typename T>
    static constexpr T Max(const T A, const T B)
    {
        return A >= B ? A : B;
    }
    template <typename T>
    static constexpr T Min3(const T A, const T B, const T C)
    {
        return Min(Min(A, B), C);
    }
    template <typename T>
    static constexpr T Max3(const T A, const T B, const T C)
    {
        return Max(Max(A, B), C);
    }
    template <typename T>
    static constexpr T Abs(const T A)
    {
        return A >= T(0) ? A : -A;
    }
    template <typename T>
    static constexpr T Sign(const T A)
    {
        return A > T(0) ? T(1) : (A < T(0) ? T(-1) : T(0));
    }
    template <typename T>
    static constexpr T Square(const T A)
    {
        return A * A;
    }
    template <typename T, typename U>
    static constexpr T Lerp(const T& A, const T& B, const U& Alpha)
    {
        return static_cast<T>(A + Alpha * (B - A));
    }

    static bool IsNearlyEqual(float A, float B, float Tolerance = SMALL_NUMBER) { return Abs(A - B) <= Tolerance; }
    static bool IsNearlyEqual(double A, double B, double Tolerance = SMALL_NUMBER) { return Abs(A - B) <= Tolerance; }
    static bool IsNearlyZero(float Value, float Tolerance = SMALL_NUMBER) { return Abs(Value) <= Tolerance; }
    static bool IsNearlyZero(double Value, double Tolerance = SMALL_NUMBER) { return Abs(Value) <= Tolerance; }
    static bool IsFinite(float Value) { return std::isfinite(Value); }
    static bool IsFinite(double Value) { return std::isfinite(Value); }
    static bool IsNaN(float Value) { return std::isnan(Value); }
    static bool IsNaN(double Value) { return std::isnan(Value); }

    template <typename T>
    static constexpr T DegreesToRadians(const T Degrees)
    {
        return Degrees * (T(PI) / T(180));
    }
    template <typename T>
    static constexpr T RadiansToDegrees(const T Radians)
    {
        return Radians * (T(180) / T(PI));
    }

    static float Sin(float Value) { return std::sin(Value); }
    static float Cos(float Value) { return std::cos(Value); }
    static float Tan(float Value) { return std::tan(Value); }
    static float Asin(float Value) { return std::asin(Clamp(Value, -1.f, 1.f)); }
    static float Acos(float Value) { return std::acos(Clamp(Value, -1.f, 1.f)); }
    static float Atan(float Value) { return std::atan(Value); }
    static float Atan2(float Y, float X) { return std::atan2(Y, X); }
    static void SinCos(float* OutSin, float* OutCos, float Value)
    {
        *OutSin = std::sin(Value);
        *OutCos = std::cos(Value);
    }
    static float Sqrt(float Value) { return std::sqrt(Value); }
    static float InvSqrt(float Value) { return 1.f / std::sqrt(Value); }
    static float Pow(float Base, float Exponent) { return std::pow(Base, Exponent); }
    static float Exp(float Value) { return std::exp(Value); }
    static float Loge(float Value) { return std::log(Value); }
    // Zero for a zero divisor instead of NaN, as the engine's.
    static float Fmod(float X, float Y) { return Abs(Y) <= SMALL_NUMBER ? 0.f : std::fmod(X, Y); }

    static int32 TruncToInt(float Value) { return static_cast<int32>(Value); }
    static int32 TruncToInt(double Value) { return static_cast<int32>(Value); }
    static int32 FloorToInt(float Value) { return static_cast<int32>(std::floor(Value)); }
    static int32 FloorToInt(double Value) { return static_cast<int32>(std::floor(Value)); }
    static int32 CeilToInt(float Value) { return static_cast<int32>(std::ceil(Value)); }
    static int32 CeilToInt(double Value) { return static_cast<int32>(std::ceil(Value)); }
    static int32 RoundToInt(float Value) { return FloorToInt(Value + 0.5f); }
    static int32 RoundToInt(double Value) { return FloorToInt(Value + 0.5); }
    static float FloorToFloat(float Value) { return std::floor(Value); }
    static float CeilToFloat(float Value) { return std::ceil(Value); }
    static float RoundToFloat(float Value) { return std::floor(Value + 0.5f); }
    static float Frac(float Value) { return Value - std::floor(Value); }

    // Moves Current toward Target by a share of the gap that grows with InterpSpeed (per second);
    // a speed of zero or less snaps to Target.
    static float FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed);
    // Moves Current toward Target at InterpSpeed units per second, without overshooting.
    static float FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed);
    // Wraps an angle to (-180, 180] degrees.
    static float UnwindDegrees(float Degrees);
    // Wraps an angle to (-PI, PI] radians.
    static float UnwindRadians(float Radians);
    // Maps Value from the input range to the output range, clamped to the output range.
    static float GetMappedRangeValueClamped(float InMin, float InMax, float OutMin, float OutMax, float Value);

    // Pseudo-random numbers for gameplay, not for security; each thread has its own generator.
    static float FRand();
    static int32 RandRange(int32 Min, int32 Max);
    static float RandRange(float Min, float Max);
    static float FRandRange(float Min, float Max) { return RandRange(Min, Max); }
    static bool RandBool() { return RandRange(0, 1) == 1; }
    static void RandInit(int32 Seed);
};
