// USkeletalMesh: a mesh with bones. Loaded from a glTF skin: the joints become bones with their
// reference pose, and the skinned triangles are cut into rigid sections, one per (bone,
// material), each in its bone's space: drawing places a section at its bone, so the renderer
// needs no skinning.
//
// The asset file: { "Type": "SkeletalMesh", "Source": "Sedan_SkelMesh.gltf",
//                   "Materials": ["/Game/Vehicle/Sedan/M_Sedan_Paint.M_Sedan_Paint", ...] }
// Source is beside the asset file; Materials are by the glTF material index. A slot without
// a material asset draws with the glTF material's colour.
#pragma once

#include "CoreUObject.h"
#include "RenderTypes.h"

class FRenderResources;
class UMaterialInterface;

struct FSkeletalMeshBone
{
    FName Name;
    // Always below the bone's own index; INDEX_NONE for a root.
    int32 ParentIndex = INDEX_NONE;
    // Relative to the parent (a root: to the mesh), centimetres.
    FTransform LocalRefPose;
};

struct FSkeletalMeshSection
{
    int32 BoneIndex = 0;
    int32 MaterialIndex = INDEX_NONE;
    // In the bone's space.
    FMeshData Mesh;
};

struct FSkeletalMaterial
{
    UMaterialInterface* MaterialInterface = nullptr;
    FName MaterialSlotName;
    // How the slot draws without a material asset: from the source file.
    FRenderMaterial SourceMaterial;
};

class USkeletalMesh : public UObject
{
    GENERATED_BODY(USkeletalMesh, UObject)

public:
    USkeletalMesh();

    TArray<FSkeletalMaterial> Materials;

    // Replaces the bones and sections; bones must list parents first. False (keeping the mesh
    // as it was) when a parent or a section's bone is out of range.
    bool SetSkeleton(TArray<FSkeletalMeshBone> InBones, TArray<FSkeletalMeshSection> InSections);

    int32 GetNumBones() const { return Bones.Num(); }
    const TArray<FSkeletalMeshBone>& GetBones() const { return Bones; }
    // INDEX_NONE for an unknown name.
    int32 FindBoneIndex(FName BoneName) const;
    // The reference pose of every bone relative to the mesh.
    const TArray<FTransform>& GetRefComponentSpacePose() const { return RefComponentSpacePose; }
    const TArray<FSkeletalMeshSection>& GetSections() const { return Sections; }

    // The material a section of that material index draws with.
    FRenderMaterial GetRenderMaterial(int32 MaterialIndex, FRenderResources& Resources) const;

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    TArray<FSkeletalMeshBone> Bones;
    TArray<FTransform> RefComponentSpacePose;
    TArray<FSkeletalMeshSection> Sections;
};
