// APlayerController: the local player's controller; owns the player's HUD and input. Its
// possessed pawn's input component is driven by the player's keys once a frame, before any
// actor ticks.
#pragma once

#include "GameFramework/Controller.h"
#include "Components/InputComponent.h"

class AHUD;
class UPlayerInput;

class APlayerController : public AController
{
    GENERATED_BODY(APlayerController, AController)

public:
    APlayerController();

    // The player's keys and mappings, made with the controller from the project's input settings.
    UPlayerInput* PlayerInput = nullptr;

    AHUD* GetHUD() const { return MyHUD; }
    // What the player sees the world through: the possessed pawn, else this controller.
    AActor* GetViewTarget() const;
    // Spawns a HUD of the class for this player, replacing the one it had.
    void ClientSetHUD(TSubclassOf<AHUD> NewHUDClass);

    void Possess(APawn* InPawn) override;
    void PostInitializeComponents() override;

    // Makes PlayerInput with the mappings of DefaultInput.ini in the project's config folder.
    void InitInputSystem();
    // Hands one key event to the player's input; false for an unknown key.
    bool InputKey(const FKey& Key, EInputEvent Event, float AnalogValue);
    // Runs the player's input on the input stack; the world calls it first thing every frame.
    void TickPlayerInput(float DeltaSeconds);
    // The components input goes to, lowest priority first: the possessed pawn's, then this
    // controller's own.
    void BuildInputStack(TArray<UInputComponent*>& InputStack) const;

protected:
    AHUD* MyHUD = nullptr;
};
