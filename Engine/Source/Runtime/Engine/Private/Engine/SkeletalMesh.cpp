/*
 * Holds a skeletal mesh's bones, the rigid sections that move with them and its material slots.
 * SetSkeleton checks all its input before storing any of it, then derives each bone's
 * component-space reference pose.
 */
#include "Engine/SkeletalMesh.h"

#include "Materials/MaterialInterface.h"
#include "Rendering/RenderResources.h"

IMPLEMENT_CLASS(USkeletalMesh, TEXT("Engine"), CLASS_None)
{
}

USkeletalMesh::USkeletalMesh()
{
}

bool USkeletalMesh::SetSkeleton(TArray<FSkeletalMeshBone> InBones, TArray<FSkeletalMeshSection> InSections)
{
    for (int32 Index = 0; Index < InBones.Num(); ++Index)
    {
        // A parent must come before its child: bone 2 may name 0, 1 or INDEX_NONE, but not itself
        // or bone 3.
        if (InBones[Index].ParentIndex >= Index || InBones[Index].ParentIndex < INDEX_NONE)
        {
            return false;
        }
    }
    for (const FSkeletalMeshSection& Section : InSections)
    {
        if (!InBones.IsValidIndex(Section.BoneIndex))
        {
            return false;
        }
    }
    Bones = std::move(InBones);
    Sections = std::move(InSections);
    RefComponentSpacePose.SetNum(Bones.Num());
    for (int32 Index = 0; Index < Bones.Num(); ++Index)
    {
        const int32 Parent = Bones[Index].ParentIndex;
        // The parent's entry is already final because parents come first, so one forward pass is
        // enough.
        RefComponentSpacePose[Index] = Parent == INDEX_NONE ? Bones[Index].LocalRefPose
                                                            : Bones[Index].LocalRefPose * RefComponentSpacePose[Parent];
    }
    return true;
}

int32 USkeletalMesh::FindBoneIndex(FName BoneName) const
{
    return Bones.IndexOfByPredicate([BoneName](const FSkeletalMeshBone& Bone) { return Bone.Name == BoneName; });
}

FRenderMaterial USkeletalMesh::GetRenderMaterial(int32 MaterialIndex, FRenderResources& Resources) const
{
    if (!Materials.IsValidIndex(MaterialIndex))
    {
        return FRenderMaterial();
    }
    const FSkeletalMaterial& Slot = Materials[MaterialIndex];
    // A slot's material asset wins over the look read from the source file.
    return Slot.MaterialInterface ? Resources.GetMaterial(Slot.MaterialInterface) : Slot.SourceMaterial;
}

void USkeletalMesh::AddReferencedObjects(FReferenceCollector& Collector)
{
    for (const FSkeletalMaterial& Slot : Materials)
    {
        Collector.AddReferencedObject(Slot.MaterialInterface);
    }
}
