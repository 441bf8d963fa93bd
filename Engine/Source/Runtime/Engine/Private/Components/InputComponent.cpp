/*
 * Keeps axis and action bindings in the order they were added and answers axis values by name.
 */
#include "Components/InputComponent.h"

#include "GameFramework/Actor.h"

IMPLEMENT_CLASS(UInputComponent, TEXT("Engine"), CLASS_None)
{
}

bool IsInputHandlerObjectAlive(const UObject* Object)
{
    if (!IsValid(Object))
    {
        return false;
    }
    const AActor* Actor = Cast<AActor>(Object);
    return !Actor || !Actor->IsPendingKillPending();
}

UInputComponent::UInputComponent() : UInputComponent(FObjectInitializer::Get())
{
}

UInputComponent::UInputComponent(const FObjectInitializer& ObjectInitializer) : UActorComponent(ObjectInitializer)
{
}

// Use the returned reference at once: a later BindAxis may move the array's storage.
FInputAxisBinding& UInputComponent::BindAxis(FName AxisName)
{
    AxisBindings.Add(FInputAxisBinding(AxisName));
    return AxisBindings.Last();
}

FInputActionBinding& UInputComponent::AddActionBinding(const FInputActionBinding& Binding)
{
    ActionBindings.Add(Binding);
    return ActionBindings.Last();
}

// If an axis is bound more than once the first binding answers; an unbound name gives 0.
float UInputComponent::GetAxisValue(FName AxisName) const
{
    for (const FInputAxisBinding& Binding : AxisBindings)
    {
        if (Binding.AxisName == AxisName)
        {
            return Binding.AxisValue;
        }
    }
    return 0.0f;
}
