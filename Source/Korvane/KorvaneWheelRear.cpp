/*
 * Gives the rear wheels the front pair's 35 by 10 cm shape, but no steering and handbrake braking.
 */
#include "KorvaneWheelRear.h"

#include "UObject/ReflectionBuilder.h"

IMPLEMENT_CLASS(UKorvaneWheelRear, nullptr, CLASS_None)
{
}

UKorvaneWheelRear::UKorvaneWheelRear() : UVehicleWheel(FObjectInitializer::Get())
{
    ShapeRadius = 35.0f;
    ShapeWidth = 10.0f;
    bAffectedByHandbrake = true;
    SteerAngle = 0.0f;
}

UKorvaneWheelRear::~UKorvaneWheelRear() = default;
