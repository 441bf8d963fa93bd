/*
 * Checks the FMath helpers for rounding, interpolation, angle wrapping, range mapping, random
 * numbers and remainders. The cases sit mostly at the edges: halves, negative input, oversized
 * steps, range ends and a zero divisor.
 */
#include "Math/UnrealMathUtility.h"

#include <gtest/gtest.h>

TEST(UnrealMathUtility, RoundingFollowsTheEngine)
{
    struct FCase
    {
        float Value;
        int32 Trunc;
        int32 Floor;
        int32 Ceil;
        int32 Round;
    };
    // RoundToInt sends halves towards positive infinity: 2.5 gives 3, but -2.5 gives -2 and -0.5
    // gives 0.
    const FCase Cases[] = {
        {2.5f, 2, 2, 3, 3},      {-2.5f, -2, -3, -2, -2}, {1.49f, 1, 1, 2, 1},
        {-1.7f, -1, -2, -1, -2}, {0.f, 0, 0, 0, 0},       {-0.5f, 0, -1, 0, 0},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Value);
        EXPECT_EQ(FMath::TruncToInt(Case.Value), Case.Trunc);
        EXPECT_EQ(FMath::FloorToInt(Case.Value), Case.Floor);
        EXPECT_EQ(FMath::CeilToInt(Case.Value), Case.Ceil);
        EXPECT_EQ(FMath::RoundToInt(Case.Value), Case.Round);
    }
}

TEST(UnrealMathUtility, InterpToApproachesWithoutOvershoot)
{
    // A speed of zero means no smoothing: the target is returned at once.
    EXPECT_EQ(FMath::FInterpTo(0.f, 10.f, 0.016f, 0.f), 10.f);
    // The step is the distance times delta time times speed: 10 * 0.1 * 5 = 5. Below, 1 * 50 would
    // overshoot, so the fraction is capped at 1.
    EXPECT_FLOAT_EQ(FMath::FInterpTo(0.f, 10.f, 0.1f, 5.f), 5.f);
    EXPECT_EQ(FMath::FInterpTo(0.f, 10.f, 1.f, 50.f), 10.f);
    float Value = 0.f;
    for (int32 Frame = 0; Frame < 600; ++Frame)
    {
        Value = FMath::FInterpTo(Value, 100.f, 1.f / 60.f, 3.f);
        ASSERT_LE(Value, 100.f);
    }
    EXPECT_NEAR(Value, 100.f, 1e-3f);
    // The constant version moves at most speed times delta time, here 4 * 0.5 = 2 units. From 9
    // only 1 unit is left, so it stops at 10.
    EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.f, 10.f, 0.5f, 4.f), 2.f);
    EXPECT_EQ(FMath::FInterpConstantTo(9.f, 10.f, 0.5f, 4.f), 10.f);
    EXPECT_FLOAT_EQ(FMath::FInterpConstantTo(0.f, -10.f, 0.5f, 4.f), -2.f);
}

TEST(UnrealMathUtility, UnwindDegreesWrapsToHalfOpenRange)
{
    // The range is (-180, 180], so -180 itself becomes 180, and -540 plus two turns gives 180.
    const std::pair<float, float> Cases[] = {
        {190.f, -170.f}, {-180.f, 180.f}, {180.f, 180.f}, {720.f, 0.f}, {-540.f, 180.f}};
    for (const auto& [Input, Expected] : Cases)
    {
        EXPECT_NEAR(FMath::UnwindDegrees(Input), Expected, 1e-4f) << Input;
    }
    EXPECT_NEAR(FMath::UnwindRadians(3.f * PI), PI, 1e-5f);
}

TEST(UnrealMathUtility, MappedRangeClampsToOutput)
{
    EXPECT_FLOAT_EQ(FMath::GetMappedRangeValueClamped(0.f, 100.f, 0.f, 1.f, 25.f), 0.25f);
    EXPECT_FLOAT_EQ(FMath::GetMappedRangeValueClamped(0.f, 100.f, 10.f, 20.f, 250.f), 20.f);
    // The input range may run backwards: 25 lies three quarters of the way from 100 to 0.
    EXPECT_FLOAT_EQ(FMath::GetMappedRangeValueClamped(100.f, 0.f, 0.f, 1.f, 25.f), 0.75f);
}

TEST(UnrealMathUtility, RandomValuesStayInRange)
{
    // A fixed seed makes the draws repeatable, so the check that both 1 and 6 turn up does not
    // vary from run to run.
    FMath::RandInit(1234);
    bool bSawMin = false;
    bool bSawMax = false;
    for (int32 Index = 0; Index < 2000; ++Index)
    {
        const float Unit = FMath::FRand();
        ASSERT_GE(Unit, 0.f);
        ASSERT_LT(Unit, 1.f);
        const int32 Die = FMath::RandRange(1, 6);
        ASSERT_GE(Die, 1);
        ASSERT_LE(Die, 6);
        bSawMin = bSawMin || Die == 1;
        bSawMax = bSawMax || Die == 6;
    }
    EXPECT_TRUE(bSawMin && bSawMax);
    EXPECT_EQ(FMath::RandRange(5, 5), 5);
    FMath::RandInit(77);
    const float First = FMath::FRand();
    FMath::RandInit(77);
    EXPECT_EQ(FMath::FRand(), First);
}

TEST(UnrealMathUtility, FmodOfZeroDivisorIsZero)
{
    // A zero divisor gives 0, where the C fmod gives NaN. The remainder keeps the sign of the
    // dividend.
    EXPECT_EQ(FMath::Fmod(5.f, 0.f), 0.f);
    EXPECT_FLOAT_EQ(FMath::Fmod(-370.f, 360.f), -10.f);
}
