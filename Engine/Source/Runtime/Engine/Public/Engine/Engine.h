// UEngine: the running game. GEngine is the one instance while the game runs; it owns the
// world being played and the game viewport, and runs console commands.
#pragma once

#include "CoreUObject.h"

class UGameViewportClient;
class UWorld;

class UEngine : public UObject
{
    GENERATED_BODY(UEngine, UObject)

public:
    UEngine();

    UGameViewportClient* GameViewport = nullptr;

    UWorld* GetGameWorld() const { return GameWorld; }
    // Opens the map of the URL ("/Game/Maps/Circuit?game=/Game/Blueprints/X.X_C"): makes the
    // world, spawns its content and game mode, logs in the player and begins play.
    bool LoadMap(const FString& URL, UClass* DefaultGameModeClass);
    // Ends play and releases the world.
    void UnloadWorld();
    void Tick(float DeltaSeconds);

    // Runs one console command ("DisplayAll KorvaneGameMode WritePath"); false if unknown.
    bool Exec(const TCHAR* Command);

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    UWorld* GameWorld = nullptr;
};

extern UEngine* GEngine;
