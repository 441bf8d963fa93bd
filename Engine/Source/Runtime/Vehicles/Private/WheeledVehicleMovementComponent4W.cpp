/*
 * Starts the movement component with NumWheels default wheel setups, for a derived class or the
 * editor to fill in.
 */
#include "WheeledVehicleMovementComponent4W.h"

IMPLEMENT_CLASS(UWheeledVehicleMovementComponent4W, TEXT("Engine"), CLASS_None)
{
}

UWheeledVehicleMovementComponent4W::UWheeledVehicleMovementComponent4W()
    : UWheeledVehicleMovementComponent4W(FObjectInitializer::Get())
{
}

UWheeledVehicleMovementComponent4W::UWheeledVehicleMovementComponent4W(const FObjectInitializer& ObjectInitializer)
    : UWheeledVehicleMovementComponent(ObjectInitializer)
{
    WheelSetups.SetNum(NumWheels);
    // Keeps the states matched to the setups before registration.
    SyncWheelStatesToSetups();
}
