/*
 * Checks FVector2D length, arithmetic, normalising and text form.
 */
#include "Math/Vector2D.h"

#include <gtest/gtest.h>

TEST(Vector2D, ArithmeticAndComparison)
{
    const FVector2D A(3, 4);
    EXPECT_FLOAT_EQ(A.Size(), 5.f);
    EXPECT_EQ(A * 2.f, FVector2D(6, 8));
    EXPECT_EQ(A - FVector2D(3, 4), FVector2D::ZeroVector);
    // ^ is the 2D cross product: 3 * 0 - 4 * 1 = -4.
    EXPECT_FLOAT_EQ(A ^ FVector2D(1, 0), -4.f);
    EXPECT_TRUE(A.GetSafeNormal().Equals(FVector2D(0.6f, 0.8f)));
    EXPECT_EQ(FVector2D().GetSafeNormal(), FVector2D::ZeroVector);
    EXPECT_EQ(A.ToString().ToWide(), L"X=3.000 Y=4.000");
}
