/*
 * Links an animation instance to the mesh component that is its outer, and through that to the
 * actor, and holds local bone transforms by index.
 */
#include "Animation/AnimInstance.h"

#include "Components/SkeletalMeshComponent.h"

IMPLEMENT_CLASS(UAnimInstance, TEXT("Engine"), CLASS_Transient)
{
}

UAnimInstance::UAnimInstance()
{
}

// Null if the instance was created inside any other kind of object.
USkeletalMeshComponent* UAnimInstance::GetOwningComponent() const
{
    return Cast<USkeletalMeshComponent>(GetOuter());
}

AActor* UAnimInstance::GetOwningActor() const
{
    const USkeletalMeshComponent* Component = GetOwningComponent();
    return Component ? Component->GetOwner() : nullptr;
}

void UAnimInstance::SetBoneLocalTransform(int32 BoneIndex, const FTransform& LocalTransform)
{
    BoneLocalOverrides.Add(BoneIndex, LocalTransform);
}

void UAnimInstance::ClearBoneLocalTransform(int32 BoneIndex)
{
    BoneLocalOverrides.Remove(BoneIndex);
}
