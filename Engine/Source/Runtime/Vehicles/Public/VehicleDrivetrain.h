// FVehicleDrivetrain: engine, automatic gearbox and the driver's throttle for one vehicle. Each
// substep it takes the throttle and the car's speed and gives the drive force at the road and
// the share of the brakes the throttle asks for. The throttle works both ways: negative brakes
// while rolling forward and drives in reverse from a standstill, positive brakes while rolling
// backward and drives forward from a standstill. The numbers are in FVehicleTuning.
#pragma once

#include "CoreTypes.h"

struct FDrivetrainOutput
{
    // Newtons along the car's forward axis, summed over the driven wheels.
    float DriveForce = 0.0f;
    // 0..1 of each wheel's MaxBrakeTorque, asked for by a throttle against the motion.
    float BrakeFraction = 0.0f;
};

class FVehicleDrivetrain
{
public:
    // Throttle in [-1, 1]; ForwardSpeed in m/s along the car (negative rolling backward);
    // WheelRadius of the driven wheels in metres; Mass of the car in kg.
    FDrivetrainOutput Step(float Throttle, float ForwardSpeed, float WheelRadius, float Mass, float DeltaSeconds);

    // Negative reverse, 0 neutral, 1.. forward. During a shift, the gear being engaged.
    int32 GetCurrentGear() const { return CurrentGear; }
    float GetEngineRPM() const { return EngineRPM; }

    // Newton metres at full throttle, the limiter's fade included.
    static float FullThrottleTorque(float RPM);
    // Gearbox ratio times final ratio, signed as the gear; 0 in neutral.
    static float OverallRatio(int32 Gear);

private:
    // True when the throttle's direction asks for braking rather than drive.
    bool SelectDirection(float Throttle, float ForwardSpeed);
    void ShiftAutomatically();
    void BeginShift(int32 NewGear);

    int32 CurrentGear = 0;
    float EngineRPM = 0.0f;
    float ShiftSecondsLeft = 0.0f;
};
