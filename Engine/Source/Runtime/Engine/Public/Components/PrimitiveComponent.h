// UPrimitiveComponent: a scene component that is drawn or collides. Every frame the engine asks
// each visible primitive of the world for its draw items (and its world texts); primitives that
// collide give the world's physics scene their triangles when they register, move them when
// they move, and take them away when they unregister.
#pragma once

#include "Components/SceneComponent.h"
#include "Engine/PhysicsScene.h"
#include "RenderTypes.h"

class FRenderResources;

class UPrimitiveComponent : public USceneComponent
{
    GENERATED_BODY(UPrimitiveComponent, USceneComponent)

public:
    UPrimitiveComponent();
    explicit UPrimitiveComponent(const FObjectInitializer& ObjectInitializer);

    // Adds what this primitive draws, in world space, to the scene of one view.
    virtual void GetDrawItems(FRenderResources& Resources, FRenderScene& OutScene) const {}
    // Whether the primitive appears in scene captures and the main view.
    bool bVisibleInSceneCapture = true;
    // Collision with the world: static geometry blocks vehicles and spring arms.
    bool bBlocksWorld = true;

    // The triangles this primitive blocks the world with, in its own space before its scale,
    // three indices per triangle; false for none.
    virtual bool GetCollisionTriangles(TArray<FVector>& OutVertices, TArray<uint32>& OutIndices) const { return false; }
    // Takes the collision out of the physics scene and puts it back, for a primitive whose
    // triangles changed while registered.
    void RecreatePhysicsState();
    bool HasPhysicsState() const { return PhysicsBodyId != INDEX_NONE; }

    void OnRegister() override;
    void OnUnregister() override;

protected:
    void OnUpdateTransform() override;

private:
    void CreatePhysicsState();
    void DestroyPhysicsState();
    FPhysicsScene* GetPhysicsScene() const;

    // The body in the world's physics scene, or INDEX_NONE.
    int32 PhysicsBodyId = INDEX_NONE;
    // The world scale baked into the body's vertices: another scale needs new triangles.
    FVector BodyScale = FVector::OneVector;
    // Hits on the body report these; they live as long as the component.
    FPhysicsBodyOwner BodyOwner;
};
