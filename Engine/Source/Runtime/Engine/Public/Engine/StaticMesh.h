// UStaticMesh: a mesh that does not deform: sections of triangles, each drawn with the material
// of its slot, their bounds, and whether the triangles also block the world. Content makes
// them from "StaticMesh" asset files:
//     { "Type": "StaticMesh", "Source": "SM_Road.gltf",
//       "Materials": ["/Game/Materials/M_Asphalt.M_Asphalt", "/Game/Materials/M_Lines.M_Lines"],
//       "Collision": true }
// at Content/Environment/SM_Road.json makes "/Game/Environment/SM_Road.SM_Road". "Source" is a
// .gltf (embedded or external buffers) or .glb file beside the JSON file, read in the axes and
// units glTF content has here (see GltfImport.h). Material slot i is the file's material i;
// primitives without a material use the slot after the file's last one. "Materials"[i], when
// given, fills slot i; other slots get a material made from the file's own base colour.
// "Collision" defaults to false.
#pragma once

#include "CoreUObject.h"
#include "RenderTypes.h"

class UMaterialInterface;

struct FStaticMeshSection
{
    // Engine axes and units, in the mesh's own space.
    FMeshData MeshData;
    // The slot in the mesh's materials.
    int32 MaterialIndex = 0;
};

struct FStaticMaterial
{
    UMaterialInterface* MaterialInterface = nullptr;
    FName MaterialSlotName;
};

class UStaticMesh : public UObject
{
    GENERATED_BODY(UStaticMesh, UObject)

public:
    UStaticMesh();

    // Adds a section drawn with the material of the slot (slots are added up to it); updates the
    // bounds. Returns the section's index.
    int32 AddSection(FMeshData MeshData, int32 MaterialIndex);
    int32 GetNumSections() const { return Sections.Num(); }
    const FStaticMeshSection* GetSection(int32 SectionIndex) const;
    // The section's triangles; null for an index out of range.
    const FMeshData* GetSectionMeshData(int32 SectionIndex) const;

    int32 GetNumMaterials() const { return StaticMaterials.Num(); }
    // Null for an empty slot or an index out of range: draw with the default material.
    UMaterialInterface* GetMaterial(int32 MaterialIndex) const;
    // The material a section is drawn with.
    UMaterialInterface* GetSectionMaterial(int32 SectionIndex) const;
    // Adds empty slots up to MaterialIndex when needed.
    void SetMaterial(int32 MaterialIndex, UMaterialInterface* Material, FName SlotName = NAME_None);
    const TArray<FStaticMaterial>& GetStaticMaterials() const { return StaticMaterials; }

    // Around every vertex of every section; invalid for a mesh without vertices.
    FBox GetBoundingBox() const { return Bounds; }

    // The triangles of the sections also block the world when drawn by a component that does.
    bool bHasCollision = false;
    // Every section's triangles as one list, three indices per triangle; false when there are
    // none or the mesh has no collision.
    bool GetCollisionTriangles(TArray<FVector>& OutVertices, TArray<uint32>& OutIndices) const;

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    TArray<FStaticMeshSection> Sections;
    TArray<FStaticMaterial> StaticMaterials;
    FBox Bounds;
};
