/*
 * Links the pawn to a Socket.IO server in both directions. A tick with remote control on sets up
 * the connection if needed, then packs the pawn's live VehicleState and emits it. Commands come
 * back separately through a stored handler that writes to the pawn, so sending never waits for a
 * reply. OnRegister has to find the pawn, and BeginPlay the server address, before the first tick
 * uses them.
 */
#include "VehicleRemoteController.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Engine/World.h"
#include "ImageUtils.h"
#include "KorvaneGameMode.h"
#include "KorvanePawn.h"
#include "Misc/Base64.h"
#include "SIOJConvert.h"
#include "SocketIOClientComponent.h"
#include "UObject/ReflectionBuilder.h"
#include "UObject/WeakObjectPtr.h"

// The JSON conversion works from reflected properties, so a new member needs its own line here to
// be sent.
IMPLEMENT_STRUCT(FTelemetryStuct)
{
    REFLECT_PROPERTY(Speed, CPF_NativeAccessSpecifierPublic);
    REFLECT_PROPERTY(Throttle, CPF_NativeAccessSpecifierPublic);
    REFLECT_PROPERTY(Steering, CPF_NativeAccessSpecifierPublic);
    REFLECT_PROPERTY(EngineRPM, CPF_NativeAccessSpecifierPublic);
    REFLECT_PROPERTY(Gear, CPF_NativeAccessSpecifierPublic);
    REFLECT_PROPERTY(Width, CPF_NativeAccessSpecifierPublic);
    REFLECT_PROPERTY(Height, CPF_NativeAccessSpecifierPublic);
    REFLECT_PROPERTY(ImageData, CPF_NativeAccessSpecifierPublic);
}

IMPLEMENT_STRUCT(FDriveStruct)
{
    REFLECT_PROPERTY(Steer, CPF_NativeAccessSpecifierPublic);
    REFLECT_PROPERTY(Throttle, CPF_NativeAccessSpecifierPublic);
}

IMPLEMENT_CLASS(UVehicleRemoteController, nullptr, CLASS_None)
{
    REFLECT_PROPERTY(SIOClientComponent,
                     CPF_Edit | CPF_ExportObject | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic);
}

UVehicleRemoteController::UVehicleRemoteController()
    : UActorComponent(FObjectInitializer::Get()), OwnerPawn(nullptr), bConnectionSetup(false)
{
    PrimaryComponentTick.bCanEverTick = true;
    SIOClientComponent = CreateDefaultSubobject<USocketIOClientComponent>(TEXT("SocketIOClientComponent"));
    // The link stays closed until SetupConnection opens it, since the address is not copied in
    // before BeginPlay.
    SIOClientComponent->bShouldAutoConnect = false;

    // The client calls this on the game thread while it ticks; a component already gone by then
    // has nothing left to drive.
    const TWeakObjectPtr<UVehicleRemoteController> Self(this);
    OnDriveEvent = [Self](const FString& Event, const TSharedPtr<FJsonValue>& Message) {
        UVehicleRemoteController* Controller = Self.Get();
        if (!Controller)
        {
            return;
        }
        const TSharedPtr<FJsonObject> Object = Message.IsValid() ? Message->AsObject() : MakeShared<FJsonObject>();
        // Both members start at 0, so a key the conversion leaves unset drives as 0 instead of
        // keeping its previous value.
        FDriveStruct Drive;
        USIOJConvert::JsonObjectToUStruct(Object, FDriveStruct::StaticStruct(), &Drive, false);
        Controller->OwnerPawn->SetThrottle(Drive.Throttle);
        Controller->OwnerPawn->SetSteer(Drive.Steer);
    };
}

UVehicleRemoteController::~UVehicleRemoteController()
{
    SocketIOUrl.Empty();
}

void UVehicleRemoteController::OnRegister()
{
    Super::OnRegister();
    // The cast is unchecked: the owner must be an AKorvanePawn.
    OwnerPawn = static_cast<AKorvanePawn*>(GetOwner());
    PrimaryComponentTick.SetTickFunctionEnable(true);
}

void UVehicleRemoteController::BeginPlay()
{
    Super::BeginPlay();
    SocketIOUrl = static_cast<AKorvaneGameMode*>(GetWorld()->AuthorityGameMode)->SocketIOUrl;
    SIOClientComponent->AddressAndPort = SocketIOUrl;
    bConnectionSetup = false;
}

void UVehicleRemoteController::TickComponent(float DeltaTime, ELevelTick TickType,
                                             FActorComponentTickFunction* ThisTickFunction)
{
    Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
    // Switching remote control off stops telemetry but leaves the connection flag set, so
    // switching it back on resumes without another setup.
    if (!OwnerPawn->GetRemoteControlled())
    {
        return;
    }
    if (!bConnectionSetup)
    {
        SetupConnection();
    }
    if (bConnectionSetup)
    {
        DoRemote();
    }
}

void UVehicleRemoteController::SetupConnection()
{
    SIOClientComponent->Disconnect();
    SIOClientComponent->Connect(SocketIOUrl, nullptr, nullptr);
    // Marks setup as requested, not as answered by the server; it keeps later ticks from
    // reconnecting.
    bConnectionSetup = true;
    SIOClientComponent->OnNativeEvent(TEXT("drive"), OnDriveEvent, TEXT("/"));
}

void UVehicleRemoteController::DoRemote()
{
    const TSharedPtr<VehicleStateClass> State = OwnerPawn->VehicleState;
    FTelemetryStuct Telemetry;
    Telemetry.Speed = State->Speed;
    Telemetry.Throttle = State->Throttle;
    Telemetry.Steering = State->Steering;
    Telemetry.EngineRPM = State->EngineRPM;
    Telemetry.Gear = float(State->Gear);
    Telemetry.Width = State->ImageWidth;
    Telemetry.Height = State->ImageHeight;
    TArray<uint8> Png;
    // The pixel array must hold width times height entries, 65,536 at the default 256 by 256.
    FImageUtils::CompressImageArray(State->ImageWidth, State->ImageHeight, *State->FrontCenterPixels, Png);
    // JSON text cannot carry raw bytes; base64 turns every 3 into 4 characters, so a 30,000-byte
    // PNG becomes 40,000.
    Telemetry.ImageData = FBase64::Encode(Png);
    SIOClientComponent->EmitNative(TEXT("telemetry"), FTelemetryStuct::StaticStruct(), &Telemetry, nullptr, TEXT("/"));
}
