// UStaticMeshComponent: draws a static mesh at the component's place, one draw item per
// section, and blocks the world with the mesh's triangles when the mesh has collision and the
// component bBlocksWorld. The mesh can be set from text ("/Game/Environment/SM_Road.SM_Road")
// through its reflected StaticMesh property, which loads the asset.
#pragma once

#include "Components/PrimitiveComponent.h"

class UMaterialInterface;
class UStaticMesh;

class UStaticMeshComponent : public UPrimitiveComponent
{
    GENERATED_BODY(UStaticMeshComponent, UPrimitiveComponent)

public:
    UStaticMeshComponent();
    explicit UStaticMeshComponent(const FObjectInitializer& ObjectInitializer);

    UStaticMesh* GetStaticMesh() const { return StaticMesh; }
    // False when it is the mesh already shown. A registered component takes the new mesh's
    // collision at once.
    virtual bool SetStaticMesh(UStaticMesh* NewMesh);

    // The component's own material for a slot, else the mesh's.
    UMaterialInterface* GetMaterial(int32 MaterialIndex) const;
    void SetMaterial(int32 MaterialIndex, UMaterialInterface* Material);
    int32 GetNumMaterials() const;

    void GetDrawItems(FRenderResources& Resources, FRenderScene& OutScene) const override;
    bool GetCollisionTriangles(TArray<FVector>& OutVertices, TArray<uint32>& OutIndices) const override;
    void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
    UPROPERTY(EditAnywhere)
    UStaticMesh* StaticMesh = nullptr;
    // Per slot; null entries use the mesh's material.
    TArray<UMaterialInterface*> OverrideMaterials;
};
