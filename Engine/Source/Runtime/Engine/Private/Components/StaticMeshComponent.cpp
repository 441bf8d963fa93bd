/*
 * Places a static mesh in the world, with materials that can be overridden slot by slot. Drawing
 * emits one item per mesh section, all sharing the component's transform, and resolves each
 * material through GetMaterial, so overrides take effect at the next draw. Collision triangles
 * come straight from the mesh.
 */
#include "Components/StaticMeshComponent.h"

#include "Engine/StaticMesh.h"
#include "Materials/MaterialInterface.h"
#include "Rendering/RenderResources.h"

IMPLEMENT_CLASS(UStaticMeshComponent, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(StaticMesh, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

UStaticMeshComponent::UStaticMeshComponent() : UStaticMeshComponent(FObjectInitializer::Get())
{
}

UStaticMeshComponent::UStaticMeshComponent(const FObjectInitializer& ObjectInitializer)
    : UPrimitiveComponent(ObjectInitializer)
{
}

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
    if (NewMesh == StaticMesh)
    {
        return false;
    }
    StaticMesh = NewMesh;
    // Collision is taken from the mesh, so the physics state has to be rebuilt for the new one.
    // Material overrides stay in their slots.
    RecreatePhysicsState();
    return true;
}

UMaterialInterface* UStaticMeshComponent::GetMaterial(int32 MaterialIndex) const
{
    // A null entry counts as no override and falls through to the mesh's material.
    if (OverrideMaterials.IsValidIndex(MaterialIndex) && OverrideMaterials[MaterialIndex])
    {
        return OverrideMaterials[MaterialIndex];
    }
    return StaticMesh ? StaticMesh->GetMaterial(MaterialIndex) : nullptr;
}

void UStaticMeshComponent::SetMaterial(int32 MaterialIndex, UMaterialInterface* Material)
{
    if (MaterialIndex < 0)
    {
        return;
    }
    if (MaterialIndex >= OverrideMaterials.Num())
    {
        // Slots skipped over are filled with null, so they keep the mesh's materials: setting slot
        // 3 on an empty array makes four entries, of which 0 to 2 are null.
        OverrideMaterials.SetNumZeroed(MaterialIndex + 1);
    }
    OverrideMaterials[MaterialIndex] = Material;
}

int32 UStaticMeshComponent::GetNumMaterials() const
{
    // Overrides may reach past the mesh's own slots: two mesh materials and four override entries
    // give 4.
    return FMath::Max(StaticMesh ? StaticMesh->GetNumMaterials() : 0, OverrideMaterials.Num());
}

void UStaticMeshComponent::GetDrawItems(FRenderResources& Resources, FRenderScene& OutScene) const
{
    if (!StaticMesh)
    {
        return;
    }
    const FTransform LocalToWorld = GetComponentTransform();
    for (int32 SectionIndex = 0; SectionIndex < StaticMesh->GetNumSections(); ++SectionIndex)
    {
        // The reference points into OutScene.Items, so nothing may be added to that array until
        // the item is filled.
        FDrawItem& Item = OutScene.Items.Emplace_GetRef();
        Item.Mesh = Resources.GetMeshHandle(StaticMesh, SectionIndex);
        Item.Material = Resources.GetMaterial(GetMaterial(StaticMesh->GetSection(SectionIndex)->MaterialIndex));
        Item.LocalToWorld = LocalToWorld;
    }
}

bool UStaticMeshComponent::GetCollisionTriangles(TArray<FVector>& OutVertices, TArray<uint32>& OutIndices) const
{
    return StaticMesh && StaticMesh->GetCollisionTriangles(OutVertices, OutIndices);
}

void UStaticMeshComponent::AddReferencedObjects(FReferenceCollector& Collector)
{
    UPrimitiveComponent::AddReferencedObjects(Collector);
    Collector.AddReferencedObjects(OverrideMaterials);
}
