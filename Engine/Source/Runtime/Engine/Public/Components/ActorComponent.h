// UActorComponent: a piece of behaviour owned by an actor, registered with its world, begun and
// ticked with it.
#pragma once

#include "CoreUObject.h"
#include "Engine/EngineBaseTypes.h"
#include "Engine/EngineTypes.h"

class AActor;
class UWorld;

class UActorComponent : public UObject
{
    GENERATED_BODY(UActorComponent, UObject)

public:
    UActorComponent();
    explicit UActorComponent(const FObjectInitializer& ObjectInitializer);

    FActorComponentTickFunction PrimaryComponentTick;
    // Activate the component when it registers.
    bool bAutoActivate = false;
    // Call InitializeComponent when the owner's components are initialised.
    bool bWantsInitializeComponent = false;

    // The actor this component belongs to: its outer.
    AActor* GetOwner() const;
    UWorld* GetWorld() const override;

    // Registration with the owner's world: OnRegister runs, then activation if bAutoActivate.
    void RegisterComponent();
    void UnregisterComponent();
    bool IsRegistered() const { return bRegistered; }
    virtual void OnRegister();
    virtual void OnUnregister();
    virtual void InitializeComponent();
    virtual void UninitializeComponent();
    virtual void BeginPlay();
    virtual void EndPlay(EEndPlayReason::Type Reason);
    bool HasBegunPlay() const { return bHasBegunPlay; }
    virtual void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction);

    virtual void Activate(bool bReset = false);
    virtual void Deactivate();
    void SetActive(bool bNewActive, bool bReset = false);
    bool IsActive() const { return bIsActive; }

    void SetComponentTickEnabled(bool bEnabled) { PrimaryComponentTick.SetTickFunctionEnable(bEnabled); }
    bool IsComponentTickEnabled() const { return PrimaryComponentTick.IsTickFunctionEnabled(); }

    // Ends play, unregisters and leaves the owner; the collector frees it.
    void DestroyComponent();

    // The engine's side of the lifecycle, called by the owning actor.
    void BeginPlayIfNeeded();
    void EndPlayIfNeeded(EEndPlayReason::Type Reason);

private:
    bool bRegistered = false;
    bool bIsActive = false;
    bool bHasBegunPlay = false;
};
