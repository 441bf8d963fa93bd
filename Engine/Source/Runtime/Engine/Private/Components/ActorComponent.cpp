/*
 * Runs the life of an actor component: it joins its actor on construction, registers, begins and
 * ends play, and leaves the actor when destroyed. The flags bRegistered, bHasBegunPlay and
 * bIsActive guard these steps, so repeated calls do no harm to the sequence. Play begins only on a
 * registered component, and the empty hooks are there for subclasses to fill.
 */
#include "Components/ActorComponent.h"

#include "GameFramework/Actor.h"

IMPLEMENT_CLASS(UActorComponent, TEXT("Engine"), CLASS_None)
{
}

UActorComponent::UActorComponent() : UActorComponent(FObjectInitializer::Get())
{
}

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
    // The owner is found through the outer chain, so the outer must already be set at this point.
    // A component with no actor above it joins none.
    if (AActor* Actor = GetOwner())
    {
        Actor->AddOwnedComponent(this);
    }
}

// A component made inside another component (a client inside a link) belongs to the same actor:
// it registers, begins play and ticks with it.
AActor* UActorComponent::GetOwner() const
{
    for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
    {
        if (AActor* Actor = Cast<AActor>(Outer))
        {
            return Actor;
        }
    }
    return nullptr;
}

UWorld* UActorComponent::GetWorld() const
{
    AActor* Owner = GetOwner();
    return Owner ? Owner->GetWorld() : UObject::GetWorld();
}

void UActorComponent::RegisterComponent()
{
    if (bRegistered)
    {
        return;
    }
    // Set before OnRegister, so the hook sees a registered component and a nested call returns at
    // once.
    bRegistered = true;
    OnRegister();
    if (PrimaryComponentTick.bCanEverTick && PrimaryComponentTick.bStartWithTickEnabled)
    {
        PrimaryComponentTick.SetTickFunctionEnable(true);
    }
    // Unregistering does not clear bIsActive, so a component that is still active is not activated
    // again when it registers once more.
    if (bAutoActivate && !bIsActive)
    {
        Activate(true);
    }
}

void UActorComponent::UnregisterComponent()
{
    if (!bRegistered)
    {
        return;
    }
    // The flag is cleared only after the hook, which therefore still runs as registered.
    OnUnregister();
    bRegistered = false;
}

void UActorComponent::OnRegister()
{
}

void UActorComponent::OnUnregister()
{
}

void UActorComponent::InitializeComponent()
{
}

void UActorComponent::UninitializeComponent()
{
}

void UActorComponent::BeginPlay()
{
    bHasBegunPlay = true;
}

void UActorComponent::EndPlay(EEndPlayReason::Type Reason)
{
    bHasBegunPlay = false;
}

void UActorComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
}

void UActorComponent::Activate(bool bReset)
{
    bIsActive = true;
}

void UActorComponent::Deactivate()
{
    bIsActive = false;
}

void UActorComponent::SetActive(bool bNewActive, bool bReset)
{
    if (bNewActive)
    {
        Activate(bReset);
    }
    else
    {
        Deactivate();
    }
}

void UActorComponent::DestroyComponent()
{
    // Play ends while the component is still registered and owned, so EndPlay can use both;
    // removal from the actor comes last.
    EndPlayIfNeeded(EEndPlayReason::Destroyed);
    UnregisterComponent();
    if (AActor* Owner = GetOwner())
    {
        Owner->RemoveOwnedComponent(this);
    }
}

void UActorComponent::BeginPlayIfNeeded()
{
    if (bRegistered && !bHasBegunPlay)
    {
        BeginPlay();
        // A subclass that forgets to call the base still counts as begun, so it never begins twice.
        bHasBegunPlay = true;
    }
}

void UActorComponent::EndPlayIfNeeded(EEndPlayReason::Type Reason)
{
    if (bHasBegunPlay)
    {
        EndPlay(Reason);
        bHasBegunPlay = false;
    }
}
