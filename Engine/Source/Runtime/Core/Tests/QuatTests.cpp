/*
 * Checks quaternion composition, inversion, axis-angle construction, comparison and interpolation.
 * Most checks rotate a vector or compare with tolerance, because rounding makes exact equality
 * unreliable.
 */
#include "Math/Quat.h"
#include "MathTestHelpers.h"

#include <gtest/gtest.h>

TEST(Quat, ProductAppliesRightOperandFirst)
{
    const FVector Point(3.f, -1.f, 2.f);
    const TArray<FRotator> Rotators = SampleRotators();
    // Neighbouring samples are paired, so the bound stops one short of the end; the step of 7
    // thins out the pairs.
    for (int32 Index = 0; Index + 1 < Rotators.Num(); Index += 7)
    {
        const FQuat A(Rotators[Index]);
        const FQuat B(Rotators[Index + 1]);
        EXPECT_TRUE(VectorsNear((A * B).RotateVector(Point), A.RotateVector(B.RotateVector(Point)), 1e-4f));
    }
}

TEST(Quat, InverseUndoesTheRotation)
{
    const FVector Point(3.f, -1.f, 2.f);
    for (const FRotator& R : SampleRotators())
    {
        const FQuat Q(R);
        EXPECT_TRUE((Q * Q.Inverse()).Equals(FQuat::Identity, 1e-5f));
        EXPECT_TRUE(VectorsNear(Q.UnrotateVector(Q.RotateVector(Point)), Point));
    }
}

TEST(Quat, AxisAngleTurnsCounterClockwiseAboutTheAxis)
{
    const FQuat QuarterAboutZ(FVector::UpVector, HALF_PI);
    EXPECT_TRUE(VectorsNear(QuarterAboutZ.RotateVector(FVector::ForwardVector), FVector::RightVector));
    EXPECT_TRUE(QuarterAboutZ.Equals(FQuat(FRotator(0, 90, 0)), 1e-6f));
}

TEST(Quat, EqualsTreatsNegatedQuaternionAsSameRotation)
{
    const FQuat Q(FRotator(10, 20, 30));
    // Negating all four components describes the same rotation, so Equals has to accept both
    // signs.
    EXPECT_TRUE(Q.Equals(FQuat(-Q.X, -Q.Y, -Q.Z, -Q.W)));
    EXPECT_FALSE(Q.Equals(FQuat::Identity));
}

TEST(Quat, SlerpFollowsTheShorterArc)
{
    const FQuat Start(FRotator(0, 0, 0));
    const FQuat End(FRotator(0, 90, 0));
    EXPECT_TRUE(FQuat::Slerp(Start, End, 0.5f).Equals(FQuat(FRotator(0, 45, 0)), 1e-5f));
    // The negated end is the same orientation but lies on the far side. Blending towards it
    // directly would pass through -135 degrees of yaw instead of 45.
    const FQuat EndNegated(-End.X, -End.Y, -End.Z, -End.W);
    EXPECT_TRUE(FQuat::Slerp(Start, EndNegated, 0.5f).Equals(FQuat(FRotator(0, 45, 0)), 1e-5f));
    EXPECT_TRUE(FQuat::Slerp(Start, End, 1.f).Equals(End, 1e-5f));
}

TEST(Quat, DefaultIsIdentityAndZeroInitIsZero)
{
    EXPECT_EQ(FQuat(), FQuat::Identity);
    // ForceInitToZero gives four zeros, which is not a rotation, while ForceInit gives the
    // identity.
    EXPECT_EQ(FQuat(ForceInitToZero), FQuat(0, 0, 0, 0));
    EXPECT_EQ(FQuat(ForceInit), FQuat::Identity);
}
