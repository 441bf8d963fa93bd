// UWheeledVehicleMovementComponent4W: the movement of a four-wheeled vehicle. It starts with
// four wheel setups of the default wheel class, which the vehicle fills in: by convention front
// left, front right, rear left, rear right.
#pragma once

#include "WheeledVehicleMovementComponent.h"

class UWheeledVehicleMovementComponent4W : public UWheeledVehicleMovementComponent
{
    GENERATED_BODY(UWheeledVehicleMovementComponent4W, UWheeledVehicleMovementComponent)

public:
    UWheeledVehicleMovementComponent4W();
    explicit UWheeledVehicleMovementComponent4W(const FObjectInitializer& ObjectInitializer);

    static constexpr int32 NumWheels = 4;
};
