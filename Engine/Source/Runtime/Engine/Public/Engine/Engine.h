// UEngine: the running game. GEngine is the one instance while the game runs; it owns the
// world being played, the game viewport, the renderer with the render resources made for it,
// and runs console commands.
#pragma once

#include "CoreUObject.h"
#include "GameFramework/PlayerInput.h"
#include "IXRTrackingSystem.h"

#include <memory>

class FRenderer;
class FRenderResources;
class FSdlInputTranslator;
class FViewport;
class UGameViewportClient;
class UWorld;

class UEngine : public UObject
{
    GENERATED_BODY(UEngine, UObject)

public:
    UEngine();
    ~UEngine() override;

    UGameViewportClient* GameViewport = nullptr;
    // The head-mounted display's tracking; null here, as this platform has none.
    TSharedPtr<IXRTrackingSystem, ESPMode::ThreadSafe> XRSystem;

    // Whether the view is drawn once per eye: only when an XR system says stereo is on.
    bool IsStereoscopic3D(FViewport* InViewport = nullptr) const;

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

    // Hands a key event to the player: the game world's first player controller. False when
    // there is none or the key is unknown. The window's keys, mouse and pads come this way.
    bool InputKey(const FKey& Key, EInputEvent Event, float AnalogValue);
    // Key events due at given frames (-InputEvents), replacing earlier ones.
    void SetInjectedInput(const TArray<FInjectedInputEvent>& Events) { InjectedInput = Events; }
    // Hands the player the injected events of the frame, in the order given; the engine loop
    // calls it before the frame's tick, with frames counted from 1.
    void FeedInjectedInput(int32 FrameNumber);

    // Runs one console command ("DisplayAll KorvaneGameMode WritePath"); false if unknown.
    bool Exec(const TCHAR* Command);

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    void CaptureEveryFrameScenes();
    // With a window, SDL's events become the player's key events; headless there are none.
    void ListenToWindowInput();

    UWorld* GameWorld = nullptr;
    // Declared before the resources: they are destroyed first and still have the renderer to
    // release their handles with.
    std::unique_ptr<FRenderer> Renderer;
    std::unique_ptr<FRenderResources> RenderResources;
    // Lives while the renderer whose events it reads does.
    std::unique_ptr<FSdlInputTranslator> InputTranslator;
    TArray<FInjectedInputEvent> InjectedInput;
};

extern UEngine* GEngine;
