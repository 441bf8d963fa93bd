#include "Math/UnrealMathUtility.h"

#include <random>

namespace
{
std::mt19937& Generator()
{
    thread_local std::mt19937 Engine{std::random_device{}()};
    return Engine;
}
} // namespace

float FMath::FInterpTo(float Current, float Target, float DeltaTime, float InterpSpeed)
{
    if (InterpSpeed <= 0.f)
    {
        return Target;
    }
    const float Distance = Target - Current;
    if (Square(Distance) < SMALL_NUMBER)
    {
        return Target;
    }
    return Current + Distance * Clamp(DeltaTime * InterpSpeed, 0.f, 1.f);
}

float FMath::FInterpConstantTo(float Current, float Target, float DeltaTime, float InterpSpeed)
{
    const float Distance = Target - Current;
    if (InterpSpeed <= 0.f || Square(Distance) < SMALL_NUMBER)
    {
        return Target;
    }
    const float Step = InterpSpeed * DeltaTime;
    return Current + Clamp(Distance, -Step, Step);
}

float FMath::UnwindDegrees(float Degrees)
{
    Degrees = std::fmod(Degrees, 360.f);
    if (Degrees > 180.f)
    {
        Degrees -= 360.f;
    }
    else if (Degrees <= -180.f)
    {
        Degrees += 360.f;
    }
    return Degrees;
}

float FMath::UnwindRadians(float Radians)
{
    Radians = std::fmod(Radians, 2.f * PI);
    if (Radians > PI)
    {
        Radians -= 2.f * PI;
    }
    else if (Radians <= -PI)
    {
        Radians += 2.f * PI;
    }
    return Radians;
}

float FMath::GetMappedRangeValueClamped(float InMin, float InMax, float OutMin, float OutMax, float Value)
{
    const float Span = InMax - InMin;
    const float Alpha = Abs(Span) <= SMALL_NUMBER ? 0.f : Clamp((Value - InMin) / Span, 0.f, 1.f);
    return Lerp(OutMin, OutMax, Alpha);
}

float FMath::FRand()
{
    // 24 random bits give every float in [0, 1) that has equal spacing, and never 1 itself.
    return static_cast<float>(Generator()() >> 8) * (1.f / 16777216.f);
}

int32 FMath::RandRange(int32 Min, int32 Max)
{
    if (Max <= Min)
    {
        return Min;
    }
    return std::uniform_int_distribution<int32>(Min, Max)(Generator());
}

float FMath::RandRange(float Min, float Max)
{
    return Min + (Max - Min) * FRand();
}

void FMath::RandInit(int32 Seed)
{
    Generator().seed(static_cast<std::mt19937::result_type>(Seed));
}
