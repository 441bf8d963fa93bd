/*
 * Checks how a box grows from points and other boxes, and what bounds it has after a transform.
 * IsValid tells an empty box from one that holds a single point, and an empty box must stay empty
 * when transformed.
 */
#include "Math/Box.h"
#include "MathTestHelpers.h"

#include <gtest/gtest.h>

TEST(Box, GrowsFromNothingToHoldEveryPointAndBox)
{
    FBox Box;
    EXPECT_FALSE(Box.IsValid);
    // The first point becomes both corners. Merging it with a zero box instead would give a Min of
    // (0, 0, 0).
    Box += FVector(1, 2, 3);
    EXPECT_TRUE(Box.IsValid);
    EXPECT_EQ(Box.Min, FVector(1, 2, 3));
    EXPECT_EQ(Box.Max, FVector(1, 2, 3));
    Box += FVector(-1, 5, 0);
    // An empty box adds nothing; it must not pull the bounds towards the origin.
    Box += FBox();
    Box += FBox(FVector(0, 0, -4), FVector(0, 0, 4));
    EXPECT_EQ(Box.Min, FVector(-1, 0, -4));
    EXPECT_EQ(Box.Max, FVector(1, 5, 4));
    EXPECT_EQ(Box.GetCenter(), FVector(0, 2.5f, 0));
    // The extent is half the size: X runs from -1 to 1 and gives 1, Y from 0 to 5 gives 2.5.
    EXPECT_EQ(Box.GetExtent(), FVector(1, 2.5f, 4));

    const FBox FromPoints(TArray<FVector>{FVector(3, -1, 2), FVector(-3, 1, 0)});
    EXPECT_EQ(FromPoints.Min, FVector(-3, -1, 0));
    EXPECT_EQ(FromPoints.Max, FVector(3, 1, 2));
    EXPECT_FALSE(FBox(TArray<FVector>()).IsValid);
}

TEST(Box, TransformByHoldsTheTransformedCorners)
{
    struct FCase
    {
        FTransform Transform;
        FVector ExpectedMin;
        FVector ExpectedMax;
    };
    const FBox Box(FVector(0, 0, 0), FVector(2, 1, 1));
    // A yaw of 90 takes (x, y) to (-y, x), so X 0..2 and Y 0..1 become X -1..0 and Y 0..2. The
    // scale of -1 turns Z 0..1 into -1..0, so the corners must be sorted again after the
    // transform.
    const FCase Cases[] = {
        {FTransform(FVector(10, 0, 0)), FVector(10, 0, 0), FVector(12, 1, 1)},
        {FTransform(FRotator(0, 90, 0)), FVector(-1, 0, 0), FVector(0, 2, 1)},
        {FTransform(FRotator(0, 0, 0), FVector::ZeroVector, FVector(2, 3, -1)), FVector(0, 0, -1), FVector(4, 3, 0)},
        // 45 degrees of yaw: corner (0, 1) swings to negative X and corner (2, 1) to the
        // largest Y, so the result is wider than the box itself.
        {FTransform(FRotator(0, 45, 0)), FVector(-0.70710678f, 0, 0), FVector(1.41421356f, 2.12132034f, 1)},
    };
    for (const FCase& Case : Cases)
    {
        const FBox Result = Box.TransformBy(Case.Transform);
        EXPECT_TRUE(Result.IsValid);
        // Compared with a tolerance, as the rotated corners carry rounding error.
        EXPECT_TRUE(VectorsNear(Result.Min, Case.ExpectedMin)) << Case.Transform.ToString().ToUtf8();
        EXPECT_TRUE(VectorsNear(Result.Max, Case.ExpectedMax)) << Case.Transform.ToString().ToUtf8();
    }
    EXPECT_FALSE(FBox().TransformBy(FTransform(FVector(1, 2, 3))).IsValid);
}
