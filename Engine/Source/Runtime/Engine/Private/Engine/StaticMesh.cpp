/*
 * Stores a mesh as sections of triangles and a list of material slots that sections refer to by
 * index. AddSection and SetMaterial both grow the slot list when needed, so either may come first.
 * Lookups with an index out of range return null.
 */
#include "Engine/StaticMesh.h"

#include "Materials/MaterialInterface.h"

IMPLEMENT_CLASS(UStaticMesh, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(bHasCollision, CPF_Edit);
}

UStaticMesh::UStaticMesh()
{
}

int32 UStaticMesh::AddSection(FMeshData MeshData, int32 MaterialIndex)
{
    // Bounds must grow before MeshData is moved into the section below, which takes its vertices
    // away.
    for (const FRenderVertex& Vertex : MeshData.Vertices)
    {
        Bounds += Vertex.Position;
    }
    // INDEX_NONE becomes slot 0. A slot past the end extends the list: slot 3 on a mesh with one
    // slot makes four.
    const int32 Slot = FMath::Max(MaterialIndex, 0);
    if (Slot >= StaticMaterials.Num())
    {
        StaticMaterials.SetNum(Slot + 1);
    }
    FStaticMeshSection& Section = Sections.Emplace_GetRef();
    Section.MeshData = std::move(MeshData);
    Section.MaterialIndex = Slot;
    return Sections.Num() - 1;
}

const FStaticMeshSection* UStaticMesh::GetSection(int32 SectionIndex) const
{
    return Sections.IsValidIndex(SectionIndex) ? &Sections[SectionIndex] : nullptr;
}

const FMeshData* UStaticMesh::GetSectionMeshData(int32 SectionIndex) const
{
    const FStaticMeshSection* Section = GetSection(SectionIndex);
    return Section ? &Section->MeshData : nullptr;
}

UMaterialInterface* UStaticMesh::GetMaterial(int32 MaterialIndex) const
{
    return StaticMaterials.IsValidIndex(MaterialIndex) ? StaticMaterials[MaterialIndex].MaterialInterface : nullptr;
}

UMaterialInterface* UStaticMesh::GetSectionMaterial(int32 SectionIndex) const
{
    const FStaticMeshSection* Section = GetSection(SectionIndex);
    return Section ? GetMaterial(Section->MaterialIndex) : nullptr;
}

void UStaticMesh::SetMaterial(int32 MaterialIndex, UMaterialInterface* Material, FName SlotName)
{
    if (MaterialIndex < 0)
    {
        return;
    }
    if (MaterialIndex >= StaticMaterials.Num())
    {
        StaticMaterials.SetNum(MaterialIndex + 1);
    }
    StaticMaterials[MaterialIndex].MaterialInterface = Material;
    // Passing no name keeps the one the slot already has, whereas a null Material does replace the
    // old one.
    if (!SlotName.IsNone())
    {
        StaticMaterials[MaterialIndex].MaterialSlotName = SlotName;
    }
}

bool UStaticMesh::GetCollisionTriangles(TArray<FVector>& OutVertices, TArray<uint32>& OutIndices) const
{
    OutVertices.Reset();
    OutIndices.Reset();
    if (!bHasCollision)
    {
        return false;
    }
    for (const FStaticMeshSection& Section : Sections)
    {
        // Taken before this section's vertices are added. If the first section has 4 vertices,
        // index 0 of the second becomes 4.
        const uint32 Base = uint32(OutVertices.Num());
        for (const FRenderVertex& Vertex : Section.MeshData.Vertices)
        {
            OutVertices.Add(Vertex.Position);
        }
        for (const uint32 Index : Section.MeshData.Indices)
        {
            OutIndices.Add(Base + Index);
        }
    }
    // Vertices without indices form no triangles, so they count as no collision.
    return !OutIndices.IsEmpty();
}

void UStaticMesh::AddReferencedObjects(FReferenceCollector& Collector)
{
    for (const FStaticMaterial& Material : StaticMaterials)
    {
        Collector.AddReferencedObject(Material.MaterialInterface);
    }
}
