/*
 * Pins down the rotation conventions: axis directions, the order of roll, pitch and yaw, and the
 * range of normalised angles. Fixed cases state the expected axes, and SampleRotators then drives
 * the general properties across many orientations. Where several angle triples describe one
 * orientation, the tests compare rotated vectors instead of the angles themselves.
 */
#include "Math/Quat.h"
#include "Math/Rotator.h"
#include "Math/Transform.h"
#include "MathTestHelpers.h"

#include <gtest/gtest.h>

TEST(Rotator, QuarterTurnsMoveTheUnitAxesAsTheEngineDoes)
{
    struct FCase
    {
        FRotator Rotation;
        FVector Input;
        FVector Expected;
    };
    // The constructor takes pitch, yaw, roll. Positive yaw turns forward to right, positive pitch
    // lifts forward to up, and positive roll takes right to down. Each axis is also checked to
    // leave its own direction unchanged.
    const FCase Cases[] = {
        {FRotator(0, 90, 0), FVector::ForwardVector, FVector::RightVector},
        {FRotator(0, 90, 0), FVector::RightVector, -FVector::ForwardVector},
        {FRotator(0, 90, 0), FVector::UpVector, FVector::UpVector},
        {FRotator(90, 0, 0), FVector::ForwardVector, FVector::UpVector},
        {FRotator(90, 0, 0), FVector::UpVector, -FVector::ForwardVector},
        {FRotator(90, 0, 0), FVector::RightVector, FVector::RightVector},
        {FRotator(0, 0, 90), FVector::RightVector, -FVector::UpVector},
        {FRotator(0, 0, 90), FVector::UpVector, FVector::RightVector},
        {FRotator(0, 0, 90), FVector::ForwardVector, FVector::ForwardVector},
        {FRotator(0, -90, 0), FVector::ForwardVector, -FVector::RightVector},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Rotation.ToString().ToUtf8());
        // The rotator, its quaternion and a transform built from it must give the same answer, so
        // a sign slip in one conversion cannot go unnoticed.
        EXPECT_TRUE(VectorsNear(Case.Rotation.RotateVector(Case.Input), Case.Expected));
        EXPECT_TRUE(VectorsNear(Case.Rotation.Quaternion().RotateVector(Case.Input), Case.Expected));
        EXPECT_TRUE(VectorsNear(FTransform(Case.Rotation).TransformVector(Case.Input), Case.Expected));
    }
}

TEST(Rotator, AppliesRollThenPitchThenYaw)
{
    // Pitch and roll turn about the negative axes: a counterclockwise quarter turn about -Y takes
    // X to Z, which matches pitch lifting forward to up.
    const FVector MinusY(0, -1, 0);
    const FVector MinusX(-1, 0, 0);
    for (const FRotator& R : SampleRotators())
    {
        const FQuat Yaw(FVector::UpVector, FMath::DegreesToRadians(R.Yaw));
        const FQuat Pitch(MinusY, FMath::DegreesToRadians(R.Pitch));
        const FQuat Roll(MinusX, FMath::DegreesToRadians(R.Roll));
        // The right operand acts first, so this product rolls, then pitches, then yaws.
        EXPECT_TRUE((Yaw * Pitch * Roll).Equals(R.Quaternion(), 1e-5f)) << R.ToString().ToUtf8();
    }
}

TEST(Rotator, VectorIsTheRotatedForwardAxis)
{
    EXPECT_TRUE(VectorsNear(FRotator(0, 90, 0).Vector(), FVector(0, 1, 0)));
    // The cosine and sine of 45 degrees are both about 0.7071. The roll of 33 has no effect,
    // because it turns about the forward axis itself.
    EXPECT_TRUE(VectorsNear(FRotator(45, 0, 33).Vector(), FVector(0.7071068f, 0, 0.7071068f)));
    for (const FRotator& R : SampleRotators())
    {
        EXPECT_TRUE(VectorsNear(R.Vector(), R.RotateVector(FVector::ForwardVector)));
    }
}

TEST(Rotator, UnrotateUndoesRotate)
{
    const FVector Point(120.f, -35.f, 8.f);
    for (const FRotator& R : SampleRotators())
    {
        // The point has coordinates above 100, so the tolerance is wider to leave room for float
        // rounding.
        EXPECT_TRUE(VectorsNear(R.UnrotateVector(R.RotateVector(Point)), Point, 1e-3f)) << R.ToString().ToUtf8();
    }
}

TEST(Rotator, SurvivesARoundTripThroughAQuaternion)
{
    for (const FRotator& R : SampleRotators())
    {
        EXPECT_TRUE(FQuat(R).Rotator().Equals(R, 2e-3f))
            << R.ToString().ToUtf8() << " -> " << FQuat(R).Rotator().ToString().ToUtf8();
    }
}

TEST(Rotator, StraightUpOrDownKeepsTheSameOrientation)
{
    // At a pitch of 90 or -90 degrees, yaw and roll turn about the same line, so many pairs give
    // one orientation. Only the pitch and the rotated axes can be compared, not the original yaw
    // and roll.
    for (const FRotator& R :
         {FRotator(90, 30, 10), FRotator(-90, -60, 45), FRotator(90, 0, 0), FRotator(-90, 170, -170)})
    {
        const FRotator Back = FQuat(R).Rotator();
        EXPECT_NEAR(Back.Pitch, R.Pitch, 1e-3f);
        for (const FVector& Axis : {FVector::ForwardVector, FVector::RightVector, FVector::UpVector})
        {
            EXPECT_TRUE(VectorsNear(Back.RotateVector(Axis), R.RotateVector(Axis), 1e-3f)) << R.ToString().ToUtf8();
        }
    }
}

TEST(Rotator, NormalizeWrapsEachAxisIntoHalfOpenRange)
{
    // The range excludes -180 and includes 180: 370 - 360 = 10, -190 + 360 = 170 and 540 - 360 =
    // 180.
    const FRotator Normal = FRotator(370.f, -190.f, 540.f).GetNormalized();
    EXPECT_NEAR(Normal.Pitch, 10.f, 1e-4f);
    EXPECT_NEAR(Normal.Yaw, 170.f, 1e-4f);
    EXPECT_NEAR(Normal.Roll, 180.f, 1e-4f);
    EXPECT_NEAR(FRotator::NormalizeAxis(-180.f), 180.f, 1e-4f);
    // ClampAxis uses the range from 0 up to 360 instead, so -90 becomes 270.
    EXPECT_NEAR(FRotator::ClampAxis(-90.f), 270.f, 1e-4f);
}

TEST(Rotator, EqualsComparesAnglesModuloFullTurns)
{
    EXPECT_TRUE(FRotator(0, -180, 0).Equals(FRotator(0, 180, 0)));
    // 720 is two full turns and 359.99999 lies within tolerance of one, so both count as zero.
    EXPECT_TRUE(FRotator(0, 359.99999f, 720).Equals(FRotator::ZeroRotator));
    EXPECT_FALSE(FRotator(0, 1, 0).Equals(FRotator::ZeroRotator));
}

TEST(Rotator, DirectionGivesBackItsRotation)
{
    // The length of 5 does not matter; only the direction decides the angles.
    const FRotator Right = FVector(0, 5, 0).Rotation();
    EXPECT_NEAR(Right.Yaw, 90.f, 1e-4f);
    EXPECT_NEAR(Right.Pitch, 0.f, 1e-4f);
    const FRotator Up = FVector(1, 0, 1).Rotation();
    EXPECT_NEAR(Up.Pitch, 45.f, 1e-4f);
    for (const FRotator& R : SampleRotators())
    {
        // A direction carries no roll, so the rebuilt rotator may differ from R. Only the
        // directions are compared.
        EXPECT_TRUE(VectorsNear(R.Vector().Rotation().Vector(), R.Vector()));
    }
}
