// AWheeledVehicle: a pawn that drives on wheels. Its skeletal mesh is the root (the body, with
// a bone per wheel) and a four-wheel movement component moves it.
#pragma once

#include "GameFramework/Pawn.h"

class USkeletalMeshComponent;
class UWheeledVehicleMovementComponent;

class AWheeledVehicle : public APawn
{
    GENERATED_BODY(AWheeledVehicle, APawn)

public:
    AWheeledVehicle();
    explicit AWheeledVehicle(const FObjectInitializer& ObjectInitializer);

    static FName VehicleMeshComponentName;
    static FName VehicleMovementComponentName;

    USkeletalMeshComponent* GetMesh() const { return Mesh; }
    UWheeledVehicleMovementComponent* GetVehicleMovementComponent() const { return VehicleMovement; }
    UWheeledVehicleMovementComponent* GetVehicleMovement() const { return VehicleMovement; }

protected:
    USkeletalMeshComponent* Mesh = nullptr;
    UWheeledVehicleMovementComponent* VehicleMovement = nullptr;
};
