// UEngine: the running game. GEngine is the one instance while the game runs; it owns the
// world being played, the game viewport, the renderer with the render resources made for it,
// and runs console commands.
#pragma once

#include "CoreUObject.h"

#include <memory>

class FRenderer;
class FRenderResources;
class UGameViewportClient;
class UWorld;

class UEngine : public UObject
{
    GENERATED_BODY(UEngine, UObject)

public:
    UEngine();
    ~UEngine() override;

    UGameViewportClient* GameViewport = nullptr;

    UWorld* GetGameWorld() const { return GameWorld; }
    // Opens the map of the URL ("/Game/Maps/Circuit?game=/Game/Blueprints/X.X_C"): makes the
    // world, spawns its content and game mode, logs in the player and begins play.
    bool LoadMap(const FString& URL, UClass* DefaultGameModeClass);
    // Ends play and releases the world.
    void UnloadWorld();
    // Ticks the world, then renders the scene captures that capture every frame.
    void Tick(float DeltaSeconds);

    // Null when nothing is drawn (-nullrhi, most tests): drawing and capturing do nothing then.
    FRenderer* GetRenderer() const { return Renderer.get(); }
    // Takes the renderer; the resources made with the previous one are released before it goes.
    void SetRenderer(std::unique_ptr<FRenderer> InRenderer);
    FRenderResources& GetRenderResources() { return *RenderResources; }

    // Runs one console command ("DisplayAll KorvaneGameMode WritePath"); false if unknown.
    bool Exec(const TCHAR* Command);

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    void CaptureEveryFrameScenes();

    UWorld* GameWorld = nullptr;
    // Declared before the resources: they are destroyed first and still have the renderer to
    // release their handles with.
    std::unique_ptr<FRenderer> Renderer;
    std::unique_ptr<FRenderResources> RenderResources;
};

extern UEngine* GEngine;
