// UWorld: one map being played. It spawns actors into its level, begins play for them in spawn
// order, ticks them every frame (each actor, then its components) and tears them down when
// play ends.
#pragma once

#include "CoreUObject.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/GameModeBase.h"

class AActor;
class APlayerController;
class ULevel;

class UWorld : public UObject
{
    GENERATED_BODY(UWorld, UObject)

public:
    UWorld();

    // The rules of this world, spawned first by InitializeActorsForPlay.
    AGameModeBase* AuthorityGameMode = nullptr;
    ULevel* PersistentLevel = nullptr;

    UWorld* GetWorld() const override { return const_cast<UWorld*>(this); }
    AGameModeBase* GetAuthGameMode() const { return AuthorityGameMode; }
    template <typename T>
    T* GetAuthGameMode() const
    {
        return Cast<T>(AuthorityGameMode);
    }

    // Spawns an actor of the class; its components are registered at once and, if the world has
    // begun play, it begins play before this returns. Null for a class that is not an actor.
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
    void DestroyActor(AActor* Actor);

    // Spawns the game mode of the URL (its "game" option, else the project's default), then logs
    // in the local player.
    void InitializeActorsForPlay(const FString& MapName, const FString& Options, UClass* DefaultGameModeClass);
    // Begins play for every actor, in spawn order.
    void BeginPlay();
    bool HasBegunPlay() const { return bBegunPlay; }
    // Advances time and ticks every actor that ticks, then removes destroyed actors.
    void Tick(float DeltaSeconds);
    // Ends play for every actor, latest first, and empties the level.
    void EndPlay(EEndPlayReason::Type Reason);

    APlayerController* GetFirstPlayerController() const;
    void AddPlayerController(APlayerController* PlayerController);
    const TArray<APlayerController*>& GetPlayerControllers() const { return PlayerControllers; }

    float GetTimeSeconds() const { return TimeSeconds; }
    float GetDeltaSeconds() const { return DeltaTimeSeconds; }
    uint64 GetFrameCounter() const { return FrameCounter; }

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    TArray<APlayerController*> PlayerControllers;
    TArray<AActor*> ActorsPendingDestroy;
    bool bBegunPlay = false;
    float TimeSeconds = 0.0f;
    float DeltaTimeSeconds = 0.0f;
    uint64 FrameCounter = 0;
};
