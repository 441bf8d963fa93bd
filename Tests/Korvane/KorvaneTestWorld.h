// A played world for the game's tests: the engine with its game viewport, a configuration folder
// of the test's own (with the project's input settings), and a world playing a given game mode
// class.
#pragma once

#include "CoreMinimal.h"

#include <filesystem>

class AKorvaneGameMode;
class AKorvanePawn;
class UClass;
class UObject;
class UHUDWidget;
class UWorld;

class FKorvaneTestWorld
{
public:
    // Writes SimConfigText to SimConfig.json first, unless it is null.
    explicit FKorvaneTestWorld(UClass* GameModeClass, const char* SimConfigText = nullptr);
    ~FKorvaneTestWorld();
    FKorvaneTestWorld(const FKorvaneTestWorld&) = delete;
    FKorvaneTestWorld& operator=(const FKorvaneTestWorld&) = delete;

    AKorvaneGameMode* GameMode() const;
    // The pawn the player was given at login.
    AKorvanePawn* Pawn() const;
    // Runs frames of 1/30 s: input, every actor and component, physics.
    void Tick(int32 Frames = 1);
    // The game mode's current widget as a HUD widget, or null.
    UHUDWidget* HUDWidget() const;
    UObject* CurrentWidget() const;
    int32 ViewportWidgetCount() const;

    // The project's own game mode and HUD layout, from Content/.
    static UClass* ContentGameModeClass();
    static UClass* ContentHUDWidgetClass();

private:
    std::filesystem::path ConfigFolder;
    FString PreviousConfigDir;
    UWorld* World = nullptr;
};

// A state as the pawn holds it: three pictures of 256 x 256 pixels in a recognisable pattern.
TSharedPtr<class VehicleStateClass> MakePawnState(uint8 Seed);
