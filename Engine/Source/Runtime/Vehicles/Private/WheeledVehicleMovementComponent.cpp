#include "WheeledVehicleMovementComponent.h"

#include "Components/SceneComponent.h"
#include "VehicleWheel.h"

IMPLEMENT_STRUCT(FWheelSetup)
{
    REFLECT_PROPERTY(WheelClass, CPF_Edit);
    REFLECT_PROPERTY(BoneName, CPF_Edit);
    REFLECT_PROPERTY(AdditionalOffset, CPF_Edit);
    REFLECT_PROPERTY(bDisableSteering, CPF_Edit);
}

IMPLEMENT_CLASS(UWheeledVehicleMovementComponent, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(UpdatedComponent, CPF_Transient | CPF_BlueprintVisible);
    REFLECT_PROPERTY(Mass, CPF_Edit | CPF_BlueprintVisible);
}

FWheelSetup::FWheelSetup() : WheelClass(UVehicleWheel::StaticClass())
{
}

UWheeledVehicleMovementComponent::UWheeledVehicleMovementComponent()
    : UWheeledVehicleMovementComponent(FObjectInitializer::Get())
{
}

UWheeledVehicleMovementComponent::UWheeledVehicleMovementComponent(const FObjectInitializer& ObjectInitializer)
    : UActorComponent(ObjectInitializer)
{
    PrimaryComponentTick.bCanEverTick = true;
    PrimaryComponentTick.TickGroup = TG_PrePhysics;
    bAutoActivate = true;
}

void UWheeledVehicleMovementComponent::SetThrottleInput(float Throttle)
{
    ThrottleInput = FMath::Clamp(Throttle, -1.0f, 1.0f);
}

void UWheeledVehicleMovementComponent::SetSteeringInput(float Steering)
{
    SteeringInput = FMath::Clamp(Steering, -1.0f, 1.0f);
}

void UWheeledVehicleMovementComponent::SetBrakeInput(float Brake)
{
    BrakeInput = FMath::Clamp(Brake, 0.0f, 1.0f);
}

void UWheeledVehicleMovementComponent::SetHandbrakeInput(bool bNewHandbrake)
{
    bHandbrakeInput = bNewHandbrake;
}

void UWheeledVehicleMovementComponent::OnRegister()
{
    UActorComponent::OnRegister();
    SyncWheelStatesToSetups();
}

void UWheeledVehicleMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                                     FActorComponentTickFunction* ThisTickFunction)
{
    SyncWheelStatesToSetups();
}

void UWheeledVehicleMovementComponent::SyncWheelStatesToSetups()
{
    if (WheelStates.Num() != WheelSetups.Num())
    {
        WheelStates.SetNum(WheelSetups.Num());
    }
}
