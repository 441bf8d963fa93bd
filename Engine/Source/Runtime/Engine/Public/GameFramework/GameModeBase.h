// AGameModeBase: the rules of the world being played. Spawned first when a map loads; it logs
// in the local player (controller, HUD, pawn) before the world begins play, so it begins play
// before the player's pawn does.
#pragma once

#include "GameFramework/Actor.h"

class AHUD;
class APawn;
class AController;
class APlayerController;

class AGameModeBase : public AActor
{
    GENERATED_BODY(AGameModeBase, AActor)

public:
    explicit AGameModeBase(const FObjectInitializer& ObjectInitializer);

    // The classes the engine makes for the player.
    TSubclassOf<APawn> DefaultPawnClass;
    TSubclassOf<AHUD> HUDClass;
    TSubclassOf<APlayerController> PlayerControllerClass;

    // The map and its URL options ("?game=...") the world was opened with.
    virtual void InitGame(const FString& MapName, const FString& Options);
    // Makes the player's controller, gives it its HUD and its pawn.
    virtual APlayerController* Login();
    virtual void RestartPlayer(AController* NewPlayer);
    // Where the player's pawn appears: the first player start, else the origin.
    virtual AActor* FindPlayerStart(AController* Player);
    // A pawn of DefaultPawnClass at the start spot's location, turned to its yaw (no pitch or
    // roll, as the engine does); at the origin without a start spot.
    virtual APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);

    const FString& GetOptionsString() const { return OptionsString; }

private:
    FString OptionsString;
};
