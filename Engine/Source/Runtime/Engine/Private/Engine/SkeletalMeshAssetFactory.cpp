// Skeletal mesh assets (see Engine/SkeletalMesh.h for the file): the glTF source is read through
// FGltfImport, so skeletal and static meshes share one axis conversion.
#include "Engine/AssetLoader.h"
#include "Engine/SkeletalMesh.h"
#include "GltfImport.h"
#include "Materials/MaterialInterface.h"
#include "Misc/Paths.h"

DEFINE_LOG_CATEGORY_STATIC(LogSkeletalMesh, Log, All);

namespace
{
// Gives a slot the source file's own look, which is drawn when the slot has no material asset.
FRenderMaterial SourceRenderMaterial(const FGltfMaterial& Source)
{
    FRenderMaterial Material;
    Material.BaseColor = Source.BaseColor;
    Material.bTranslucent = Source.bTranslucent;
    Material.bTwoSided = Source.bTwoSided;
    return Material;
}

// One slot per glTF material, or per listed material asset when the asset lists more.
TArray<FSkeletalMaterial> MakeMaterials(const TArray<FGltfMaterial>& SourceMaterials,
                                        const TArray<TSharedPtr<FJsonValue>>* AssetMaterials)
{
    const int32 AssetCount = AssetMaterials ? AssetMaterials->Num() : 0;
    TArray<FSkeletalMaterial> Slots;
    // The larger count wins so that every glTF material index still has a slot. With 2 file
    // materials and 3 listed assets there are 3 slots, the last without a source name or look.
    Slots.SetNum(SourceMaterials.Num() > AssetCount ? SourceMaterials.Num() : AssetCount);
    for (int32 Index = 0; Index < Slots.Num(); ++Index)
    {
        if (SourceMaterials.IsValidIndex(Index))
        {
            Slots[Index].MaterialSlotName = FName(SourceMaterials[Index].Name);
            Slots[Index].SourceMaterial = SourceRenderMaterial(SourceMaterials[Index]);
        }
        // A null entry in the list leaves the slot with its source look alone.
        if (Index < AssetCount && (*AssetMaterials)[Index])
        {
            const FString Path = (*AssetMaterials)[Index]->AsString();
            Slots[Index].MaterialInterface = static_cast<UMaterialInterface*>(
                FAssetLoader::LoadAsset(UMaterialInterface::StaticClass(), *Path));
        }
    }
    return Slots;
}

// Copies bones and sections in their given order, so ParentIndex and BoneIndex mean the same on
// both sides. The sections are taken by non-const reference because their mesh data is moved out;
// do not read it from SourceSections afterwards.
void ToMeshParts(const TArray<FGltfBone>& SourceBones, TArray<FGltfBoneSection>& SourceSections,
                 TArray<FSkeletalMeshBone>& OutBones, TArray<FSkeletalMeshSection>& OutSections)
{
    for (const FGltfBone& Source : SourceBones)
    {
        FSkeletalMeshBone& Bone = OutBones.Emplace_GetRef();
        Bone.Name = FName(Source.Name);
        Bone.ParentIndex = Source.ParentIndex;
        Bone.LocalRefPose = Source.LocalRefPose;
    }
    for (FGltfBoneSection& Source : SourceSections)
    {
        FSkeletalMeshSection& Section = OutSections.Emplace_GetRef();
        Section.BoneIndex = Source.BoneIndex;
        Section.MaterialIndex = Source.MaterialIndex;
        Section.Mesh = std::move(Source.Mesh);
    }
}

UObject* MakeSkeletalMesh(UPackage* Package, const FString& AssetName, const TSharedPtr<FJsonObject>& Description)
{
    const FString AssetFile = FAssetLoader::AssetPathToFilename(Package->GetName());
    // "Source" is taken relative to the folder that holds the asset's own file.
    const FString Source = FPaths::Combine(FPaths::GetPath(AssetFile), Description->GetStringField(TEXT("Source")));
    FGltfImport Import;
    FString Error;
    if (!Import.Load(Source, Error))
    {
        UE_LOG(LogSkeletalMesh, Error, TEXT("Skeletal mesh %s: %s"), *AssetName, *Error);
        return nullptr;
    }
    TArray<FGltfBone> SourceBones;
    TArray<FGltfBoneSection> SourceSections;
    // Both failure checks come before NewObject, so a file that cannot be used leaves no half-made
    // mesh in the package.
    if (!Import.ReadSkeleton(SourceBones, SourceSections))
    {
        UE_LOG(LogSkeletalMesh, Error, TEXT("Skeletal mesh %s: %s has no skin"), *AssetName, *Source);
        return nullptr;
    }
    TArray<FSkeletalMeshBone> Bones;
    TArray<FSkeletalMeshSection> Sections;
    ToMeshParts(SourceBones, SourceSections, Bones, Sections);
    USkeletalMesh* Mesh = NewObject<USkeletalMesh>(Package, USkeletalMesh::StaticClass(), FName(AssetName), RF_Public);
    // Loaded content stays for the run, as the classes made from content do.
    Mesh->AddToRoot();
    // ReadSkeleton lists parents before children, which is the order SetSkeleton demands.
    Mesh->SetSkeleton(std::move(Bones), std::move(Sections));
    const TArray<TSharedPtr<FJsonValue>>* AssetMaterials = nullptr;
    // Without a "Materials" array the pointer stays null, and MakeMaterials counts that as an
    // empty list.
    Description->TryGetArrayField(TEXT("Materials"), AssetMaterials);
    Mesh->Materials = MakeMaterials(Import.ReadMaterials(), AssetMaterials);
    return Mesh;
}

// The global below runs this constructor during static initialisation, which registers
// MakeSkeletalMesh as the maker of "SkeletalMesh" assets. No other code here refers to that
// global.
struct FRegisterSkeletalMeshAssets
{
    FRegisterSkeletalMeshAssets() { FAssetLoader::RegisterAssetType(TEXT("SkeletalMesh"), &MakeSkeletalMesh); }
} GRegisterSkeletalMeshAssets;
} // namespace
