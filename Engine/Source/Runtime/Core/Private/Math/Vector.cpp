#include "Math/Vector.h"

#include "Math/Rotator.h"

bool FVector::Equals(const FVector& V, float Tolerance) const
{
    return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
}

bool FVector::IsNearlyZero(float Tolerance) const
{
    return Equals(ZeroVector, Tolerance);
}

FVector FVector::GetSafeNormal(float Tolerance) const
{
    const float SquareSum = SizeSquared();
    if (SquareSum == 1.f)
    {
        return *this;
    }
    if (SquareSum <= Tolerance)
    {
        return ZeroVector;
    }
    return *this * FMath::InvSqrt(SquareSum);
}

FVector FVector::GetSafeNormal2D(float Tolerance) const
{
    return FVector(X, Y, 0.f).GetSafeNormal(Tolerance);
}

bool FVector::Normalize(float Tolerance)
{
    const float SquareSum = SizeSquared();
    if (SquareSum <= Tolerance)
    {
        return false;
    }
    *this *= FMath::InvSqrt(SquareSum);
    return true;
}

FRotator FVector::Rotation() const
{
    const float Yaw = FMath::RadiansToDegrees(FMath::Atan2(Y, X));
    const float Pitch = FMath::RadiansToDegrees(FMath::Atan2(Z, Size2D()));
    return FRotator(Pitch, Yaw, 0.f);
}

FRotator FVector::ToOrientationRotator() const
{
    return Rotation();
}

FString FVector::ToString() const
{
    return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), X, Y, Z);
}
