// UWheeledVehicleMovementComponent: drives a wheeled vehicle from its inputs. It holds the
// wheel setups (which bone each wheel is, of which wheel class), the driver's inputs and, per
// wheel, the state the wheel animation shows.
//
// When it registers in a world with a physics scene, with an UpdatedComponent and wheels, it
// builds the vehicle's simulation (FVehicleSimulation): a chassis fitted to the mesh, a wheel at
// each wheel bone (plus its AdditionalOffset) with its class's defaults. The simulation runs at
// every fixed physics substep with the inputs of the moment, and after each one the component
// moves the UpdatedComponent (in the world, so whatever is attached follows) and takes the
// speed, gear, engine speed and wheel states. Moving the UpdatedComponent from outside puts the
// vehicle there at rest. Without a simulation the vehicle stands still and every state stays zero.
#pragma once

#include "Components/ActorComponent.h"

#include <memory>

class FVehicleSimulation;
class USceneComponent;
class UVehicleWheel;
struct FVehicleSetup;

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
    ~UWheeledVehicleMovementComponent() override;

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

    // Centimetres per second along the vehicle's forward axis, negative rolling backward.
    float GetForwardSpeed() const { return ForwardSpeed; }
    // 0 neutral, negative reverse.
    int32 GetCurrentGear() const { return CurrentGear; }
    // Revolutions per minute.
    float GetEngineRotationSpeed() const { return EngineRotationSpeed; }

    // One per wheel setup (the list follows WheelSetups as the component registers and ticks).
    const TArray<FWheelState>& GetWheelStates() const { return WheelStates; }

    void OnRegister() override;
    void OnUnregister() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    // Null while the vehicle has no simulation (not registered, no physics scene, no
    // UpdatedComponent or no wheels).
    FVehicleSimulation* GetSimulation() const { return Simulation.get(); }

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

private:
    void CreateSimulation();
    bool MakeVehicleSetup(FVehicleSetup& OutSetup) const;
    void OnPhysicsSubstep(float DeltaSeconds);
    void ReadSimulationState();

    std::unique_ptr<FVehicleSimulation> Simulation;
    // Where the simulation last put the UpdatedComponent: anything else means it was moved.
    FTransform LastMovedTransform;
};
