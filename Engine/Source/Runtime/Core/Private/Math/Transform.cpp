#include "Math/Transform.h"

FVector FTransform::TransformPosition(const FVector& V) const
{
    return Rotation.RotateVector(Scale3D * V) + Translation;
}

FVector FTransform::TransformVector(const FVector& V) const
{
    return Rotation.RotateVector(Scale3D * V);
}

FVector FTransform::InverseTransformPosition(const FVector& V) const
{
    return Rotation.UnrotateVector(V - Translation) * SafeReciprocal(Scale3D);
}

FVector FTransform::InverseTransformVector(const FVector& V) const
{
    return Rotation.UnrotateVector(V) * SafeReciprocal(Scale3D);
}

FTransform FTransform::Inverse() const
{
    const FQuat InverseRotation = Rotation.Inverse();
    const FVector InverseScale = SafeReciprocal(Scale3D);
    const FVector InverseTranslation = InverseRotation.RotateVector(InverseScale * -Translation);
    return FTransform(InverseRotation, InverseTranslation, InverseScale);
}

FTransform FTransform::operator*(const FTransform& Other) const
{
    // This transform first, then Other: Other moves this one's translation, and the rotations
    // compose with Other's outermost.
    FTransform Result;
    Result.Rotation = Other.Rotation * Rotation;
    Result.Scale3D = Scale3D * Other.Scale3D;
    Result.Translation = Other.Rotation.RotateVector(Other.Scale3D * Translation) + Other.Translation;
    return Result;
}

bool FTransform::Equals(const FTransform& Other, float Tolerance) const
{
    return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) &&
           Scale3D.Equals(Other.Scale3D, Tolerance);
}

FString FTransform::ToString() const
{
    return Translation.ToString() + TEXT("|") + Rotator().ToString() + TEXT("|") + Scale3D.ToString();
}

FVector FTransform::SafeReciprocal(const FVector& Scale)
{
    auto Reciprocal = [](float Value) { return FMath::Abs(Value) <= SMALL_NUMBER ? 0.f : 1.f / Value; };
    return FVector(Reciprocal(Scale.X), Reciprocal(Scale.Y), Reciprocal(Scale.Z));
}
