// AStaticMeshActor: a static mesh placed in a map. A map sets its mesh with the property
// "StaticMesh", which is its root component's: the map loader applies a placed actor's
// properties before its components register, and looks a name the actor lacks up on the root
// component, so the mesh's collision is in the world from the start.
#pragma once

#include "GameFramework/Actor.h"

class UStaticMeshComponent;

class AStaticMeshActor : public AActor
{
    GENERATED_BODY(AStaticMeshActor, AActor)

public:
    AStaticMeshActor();
    explicit AStaticMeshActor(const FObjectInitializer& ObjectInitializer);

    UStaticMeshComponent* GetStaticMeshComponent() const { return StaticMeshComponent; }

private:
    UPROPERTY(Category = StaticMeshActor, VisibleAnywhere, BlueprintReadOnly)
    UStaticMeshComponent* StaticMeshComponent = nullptr;
};
