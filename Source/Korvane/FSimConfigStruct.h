// The settings read from Config/SimConfig.json: one JSON object whose members are these
// fields, matched without regard to letter case.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

USTRUCT(BlueprintType)
struct FSimConfigStruct
{
    GENERATED_STRUCT_BODY(FSimConfigStruct)

    // Root folder of recordings.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FString WritePath;

    // Address of the Socket.IO server that drives the car.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FString SocketIOUrl;
};
