// FBox: an axis-aligned box, Min and Max corners included. A box that holds no point yet is
// invalid (IsValid false); adding a point or a valid box to it makes it that point or box.
// The default constructor gives the invalid, zero box.
#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Math/Transform.h"
#include "Math/Vector.h"

struct FBox
{
    FVector Min;
    FVector Max;
    bool IsValid = false;

    FBox() = default;
    constexpr explicit FBox(EForceInit) {}
    FBox(const FVector& InMin, const FVector& InMax) : Min(InMin), Max(InMax), IsValid(true) {}
    // The smallest box holding all the points; invalid for none.
    FBox(const FVector* Points, int32 Count);
    explicit FBox(const TArray<FVector>& Points) : FBox(Points.GetData(), Points.Num()) {}

    FBox& operator+=(const FVector& Point);
    FBox& operator+=(const FBox& Other);
    FBox operator+(const FVector& Point) const { return FBox(*this) += Point; }
    FBox operator+(const FBox& Other) const { return FBox(*this) += Other; }

    FVector GetCenter() const { return (Min + Max) * 0.5f; }
    // Half the size along each axis.
    FVector GetExtent() const { return (Max - Min) * 0.5f; }
    FVector GetSize() const { return Max - Min; }
    bool IsInside(const FVector& Point) const;
    // The box around the eight transformed corners: it holds the transformed box, and is larger
    // than it when the rotation is not a multiple of 90 degrees. Invalid stays invalid.
    FBox TransformBy(const FTransform& Transform) const;
    // "IsValid=true, Min=(X=... Y=... Z=...), Max=(...)".
    FString ToString() const;
};
