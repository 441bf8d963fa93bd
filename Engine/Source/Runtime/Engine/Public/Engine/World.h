// UWorld: one map being played. It spawns actors into its level, begins play for them in spawn
// order, ticks them every frame (each actor, then its components) and tears them down when
// play ends. It owns the map's lighting and its physics scene (static collision, and the
// dynamic bodies that the physics step moves between the pre- and post-physics ticks).
#pragma once

#include "CoreUObject.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/GameModeBase.h"
#include "RenderTypes.h"

#include <memory>

class AActor;
class APawn;
class APlayerController;
class FPhysicsScene;
class ULevel;

class UWorld : public UObject
{
    GENERATED_BODY(UWorld, UObject)

public:
    UWorld();
    ~UWorld() override;

    // The rules of this world, spawned first by InitializeActorsForPlay.
    AGameModeBase* AuthorityGameMode = nullptr;
    ULevel* PersistentLevel = nullptr;
    // Sun, sky and fog of the map, handed to every view of it.
    FLightingSettings Lighting;

    UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }
    AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
    template <typename T>
    T* GetAuthGameMode() const
    {
        return Cast<T>(AuthorityGameMode);
    }

    // Spawns an actor of the class at the transform (given to its root component); its
    // components are registered at once and, if the world has begun play, it begins play before
    // this returns. With bDeferConstruction the actor is only made and placed: the caller sets
    // its properties, then calls AActor::FinishSpawning. Null for a class that is not an actor.
    AActor* SpawnActor(UClass* Class, const FTransform& Transform = FTransform(),
                       const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters());
    template <typename T>
    T* SpawnActor(UClass* Class, const FVector& Location, const FRotator& Rotation,
                  const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(Class, FTransform(Rotation, Location), SpawnParameters));
    }
    template <typename T>
    T* SpawnActor(UClass* Class = T::StaticClass(), const FActorSpawnParameters& SpawnParameters = FActorSpawnParameters())
    {
        return Cast<T>(SpawnActor(Class, FTransform(), SpawnParameters));
    }
    template <typename T>
    T* SpawnActorDeferred(
        UClass* Class, const FTransform& Transform, AActor* Owner = nullptr, APawn* Instigator = nullptr,
        ESpawnActorCollisionHandlingMethod CollisionHandling = ESpawnActorCollisionHandlingMethod::Undefined)
    {
        FActorSpawnParameters SpawnParameters;
        SpawnParameters.Owner = Owner;
        SpawnParameters.SpawnCollisionHandlingOverride = CollisionHandling;
        SpawnParameters.bDeferConstruction = true;
        return Cast<T>(SpawnActor(Class, Transform, SpawnParameters));
    }
    void DestroyActor(AActor* Actor);

    // Spawns the game mode of the URL (its "game" option, else the project's default), then logs
    // in the local player.
    void InitializeActorsForPlay(const FString& MapName, const FString& Options, UClass* DefaultGameModeClass);
    // Begins play for every actor, in spawn order.
    void BeginPlay();
    bool HasBegunPlay() const { return bBegunPlay; }
    // Advances time; ticks every actor and component of the groups before physics, steps the
    // physics scene, ticks the groups from TG_DuringPhysics on (a spring arm sees where the
    // physics put its car), then removes destroyed actors.
    void Tick(float DeltaSeconds);
    // Ends play for every actor, latest first, and empties the level.
    void EndPlay(EEndPlayReason::Type Reason);

    APlayerController* GetFirstPlayerController() const;
    void AddPlayerController(APlayerController* PlayerController);
    const TArray<APlayerController*>& GetPlayerControllers() const { return PlayerControllers; }

    float GetTimeSeconds() const { return TimeSeconds; }
    float GetDeltaSeconds() const { return DeltaTimeSeconds; }
    uint64 GetFrameCounter() const { return FrameCounter; }

    // Null only for the class default object.
    FPhysicsScene* GetPhysicsScene() const { return PhysicsScene.get(); }

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    void TickGroups(float DeltaSeconds, ETickingGroup FirstGroup, ETickingGroup LastGroup);

    std::unique_ptr<FPhysicsScene> PhysicsScene;
    TArray<APlayerController*> PlayerControllers;
    TArray<AActor*> ActorsPendingDestroy;
    bool bBegunPlay = false;
    float TimeSeconds = 0.0f;
    float DeltaTimeSeconds = 0.0f;
    uint64 FrameCounter = 0;
};
