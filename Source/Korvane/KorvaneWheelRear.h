// The rear wheels: they do not steer and the handbrake holds them.
#pragma once

#include "VehicleWheel.h"

UCLASS()
class UKorvaneWheelRear : public UVehicleWheel
{
    GENERATED_BODY(UKorvaneWheelRear, UVehicleWheel)

public:
    UKorvaneWheelRear();
    ~UKorvaneWheelRear() override;
};
