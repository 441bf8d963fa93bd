// UAnimInstance: what poses a skeletal mesh component's bones each frame. The component makes
// one of its anim class when it registers, calls NativeUpdateAnimation every tick, then builds
// its bone transforms from the mesh's reference pose with this instance's local overrides.
#pragma once

#include "CoreUObject.h"

class AActor;
class USkeletalMeshComponent;

class UAnimInstance : public UObject
{
    GENERATED_BODY(UAnimInstance, UObject)

public:
    UAnimInstance();

    // The component this instance poses: its outer.
    USkeletalMeshComponent* GetOwningComponent() const;
    AActor* GetOwningActor() const;

    virtual void NativeInitializeAnimation() {}
    virtual void NativeUpdateAnimation(float DeltaSeconds) {}

    // A bone's transform relative to its parent, in place of its reference pose, until cleared.
    void SetBoneLocalTransform(int32 BoneIndex, const FTransform& LocalTransform);
    void ClearBoneLocalTransform(int32 BoneIndex);
    void ClearBoneLocalTransforms() { BoneLocalOverrides.Empty(); }
    // Null when the bone keeps its reference pose.
    const FTransform* FindBoneLocalTransform(int32 BoneIndex) const { return BoneLocalOverrides.Find(BoneIndex); }

private:
    TMap<int32, FTransform> BoneLocalOverrides;
};
