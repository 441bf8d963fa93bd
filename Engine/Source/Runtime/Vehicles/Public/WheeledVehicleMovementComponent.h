// UWheeledVehicleMovementComponent: drives a wheeled vehicle from its inputs. It holds the
// wheel setups (which bone each wheel is, of which wheel class), the driver's inputs and, per
// wheel, the state the wheel animation shows. The vehicle simulation that turns the inputs into
// motion and wheel states belongs in TickComponent; until it is there the vehicle stands still
// and every wheel state stays zero.
#pragma once

#include "Components/ActorComponent.h"

class USceneComponent;
class UVehicleWheel;

struct FWheelSetup
{
    GENERATED_STRUCT_BODY(FWheelSetup)

    FWheelSetup();

    TSubclassOf<UVehicleWheel> WheelClass;
    // The bone of the vehicle's skeletal mesh the wheel is placed and turned at.
    FName BoneName;
    // Shifts the wheel from its bone, in the mesh's space.
    FVector AdditionalOffset = FVector::ZeroVector;
    bool bDisableSteering = false;
};

// What the wheel animation shows of one wheel.
struct FWheelState
{
    // Degrees the wheel has turned about its axle, positive rolling forward.
    float RotationAngle = 0.0f;
    // Degrees about the vertical, positive to the right.
    float SteerAngle = 0.0f;
    // Centimetres the wheel sits above its rest position, negative when it drops.
    float SuspensionOffset = 0.0f;
};

class UWheeledVehicleMovementComponent : public UActorComponent
{
    GENERATED_BODY(UWheeledVehicleMovementComponent, UActorComponent)

public:
    UWheeledVehicleMovementComponent();
    explicit UWheeledVehicleMovementComponent(const FObjectInitializer& ObjectInitializer);

    // One per wheel, in the order the wheel states follow.
    TArray<FWheelSetup> WheelSetups;
    // The component the simulation moves: the vehicle's mesh.
    USceneComponent* UpdatedComponent = nullptr;
    // Kilograms.
    float Mass = 1500.0f;

    void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) { UpdatedComponent = NewUpdatedComponent; }

    // Inputs, kept until changed; throttle and steering are clamped to [-1, 1], brake to [0, 1].
    void SetThrottleInput(float Throttle);
    void SetSteeringInput(float Steering);
    void SetBrakeInput(float Brake);
    void SetHandbrakeInput(bool bNewHandbrake);
    float GetThrottleInput() const { return ThrottleInput; }
    float GetSteeringInput() const { return SteeringInput; }
    float GetBrakeInput() const { return BrakeInput; }
    bool GetHandbrakeInput() const { return bHandbrakeInput; }

    // Centimetres per second along the vehicle's forward axis.
    float GetForwardSpeed() const { return ForwardSpeed; }
    // 0 neutral, negative reverse.
    int32 GetCurrentGear() const { return CurrentGear; }
    // Revolutions per minute.
    float GetEngineRotationSpeed() const { return EngineRotationSpeed; }

    // One per wheel setup (the list follows WheelSetups as the component registers and ticks).
    const TArray<FWheelState>& GetWheelStates() const { return WheelStates; }

    void OnRegister() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

protected:
    void SyncWheelStatesToSetups();

    float ThrottleInput = 0.0f;
    float SteeringInput = 0.0f;
    float BrakeInput = 0.0f;
    bool bHandbrakeInput = false;
    float ForwardSpeed = 0.0f;
    int32 CurrentGear = 0;
    float EngineRotationSpeed = 0.0f;
    TArray<FWheelState> WheelStates;
};
