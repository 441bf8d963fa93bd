/*
 * Turns throttle and road speed into a drive force, or into a brake fraction when the throttle
 * opposes the motion. Gear, shift timer and engine speed persist between calls to Step, so one
 * object must serve one vehicle. A step picks the direction first, then runs down the timer,
 * updates the engine speed and may change gear, and only then works out the force.
 */
#include "VehicleDrivetrain.h"

#include "Math/UnrealMathUtility.h"
#include "VehicleTuning.h"

namespace
{
constexpr float RadiansPerSecondToRPM = 60.0f / (2.0f * PI);
} // namespace

FDrivetrainOutput FVehicleDrivetrain::Step(float Throttle, float ForwardSpeed, float WheelRadius, float Mass,
                                           float DeltaSeconds)
{
    FDrivetrainOutput Output;
    // Written as negated comparisons so that NaN is turned away too, before any gear state
    // changes.
    if (!(WheelRadius > 0.0f) || !(Mass > 0.0f))
    {
        return Output;
    }
    Throttle = FMath::IsNaN(Throttle) ? 0.0f : FMath::Clamp(Throttle, -1.0f, 1.0f);
    ForwardSpeed = FMath::IsNaN(ForwardSpeed) ? 0.0f : ForwardSpeed;
    if (SelectDirection(Throttle, ForwardSpeed))
    {
        Output.BrakeFraction = FMath::Abs(Throttle);
        Throttle = 0.0f;
    }
    ShiftSecondsLeft = FMath::Max(0.0f, ShiftSecondsLeft - DeltaSeconds);

    const float Ratio = OverallRatio(CurrentGear);
    // At 10 m/s on wheels of 0.5 m the wheels turn at 20 rad/s, about 191 RPM; an overall ratio of
    // 4 makes that about 764 at the engine.
    const float WheelsRPM = FMath::Abs(ForwardSpeed) / WheelRadius * RadiansPerSecondToRPM * FMath::Abs(Ratio);
    EngineRPM = FMath::Min(FMath::Max(WheelsRPM, FVehicleTuning::IdleRPM), FVehicleTuning::MaxRPM);
    if (ShiftSecondsLeft <= 0.0f)
    {
        ShiftAutomatically();
    }
    // No force passes during a shift or in neutral, but a brake fraction set above still goes out
    // with the result.
    if (ShiftSecondsLeft > 0.0f || Ratio == 0.0f)
    {
        return Output;
    }

    // Engine torque through the gears to the road; the engine's own inertia, seen through the
    // ratio, takes its share of that force, as if the car were that much heavier.
    const float Torque = FullThrottleTorque(FMath::Max(WheelsRPM, FVehicleTuning::IdleRPM)) * FMath::Abs(Throttle);
    const float RatioPerMetre = Ratio / WheelRadius;
    // The ratio is squared, so this mass is positive in reverse too, while the single factor below
    // gives the force its negative sign.
    const float EngineEquivalentMass = FVehicleTuning::EngineInertia * RatioPerMetre * RatioPerMetre;
    Output.DriveForce =
        Torque * RatioPerMetre * FVehicleTuning::DrivetrainEfficiency * Mass / (Mass + EngineEquivalentMass);
    return Output;
}

// Returns true while the throttle must act as a brake because the car still rolls the other way.
// Near standstill it begins the shift into the wanted direction instead.
bool FVehicleDrivetrain::SelectDirection(float Throttle, float ForwardSpeed)
{
    if (Throttle > 0.0f && CurrentGear <= 0)
    {
        if (ForwardSpeed < -FVehicleTuning::StandstillSpeed)
        {
            return true;
        }
        BeginShift(1);
    }
    else if (Throttle < 0.0f && CurrentGear >= 0)
    {
        if (ForwardSpeed > FVehicleTuning::StandstillSpeed)
        {
            return true;
        }
        BeginShift(-1);
    }
    return false;
}

void FVehicleDrivetrain::ShiftAutomatically()
{
    // Reverse and neutral have no neighbouring gears to shift to; SelectDirection alone leaves
    // them.
    if (CurrentGear <= 0)
    {
        return;
    }
    if (EngineRPM > FVehicleTuning::UpshiftRPM && CurrentGear < FVehicleTuning::NumForwardGears)
    {
        BeginShift(CurrentGear + 1);
    }
    else if (EngineRPM < FVehicleTuning::DownshiftRPM && CurrentGear > 1)
    {
        BeginShift(CurrentGear - 1);
    }
}

void FVehicleDrivetrain::BeginShift(int32 NewGear)
{
    // The gear changes at once; the timer only holds back the force and the next automatic shift.
    CurrentGear = NewGear;
    ShiftSecondsLeft = FVehicleTuning::ShiftSeconds;
}

float FVehicleDrivetrain::FullThrottleTorque(float RPM)
{
    const auto& Curve = FVehicleTuning::TorqueCurve;
    constexpr int32 NumPoints = int32(sizeof(Curve) / sizeof(Curve[0]));
    // Used for speeds beyond the last point, where the loop finds no segment.
    float Torque = Curve[NumPoints - 1].Torque;
    if (RPM <= Curve[0].RPM)
    {
        Torque = Curve[0].Torque;
    }
    for (int32 Index = 1; Index < NumPoints; ++Index)
    {
        if (RPM <= Curve[Index].RPM)
        {
            const FVehicleTorquePoint& Low = Curve[Index - 1];
            const FVehicleTorquePoint& High = Curve[Index];
            Torque = FMath::Lerp(Low.Torque, High.Torque, (RPM - Low.RPM) / (High.RPM - Low.RPM));
            break;
        }
    }
    // Full torque up to LimiterStartRPM, then a straight fall to zero at MaxRPM: halfway between
    // them, half the torque is left.
    const float Limiter = FMath::Clamp((FVehicleTuning::MaxRPM - RPM) /
                                           (FVehicleTuning::MaxRPM - FVehicleTuning::LimiterStartRPM),
                                       0.0f, 1.0f);
    return Torque * Limiter;
}

float FVehicleDrivetrain::OverallRatio(int32 Gear)
{
    if (Gear < 0)
    {
        return -FVehicleTuning::ReverseGearRatio * FVehicleTuning::FinalRatio;
    }
    if (Gear == 0)
    {
        return 0.0f;
    }
    // First gear is index 0, and a gear above the table uses the top ratio.
    const int32 Index = FMath::Min(Gear, FVehicleTuning::NumForwardGears) - 1;
    return FVehicleTuning::ForwardGearRatios[Index] * FVehicleTuning::FinalRatio;
}
