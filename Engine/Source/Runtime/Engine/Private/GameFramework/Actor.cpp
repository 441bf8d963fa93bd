#include "GameFramework/Actor.h"

#include "Components/ActorComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"

IMPLEMENT_CLASS(AActor, TEXT("Engine"), CLASS_None)
{
}

AActor::AActor() : AActor(FObjectInitializer::Get())
{
}

AActor::AActor(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
    PrimaryActorTick.bCanEverTick = false;
}

UWorld* AActor::GetWorld() const
{
    return UObject::GetWorld();
}

ULevel* AActor::GetLevel() const
{
    return Cast<ULevel>(GetOuter());
}

void AActor::BeginPlay()
{
    for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
    {
        Component->BeginPlayIfNeeded();
    }
}

void AActor::EndPlay(EEndPlayReason::Type Reason)
{
    for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
    {
        Component->EndPlayIfNeeded(Reason);
    }
}

void AActor::Tick(float DeltaSeconds)
{
}

bool AActor::Destroy()
{
    if (UWorld* World = GetWorld())
    {
        World->DestroyActor(this);
        return true;
    }
    bPendingKill = true;
    return false;
}

UActorComponent* AActor::FindComponentByClass(UClass* ComponentClass) const
{
    for (UActorComponent* Component : OwnedComponents)
    {
        if (Component && Component->IsA(ComponentClass))
        {
            return Component;
        }
    }
    return nullptr;
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
    OwnedComponents.AddUnique(Component);
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
    OwnedComponents.Remove(Component);
}

void AActor::RegisterAllComponents()
{
    for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
    {
        Component->RegisterComponent();
    }
    for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
    {
        if (Component->bWantsInitializeComponent)
        {
            Component->InitializeComponent();
        }
    }
}

void AActor::DispatchBeginPlay()
{
    if (bActorHasBegunPlay)
    {
        return;
    }
    bActorHasBegunPlay = true;
    if (PrimaryActorTick.bCanEverTick && PrimaryActorTick.bStartWithTickEnabled)
    {
        PrimaryActorTick.SetTickFunctionEnable(true);
    }
    BeginPlay();
}

void AActor::DispatchTick(float DeltaSeconds)
{
    if (PrimaryActorTick.ShouldTick())
    {
        Tick(DeltaSeconds);
    }
    // Copied: a tick may add or destroy components.
    for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
    {
        if (Component->IsRegistered() && Component->HasBegunPlay() && Component->PrimaryComponentTick.ShouldTick())
        {
            Component->TickComponent(DeltaSeconds, LEVELTICK_All, &Component->PrimaryComponentTick);
        }
    }
}

void AActor::DispatchEndPlay(EEndPlayReason::Type Reason)
{
    if (bActorEndedPlay)
    {
        return;
    }
    bActorEndedPlay = true;
    if (bActorHasBegunPlay)
    {
        EndPlay(Reason);
    }
    for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
    {
        Component->EndPlayIfNeeded(Reason);
        Component->UnregisterComponent();
    }
    bPendingKill = true;
}

void AActor::AddReferencedObjects(FReferenceCollector& Collector)
{
    // The root and input components are owned components too, so this reaches them.
    Collector.AddReferencedObjects(OwnedComponents);
    Collector.AddReferencedObject(Owner);
}
