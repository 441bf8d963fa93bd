// APlayerController: the local player's controller; owns the player's HUD.
#pragma once

#include "GameFramework/Controller.h"

class AHUD;

class APlayerController : public AController
{
    GENERATED_BODY(APlayerController, AController)

public:
    APlayerController();

    AHUD* GetHUD() const { return MyHUD; }
    // What the player sees the world through: the possessed pawn, else this controller.
    AActor* GetViewTarget() const;
    // Spawns a HUD of the class for this player, replacing the one it had.
    void ClientSetHUD(TSubclassOf<AHUD> NewHUDClass);

    void Possess(APawn* InPawn) override;

protected:
    AHUD* MyHUD = nullptr;
};
