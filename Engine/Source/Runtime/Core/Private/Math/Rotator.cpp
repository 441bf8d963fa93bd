#include "Math/Rotator.h"

#include "Math/Quat.h"

FRotator::FRotator(const FQuat& Quat)
{
    *this = Quat.Rotator();
}

FVector FRotator::Vector() const
{
    float SP, CP, SY, CY;
    FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(Pitch));
    FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(Yaw));
    return FVector(CP * CY, CP * SY, SP);
}

void FRotator::GetAxes(FVector& OutForward, FVector& OutRight, FVector& OutUp) const
{
    float SP, CP, SY, CY, SR, CR;
    FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(Pitch));
    FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(Yaw));
    FMath::SinCos(&SR, &CR, FMath::DegreesToRadians(Roll));
    // Yaw * Pitch * Roll applied to the unit axes, written out.
    OutForward = FVector(CP * CY, CP * SY, SP);
    OutRight = FVector(SR * SP * CY - CR * SY, SR * SP * SY + CR * CY, -SR * CP);
    OutUp = FVector(-(CR * SP * CY + SR * SY), CY * SR - CR * SP * SY, CR * CP);
}

FVector FRotator::RotateVector(const FVector& V) const
{
    FVector Forward, Right, Up;
    GetAxes(Forward, Right, Up);
    return Forward * V.X + Right * V.Y + Up * V.Z;
}

FVector FRotator::UnrotateVector(const FVector& V) const
{
    // The axes are orthonormal, so the inverse rotation projects onto them.
    FVector Forward, Right, Up;
    GetAxes(Forward, Right, Up);
    return FVector(Forward | V, Right | V, Up | V);
}

FQuat FRotator::Quaternion() const
{
    float SP, CP, SY, CY, SR, CR;
    FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(FMath::Fmod(Pitch, 360.f)) * 0.5f);
    FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(FMath::Fmod(Yaw, 360.f)) * 0.5f);
    FMath::SinCos(&SR, &CR, FMath::DegreesToRadians(FMath::Fmod(Roll, 360.f)) * 0.5f);
    // The product Yaw(about +Z) * Pitch(about -Y) * Roll(about -X), expanded.
    return FQuat(CR * SP * SY - SR * CP * CY, -CR * SP * CY - SR * CP * SY, CR * CP * SY - SR * SP * CY,
                 CR * CP * CY + SR * SP * SY);
}

void FRotator::Normalize()
{
    Pitch = NormalizeAxis(Pitch);
    Yaw = NormalizeAxis(Yaw);
    Roll = NormalizeAxis(Roll);
}

FRotator FRotator::GetNormalized() const
{
    FRotator Result = *this;
    Result.Normalize();
    return Result;
}

bool FRotator::Equals(const FRotator& R, float Tolerance) const
{
    return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance &&
           FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
}

bool FRotator::IsNearlyZero(float Tolerance) const
{
    return Equals(ZeroRotator, Tolerance);
}

FString FRotator::ToString() const
{
    return FString::Printf(TEXT("P=%f Y=%f R=%f"), Pitch, Yaw, Roll);
}

float FRotator::ClampAxis(float Angle)
{
    Angle = FMath::Fmod(Angle, 360.f);
    return Angle < 0.f ? Angle + 360.f : Angle;
}
