/*
 * Carries an actor through its life and passes each stage on to its components. The world places a
 * new actor, then FinishSpawning registers and initializes the components and begins play if the
 * world already has. DispatchTick runs the actor and component ticks that belong to a range of
 * groups, and DispatchEndPlay shuts everything down once. The actor has no transform of its own:
 * position, rotation and scale are read from and written to the root component.
 */
#include "GameFramework/Actor.h"

#include "Camera/CameraTypes.h"
#include "Components/ActorComponent.h"
#include "Components/CameraComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/Level.h"
#include "Engine/World.h"

DEFINE_LOG_CATEGORY_STATIC(LogActor, Log, All);

IMPLEMENT_CLASS(AActor, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(RootComponent, CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

AActor::AActor() : AActor(FObjectInitializer::Get())
{
}

AActor::AActor(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
    // Ticking is opt-in: a subclass must set this before play begins, since DispatchBeginPlay
    // enables the tick only if it is set.
    PrimaryActorTick.bCanEverTick = false;
}

UWorld* AActor::GetWorld() const
{
    return UObject::GetWorld();
}

ULevel* AActor::GetLevel() const
{
    // SpawnActor makes the level the actor's outer; an actor with any other outer yields null.
    return Cast<ULevel>(GetOuter());
}

void AActor::BeginPlay()
{
    // Walks a copy, because a component that begins play may add or remove others. The same holds
    // for the other loops here that copy the list.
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

// In a world, play ends at once but the actor stays in the level's list until the end of a world
// tick. Without a world it is only marked, EndPlay does not run, and the result is false.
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

// Returns the first match in the order the components were added; subclasses of the class match
// too.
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

// The first active camera component decides the view. Without one, the view has default settings
// at the root's place, or is entirely default if there is no root.
void AActor::CalcCamera(float DeltaTime, FMinimalViewInfo& OutResult)
{
    for (UActorComponent* Component : OwnedComponents)
    {
        UCameraComponent* Camera = Cast<UCameraComponent>(Component);
        if (Camera && Camera->IsActive())
        {
            Camera->GetCameraView(DeltaTime, OutResult);
            return;
        }
    }
    OutResult = FMinimalViewInfo();
    if (RootComponent)
    {
        OutResult.Location = RootComponent->GetComponentLocation();
        OutResult.Rotation = RootComponent->GetComponentRotation();
    }
}

void AActor::AddOwnedComponent(UActorComponent* Component)
{
    OwnedComponents.AddUnique(Component);
}

void AActor::RemoveOwnedComponent(UActorComponent* Component)
{
    OwnedComponents.Remove(Component);
}

bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
    // Null is accepted and leaves the actor without a root. A component of another actor is
    // refused, as moving this actor would then move that one.
    if (NewRootComponent && NewRootComponent->GetOwner() != this)
    {
        UE_LOG(LogActor, Warning, TEXT("%s cannot take %s of another actor as its root"), *GetName(),
               *NewRootComponent->GetName());
        return false;
    }
    RootComponent = NewRootComponent;
    return true;
}

FTransform AActor::GetActorTransform() const
{
    // Without a root the getters built on this report the origin, no rotation and a scale of one.
    return RootComponent ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

FVector AActor::GetActorLocation() const
{
    return GetActorTransform().GetLocation();
}

FRotator AActor::GetActorRotation() const
{
    return GetActorTransform().Rotator();
}

FQuat AActor::GetActorQuat() const
{
    return GetActorTransform().GetRotation();
}

FVector AActor::GetActorScale3D() const
{
    return GetActorTransform().GetScale3D();
}

FVector AActor::GetActorForwardVector() const
{
    return GetActorQuat().GetForwardVector();
}

FVector AActor::GetActorRightVector() const
{
    return GetActorQuat().GetRightVector();
}

FVector AActor::GetActorUpVector() const
{
    return GetActorQuat().GetUpVector();
}

// Here and in the setters below, the result tells only whether there was a root to move.
bool AActor::SetActorLocation(const FVector& NewLocation)
{
    if (RootComponent)
    {
        RootComponent->SetWorldLocation(NewLocation);
    }
    return RootComponent != nullptr;
}

bool AActor::SetActorRotation(const FRotator& NewRotation)
{
    if (RootComponent)
    {
        RootComponent->SetWorldRotation(NewRotation);
    }
    return RootComponent != nullptr;
}

bool AActor::SetActorLocationAndRotation(const FVector& NewLocation, const FRotator& NewRotation)
{
    if (RootComponent)
    {
        RootComponent->SetWorldLocationAndRotation(NewLocation, NewRotation);
    }
    return RootComponent != nullptr;
}

bool AActor::SetActorTransform(const FTransform& NewTransform)
{
    if (RootComponent)
    {
        RootComponent->SetWorldTransform(NewTransform);
    }
    return RootComponent != nullptr;
}

void AActor::SetActorScale3D(const FVector& NewScale)
{
    if (RootComponent)
    {
        // The whole world transform is written back with just the scale replaced, so location and
        // rotation stay.
        FTransform World = RootComponent->GetComponentTransform();
        World.SetScale3D(NewScale);
        RootComponent->SetWorldTransform(World);
    }
}

USceneComponent* AActor::FindRootCandidate() const
{
    for (UActorComponent* Component : OwnedComponents)
    {
        USceneComponent* Scene = Cast<USceneComponent>(Component);
        // A scene component with a parent follows that parent, so only an unattached one can carry
        // the actor.
        if (Scene && !Scene->GetAttachParent())
        {
            return Scene;
        }
    }
    return nullptr;
}

void AActor::PlaceAtSpawnTransform(const FTransform& Transform)
{
    SpawnTransform = Transform;
    if (!RootComponent)
    {
        // As the engine does, rather than leave scene components of the class with no place.
        RootComponent = FindRootCandidate();
        if (RootComponent)
        {
            UE_LOG(LogActor, Warning, TEXT("%s set no root component; %s is taken as its root"), *GetName(),
                   *RootComponent->GetName());
        }
    }
    if (RootComponent)
    {
        // The class's own root offset is applied first and the spawn transform after it. With no
        // rotation or scaling, an offset of (0, 0, 50) spawned at (100, 0, 0) ends at (100, 0,
        // 50).
        RootComponent->SetRelativeTransform(RootComponent->GetRelativeTransform() * Transform);
    }
}

void AActor::FinishSpawning(const FTransform& UserTransform, bool bIsDefaultTransform)
{
    if (bHasFinishedSpawning)
    {
        return;
    }
    // Set before the work below, so a nested call returns at once and components are not
    // registered twice.
    bHasFinishedSpawning = true;
    if (RootComponent && !bIsDefaultTransform && !UserTransform.Equals(SpawnTransform))
    {
        // Undo the spawn transform to get the class's own offset back, then apply the new one.
        const FTransform ClassOffset = RootComponent->GetRelativeTransform() * SpawnTransform.Inverse();
        // With plain translations along X: an offset of 10 spawned at 100 stands at 110. Finishing
        // at 300 takes 100 off again, leaving 10, and gives 310.
        RootComponent->SetRelativeTransform(ClassOffset * UserTransform);
        SpawnTransform = UserTransform;
    }
    // Placing comes first, so components register at their final spot, and play begins only after
    // all of them are registered and initialized.
    RegisterAllComponents();
    PostInitializeComponents();
    UWorld* World = GetWorld();
    if (World && World->HasBegunPlay())
    {
        DispatchBeginPlay();
    }
}

void AActor::RegisterAllComponents()
{
    for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
    {
        Component->RegisterComponent();
    }
    // A second pass, so that a component being initialized finds its siblings registered. The list
    // is copied anew to take in components added by the first pass.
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
    // Set before BeginPlay, so a nested call cannot start play twice.
    bActorHasBegunPlay = true;
    if (PrimaryActorTick.bCanEverTick && PrimaryActorTick.bStartWithTickEnabled)
    {
        PrimaryActorTick.SetTickFunctionEnable(true);
    }
    BeginPlay();
}

void AActor::DispatchTick(float DeltaSeconds, ETickingGroup FirstGroup, ETickingGroup LastGroup)
{
    // The world calls this before and after the physics step with different ranges, and a tick
    // function runs in the call whose range holds its group. Components are tested on their own,
    // so they can tick even if the actor does not.
    auto InGroups = [FirstGroup, LastGroup](const FTickFunction& Function)
    { return Function.TickGroup >= FirstGroup && Function.TickGroup <= LastGroup; };
    if (InGroups(PrimaryActorTick) && PrimaryActorTick.ShouldTick())
    {
        Tick(DeltaSeconds);
    }
    // Copied: a tick may add or destroy components.
    for (UActorComponent* Component : TArray<UActorComponent*>(OwnedComponents))
    {
        if (Component->IsRegistered() && Component->HasBegunPlay() && InGroups(Component->PrimaryComponentTick) &&
            Component->PrimaryComponentTick.ShouldTick())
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
    // Set first, so that a Destroy call made from EndPlay does not run the shutdown again.
    bActorEndedPlay = true;
    if (bActorHasBegunPlay)
    {
        EndPlay(Reason);
    }
    // Reaches components that EndPlay left out, such as those of an actor that never began play,
    // and unregisters each one after its play has ended.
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
    // Reporting the owner keeps it from being collected while this actor refers to it.
    Collector.AddReferencedObject(Owner);
}
