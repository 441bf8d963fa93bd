/*
 * Links a scene component to an FVehicleSimulation. Registering builds the simulation from the
 * wheel setups and the mesh's reference pose. From then on each physics substep passes the stored
 * driver inputs in, copies the results out and moves the component. The tick works the other way:
 * it compares the component with LastMovedTransform, which the substep keeps current, and
 * teleports the simulation when something else has moved the component. Unregistering destroys the
 * simulation.
 */
#include "WheeledVehicleMovementComponent.h"

#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "VehicleSimulation.h"
#include "VehicleTuning.h"
#include "VehicleWheel.h"

IMPLEMENT_STRUCT(FWheelSetup)
{
    REFLECT_PROPERTY(WheelClass, CPF_Edit);
    REFLECT_PROPERTY(BoneName, CPF_Edit);
    REFLECT_PROPERTY(AdditionalOffset, CPF_Edit);
    REFLECT_PROPERTY(bDisableSteering, CPF_Edit);
}

IMPLEMENT_CLASS(UWheeledVehicleMovementComponent, TEXT("Engine"), CLASS_None)
{
    // Transient, so it is not saved; code has to set it through SetUpdatedComponent before the
    // component registers.
    REFLECT_PROPERTY(UpdatedComponent, CPF_Transient | CPF_BlueprintVisible);
    REFLECT_PROPERTY(Mass, CPF_Edit | CPF_BlueprintVisible);
}

FWheelSetup::FWheelSetup() : WheelClass(UVehicleWheel::StaticClass())
{
}

UWheeledVehicleMovementComponent::UWheeledVehicleMovementComponent()
    : UWheeledVehicleMovementComponent(FObjectInitializer::Get())
{
}

UWheeledVehicleMovementComponent::UWheeledVehicleMovementComponent(const FObjectInitializer& ObjectInitializer)
    : UActorComponent(ObjectInitializer)
{
    PrimaryComponentTick.bCanEverTick = true;
    // Ticking before physics hands an outside move to the simulation before the scene steps in
    // that frame.
    PrimaryComponentTick.TickGroup = TG_PrePhysics;
    bAutoActivate = true;
}

// Defined here because destroying the unique_ptr needs the complete FVehicleSimulation type.
UWheeledVehicleMovementComponent::~UWheeledVehicleMovementComponent() = default;

// The input setters only store a value. It stays in force for every later substep until it is set
// again.
void UWheeledVehicleMovementComponent::SetThrottleInput(float Throttle)
{
    ThrottleInput = FMath::Clamp(Throttle, -1.0f, 1.0f);
}

void UWheeledVehicleMovementComponent::SetSteeringInput(float Steering)
{
    SteeringInput = FMath::Clamp(Steering, -1.0f, 1.0f);
}

void UWheeledVehicleMovementComponent::SetBrakeInput(float Brake)
{
    BrakeInput = FMath::Clamp(Brake, 0.0f, 1.0f);
}

void UWheeledVehicleMovementComponent::SetHandbrakeInput(bool bNewHandbrake)
{
    bHandbrakeInput = bNewHandbrake;
}

void UWheeledVehicleMovementComponent::OnRegister()
{
    UActorComponent::OnRegister();
    // Runs even when CreateSimulation returns early, so there is one wheel state per setup without
    // a simulation too.
    SyncWheelStatesToSetups();
    CreateSimulation();
}

void UWheeledVehicleMovementComponent::OnUnregister()
{
    // Out of the physics scene before the scene can go.
    Simulation.reset();
    UActorComponent::OnUnregister();
}

void UWheeledVehicleMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                                     FActorComponentTickFunction* ThisTickFunction)
{
    SyncWheelStatesToSetups();
    // After a substep the two transforms match, so a difference means that other code moved the
    // component. The teleport leaves the vehicle at rest, so its speed is lost.
    if (Simulation && UpdatedComponent && !UpdatedComponent->GetComponentTransform().Equals(LastMovedTransform))
    {
        Simulation->Teleport(UpdatedComponent->GetComponentTransform());
        LastMovedTransform = UpdatedComponent->GetComponentTransform();
    }
}

void UWheeledVehicleMovementComponent::CreateSimulation()
{
    UWorld* World = GetWorld();
    FPhysicsScene* Scene = World ? World->GetPhysicsScene() : nullptr;
    FVehicleSetup Setup;
    // MakeVehicleSetup comes last so that it runs only when a simulation can be built. Its success
    // also guarantees the UpdatedComponent used below.
    if (Simulation || !Scene || !MakeVehicleSetup(Setup))
    {
        return;
    }
    // The callback holds a raw this, which works because this component owns the simulation and so
    // outlives it.
    Simulation = std::make_unique<FVehicleSimulation>(*Scene, Setup,
                                                      [this](float DeltaSeconds) { OnPhysicsSubstep(DeltaSeconds); });
    LastMovedTransform = UpdatedComponent->GetComponentTransform();
    // Fills in speed, gear and wheel states before the first substep.
    ReadSimulationState();
}

namespace
{
// Where the wheel bones are in the mesh, relative to the component; null without a mesh.
const TArray<FTransform>* RefBonePose(const USceneComponent* Component)
{
    const USkeletalMeshComponent* MeshComponent = Cast<USkeletalMeshComponent>(Component);
    return MeshComponent && MeshComponent->SkeletalMesh ? &MeshComponent->SkeletalMesh->GetRefComponentSpacePose()
                                                        : nullptr;
}

// The mesh's body: every section but the wheels', placed at its bone's reference pose.
FBox BodyBounds(const USceneComponent* Component, const TArray<int32>& WheelBones)
{
    // Stays invalid until a vertex is added; MakeVehicleSetup tests for that to choose the
    // fallback box.
    FBox Bounds;
    const USkeletalMeshComponent* MeshComponent = Cast<USkeletalMeshComponent>(Component);
    if (!MeshComponent || !MeshComponent->SkeletalMesh)
    {
        return Bounds;
    }
    const TArray<FTransform>& Pose = MeshComponent->SkeletalMesh->GetRefComponentSpacePose();
    for (const FSkeletalMeshSection& Section : MeshComponent->SkeletalMesh->GetSections())
    {
        // Wheel sections would stretch the chassis box around the tyres.
        if (WheelBones.Contains(Section.BoneIndex) || !Pose.IsValidIndex(Section.BoneIndex))
        {
            continue;
        }
        for (const FRenderVertex& Vertex : Section.Mesh.Vertices)
        {
            Bounds += Pose[Section.BoneIndex].TransformPosition(Vertex.Position);
        }
    }
    return Bounds;
}

// A body for a vehicle whose mesh has none: as long as its wheelbase plus a wheel at each end,
// as wide as its track, a metre tall.
FBox BoundsAroundWheels(const TArray<FVehicleWheelSetup>& Wheels)
{
    FBox Bounds;
    float Overhang = 0.0f;
    for (const FVehicleWheelSetup& Wheel : Wheels)
    {
        Bounds += Wheel.Position;
        Overhang = FMath::Max(Overhang, 2.0f * Wheel.Radius);
    }
    // With wheel centres at X -140 and 140, Y -80 and 80, Z 30 and radius 30, Overhang is 60 and
    // the box spans X -200 to 200, Y -80 to 80 and Z 30 to 130.
    Bounds.Min -= FVector(Overhang, 0.0f, 0.0f);
    Bounds.Max += FVector(Overhang, 0.0f, 100.0f);
    return Bounds;
}

// No wheel object is created: the values come from the class's default object, or from
// UVehicleWheel's when the setup has no class. bDriven stays false until ChooseDrivenWheels has
// seen all the wheels.
FVehicleWheelSetup WheelFromClassDefaults(const FWheelSetup& WheelSetup, const FVector& Position)
{
    const UVehicleWheel* Defaults = WheelSetup.WheelClass.GetDefaultObject();
    if (!Defaults)
    {
        Defaults = UVehicleWheel::StaticClass()->GetDefaultObject<UVehicleWheel>();
    }
    FVehicleWheelSetup Wheel;
    Wheel.Position = Position;
    Wheel.Radius = Defaults->ShapeRadius;
    Wheel.SteerAngle = WheelSetup.bDisableSteering ? 0.0f : Defaults->SteerAngle;
    Wheel.bAffectedByHandbrake = Defaults->bAffectedByHandbrake;
    Wheel.MaxBrakeTorque = Defaults->MaxBrakeTorque;
    Wheel.MaxHandBrakeTorque = Defaults->MaxHandBrakeTorque;
    Wheel.SuspensionMaxRaise = Defaults->SuspensionMaxRaise;
    Wheel.SuspensionMaxDrop = Defaults->SuspensionMaxDrop;
    Wheel.SuspensionNaturalFrequency = Defaults->SuspensionNaturalFrequency;
    Wheel.SuspensionDampingRatio = Defaults->SuspensionDampingRatio;
    return Wheel;
}

// The rear axle (the wheels behind the middle of the wheels) or, for a vehicle without one,
// every wheel.
void ChooseDrivenWheels(TArray<FVehicleWheelSetup>& Wheels)
{
    float MiddleX = 0.0f;
    for (const FVehicleWheelSetup& Wheel : Wheels)
    {
        MiddleX += Wheel.Position.X / float(Wheels.Num());
    }
    bool bAnyDriven = false;
    for (FVehicleWheelSetup& Wheel : Wheels)
    {
        // The one centimetre margin keeps rounding in the mean from splitting a single axle.
        // Wheels at X 140, 140, -140, -140 have their middle at 0, so the last two are driven. Two
        // wheels both at X 100 have it at 100; neither is below 99, so the loop below drives both.
        Wheel.bDriven = !FVehicleTuning::bRearWheelDrive || Wheel.Position.X < MiddleX - 1.0f;
        bAnyDriven |= Wheel.bDriven;
    }
    for (FVehicleWheelSetup& Wheel : Wheels)
    {
        Wheel.bDriven |= !bAnyDriven;
    }
}
} // namespace

bool UWheeledVehicleMovementComponent::MakeVehicleSetup(FVehicleSetup& OutSetup) const
{
    // Written as !(Mass > 0) so that a NaN mass is refused as well. OutSetup is untouched on
    // failure.
    if (!UpdatedComponent || WheelSetups.IsEmpty() || !(Mass > 0.0f))
    {
        return false;
    }
    const USkeletalMeshComponent* MeshComponent = Cast<USkeletalMeshComponent>(UpdatedComponent);
    const TArray<FTransform>* Pose = RefBonePose(UpdatedComponent);
    TArray<int32> WheelBones;
    for (const FWheelSetup& WheelSetup : WheelSetups)
    {
        const int32 Bone = MeshComponent && MeshComponent->SkeletalMesh
                               ? MeshComponent->SkeletalMesh->FindBoneIndex(WheelSetup.BoneName)
                               : INDEX_NONE;
        // A found bone implies a mesh, so Pose is not null when it is read. For a missing bone the
        // wheel sits at AdditionalOffset from the component's origin.
        const FVector BonePlace = Bone != INDEX_NONE && Pose->IsValidIndex(Bone) ? (*Pose)[Bone].GetTranslation()
                                                                                 : FVector::ZeroVector;
        OutSetup.Wheels.Add(WheelFromClassDefaults(WheelSetup, BonePlace + WheelSetup.AdditionalOffset));
        WheelBones.Add(Bone);
    }
    // Needs the complete wheel list, as the middle is taken over all positions.
    ChooseDrivenWheels(OutSetup.Wheels);
    OutSetup.ChassisBounds = BodyBounds(UpdatedComponent, WheelBones);
    if (!OutSetup.ChassisBounds.IsValid)
    {
        OutSetup.ChassisBounds = BoundsAroundWheels(OutSetup.Wheels);
    }
    OutSetup.ComponentToWorld = UpdatedComponent->GetComponentTransform();
    OutSetup.Mass = Mass;
    OutSetup.Owner.Component = Cast<UPrimitiveComponent>(UpdatedComponent);
    OutSetup.Owner.Actor = GetOwner();
    return true;
}

void UWheeledVehicleMovementComponent::OnPhysicsSubstep(float DeltaSeconds)
{
    FVehicleInputs Inputs;
    Inputs.Throttle = ThrottleInput;
    Inputs.Steering = SteeringInput;
    Inputs.Brake = BrakeInput;
    Inputs.bHandbrake = bHandbrakeInput;
    Simulation->Advance(Inputs, DeltaSeconds);
    ReadSimulationState();
    if (UpdatedComponent)
    {
        FTransform Moved = Simulation->GetComponentTransform();
        // The component's own scale is put back, so the simulation changes only its place and
        // rotation.
        Moved.SetScale3D(UpdatedComponent->GetComponentTransform().GetScale3D());
        UpdatedComponent->SetWorldTransform(Moved);
        // Read back from the component rather than copied from Moved, so the next tick compares
        // against what the component really holds and does not teleport the vehicle to a stop.
        LastMovedTransform = UpdatedComponent->GetComponentTransform();
    }
}

void UWheeledVehicleMovementComponent::ReadSimulationState()
{
    ForwardSpeed = Simulation->GetForwardSpeed();
    CurrentGear = Simulation->GetCurrentGear();
    EngineRotationSpeed = Simulation->GetEngineRPM();
    SyncWheelStatesToSetups();
    // Both limits matter: the simulation keeps the wheel count it was built with, while
    // WheelSetups may have changed since. With five setups and four simulated wheels, the fifth
    // state is not written.
    for (int32 Wheel = 0; Wheel < WheelStates.Num() && Wheel < Simulation->GetNumWheels(); ++Wheel)
    {
        WheelStates[Wheel].RotationAngle = Simulation->GetWheelRotationAngle(Wheel);
        WheelStates[Wheel].SteerAngle = Simulation->GetWheelSteerAngle(Wheel);
        WheelStates[Wheel].SuspensionOffset = Simulation->GetWheelSuspensionOffset(Wheel);
    }
}

// State i belongs to setup i; callers run this before they index the states by wheel.
void UWheeledVehicleMovementComponent::SyncWheelStatesToSetups()
{
    if (WheelStates.Num() != WheelSetups.Num())
    {
        WheelStates.SetNum(WheelSetups.Num());
    }
}
