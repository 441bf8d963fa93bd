// FVehicleTuning: every number that decides how the wheeled vehicle drives, in one place. The
// wheel classes carry the per-wheel settings (radius, brakes, steering, suspension) and the
// movement component its Mass; everything else the simulation needs is here. SI units (metres,
// seconds, newtons, kilograms) unless a name says otherwise.
//
// The engine's torque curve gives a strong engine (about 240 kW near the limiter) for a 1500 kg
// car; what keeps 0-100 km/h near 10 s is the heavy rotating engine seen through the low gears,
// the time each shift takes, and traction. The top speed is set by the limiter in top gear.
#pragma once

#include "CoreTypes.h"

struct FVehicleTorquePoint
{
    float RPM;
    // Newton metres at full throttle.
    float Torque;
};

struct FVehicleTuning
{
    // [SECTION] Engine

    // Full-throttle torque, linear between points and flat past the ends.
    static constexpr FVehicleTorquePoint TorqueCurve[] = {{0.0f, 400.0f}, {1900.0f, 500.0f}, {5700.0f, 400.0f},
                                                          {6000.0f, 380.0f}};
    static constexpr float MaxRPM = 6000.0f;
    // The torque fades to nothing between here and MaxRPM, so the limiter holds the engine below
    // MaxRPM smoothly instead of switching the drive on and off every substep.
    static constexpr float LimiterStartRPM = 5800.0f;
    // The slipping clutch keeps the engine here when the wheels turn it slower (at a standstill).
    static constexpr float IdleRPM = 900.0f;
    // kg m^2 of the engine, flywheel, clutch and gearbox input. The engine must spin up with the
    // wheels, and seen through first gear (12:1) this weighs about as much as the car itself: it
    // is what tames the launch. Chosen, with the efficiency, for 0-100 km/h in about 9 s.
    static constexpr float EngineInertia = 1.4f;
    // Share of the engine torque that reaches the road; the rest heats the gearbox and axle.
    static constexpr float DrivetrainEfficiency = 0.85f;
    // A sedan's engine drives the rear axle: the handbrake on the rear wheels then holds the car
    // against the throttle, and the front wheels only steer.
    static constexpr bool bRearWheelDrive = true;

    // [SECTION] Automatic gearbox

    // First to top. The top ratio with the limiter gives about 170 km/h; the spread keeps each
    // upshift above DownshiftRPM.
    static constexpr float ForwardGearRatios[] = {3.0f, 2.0f, 1.45f, 1.15f};
    static constexpr int32 NumForwardGears = int32(sizeof(ForwardGearRatios) / sizeof(ForwardGearRatios[0]));
    static constexpr float ReverseGearRatio = 3.0f;
    static constexpr float FinalRatio = 4.0f;
    static constexpr float UpshiftRPM = 5500.0f;
    static constexpr float DownshiftRPM = 2500.0f;
    // No drive reaches the wheels while a shift is under way.
    static constexpr float ShiftSeconds = 0.5f;
    // Metres per second: below this a negative throttle selects reverse (and a positive one a
    // forward gear from reverse); above it the opposite throttle brakes.
    static constexpr float StandstillSpeed = 0.5f;

    // [SECTION] Resistance

    // Drag coefficient times frontal area, m^2: a 0.33 sedan of about 2.3 m^2.
    static constexpr float DragArea = 0.75f;
    static constexpr float AirDensity = 1.225f;
    // Tyre rolling resistance, a fraction of the weight.
    static constexpr float RollingResistance = 0.015f;
    // Metres per second over which rolling resistance builds up from zero, so a car at rest is
    // not pushed back and forth around zero speed.
    static constexpr float RollingResistanceFadeSpeed = 0.5f;

    // [SECTION] Tyres

    // Grip of a road tyre on dry asphalt: the most force a tyre gives per newton of load, so a
    // full stop from 100 km/h takes about 40 m.
    static constexpr float TyreFriction = 1.0f;
    // How much of the tyre's sideways force rolls the body (1 is all of it, at the road). Low,
    // so the car leans in a turn but does not trip over its own tyres.
    static constexpr float RollInfluence = 0.1f;

    // [SECTION] Steering

    // The steering angle is limited with speed so that the turn it asks for never needs more
    // sideways acceleration than this (m/s^2): below the tyres' grip (TyreFriction * g), so full
    // steering at speed turns hard without spinning the car. At walking pace every wheel still
    // reaches its class's full SteerAngle.
    static constexpr float MaxSteeringLateralAcceleration = 8.0f;

    // [SECTION] Chassis

    // Metres the centre of mass sits above the wheel centres: far below a real body's, as the
    // tyres here grip up to the limit without the give of real ones, and a high centre of mass
    // would roll the car over them in a hard turn.
    static constexpr float CentreOfMassAboveWheelCentres = 0.05f;
    // Suspension force limit per wheel, in multiples of the car's weight: a landing never meets
    // it, so it never clips the spring.
    static constexpr float MaxSuspensionForceInWeights = 4.0f;
};
