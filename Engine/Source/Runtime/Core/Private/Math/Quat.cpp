#include "Math/Quat.h"

namespace
{
constexpr float RadToDeg = 180.f / PI;
// Past this, pitch is within about 0.1 degree of straight up or down, where yaw and roll turn
// about the same axis and only their difference is defined.
constexpr float SingularityThreshold = 0.4999995f;
} // namespace

FQuat::FQuat(const FVector& Axis, float AngleRadians)
{
    float S, C;
    FMath::SinCos(&S, &C, AngleRadians * 0.5f);
    X = Axis.X * S;
    Y = Axis.Y * S;
    Z = Axis.Z * S;
    W = C;
}

FQuat FQuat::operator*(const FQuat& Q) const
{
    return FQuat(W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y, W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
                 W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W, W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
}

FVector FQuat::RotateVector(const FVector& V) const
{
    // v' = v + 2w(q x v) + 2q x (q x v), for the vector part q.
    const FVector Q(X, Y, Z);
    const FVector T = 2.f * FVector::CrossProduct(Q, V);
    return V + W * T + FVector::CrossProduct(Q, T);
}

FVector FQuat::UnrotateVector(const FVector& V) const
{
    return Inverse().RotateVector(V);
}

FRotator FQuat::Rotator() const
{
    // The rotated forward axis gives pitch and yaw; the rotated right and up axes give roll.
    const float SingularityTest = Z * X - W * Y;
    const float YawY = 2.f * (W * Z + X * Y);
    const float YawX = 1.f - 2.f * (Y * Y + Z * Z);
    const float Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
    if (SingularityTest < -SingularityThreshold)
    {
        return FRotator(-90.f, Yaw, FRotator::NormalizeAxis(-Yaw - 2.f * FMath::Atan2(X, W) * RadToDeg));
    }
    if (SingularityTest > SingularityThreshold)
    {
        return FRotator(90.f, Yaw, FRotator::NormalizeAxis(Yaw - 2.f * FMath::Atan2(X, W) * RadToDeg));
    }
    const float Pitch = FMath::Asin(2.f * SingularityTest) * RadToDeg;
    const float Roll = FMath::Atan2(-2.f * (W * X + Y * Z), 1.f - 2.f * (X * X + Y * Y)) * RadToDeg;
    return FRotator(Pitch, Yaw, Roll);
}

void FQuat::Normalize(float Tolerance)
{
    *this = GetNormalized(Tolerance);
}

FQuat FQuat::GetNormalized(float Tolerance) const
{
    const float SquareSum = SizeSquared();
    if (SquareSum < Tolerance)
    {
        return Identity;
    }
    const float Scale = FMath::InvSqrt(SquareSum);
    return FQuat(X * Scale, Y * Scale, Z * Scale, W * Scale);
}

bool FQuat::Equals(const FQuat& Q, float Tolerance) const
{
    const bool bSame = FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance &&
                       FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance;
    const bool bNegated = FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance &&
                          FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance;
    return bSame || bNegated;
}

FQuat FQuat::Slerp(const FQuat& A, const FQuat& B, float Alpha)
{
    float Cosine = A.X * B.X + A.Y * B.Y + A.Z * B.Z + A.W * B.W;
    const float Sign = Cosine < 0.f ? -1.f : 1.f;
    Cosine *= Sign;
    float ScaleA = 1.f - Alpha;
    float ScaleB = Alpha * Sign;
    // Nearly parallel: the linear blend is accurate and avoids dividing by a tiny sine.
    if (Cosine < 0.9999f)
    {
        const float Omega = FMath::Acos(Cosine);
        const float InvSin = 1.f / FMath::Sin(Omega);
        ScaleA = FMath::Sin((1.f - Alpha) * Omega) * InvSin;
        ScaleB = FMath::Sin(Alpha * Omega) * InvSin * Sign;
    }
    return FQuat(ScaleA * A.X + ScaleB * B.X, ScaleA * A.Y + ScaleB * B.Y, ScaleA * A.Z + ScaleB * B.Z,
                 ScaleA * A.W + ScaleB * B.W)
        .GetNormalized();
}

FString FQuat::ToString() const
{
    return FString::Printf(TEXT("X=%.6f Y=%.6f Z=%.6f W=%.6f"), X, Y, Z, W);
}
