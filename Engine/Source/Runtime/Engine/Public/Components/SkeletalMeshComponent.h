// USkeletalMeshComponent: draws a skeletal mesh posed by its anim instance. Every tick the anim
// instance updates, then the bone transforms (relative to the component) are rebuilt from the
// mesh's reference pose and the instance's overrides. Bones are the component's sockets, so
// components attach to a wheel or a seat by bone name.
#pragma once

#include "Components/PrimitiveComponent.h"

class UAnimInstance;
class USkeletalMesh;

class USkeletalMeshComponent : public UPrimitiveComponent
{
    GENERATED_BODY(USkeletalMeshComponent, UPrimitiveComponent)

public:
    USkeletalMeshComponent();
    explicit USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer);

    USkeletalMesh* SkeletalMesh = nullptr;
    // The class the anim instance is made of when the component registers.
    TSubclassOf<UAnimInstance> AnimClass;

    // bReinitPose: put the bones back in the new mesh's reference pose now.
    void SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose = true);
    // Takes any class; one that is not an anim instance class clears the anim instance.
    void SetAnimInstanceClass(UClass* NewClass);
    UAnimInstance* GetAnimInstance() const { return AnimScriptInstance; }

    int32 GetNumBones() const { return ComponentSpaceTransforms.Num(); }
    // INDEX_NONE for an unknown bone.
    int32 GetBoneIndex(FName BoneName) const;
    FName GetBoneName(int32 BoneIndex) const;
    // In the world; the component's own transform for an index out of range.
    FTransform GetBoneTransform(int32 BoneIndex) const;
    // Every bone relative to the component, in the mesh's bone order.
    const TArray<FTransform>& GetComponentSpaceTransforms() const { return ComponentSpaceTransforms; }
    // Rebuilds the bone transforms from the reference pose and the anim instance's overrides.
    void RefreshBoneTransforms();

    bool DoesSocketExist(FName InSocketName) const override;
    FTransform GetSocketTransform(FName InSocketName) const override;

    void OnRegister() override;
    void OnUnregister() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
    void GetDrawItems(FRenderResources& Resources, FRenderScene& OutScene) const override;
    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    void InitAnim();

    UAnimInstance* AnimScriptInstance = nullptr;
    TArray<FTransform> ComponentSpaceTransforms;
};
