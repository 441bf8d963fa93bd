#include "Math/Vector2D.h"

FVector2D FVector2D::GetSafeNormal(float Tolerance) const
{
    const float SquareSum = SizeSquared();
    if (SquareSum <= Tolerance)
    {
        return ZeroVector;
    }
    return *this * FMath::InvSqrt(SquareSum);
}

FString FVector2D::ToString() const
{
    return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), X, Y);
}
