// AActor: an object placed in a world. It owns components, begins play once, ticks every frame
// while its tick is enabled and ends play when destroyed or when the world ends.
#pragma once

#include "CoreUObject.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"

class UActorComponent;
class UInputComponent;
class USceneComponent;
class ULevel;
class UWorld;
class APawn;
struct FMinimalViewInfo;

class AActor : public UObject
{
    GENERATED_BODY(AActor, UObject)

public:
    AActor();
    explicit AActor(const FObjectInitializer& ObjectInitializer);

    FActorTickFunction PrimaryActorTick;

    UWorld* GetWorld() const override;
    ULevel* GetLevel() const;

    // Called by the world: once, after the actor and its components are made and registered.
    virtual void PostInitializeComponents() {}
    // Ends a deferred spawn: registers the components, initialises them and begins play when the
    // world has. UserTransform replaces the spawn transform unless bIsDefaultTransform; a root
    // component's own relative transform is kept on top of it, as at spawn.
    void FinishSpawning(const FTransform& UserTransform, bool bIsDefaultTransform = false);
    bool HasFinishedSpawning() const { return bHasFinishedSpawning; }
    // Begins play of the actor's components; subclasses call it first.
    virtual void BeginPlay();
    virtual void EndPlay(EEndPlayReason::Type Reason);
    virtual void Tick(float DeltaSeconds);
    bool HasActorBegunPlay() const { return bActorHasBegunPlay; }

    // Removes the actor from its world at the end of the frame; the collector frees it.
    bool Destroy();
    bool IsPendingKillPending() const { return bPendingKill; }

    void SetActorTickEnabled(bool bEnabled) { PrimaryActorTick.SetTickFunctionEnable(bEnabled); }
    bool IsActorTickEnabled() const { return PrimaryActorTick.IsTickFunctionEnabled(); }

    AActor* GetOwner() const { return Owner; }
    void SetOwner(AActor* NewOwner) { Owner = NewOwner; }

    // Components in the order they were made.
    const TArray<UActorComponent*>& GetComponents() const { return OwnedComponents; }
    UActorComponent* FindComponentByClass(UClass* ComponentClass) const;
    template <typename T>
    T* FindComponentByClass() const
    {
        return static_cast<T*>(FindComponentByClass(T::StaticClass()));
    }
    void AddOwnedComponent(UActorComponent* Component);
    void RemoveOwnedComponent(UActorComponent* Component);
    USceneComponent* GetRootComponent() const { return RootComponent; }
    // The bindings a player's input drives; null until a player controller possesses the pawn.
    UInputComponent* GetInputComponent() const { return InputComponent; }

    // The view from this actor as a view target: its first active camera component (in
    // component order), else its root's place with a 90 degree field of view.
    virtual void CalcCamera(float DeltaTime, FMinimalViewInfo& OutResult);
    // Makes the component the root; false for a component of another actor.
    bool SetRootComponent(USceneComponent* NewRootComponent);

    // The actor's place is its root component's; without a root, the origin.
    FTransform GetActorTransform() const;
    FVector GetActorLocation() const;
    FRotator GetActorRotation() const;
    FQuat GetActorQuat() const;
    FVector GetActorScale3D() const;
    FVector GetActorForwardVector() const;
    FVector GetActorRightVector() const;
    FVector GetActorUpVector() const;
    // Move the root component in the world; false without a root.
    bool SetActorLocation(const FVector& NewLocation);
    bool SetActorRotation(const FRotator& NewRotation);
    bool SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation);
    bool SetActorTransform(const FTransform& NewTransform);
    void SetActorScale3D(const FVector& NewScale);

    // The world's side of the lifecycle.
    // Puts the root at Transform composed after its own relative transform (the class's offset).
    void PlaceAtSpawnTransform(const FTransform& Transform);
    void RegisterAllComponents();
    void DispatchBeginPlay();
    // Ticks the actor, then its components, of the tick groups FirstGroup to LastGroup.
    void DispatchTick(float DeltaSeconds, ETickingGroup FirstGroup = TG_PrePhysics,
                      ETickingGroup LastGroup = TG_LastDemotable);
    void DispatchEndPlay(EEndPlayReason::Type Reason);

    void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
    USceneComponent* RootComponent = nullptr;
    UInputComponent* InputComponent = nullptr;

private:
    // The first scene component without a parent, for an actor whose class set no root.
    USceneComponent* FindRootCandidate() const;

    TArray<UActorComponent*> OwnedComponents;
    AActor* Owner = nullptr;
    // What SpawnActor placed the root at, so FinishSpawning can tell the class's offset from it.
    FTransform SpawnTransform;
    bool bHasFinishedSpawning = false;
    bool bActorHasBegunPlay = false;
    bool bActorEndedPlay = false;
    bool bPendingKill = false;
};
