/*
 * Exposes the per-wheel settings to the editor and to blueprints. The vehicle movement component
 * reads them from a wheel class's default object while it builds the simulation's setup, so a
 * changed default reaches a running vehicle only when its simulation is built again.
 */
#include "VehicleWheel.h"

IMPLEMENT_CLASS(UVehicleWheel, TEXT("Engine"), CLASS_None)
{
    constexpr EPropertyFlags Setting = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly;
    REFLECT_PROPERTY(ShapeRadius, Setting);
    REFLECT_PROPERTY(ShapeWidth, Setting);
    REFLECT_PROPERTY(Mass, Setting);
    REFLECT_PROPERTY(DampingRate, Setting);
    REFLECT_PROPERTY(SteerAngle, Setting);
    REFLECT_PROPERTY(bAffectedByHandbrake, Setting);
    REFLECT_PROPERTY(MaxBrakeTorque, Setting);
    REFLECT_PROPERTY(MaxHandBrakeTorque, Setting);
    REFLECT_PROPERTY(SuspensionMaxRaise, Setting);
    REFLECT_PROPERTY(SuspensionMaxDrop, Setting);
    REFLECT_PROPERTY(SuspensionNaturalFrequency, Setting);
    REFLECT_PROPERTY(SuspensionDampingRatio, Setting);
}

UVehicleWheel::UVehicleWheel() : UVehicleWheel(FObjectInitializer::Get())
{
}

UVehicleWheel::UVehicleWheel(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer)
{
}
