// APlayerStart: where the game mode spawns the player's pawn ("/Script/Engine.PlayerStart").
// The pawn takes its location and its yaw.
#pragma once

#include "GameFramework/Actor.h"

class APlayerStart : public AActor
{
    GENERATED_BODY(APlayerStart, AActor)

public:
    APlayerStart();
    explicit APlayerStart(const FObjectInitializer& ObjectInitializer);

    // Tells starts apart for game modes that choose among them.
    UPROPERTY(EditAnywhere)
    FName PlayerStartTag;
};
