/*
 * Keeps a static collision body in the physics scene in step with a component. Registration
 * creates the body, unregistration removes it, and transform changes either move or rebuild it.
 * PhysicsBodyId says whether a body exists, and BodyScale holds the scale it was built with.
 */
#include "Components/PrimitiveComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

IMPLEMENT_CLASS(UPrimitiveComponent, TEXT("Engine"), CLASS_Abstract)
{
    REFLECT_PROPERTY(bVisibleInSceneCapture, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bBlocksWorld, CPF_Edit | CPF_BlueprintVisible);
}

UPrimitiveComponent::UPrimitiveComponent() : UPrimitiveComponent(FObjectInitializer::Get())
{
}

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer)
    : USceneComponent(ObjectInitializer)
{
}

void UPrimitiveComponent::OnRegister()
{
    USceneComponent::OnRegister();
    CreatePhysicsState();
}

void UPrimitiveComponent::OnUnregister()
{
    // The body goes first, in reverse of OnRegister.
    DestroyPhysicsState();
    USceneComponent::OnUnregister();
}

void UPrimitiveComponent::RecreatePhysicsState()
{
    // CreatePhysicsState returns early while a body exists, so the old one must be removed first.
    DestroyPhysicsState();
    if (IsRegistered())
    {
        CreatePhysicsState();
    }
}

FPhysicsScene* UPrimitiveComponent::GetPhysicsScene() const
{
    UWorld* World = GetWorld();
    return World ? World->GetPhysicsScene() : nullptr;
}

void UPrimitiveComponent::CreatePhysicsState()
{
    FPhysicsScene* Scene = GetPhysicsScene();
    TArray<FVector> Vertices;
    TArray<uint32> Indices;
    if (!Scene || !bBlocksWorld || HasPhysicsState() || !GetCollisionTriangles(Vertices, Indices))
    {
        return;
    }
    const FTransform World = GetComponentTransform();
    BodyScale = World.GetScale3D();
    for (FVector& Vertex : Vertices)
    {
        // Scale is baked into the vertices: at scale 2, (1, 2, 3) becomes (2, 4, 6).
        Vertex *= BodyScale;
    }
    BodyOwner.Component = this;
    BodyOwner.Actor = GetOwner();
    PhysicsBodyId = Scene->AddStaticMesh(Vertices, Indices, World, BodyOwner);
}

void UPrimitiveComponent::DestroyPhysicsState()
{
    if (!HasPhysicsState())
    {
        return;
    }
    if (FPhysicsScene* Scene = GetPhysicsScene())
    {
        Scene->RemoveBody(PhysicsBodyId);
    }
    // Cleared even when there is no scene left, so the component does not hold on to an old id.
    PhysicsBodyId = INDEX_NONE;
}

void UPrimitiveComponent::OnUpdateTransform()
{
    if (!HasPhysicsState())
    {
        return;
    }
    const FTransform World = GetComponentTransform();
    // A new scale needs new vertices, so going from 1 to 2 rebuilds the body, while a plain move
    // or turn keeps it.
    if (!World.GetScale3D().Equals(BodyScale))
    {
        RecreatePhysicsState();
    }
    else if (FPhysicsScene* Scene = GetPhysicsScene())
    {
        Scene->SetBodyTransform(PhysicsBodyId, World);
    }
}
