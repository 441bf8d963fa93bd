// FTransform: scale, then rotation, then translation, applied to a point in that order.
//
// A * B is A followed by B, as in the engine: for a child's transform relative to its parent,
// Child * ParentWorld is the child's world transform. Composition and inversion are exact for
// uniform scale; with non-uniform scale and rotation together they drop the shear, as the
// engine's do.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Vector.h"

struct FTransform
{
    static const FTransform Identity;

    FTransform() = default;
    explicit FTransform(const FVector& InTranslation) : Translation(InTranslation) {}
    explicit FTransform(const FQuat& InRotation) : Rotation(InRotation) {}
    explicit FTransform(const FRotator& InRotation) : Rotation(InRotation.Quaternion()) {}
    FTransform(const FQuat& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
        : Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
    {
    }
    FTransform(const FRotator& InRotation, const FVector& InTranslation, const FVector& InScale3D = FVector::OneVector)
        : Rotation(InRotation.Quaternion()), Translation(InTranslation), Scale3D(InScale3D)
    {
    }

    FVector GetLocation() const { return Translation; }
    void SetLocation(const FVector& InLocation) { Translation = InLocation; }
    const FVector& GetTranslation() const { return Translation; }
    void SetTranslation(const FVector& InTranslation) { Translation = InTranslation; }
    const FQuat& GetRotation() const { return Rotation; }
    void SetRotation(const FQuat& InRotation) { Rotation = InRotation; }
    FRotator Rotator() const { return Rotation.Rotator(); }
    const FVector& GetScale3D() const { return Scale3D; }
    void SetScale3D(const FVector& InScale3D) { Scale3D = InScale3D; }

    FVector TransformPosition(const FVector& V) const;
    // Directions and offsets: scale and rotation, no translation.
    FVector TransformVector(const FVector& V) const;
    FVector TransformVectorNoScale(const FVector& V) const { return Rotation.RotateVector(V); }
    // The inverse of TransformPosition; a zero scale component maps to zero.
    FVector InverseTransformPosition(const FVector& V) const;
    FVector InverseTransformVector(const FVector& V) const;
    FTransform Inverse() const;

    FTransform operator*(const FTransform& Other) const;
    FTransform& operator*=(const FTransform& Other) { return *this = *this * Other; }
    bool Equals(const FTransform& Other, float Tolerance = KINDA_SMALL_NUMBER) const;
    // "Translation|Rotator|Scale", each as its own ToString gives.
    FString ToString() const;

private:
    static FVector SafeReciprocal(const FVector& Scale);

    FQuat Rotation;
    FVector Translation;
    FVector Scale3D = FVector::OneVector;
};

inline const FTransform FTransform::Identity{};
