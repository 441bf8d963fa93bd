// Lets an outside program drive the sedan over Socket.IO: while the game mode's remote-control
// switch is on it sends "telemetry" (the vehicle's state and the centre camera picture) every
// frame, and every "drive" event that comes back sets the throttle and the steering.
#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "Templates/Function.h"
#include "UObject/ObjectMacros.h"

class AKorvanePawn;
class FJsonValue;
class USocketIOClientComponent;

// What "telemetry" carries; the member names, first letter lowered, are its JSON keys.
USTRUCT()
struct FTelemetryStuct
{
    GENERATED_STRUCT_BODY(FTelemetryStuct)

    // km/h, negative while rolling backwards.
    UPROPERTY()
    float Speed = 0.0f;
    UPROPERTY()
    float Throttle = 0.0f;
    UPROPERTY()
    float Steering = 0.0f;
    UPROPERTY()
    float EngineRPM = 0.0f;
    // A whole number: below 0 reverse, 0 neutral.
    UPROPERTY()
    float Gear = 0.0f;
    // The picture's size in pixels.
    UPROPERTY()
    int32 Width = 0;
    UPROPERTY()
    int32 Height = 0;
    // The centre camera picture: a PNG file as base64 text.
    UPROPERTY()
    FString ImageData;
};

// What "drive" carries; its keys match the member names in any letter case.
USTRUCT()
struct FDriveStruct
{
    GENERATED_STRUCT_BODY(FDriveStruct)

    UPROPERTY()
    float Steer = 0.0f;
    UPROPERTY()
    float Throttle = 0.0f;
};

UCLASS()
class UVehicleRemoteController : public UActorComponent
{
    GENERATED_BODY(UVehicleRemoteController, UActorComponent)

public:
    UVehicleRemoteController();
    ~UVehicleRemoteController() override;

    void OnRegister() override;
    void BeginPlay() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

    // Connects to the server and binds "drive"; done once a play, on the first remote frame.
    void SetupConnection();
    // Sends the frame's telemetry.
    void DoRemote();
    // The "drive" handler the client keeps: sets the pawn's throttle and steering from the
    // event's object.
    TFunction<void(const FString& Event, const TSharedPtr<FJsonValue>& Message)> OnDriveEvent;

    AKorvanePawn* OwnerPawn;
    bool bConnectionSetup;
    FString SocketIOUrl;

    UPROPERTY(EditAnywhere)
    USocketIOClientComponent* SIOClientComponent;
};
