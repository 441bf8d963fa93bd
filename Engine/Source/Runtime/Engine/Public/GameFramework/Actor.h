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

    // The world's side of the lifecycle.
    void RegisterAllComponents();
    void DispatchBeginPlay();
    void DispatchTick(float DeltaSeconds);
    void DispatchEndPlay(EEndPlayReason::Type Reason);

    void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
    USceneComponent* RootComponent = nullptr;
    UInputComponent* InputComponent = nullptr;

private:
    TArray<UActorComponent*> OwnedComponents;
    AActor* Owner = nullptr;
    bool bActorHasBegunPlay = false;
    bool bActorEndedPlay = false;
    bool bPendingKill = false;
};
