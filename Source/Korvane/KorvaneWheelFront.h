// The front wheels: they steer and the handbrake leaves them free.
#pragma once

#include "VehicleWheel.h"

UCLASS()
class UKorvaneWheelFront : public UVehicleWheel
{
    GENERATED_BODY(UKorvaneWheelFront, UVehicleWheel)

public:
    UKorvaneWheelFront();
    ~UKorvaneWheelFront() override;
};
