/*
 * Gives the front wheels a 35 by 10 cm shape and 50 degrees of steering, exempt from the
 * handbrake.
 */
#include "KorvaneWheelFront.h"

#include "UObject/ReflectionBuilder.h"

IMPLEMENT_CLASS(UKorvaneWheelFront, nullptr, CLASS_None)
{
}

UKorvaneWheelFront::UKorvaneWheelFront() : UVehicleWheel(FObjectInitializer::Get())
{
    ShapeRadius = 35.0f;
    ShapeWidth = 10.0f;
    bAffectedByHandbrake = false;
    SteerAngle = 50.0f;
}

UKorvaneWheelFront::~UKorvaneWheelFront() = default;
