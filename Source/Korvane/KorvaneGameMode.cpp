/*
 * Puts up the HUD widget, settles the recording folder and the server address, and passes the
 * pawn's state on to the widget. BeginPlay shows the starting widget first, readies it if it is a
 * UHUDWidget, and only then reads the configuration file. From there on the pawn drives the work:
 * SetVehicleState copies the live state into the game mode's own object, and UpdateHUDWidget hands
 * that object to the widget together with the two switches.
 */
#include "KorvaneGameMode.h"

#include "Blueprint/UserWidget.h"
#include "FSimConfigStruct.h"
#include "HUDWidget.h"
#include "KorvaneHud.h"
#include "KorvanePawn.h"
#include "Misc/Paths.h"
#include "SIOJConvert.h"
#include "UObject/ReflectionBuilder.h"

IMPLEMENT_CLASS(AKorvaneGameMode, TEXT("Game"), CLASS_MinimalAPI)
{
    constexpr EPropertyFlags Protected = CPF_Protected | CPF_NativeAccessSpecifierProtected;
    REFLECT_PROPERTY(StartingWidgetClass,
                     CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_UObjectWrapper | Protected);
    REFLECT_PROPERTY(CurrentWidget, CPF_ExportObject | CPF_InstancedReference | Protected);
    REFLECT_PROPERTY(WritePath, CPF_Edit | CPF_NativeAccessSpecifierPublic);
    REFLECT_PROPERTY(SocketIOUrl, CPF_Edit | CPF_NativeAccessSpecifierPublic);
    REFLECT_PROPERTY(bRecordVehicleState, CPF_Edit | CPF_NativeAccessSpecifierPublic);
    REFLECT_PROPERTY(bRemoteControl, CPF_Edit | CPF_NativeAccessSpecifierPublic);
    REFLECT_FUNCTION(ChangeMenuWidget, FUNC_Public | FUNC_Final | FUNC_Native | FUNC_BlueprintCallable,
                     TEXT("NewWidgetClass"));
}

namespace
{
// Where recordings go when no folder is configured.
const TCHAR* const DefaultWritePath = TEXT("/tmp");
// A Socket.IO server on this machine.
const TCHAR* const DefaultSocketIOUrl = TEXT("http://localhost:4567");

// Empty, or whitespace only.
bool IsBlank(const FString& Text)
{
    return Text.TrimEnd().IsEmpty();
}
} // namespace

AKorvaneGameMode::AKorvaneGameMode()
    : AGameModeBase(FObjectInitializer::Get()),
      StartingWidgetClass(nullptr),
      CurrentWidget(nullptr),
      bRecordVehicleState(false),
      bRemoteControl(false)
{
    DefaultPawnClass = AKorvanePawn::StaticClass();
    HUDClass = AKorvaneHud::StaticClass();
    // Made here rather than in BeginPlay, because BeginPlay and SetVehicleState both use the
    // object without a null check.
    VehicleState = MakeShared<VehicleStateClass>();
}

AKorvaneGameMode::~AKorvaneGameMode()
{
    SocketIOUrl.Empty();
    WritePath.Empty();
    VehicleState.Reset();
}

void AKorvaneGameMode::BeginPlay()
{
    Super::BeginPlay();
    ChangeMenuWidget(StartingWidgetClass);
    if (UHUDWidget* HUDWidget = Cast<UHUDWidget>(CurrentWidget))
    {
        HUDWidget->Load();
        HUDWidget->SetFrontImagesSize(VehicleState->ImageSize);
    }

    FString ConfigPath = FPaths::ProjectConfigDir() + TEXT("SimConfig.json");
    FPaths::MakePlatformFilename(ConfigPath);
    if (FPaths::FileExists(ConfigPath))
    {
        FSimConfigStruct Config;
        USIOJConvert::JsonFileToUStruct(ConfigPath, FSimConfigStruct::StaticStruct(), &Config, true);
        // Both strings are taken from the record, even one the file leaves blank, so values set on
        // the class defaults do not survive an existing file. The blank checks below serve both
        // cases: with no file, or with a blank WritePath in it, recordings go to /tmp.
        WritePath = Config.WritePath;
        SocketIOUrl = Config.SocketIOUrl;
    }
    if (IsBlank(WritePath))
    {
        WritePath = DefaultWritePath;
    }
    if (IsBlank(SocketIOUrl))
    {
        SocketIOUrl = DefaultSocketIOUrl;
    }
}

void AKorvaneGameMode::ChangeMenuWidget(TSubclassOf<UUserWidget> NewWidgetClass)
{
    // The old widget goes before the new class is looked at, so a null class, a missing world or a
    // failed creation ends with an empty viewport and a null CurrentWidget.
    if (CurrentWidget)
    {
        CurrentWidget->RemoveFromViewport();
        CurrentWidget = nullptr;
    }
    UClass* WidgetClass = *NewWidgetClass;
    UWorld* World = GetWorld();
    if (!WidgetClass || !World)
    {
        return;
    }
    UUserWidget* NewWidget = Cast<UUserWidget>(UUserWidget::CreateWidgetInstance(*World, WidgetClass, NAME_None));
    if (!NewWidget)
    {
        return;
    }
    CurrentWidget = NewWidget;
    CurrentWidget->AddToViewport(0);
}

void AKorvaneGameMode::SetVehicleState(TSharedPtr<VehicleStateClass> State)
{
    // The copy keeps the widget off the pawn's live object.
    VehicleState->UpdateFrom(State);
    UpdateHUDWidget();
}

void AKorvaneGameMode::UpdateHUDWidget()
{
    // Only a HUD widget takes these calls; another widget a Blueprint shows is left alone.
    UHUDWidget* HUDWidget = Cast<UHUDWidget>(CurrentWidget);
    if (!HUDWidget)
    {
        return;
    }
    HUDWidget->SetThrottle(VehicleState->Throttle);
    HUDWidget->SetSpeed(VehicleState->Speed);
    HUDWidget->SetSteering(VehicleState->Steering);
    HUDWidget->SetVehicleState(VehicleState);
    HUDWidget->SetRecording(bRecordVehicleState);
    HUDWidget->SetRemote(bRemoteControl);
}
