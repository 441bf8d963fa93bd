// UVehicleAnimInstance: turns a wheeled vehicle's wheel bones from its movement component's
// wheel states, the base of the sedan's animation blueprint. Each frame, for each wheel setup:
// the wheel bone spins by the state's RotationAngle about its own Y (the axle), steers by
// SteerAngle about its own Z, and moves up its parent's Z by SuspensionOffset, all from the
// bone's reference pose.
#pragma once

#include "Animation/AnimInstance.h"

class AWheeledVehicle;
class UWheeledVehicleMovementComponent;
struct FWheelState;

class UVehicleAnimInstance : public UAnimInstance
{
    GENERATED_BODY(UVehicleAnimInstance, UAnimInstance)

public:
    UVehicleAnimInstance();

    // Null when the owner is not a wheeled vehicle.
    AWheeledVehicle* GetVehicle() const;
    // The owner's movement component the wheel states come from; null without one.
    UWheeledVehicleMovementComponent* GetWheeledVehicleMovementComponent() const;

    void NativeUpdateAnimation(float DeltaSeconds) override;

    // A wheel bone's transform relative to its parent for a wheel state.
    static FTransform WheelBoneLocalTransform(const FTransform& LocalRefPose, const FWheelState& State);
};
