// The game mode of the world Korvane plays: it shows the HUD widget when play begins, reads
// SimConfig.json, holds the recording and remote-control switches and the two strings the
// recorder and the remote-control link read, and relays the pawn's state to the HUD widget on
// every frame.
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/GameModeBase.h"
#include "VehicleStateClass.h"

class UUserWidget;

UCLASS(minimalapi)
class AKorvaneGameMode : public AGameModeBase
{
    GENERATED_BODY(AKorvaneGameMode, AGameModeBase)

public:
    AKorvaneGameMode();
    ~AKorvaneGameMode() override;

    void BeginPlay() override;

    // Replaces the widget in the viewport by a new one of the class; null shows none.
    UFUNCTION(BlueprintCallable)
    void ChangeMenuWidget(TSubclassOf<UUserWidget> NewWidgetClass);

    // Called by the pawn at the end of its tick with its live state: copies it into this game
    // mode's own state and refreshes the HUD widget.
    void SetVehicleState(TSharedPtr<VehicleStateClass> State);
    void UpdateHUDWidget();

    // The game mode's own copy of the pawn's state, shared with the HUD widget.
    TSharedPtr<VehicleStateClass> VehicleState;

protected:
    // The widget class shown when play begins; given by content on the class defaults.
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    TSubclassOf<UUserWidget> StartingWidgetClass;

    // The widget in the viewport.
    UPROPERTY()
    UUserWidget* CurrentWidget;

public:
    // Root folder of recordings; settled by BeginPlay.
    UPROPERTY(EditAnywhere)
    FString WritePath;

    // Address of the Socket.IO server; settled by BeginPlay.
    UPROPERTY(EditAnywhere)
    FString SocketIOUrl;

    UPROPERTY(EditAnywhere)
    bool bRecordVehicleState;

    UPROPERTY(EditAnywhere)
    bool bRemoteControl;
};
