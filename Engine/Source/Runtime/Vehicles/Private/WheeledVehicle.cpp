/*
 * Builds a pawn whose skeletal mesh is both its root and the component that the vehicle simulation
 * moves. The constructor only creates and links the parts; the simulation itself starts when the
 * movement component registers.
 */
#include "WheeledVehicle.h"

#include "Components/SkeletalMeshComponent.h"
#include "WheeledVehicleMovementComponent4W.h"

IMPLEMENT_CLASS(AWheeledVehicle, TEXT("Game"), CLASS_Abstract)
{
    constexpr EPropertyFlags Component = CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_ExportObject |
                                         CPF_InstancedReference | CPF_EditConst | CPF_NativeAccessSpecifierProtected;
    REFLECT_PROPERTY(Mesh, Component);
    REFLECT_PROPERTY(VehicleMovement, Component);
}

FName AWheeledVehicle::VehicleMeshComponentName(TEXT("VehicleMesh"));
FName AWheeledVehicle::VehicleMovementComponentName(TEXT("MovementComp"));

AWheeledVehicle::AWheeledVehicle() : AWheeledVehicle(FObjectInitializer::Get())
{
}

AWheeledVehicle::AWheeledVehicle(const FObjectInitializer& ObjectInitializer) : APawn(ObjectInitializer)
{
    Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(VehicleMeshComponentName);
    RootComponent = Mesh;
    VehicleMovement = CreateDefaultSubobject<UWheeledVehicleMovementComponent4W>(VehicleMovementComponentName);
    // Must follow both creations. Without an updated component MakeVehicleSetup returns false and
    // no simulation is made.
    VehicleMovement->SetUpdatedComponent(Mesh);
}
