/*
 * Checks FVector products, normalising, default values, text form and tolerant comparison, with
 * emphasis on vectors too short to have a usable direction.
 */
#include "Math/Vector.h"
#include "MathTestHelpers.h"

#include <gtest/gtest.h>

TEST(Vector, CrossOfForwardAndRightIsUp)
{
    EXPECT_EQ(FVector::ForwardVector ^ FVector::RightVector, FVector::UpVector);
    EXPECT_EQ(FVector::RightVector ^ FVector::ForwardVector, -FVector::UpVector);
    // | is the dot product: 4 - 10 + 18 = 12.
    EXPECT_FLOAT_EQ(FVector(1, 2, 3) | FVector(4, -5, 6), 12.f);
}

TEST(Vector, SafeNormalOfTinyVectorIsZero)
{
    EXPECT_TRUE(VectorsNear(FVector(3, 4, 0).GetSafeNormal(), FVector(0.6f, 0.8f, 0)));
    EXPECT_EQ(FVector::ZeroVector.GetSafeNormal(), FVector::ZeroVector);
    EXPECT_EQ(FVector(1e-5f, 0, 0).GetSafeNormal(), FVector::ZeroVector);
    // The 2D form ignores Z, so the length is 5, not 13, and Z comes back as 0.
    EXPECT_TRUE(VectorsNear(FVector(3, 4, 12).GetSafeNormal2D(), FVector(0.6f, 0.8f, 0)));

    FVector Tiny(1e-6f, 0, 0);
    // On failure Normalize leaves the vector as it was, whereas GetSafeNormal returns zero.
    EXPECT_FALSE(Tiny.Normalize());
    EXPECT_EQ(Tiny, FVector(1e-6f, 0, 0));
}

TEST(Vector, DefaultConstructedIsZero)
{
    FVector Values[4];
    for (const FVector& V : Values)
    {
        EXPECT_TRUE(V.IsZero());
    }
}

TEST(Vector, ToStringUsesThreeDecimals)
{
    EXPECT_EQ(FVector(1.f, -2.5f, 1234.5678f).ToString().ToWide(), L"X=1.000 Y=-2.500 Z=1234.568");
}

TEST(Vector, EqualsUsesTolerancePerComponent)
{
    // A difference of 0.00005 passes the default tolerance; 0.001 does not.
    EXPECT_TRUE(FVector(1, 2, 3).Equals(FVector(1.00005f, 2, 3)));
    EXPECT_FALSE(FVector(1, 2, 3).Equals(FVector(1.001f, 2, 3)));
    EXPECT_TRUE(FVector(0.00009f, -0.00009f, 0).IsNearlyZero());
    EXPECT_FLOAT_EQ(FVector::Dist(FVector(1, 1, 1), FVector(4, 5, 1)), 5.f);
}
