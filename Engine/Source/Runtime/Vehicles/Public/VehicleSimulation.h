// FVehicleSimulation: one wheeled vehicle in a physics scene: a Bullet rigid body for the chassis
// and a raycast vehicle with a wheel per setup, driven through an FVehicleDrivetrain. It steps
// with the scene: at every fixed substep it calls back its owner, which passes the driver's
// inputs to Advance and reads the results. Everything it adds to the Bullet world it takes out
// again when it goes, so it must go before its scene.
//
// Positions and transforms are in engine units (centimetres, the component's frame: X forward, Y
// right, Z up); the simulation keeps the chassis's centre of mass in Bullet and gives back the
// transform of the component the vehicle moves.
#pragma once

#include "CoreMinimal.h"
#include "Engine/PhysicsScene.h"
#include "VehicleDrivetrain.h"

#include <functional>
#include <memory>

class btCompoundShape;
class btBoxShape;
class btRaycastVehicle;
class btRigidBody;
class btVehicleRaycaster;

struct FVehicleWheelSetup
{
    // The wheel's centre at rest, in the moved component's frame, centimetres.
    FVector Position = FVector::ZeroVector;
    float Radius = 30.0f;
    // Degrees at full steering; 0 for a wheel that does not steer.
    float SteerAngle = 0.0f;
    bool bAffectedByHandbrake = false;
    bool bDriven = false;
    // Newton metres.
    float MaxBrakeTorque = 1500.0f;
    float MaxHandBrakeTorque = 3000.0f;
    // Centimetres of travel up and down from the rest position.
    float SuspensionMaxRaise = 10.0f;
    float SuspensionMaxDrop = 10.0f;
    float SuspensionNaturalFrequency = 7.0f;
    float SuspensionDampingRatio = 1.0f;
};

struct FVehicleSetup
{
    // Where the moved component is when the simulation starts.
    FTransform ComponentToWorld;
    // The body's collision box in the component's frame, centimetres.
    FBox ChassisBounds;
    float Mass = 1500.0f;
    TArray<FVehicleWheelSetup> Wheels;
    // The chassis's user pointer: hits on it report this owner, and the wheels' rays skip
    // everything of the owner's actor.
    FPhysicsBodyOwner Owner;
};

struct FVehicleInputs
{
    // [-1, 1], positive forward / right; brake [0, 1].
    float Throttle = 0.0f;
    float Steering = 0.0f;
    float Brake = 0.0f;
    bool bHandbrake = false;
};

class FVehicleSimulation
{
public:
    // OnSubstep runs at each fixed substep of the scene with the substep's length; it is expected
    // to call Advance. The setup needs at least one wheel and a positive mass.
    FVehicleSimulation(FPhysicsScene& InScene, const FVehicleSetup& Setup, std::function<void(float)> OnSubstep);
    ~FVehicleSimulation();
    FVehicleSimulation(const FVehicleSimulation&) = delete;
    FVehicleSimulation& operator=(const FVehicleSimulation&) = delete;

    // Drives the wheels from the inputs and moves the vehicle by one substep.
    void Advance(const FVehicleInputs& Inputs, float DeltaSeconds);
    // Puts the vehicle where the component is, at rest.
    void Teleport(const FTransform& ComponentToWorld);

    FTransform GetComponentTransform() const;
    // Centimetres per second along the chassis's forward axis.
    float GetForwardSpeed() const;
    int32 GetCurrentGear() const { return Drivetrain.GetCurrentGear(); }
    float GetEngineRPM() const { return Drivetrain.GetEngineRPM(); }

    int32 GetNumWheels() const { return Wheels.Num(); }
    // Degrees turned about the axle since the start, positive rolling forward, in [0, 360).
    float GetWheelRotationAngle(int32 Wheel) const;
    // Degrees, positive to the right.
    float GetWheelSteerAngle(int32 Wheel) const;
    // Centimetres above the rest position, negative when the wheel drops.
    float GetWheelSuspensionOffset(int32 Wheel) const;

    btRigidBody* GetChassis() const { return Chassis.get(); }

private:
    struct FSubstepAction;

    void DriveWheels(const FVehicleInputs& Inputs, float DeltaSeconds);
    // Newtons a wheel's tyre can pass to the road: its grip on its load, 0 in the air.
    float TyreGrip(int32 Wheel) const;
    void HoldWhileStopped(float BrakeImpulse, float DeltaSeconds);
    void ApplyResistance(float DeltaSeconds);
    void AdvanceWheelRotations(const FVehicleInputs& Inputs);
    // The most steering, in degrees, that keeps the turn within the tuning's lateral acceleration.
    float SpeedLimitedSteerAngle(float MaxSteerAngle) const;
    float ForwardSpeedMetres() const;

    FPhysicsScene& Scene;
    TArray<FVehicleWheelSetup> Wheels;
    TArray<float> WheelRotationAngles;
    // From the component's origin to the centre of mass, in the component's frame, centimetres.
    FVector CentreOfMass = FVector::ZeroVector;
    float Mass = 0.0f;
    // Metres between the front and rear wheels; the steering limit needs it.
    float Wheelbase = 0.0f;
    float DrivenWheelRadius = 0.0f;
    FVehicleDrivetrain Drivetrain;
    FPhysicsBodyOwner Owner;

    // Bullet keeps pointers to all of these; declared in the order they are built.
    std::unique_ptr<btBoxShape> BoxShape;
    std::unique_ptr<btCompoundShape> ChassisShape;
    std::unique_ptr<btRigidBody> Chassis;
    std::unique_ptr<btVehicleRaycaster> Raycaster;
    std::unique_ptr<btRaycastVehicle> Vehicle;
    std::unique_ptr<FSubstepAction> Action;
};
