// Records the drive while the game mode's recording switch is on: one line a frame in
// "vehicle_state.csv" and the frame's three front camera pictures as JPEG files, all in one run
// folder under WritePath named by the time play began.
#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "Misc/DateTime.h"
#include "VehicleStateClass.h"

class IFileHandle;

UCLASS()
class UVehicleStateWriter : public UActorComponent
{
    GENERATED_BODY(UVehicleStateWriter, UActorComponent)

public:
    UVehicleStateWriter();
    ~UVehicleStateWriter() override;

    void OnRegister() override;
    void BeginPlay() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    // Makes the run folder and opens the CSV file in it.
    void SetupWrite();
    // Writes the frame's line and hands its three pictures to the picture tasks.
    void WriteState();

    // The pawn's own state, shared from registration on.
    TSharedPtr<VehicleStateClass> VehicleState;
    FString WritePath;
    // When play began; names the run folder.
    FDateTime StartTime;
    bool bWriteSetup;
    FString OutputDir;
    // The open CSV file; owned here, closed by the destructor.
    IFileHandle* FileHandle;
    FString FileName;
};
