/*
 * Grows, tests and transforms an axis-aligned box. IsValid tells whether it holds anything yet:
 * the first point sets both corners and later points widen them. Adding boxes, point arrays and
 * transformed corners all goes through that same point operator.
 */
#include "Math/Box.h"

FBox::FBox(const FVector* Points, int32 Count)
{
    for (int32 Index = 0; Index < Count; ++Index)
    {
        *this += Points[Index];
    }
}

FBox& FBox::operator+=(const FVector& Point)
{
    if (!IsValid)
    {
        Min = Point;
        Max = Point;
        IsValid = true;
        return *this;
    }
    Min = FVector(FMath::Min(Min.X, Point.X), FMath::Min(Min.Y, Point.Y), FMath::Min(Min.Z, Point.Z));
    Max = FVector(FMath::Max(Max.X, Point.X), FMath::Max(Max.Y, Point.Y), FMath::Max(Max.Z, Point.Z));
    return *this;
}

FBox& FBox::operator+=(const FBox& Other)
{
    // An invalid box is skipped, or its meaningless corners would be added as real points.
    if (Other.IsValid)
    {
        *this += Other.Min;
        *this += Other.Max;
    }
    return *this;
}

bool FBox::IsInside(const FVector& Point) const
{
    // Points on the boundary count as inside.
    return IsValid && Point.X >= Min.X && Point.X <= Max.X && Point.Y >= Min.Y && Point.Y <= Max.Y &&
           Point.Z >= Min.Z && Point.Z <= Max.Z;
}

FBox FBox::TransformBy(const FTransform& Transform) const
{
    FBox Result;
    if (!IsValid)
    {
        return Result;
    }
    // Each bit of Corner picks one axis: 5 (binary 101) gives Max.X, Min.Y, Max.Z. All eight are
    // needed because a rotation can turn any corner into an extreme.
    for (int32 Corner = 0; Corner < 8; ++Corner)
    {
        const FVector Point((Corner & 1) ? Max.X : Min.X, (Corner & 2) ? Max.Y : Min.Y, (Corner & 4) ? Max.Z : Min.Z);
        Result += Transform.TransformPosition(Point);
    }
    return Result;
}

FString FBox::ToString() const
{
    return FString::Printf(TEXT("IsValid=%s, Min=(%s), Max=(%s)"), IsValid ? TEXT("true") : TEXT("false"),
                           *Min.ToString(), *Max.ToString());
}
