// AHUD: the player's canvas overlay, drawn after the world each frame.
#pragma once

#include "GameFramework/Actor.h"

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
    APlayerController* GetOwningPlayerController() const { return PlayerOwner; }

    APlayerController* PlayerOwner = nullptr;
    UCanvas* Canvas = nullptr;
};
