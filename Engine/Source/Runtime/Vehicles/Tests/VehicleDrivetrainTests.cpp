// The engine and automatic gearbox alone: the torque curve, the ratios, and how the throttle
// picks drive, reverse or brakes from the car's speed.
#include "Math/UnrealMathUtility.h"
#include "VehicleDrivetrain.h"
#include "VehicleTuning.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
constexpr float Substep = 1.0f / 120.0f;
// Metres here, and speeds in metres per second, unlike the centimetres of the wheel settings.
constexpr float Radius = 0.35f;
constexpr float Mass = 1500.0f;

// Holds the inputs constant and returns the last step's output. The drivetrain keeps its gear and
// engine speed between calls, so successive calls continue one drive. With Seconds at zero or
// below no step runs and the output is the default one.
FDrivetrainOutput StepFor(FVehicleDrivetrain& Drivetrain, float Seconds, float Throttle, float Speed)
{
    FDrivetrainOutput Output;
    for (float Time = 0.0f; Time < Seconds; Time += Substep)
    {
        Output = Drivetrain.Step(Throttle, Speed, Radius, Mass, Substep);
    }
    return Output;
}
} // namespace

TEST(VehicleDrivetrain, FollowsTheTorqueCurveUpToTheLimiter)
{
    struct FCase
    {
        float RPM;
        float Torque;
    };
    // 950 RPM lies halfway from 0 to 1900 and its torque halfway from 400 to 500. From 5700 the
    // torque falls away steeply, and from 6000 it is zero, so the engine cannot push itself any
    // faster.
    const FCase Cases[] = {{0.0f, 400.0f},    {950.0f, 450.0f},  {1900.0f, 500.0f}, {3800.0f, 450.0f},
                           {5700.0f, 400.0f}, {5900.0f, 193.3f}, {6000.0f, 0.0f},   {7000.0f, 0.0f}};
    for (const FCase& Case : Cases)
    {
        EXPECT_NEAR(FVehicleDrivetrain::FullThrottleTorque(Case.RPM), Case.Torque, 1.0f) << Case.RPM;
    }
}

TEST(VehicleDrivetrain, RatiosCarryTheFinalRatioAndTheGearsSign)
{
    EXPECT_EQ(FVehicleDrivetrain::OverallRatio(0), 0.0f);
    // Gears count from 1 but the ratio table from 0, so first gear reads entry 0.
    EXPECT_FLOAT_EQ(FVehicleDrivetrain::OverallRatio(1), FVehicleTuning::ForwardGearRatios[0] * 4.0f);
    EXPECT_LT(FVehicleDrivetrain::OverallRatio(-1), 0.0f);
    // Stops one short of the top gear because each pass also reads Gear + 1. Falling ratios are
    // what make an upshift lower the engine speed at the same road speed.
    for (int32 Gear = 1; Gear < FVehicleTuning::NumForwardGears; ++Gear)
    {
        EXPECT_GT(FVehicleDrivetrain::OverallRatio(Gear), FVehicleDrivetrain::OverallRatio(Gear + 1));
    }
}

TEST(VehicleDrivetrain, ThrottlePicksDriveReverseOrBrakes)
{
    struct FCase
    {
        const char* Name;
        float Throttle;
        // Metres per second.
        float Speed;
        int32 ExpectedGearSign;
        bool bExpectDrive;
        bool bExpectBrake;
    };
    const FCase Cases[] = {{"forward at rest", 1.0f, 0.0f, 1, true, false},
                           {"backward at rest", -1.0f, 0.0f, -1, true, false},
                           {"backward while rolling forward", -1.0f, 10.0f, 0, false, true},
                           {"forward while rolling backward", 1.0f, -10.0f, 0, false, true},
                           {"nothing at rest", 0.0f, 0.0f, 0, false, false}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FVehicleDrivetrain Drivetrain;
        // A second is long enough to engage a gear. The speed is an input and never changes here,
        // so a braking case keeps braking instead of coming to rest and picking the other
        // direction.
        const FDrivetrainOutput Output = StepFor(Drivetrain, 1.0f, Case.Throttle, Case.Speed);
        EXPECT_EQ(FMath::Sign(Drivetrain.GetCurrentGear()), Case.ExpectedGearSign);
        EXPECT_EQ(Output.DriveForce != 0.0f, Case.bExpectDrive);
        EXPECT_EQ(FMath::Sign(Output.DriveForce), Case.bExpectDrive ? float(Case.ExpectedGearSign) : 0.0f);
        EXPECT_EQ(Output.BrakeFraction > 0.0f, Case.bExpectBrake);
        // Any throttle, even one that brakes, keeps the engine at idle speed or above; without
        // throttle it only has to stay non-negative.
        EXPECT_GE(Drivetrain.GetEngineRPM(), Case.Throttle != 0.0f ? FVehicleTuning::IdleRPM : 0.0f);
    }
}

TEST(VehicleDrivetrain, ShiftsUpWithSpeedAndDownWhenSlowing)
{
    FVehicleDrivetrain Drivetrain;
    int32 LastGear = 0;
    // Each gear from 0 to 45 m/s, held long enough for every shift to finish.
    for (float Speed = 0.0f; Speed <= 45.0f; Speed += 1.0f)
    {
        StepFor(Drivetrain, 1.0f, 1.0f, Speed);
        EXPECT_GE(Drivetrain.GetCurrentGear(), LastGear) << Speed;
        EXPECT_LE(Drivetrain.GetEngineRPM(), FVehicleTuning::UpshiftRPM + 200.0f) << Speed;
        LastGear = Drivetrain.GetCurrentGear();
    }
    EXPECT_EQ(LastGear, FVehicleTuning::NumForwardGears);
    // Carries on in top gear with the throttle released. It ends at 2 m/s, still rolling, so first
    // gear is expected and not the neutral of a car at rest.
    for (float Speed = 45.0f; Speed >= 2.0f; Speed -= 1.0f)
    {
        StepFor(Drivetrain, 1.0f, 0.0f, Speed);
    }
    EXPECT_EQ(Drivetrain.GetCurrentGear(), 1);
}

TEST(VehicleDrivetrain, GivesNoDriveWhileShifting)
{
    FVehicleDrivetrain Drivetrain;
    // The first step only begins the change out of neutral, so no force reaches the wheels yet.
    const FDrivetrainOutput First = Drivetrain.Step(1.0f, 0.0f, Radius, Mass, Substep);
    EXPECT_EQ(First.DriveForce, 0.0f) << "engaging first gear";
    // The extra 0.1 s lets the shift finish despite the rounding of summed substeps.
    const FDrivetrainOutput Engaged = StepFor(Drivetrain, FVehicleTuning::ShiftSeconds + 0.1f, 1.0f, 0.0f);
    EXPECT_GT(Engaged.DriveForce, 0.0f);
    // Less than the bare torque would give: the engine's inertia takes its share.
    EXPECT_LT(Engaged.DriveForce, 400.0f * FVehicleDrivetrain::OverallRatio(1) / Radius);
}

TEST(VehicleDrivetrain, RejectsBadNumbers)
{
    FVehicleDrivetrain Drivetrain;
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    const FDrivetrainOutput Output = StepFor(Drivetrain, 1.0f, NaN, NaN);
    // A NaN force would fail this too, as NaN equals nothing.
    EXPECT_EQ(Output.DriveForce, 0.0f);
    EXPECT_FALSE(FMath::IsNaN(Drivetrain.GetEngineRPM()));
    EXPECT_EQ(Drivetrain.Step(1.0f, 0.0f, 0.0f, Mass, Substep).DriveForce, 0.0f) << "no wheel radius";
}
