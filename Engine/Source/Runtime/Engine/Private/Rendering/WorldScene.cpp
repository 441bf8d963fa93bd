/*
 * Gathers what one view draws by copying the world's lighting, then letting each drawable
 * primitive of the persistent level's actors add its own items to the scene.
 */
#include "Rendering/WorldScene.h"

#include "Components/PrimitiveComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

void FWorldScene::Collect(const UWorld& World, FRenderResources& Resources, FRenderScene& OutScene)
{
    // Set before the level check, so a world without a persistent level still passes on its
    // lighting.
    OutScene.Lighting = World.Lighting;
    if (!World.PersistentLevel)
    {
        return;
    }
    for (const AActor* Actor : World.PersistentLevel->Actors)
    {
        if (!Actor || Actor->IsPendingKillPending())
        {
            continue;
        }
        for (const UActorComponent* Component : Actor->GetComponents())
        {
            const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
            if (Primitive && IsDrawn(*Primitive))
            {
                Primitive->GetDrawItems(Resources, OutScene);
            }
        }
    }
}

bool FWorldScene::IsDrawn(const UPrimitiveComponent& Primitive)
{
    // The last two flags are read from this primitive alone, so setting them on a parent without
    // propagating doesn't exclude it here.
    return Primitive.IsRegistered() && Primitive.IsVisibleInTree() && !Primitive.bHiddenInGame &&
           Primitive.bVisibleInSceneCapture;
}
