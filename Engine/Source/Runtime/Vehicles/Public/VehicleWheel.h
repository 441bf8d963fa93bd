// UVehicleWheel: the settings of one wheel of a wheeled vehicle: its shape, brakes, steering
// and suspension. Content and game code subclass it to change the defaults (front wheels that
// steer, rear wheels that the handbrake locks); the movement component reads the class
// defaults of each wheel setup's class.
#pragma once

#include "CoreUObject.h"

class UVehicleWheel : public UObject
{
    GENERATED_BODY(UVehicleWheel, UObject)

public:
    UVehicleWheel();
    explicit UVehicleWheel(const FObjectInitializer& ObjectInitializer);

    // Centimetres.
    float ShapeRadius = 30.0f;
    float ShapeWidth = 10.0f;
    // Kilograms.
    float Mass = 20.0f;
    // How fast a free wheel stops spinning.
    float DampingRate = 0.25f;
    // Degrees at full steering input; 0 for a wheel that does not steer.
    float SteerAngle = 70.0f;
    bool bAffectedByHandbrake = true;
    // Newton metres.
    float MaxBrakeTorque = 1500.0f;
    float MaxHandBrakeTorque = 3000.0f;
    // Centimetres the wheel may travel up and down from its rest position.
    float SuspensionMaxRaise = 10.0f;
    float SuspensionMaxDrop = 10.0f;
    // Hertz.
    float SuspensionNaturalFrequency = 7.0f;
    float SuspensionDampingRatio = 1.0f;
};
