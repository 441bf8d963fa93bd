/*
 * Poses a mesh made of bones and draws its sections, each moved rigidly by one bone. Registration
 * creates the animation instance; each tick updates it and then rebuilds ComponentSpaceTransforms
 * from its bone overrides or the mesh's reference pose. Bone and socket queries and GetDrawItems
 * read that array, so they show the pose of the last rebuild, combined with the component's
 * current world transform. Sockets are simply bones looked up by name.
 */
#include "Components/SkeletalMeshComponent.h"

#include "Animation/AnimInstance.h"
#include "Engine/SkeletalMesh.h"
#include "Rendering/RenderResources.h"

IMPLEMENT_CLASS(USkeletalMeshComponent, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(SkeletalMesh, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    REFLECT_PROPERTY(AnimClass, CPF_Edit | CPF_BlueprintVisible);
}

USkeletalMeshComponent::USkeletalMeshComponent() : USkeletalMeshComponent(FObjectInitializer::Get())
{
}

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer)
    : UPrimitiveComponent(ObjectInitializer)
{
    PrimaryComponentTick.bCanEverTick = true;
    // The pose is updated in the tick group that runs before physics.
    PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose)
{
    const bool bChanged = NewMesh != SkeletalMesh;
    SkeletalMesh = NewMesh;
    // The same mesh without bReinitPose costs nothing. A different mesh always rebuilds the pose,
    // since the array must match the new bone count; bReinitPose also discards the bone overrides
    // first, so the mesh returns to its reference pose.
    if (bChanged || bReinitPose)
    {
        if (bReinitPose && AnimScriptInstance)
        {
            AnimScriptInstance->ClearBoneLocalTransforms();
        }
        RefreshBoneTransforms();
    }
}

void USkeletalMeshComponent::SetAnimInstanceClass(UClass* NewClass)
{
    AnimClass = NewClass;
    // Before registration the class is just stored, and OnRegister creates the instance from it.
    if (IsRegistered())
    {
        InitAnim();
    }
}

void USkeletalMeshComponent::InitAnim()
{
    UClass* Class = *AnimClass;
    // An instance of exactly this class is kept together with its state, so setting the same class
    // again does not restart the animation.
    if (AnimScriptInstance && AnimScriptInstance->GetClass() == Class)
    {
        return;
    }
    // A null class leaves no instance, and the refresh below then shows the reference pose. The
    // component is the new instance's outer.
    AnimScriptInstance = Class ? NewObject<UAnimInstance>(this, Class) : nullptr;
    if (AnimScriptInstance)
    {
        AnimScriptInstance->NativeInitializeAnimation();
    }
    RefreshBoneTransforms();
}

int32 USkeletalMeshComponent::GetBoneIndex(FName BoneName) const
{
    return SkeletalMesh && BoneName != NAME_None ? SkeletalMesh->FindBoneIndex(BoneName) : INDEX_NONE;
}

FName USkeletalMeshComponent::GetBoneName(int32 BoneIndex) const
{
    const bool bValid = SkeletalMesh && SkeletalMesh->GetBones().IsValidIndex(BoneIndex);
    return bValid ? SkeletalMesh->GetBones()[BoneIndex].Name : FName(NAME_None);
}

FTransform USkeletalMeshComponent::GetBoneTransform(int32 BoneIndex) const
{
    const FTransform ComponentToWorld = GetComponentTransform();
    // An index outside the current pose, INDEX_NONE included, yields the component's own
    // transform. Through GetSocketTransform, a child attached to an unknown or empty socket name
    // therefore sits at the component's origin.
    if (!ComponentSpaceTransforms.IsValidIndex(BoneIndex))
    {
        return ComponentToWorld;
    }
    return ComponentSpaceTransforms[BoneIndex] * ComponentToWorld;
}

// Turns parent-relative bone transforms into component space in one forward pass. With a root at Z
// 10 and a child 5 above it, the root is stored as 10 and the child as 5 + 10 = 15. Without a mesh
// the array is emptied, so bone queries fall back to the component.
void USkeletalMeshComponent::RefreshBoneTransforms()
{
    if (!SkeletalMesh)
    {
        ComponentSpaceTransforms.Reset();
        return;
    }
    const TArray<FSkeletalMeshBone>& Bones = SkeletalMesh->GetBones();
    ComponentSpaceTransforms.SetNum(Bones.Num());
    for (int32 Index = 0; Index < Bones.Num(); ++Index)
    {
        const FTransform* Override = AnimScriptInstance ? AnimScriptInstance->FindBoneLocalTransform(Index) : nullptr;
        const FTransform& Local = Override ? *Override : Bones[Index].LocalRefPose;
        const int32 Parent = Bones[Index].ParentIndex;
        // Parents come first in the mesh, so the parent's transform is already rebuilt.
        ComponentSpaceTransforms[Index] = Parent == INDEX_NONE ? Local : Local * ComponentSpaceTransforms[Parent];
    }
}

bool USkeletalMeshComponent::DoesSocketExist(FName InSocketName) const
{
    return GetBoneIndex(InSocketName) != INDEX_NONE;
}

FTransform USkeletalMeshComponent::GetSocketTransform(FName InSocketName) const
{
    return GetBoneTransform(GetBoneIndex(InSocketName));
}

void USkeletalMeshComponent::OnRegister()
{
    // The base class goes first because it makes the recorded attachment real and marks the
    // transform dirty.
    UPrimitiveComponent::OnRegister();
    InitAnim();
}

void USkeletalMeshComponent::OnUnregister()
{
    // Dropping the instance makes InitAnim create a fresh one at the next registration, even for
    // the same class.
    AnimScriptInstance = nullptr;
    UPrimitiveComponent::OnUnregister();
}

void USkeletalMeshComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                           FActorComponentTickFunction* ThisTickFunction)
{
    if (AnimScriptInstance)
    {
        // Must precede the refresh, so that overrides set during this update appear in this tick's
        // pose.
        AnimScriptInstance->NativeUpdateAnimation(DeltaTime);
    }
    RefreshBoneTransforms();
}

void USkeletalMeshComponent::GetDrawItems(FRenderResources& Resources, FRenderScene& OutScene) const
{
    if (!SkeletalMesh)
    {
        return;
    }
    const TArray<FSkeletalMeshSection>& Sections = SkeletalMesh->GetSections();
    const FTransform ComponentToWorld = GetComponentTransform();
    for (int32 Index = 0; Index < Sections.Num(); ++Index)
    {
        const FSkeletalMeshSection& Section = Sections[Index];
        FDrawItem Item;
        Item.Mesh = Resources.FindOrCreateMesh(SkeletalMesh, Index, [&Section](FMeshData& Out) { Out = Section.Mesh; });
        // The item joins the scene only after both checks, so a section without a usable mesh
        // handle or with a bone outside the pose is left out whole.
        if (Item.Mesh == InvalidRenderHandle || !ComponentSpaceTransforms.IsValidIndex(Section.BoneIndex))
        {
            continue;
        }
        Item.Material = SkeletalMesh->GetRenderMaterial(Section.MaterialIndex, Resources);
        Item.LocalToWorld = ComponentSpaceTransforms[Section.BoneIndex] * ComponentToWorld;
        OutScene.Items.Add(Item);
    }
}

void USkeletalMeshComponent::AddReferencedObjects(FReferenceCollector& Collector)
{
    UPrimitiveComponent::AddReferencedObjects(Collector);
    // AnimScriptInstance is not among the reflected properties above, so it is reported to the
    // collector by hand.
    Collector.AddReferencedObject(AnimScriptInstance);
}
