/*
 * Checks how FTransform applies, combines and inverts scale, rotation and translation. Most tests
 * run over SampleTransforms and compare mapped points within a tolerance, since float rounding
 * builds up over the steps.
 */
#include "Math/Transform.h"
#include "MathTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// Takes every eleventh sample rotator. S cycles through 0.5 to 1.5, for instance 0.75 at Index 11,
// so no scale is zero and each transform can be inverted.
TArray<FTransform> SampleTransforms(bool bUniformScale)
{
    TArray<FTransform> Result;
    const TArray<FRotator> Rotators = SampleRotators();
    for (int32 Index = 0; Index < Rotators.Num(); Index += 11)
    {
        const float S = 0.5f + 0.25f * (Index % 5);
        const FVector Scale = bUniformScale ? FVector(S) : FVector(S, 2.f * S, 0.75f);
        Result.Add(FTransform(Rotators[Index], FVector(10.f * Index, -3.f, 7.5f), Scale));
    }
    return Result;
}
} // namespace

TEST(Transform, ScalesThenRotatesThenTranslates)
{
    // (1,0,0) is scaled to (2,0,0), turned by the yaw to (0,2,0) and moved to (10,2,0).
    // TransformVector leaves out the move.
    const FTransform T(FRotator(0, 90, 0), FVector(10, 0, 0), FVector(2));
    EXPECT_TRUE(VectorsNear(T.TransformPosition(FVector(1, 0, 0)), FVector(10, 2, 0)));
    EXPECT_TRUE(VectorsNear(T.TransformVector(FVector(1, 0, 0)), FVector(0, 2, 0)));
    EXPECT_TRUE(VectorsNear(T.GetLocation(), FVector(10, 0, 0)));
    EXPECT_TRUE(T.Rotator().Equals(FRotator(0, 90, 0)));
}

TEST(Transform, ProductAppliesLeftOperandFirst)
{
    const FVector Point(4.f, -2.f, 1.f);
    // Uniform scale is needed: uneven scales combined with rotations can shear, which one rotation
    // and one scale per axis cannot express.
    const TArray<FTransform> Transforms = SampleTransforms(true);
    for (const FTransform& Child : Transforms)
    {
        for (const FTransform& Parent : Transforms)
        {
            const FVector Expected = Parent.TransformPosition(Child.TransformPosition(Point));
            EXPECT_TRUE(VectorsNear((Child * Parent).TransformPosition(Point), Expected, 2e-3f));
        }
    }
}

TEST(Transform, InverseTransformPositionUndoesTransformPosition)
{
    const FVector Point(4.f, -2.f, 1.f);
    for (const FTransform& T : SampleTransforms(false))
    {
        EXPECT_TRUE(VectorsNear(T.InverseTransformPosition(T.TransformPosition(Point)), Point, 1e-3f));
        EXPECT_TRUE(VectorsNear(T.InverseTransformVector(T.TransformVector(Point)), Point, 1e-3f));
    }
}

TEST(Transform, InverseComposesToIdentity)
{
    const FVector Point(4.f, -2.f, 1.f);
    for (const FTransform& T : SampleTransforms(true))
    {
        EXPECT_TRUE(VectorsNear(T.Inverse().TransformPosition(T.TransformPosition(Point)), Point, 1e-3f));
        EXPECT_TRUE((T * T.Inverse()).Equals(FTransform::Identity, 1e-3f));
    }
}

TEST(Transform, ZeroScaleInvertsToZeroInsteadOfInfinity)
{
    // Z is flattened, so the 3 cannot be recovered; it must come back as 0, not as the result of a
    // division by zero.
    const FTransform Flat(FQuat::Identity, FVector::ZeroVector, FVector(1, 1, 0));
    const FVector Back = Flat.InverseTransformPosition(FVector(1, 2, 3));
    EXPECT_TRUE(VectorsNear(Back, FVector(1, 2, 0)));
}
