// UInputComponent: the axis and action bindings of an actor. The player's input turns key
// states into the values of its axes once a frame and calls its handlers; a pawn gets one when a
// player controller possesses it and fills it in SetupPlayerInputComponent.
#pragma once

#include "Components/ActorComponent.h"
#include "InputCoreTypes.h"

#include <functional>
#include <type_traits>

enum EInputEvent
{
    IE_Pressed = 0,
    IE_Released = 1,
    IE_Repeat = 2,
    IE_DoubleClick = 3,
    IE_Axis = 4,
    IE_MAX = 5,
};

// False for an object that is gone or destroyed (an actor pending kill), whose handlers must not
// run any more.
bool IsInputHandlerObjectAlive(const UObject* Object);

// A method of an object, called with the parameters; the object is held weakly, so a handler
// of an object that is destroyed or collected is simply not called.
template <typename... ParamTypes>
class TInputHandlerDelegate
{
public:
    // The method's class is taken from the object, so a method inherited from a base binds too.
    template <typename UserClass>
    void BindUObject(UserClass* InObject, std::type_identity_t<void (UserClass::*)(ParamTypes...)> Method)
    {
        Object = InObject;
        Call = [Method](UObject* Target, ParamTypes... Params) { (static_cast<UserClass*>(Target)->*Method)(Params...); };
    }
    void Unbind()
    {
        Object.Reset();
        Call = nullptr;
    }
    bool IsBound() const { return Call && IsInputHandlerObjectAlive(Object.Get()); }
    // Calls the method if it is bound and its object alive; true when it was called.
    bool ExecuteIfBound(ParamTypes... Params) const
    {
        UObject* Target = Object.Get();
        if (!Call || !IsInputHandlerObjectAlive(Target))
        {
            return false;
        }
        Call(Target, Params...);
        return true;
    }

private:
    TWeakObjectPtr<UObject> Object;
    std::function<void(UObject*, ParamTypes...)> Call;
};

using FInputAxisUnifiedDelegate = TInputHandlerDelegate<float>;
using FInputActionUnifiedDelegate = TInputHandlerDelegate<>;

struct FInputAxisBinding
{
    FInputAxisBinding() = default;
    explicit FInputAxisBinding(FName InAxisName) : AxisName(InAxisName) {}

    FName AxisName;
    // The axis's value as the last processed frame left it: the sum of its keys' values times
    // their scales; 0 before the first frame.
    float AxisValue = 0.0f;
    // Keys of this axis are not seen by components lower in the input stack.
    bool bConsumeInput = true;
    bool bExecuteWhenPaused = false;
    // Called once every processed frame with AxisValue, 0 included; may be unbound.
    FInputAxisUnifiedDelegate AxisDelegate;
};

struct FInputActionBinding
{
    FInputActionBinding() = default;
    FInputActionBinding(FName InActionName, EInputEvent InKeyEvent) : ActionName(InActionName), KeyEvent(InKeyEvent) {}

    FName GetActionName() const { return ActionName; }

    FName ActionName;
    // Which of the action's key events calls the handler.
    EInputEvent KeyEvent = IE_Pressed;
    bool bConsumeInput = true;
    bool bExecuteWhenPaused = false;
    FInputActionUnifiedDelegate ActionDelegate;
};

class UInputComponent : public UActorComponent
{
    GENERATED_BODY(UInputComponent, UActorComponent)

public:
    UInputComponent();
    explicit UInputComponent(const FObjectInitializer& ObjectInitializer);

    // In binding order; the player's input writes their values every frame.
    TArray<FInputAxisBinding> AxisBindings;

    // An axis whose value is only stored, for GetAxisValue.
    FInputAxisBinding& BindAxis(FName AxisName);
    template <typename UserClass>
    FInputAxisBinding& BindAxis(FName AxisName, UserClass* Object,
                                std::type_identity_t<void (UserClass::*)(float)> Method)
    {
        FInputAxisBinding& Binding = BindAxis(AxisName);
        Binding.AxisDelegate.BindUObject(Object, Method);
        return Binding;
    }
    template <typename UserClass>
    FInputActionBinding& BindAction(FName ActionName, EInputEvent KeyEvent, UserClass* Object,
                                    std::type_identity_t<void (UserClass::*)()> Method)
    {
        FInputActionBinding& Binding = AddActionBinding(FInputActionBinding(ActionName, KeyEvent));
        Binding.ActionDelegate.BindUObject(Object, Method);
        return Binding;
    }
    FInputActionBinding& AddActionBinding(const FInputActionBinding& Binding);

    // The value of the first binding of the axis; 0 for an axis not bound here.
    float GetAxisValue(FName AxisName) const;
    int32 GetNumActionBindings() const { return ActionBindings.Num(); }
    FInputActionBinding& GetActionBinding(int32 BindingIndex) { return ActionBindings[BindingIndex]; }
    const FInputActionBinding& GetActionBinding(int32 BindingIndex) const { return ActionBindings[BindingIndex]; }
    void ClearActionBindings() { ActionBindings.Empty(); }
    bool HasBindings() const { return !AxisBindings.IsEmpty() || !ActionBindings.IsEmpty(); }

private:
    TArray<FInputActionBinding> ActionBindings;
};
