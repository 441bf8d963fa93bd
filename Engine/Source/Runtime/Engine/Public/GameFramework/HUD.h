// AHUD: the player's canvas overlay. The engine spawns one for the local player controller (of
// the game mode's HUDClass) and, each frame the player's view is drawn, hands it a canvas of the
// view's size and calls DrawHUD; what it draws lies under the viewport's widgets.
#pragma once

#include "GameFramework/Actor.h"

class APawn;
class APlayerController;
class UCanvas;

class AHUD : public AActor
{
    GENERATED_BODY(AHUD, AActor)

public:
    AHUD();
    explicit AHUD(const FObjectInitializer& ObjectInitializer);

    // Draws the overlay onto Canvas, which is set only while the engine draws the HUD.
    virtual void DrawHUD() {}
    // The engine's per-frame step: sets Canvas for the length of one DrawHUD.
    void PostRender(UCanvas* InCanvas);

    APlayerController* GetOwningPlayerController() const { return PlayerOwner; }
    // The pawn the owning player controls, or null.
    APawn* GetOwningPawn() const;

    APlayerController* PlayerOwner = nullptr;
    // Null outside DrawHUD.
    UCanvas* Canvas = nullptr;
};
