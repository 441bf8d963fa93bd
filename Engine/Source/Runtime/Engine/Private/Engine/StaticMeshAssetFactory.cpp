// Static mesh assets: a glTF file's unskinned meshes as one UStaticMesh (see
// Engine/StaticMesh.h for the file's form and how material slots are filled).
#include "AssetJson.h"
#include "Engine/AssetLoader.h"
#include "Engine/StaticMesh.h"
#include "GltfImport.h"
#include "Materials/Material.h"

DEFINE_LOG_CATEGORY_STATIC(LogStaticMeshAsset, Log, All);

namespace
{
// A material with the file's own look, for a slot the asset names no material for.
UMaterial* MakeFileMaterial(UPackage* Package, const FString& AssetName, int32 Slot, const FGltfMaterial& Source)
{
    // The slot number keeps names apart within the package: slot 2 of "Rock" becomes
    // "Rock_Material2".
    const FName Name(FString::Printf(TEXT("%s_Material%d"), *AssetName, Slot));
    UMaterial* Material = NewObject<UMaterial>(Package, UMaterial::StaticClass(), Name, RF_Public);
    Material->BaseColor = Source.BaseColor;
    Material->TwoSided = Source.bTwoSided;
    Material->bTranslucent = Source.bTranslucent;
    return Material;
}

// Call this after the sections are added, since they have already grown the slot list that
// GetNumMaterials counts.
void FillMaterialSlots(UStaticMesh& Mesh, UPackage* Package, const FString& AssetName,
                       const TArray<FGltfMaterial>& FileMaterials, const FJsonObject& Description)
{
    const TArray<TSharedPtr<FJsonValue>>* Paths = nullptr;
    Description.TryGetArrayField(TEXT("Materials"), Paths);
    for (int32 Slot = 0; Slot < FMath::Max(Mesh.GetNumMaterials(), Paths ? Paths->Num() : 0); ++Slot)
    {
        const bool bNamed = Paths && Paths->IsValidIndex(Slot) && (*Paths)[Slot];
        const FString Path = bNamed ? (*Paths)[Slot]->AsString() : FString();
        UMaterialInterface* Material = nullptr;
        // A path in the asset takes precedence, then the file's material of the same index. If
        // neither exists, or the named asset does not load, the slot's material is null.
        if (!Path.IsEmpty())
        {
            Material = Cast<UMaterialInterface>(FAssetLoader::LoadAsset(UMaterialInterface::StaticClass(), *Path));
        }
        else if (FileMaterials.IsValidIndex(Slot))
        {
            Material = MakeFileMaterial(Package, AssetName, Slot, FileMaterials[Slot]);
        }
        const FName SlotName = FileMaterials.IsValidIndex(Slot) ? FName(FileMaterials[Slot].Name) : FName(NAME_None);
        Mesh.SetMaterial(Slot, Material, SlotName);
    }
}

UObject* MakeStaticMesh(UPackage* Package, const FString& AssetName, const TSharedPtr<FJsonObject>& Description)
{
    const FString Filename = FAssetJson::SourceFilename(*Package, Description->GetStringField(TEXT("Source")));
    FGltfImport Import;
    FString Error;
    // Load is not tried without a filename, so Error is empty in that case and the log uses its
    // own text.
    if (Filename.IsEmpty() || !Import.Load(Filename, Error))
    {
        UE_LOG(LogStaticMeshAsset, Error, TEXT("Static mesh %s: %s"), *AssetName,
               Filename.IsEmpty() ? TEXT("no \"Source\" file") : *Error);
        return nullptr;
    }
    UStaticMesh* Mesh =
        NewObject<UStaticMesh>(Package, UStaticMesh::StaticClass(), FName(AssetName), RF_Public | RF_Standalone);
    const TArray<FGltfMaterial> FileMaterials = Import.ReadMaterials();
    for (FGltfSection& Section : Import.ReadStaticSections())
    {
        // Sections without triangles are left out, so a mesh made only of those reaches the
        // warning below. It is still returned.
        if (!Section.Mesh.Indices.IsEmpty())
        {
            // Triangles without a material get the slot just past the file's materials: with two
            // materials, slot 2. Passing INDEX_NONE on would make AddSection use slot 0 and borrow
            // the first material.
            const int32 Slot = Section.MaterialIndex == INDEX_NONE ? FileMaterials.Num() : Section.MaterialIndex;
            Mesh->AddSection(std::move(Section.Mesh), Slot);
        }
    }
    if (Mesh->GetNumSections() == 0)
    {
        UE_LOG(LogStaticMeshAsset, Warning, TEXT("Static mesh %s: %s has no triangles"), *AssetName, *Filename);
    }
    FillMaterialSlots(*Mesh, Package, AssetName, FileMaterials, *Description);
    FAssetJson::ReadBool(*Description, TEXT("Collision"), Mesh->bHasCollision);
    // Content stays loaded once asked for, as Blueprint classes do.
    Mesh->AddToRoot();
    return Mesh;
}

// Constructing the global below registers MakeStaticMesh for "StaticMesh" assets during static
// initialisation.
struct FRegisterStaticMeshAssets
{
    FRegisterStaticMeshAssets() { FAssetLoader::RegisterAssetType(TEXT("StaticMesh"), &MakeStaticMesh); }
} GRegisterStaticMeshAssets;
} // namespace
