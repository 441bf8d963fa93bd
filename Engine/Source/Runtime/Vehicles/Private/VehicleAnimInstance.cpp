/*
 * Poses the wheel bones of a vehicle's skeletal mesh from the state its movement component
 * reports. On an update it finds that component through the owning actor, matches wheel setups to
 * wheel states by index and setups to bones by name, then writes one local transform per bone
 * found.
 */
#include "VehicleAnimInstance.h"

#include "Components/SkeletalMeshComponent.h"
#include "Engine/SkeletalMesh.h"
#include "GameFramework/Actor.h"
#include "WheeledVehicle.h"
#include "WheeledVehicleMovementComponent.h"

IMPLEMENT_CLASS(UVehicleAnimInstance, TEXT("Engine"), CLASS_Transient)
{
}

UVehicleAnimInstance::UVehicleAnimInstance()
{
}

AWheeledVehicle* UVehicleAnimInstance::GetVehicle() const
{
    return Cast<AWheeledVehicle>(GetOwningActor());
}

UWheeledVehicleMovementComponent* UVehicleAnimInstance::GetWheeledVehicleMovementComponent() const
{
    const AActor* Owner = GetOwningActor();
    return Owner ? Owner->FindComponentByClass<UWheeledVehicleMovementComponent>() : nullptr;
}

FTransform UVehicleAnimInstance::WheelBoneLocalTransform(const FTransform& LocalRefPose, const FWheelState& State)
{
    // A wheel rolling forward turns its top toward +X: about +Y that is a negative pitch. Pitch
    // is applied before yaw, so the wheel spins about its axle, then the axle steers.
    const FTransform Turn(FRotator(-State.RotationAngle, State.SteerAngle, 0.0f));
    FTransform Local = Turn * LocalRefPose;
    // The offset is added after the rotations are combined, so the wheel rises along its parent's
    // Z axis however far it has spun or steered.
    Local.SetTranslation(Local.GetTranslation() + FVector(0.0f, 0.0f, State.SuspensionOffset));
    return Local;
}

void UVehicleAnimInstance::NativeUpdateAnimation(float DeltaSeconds)
{
    const USkeletalMeshComponent* Component = GetOwningComponent();
    const UWheeledVehicleMovementComponent* Movement = GetWheeledVehicleMovementComponent();
    if (!Component || !Component->SkeletalMesh || !Movement)
    {
        return;
    }
    const TArray<FSkeletalMeshBone>& Bones = Component->SkeletalMesh->GetBones();
    const TArray<FWheelState>& States = Movement->GetWheelStates();
    // Setups and states are separate arrays, so the index is held within both.
    for (int32 Wheel = 0; Wheel < Movement->WheelSetups.Num() && Wheel < States.Num(); ++Wheel)
    {
        const int32 Bone = Component->GetBoneIndex(Movement->WheelSetups[Wheel].BoneName);
        if (Bone != INDEX_NONE)
        {
            // Starts from the reference pose, not the last pose: the state holds whole angles, and
            // adding them to an already turned bone would pile them up.
            SetBoneLocalTransform(Bone, WheelBoneLocalTransform(Bones[Bone].LocalRefPose, States[Wheel]));
        }
    }
}
