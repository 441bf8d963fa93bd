/*
 * Owns the game world, the renderer and the input path between them, and drives one world at a
 * time. LoadMap replaces the world through UnloadWorld, and Tick advances it and then updates
 * scene captures. Window events pass from the renderer's observer through the translator to
 * InputKey, where injected events also arrive. SetRenderer rebuilds that chain whenever the
 * renderer changes.
 */
#include "Engine/Engine.h"

#include "Components/SceneCaptureComponent2D.h"
#include "Engine/GameViewportClient.h"
#include "Engine/Level.h"
#include "Engine/MapLoader.h"
#include "Engine/World.h"
#include "EngineConsoleCommands.h"
#include "GameFramework/PlayerController.h"
#include "Input/SdlInputTranslator.h"
#include "Renderer.h"
#include "Rendering/RenderResources.h"

UEngine* GEngine = nullptr;

IMPLEMENT_CLASS(UEngine, TEXT("Engine"), CLASS_Transient)
{
    REFLECT_PROPERTY(GameViewport, CPF_Transient);
}

UEngine::UEngine() : RenderResources(std::make_unique<FRenderResources>())
{
}

UEngine::~UEngine()
{
    // Takes the input chain and renderer down while RenderResources still exists.
    SetRenderer(nullptr);
}

void UEngine::SetRenderer(std::unique_ptr<FRenderer> InRenderer)
{
    if (Renderer)
    {
        // The observer holds a raw pointer to the translator, so it has to be cleared before the
        // translator is freed.
        Renderer->SetEventObserver({});
    }
    InputTranslator.reset();
    // The resources switch over while the old renderer is still alive; the move below destroys it.
    RenderResources->SetRenderer(InRenderer.get());
    Renderer = std::move(InRenderer);
    ListenToWindowInput();
}

void UEngine::ListenToWindowInput()
{
    if (!Renderer || Renderer->IsHeadless())
    {
        return;
    }
    InputTranslator = std::make_unique<FSdlInputTranslator>(
        [this](const FKey& Key, EInputEvent Event, float AnalogValue) { InputKey(Key, Event, AnalogValue); });
    Renderer->SetEventObserver([Translator = InputTranslator.get()](const void* SDLEvent)
                               { Translator->HandleEvent(*static_cast<const SDL_Event*>(SDLEvent)); });
}

bool UEngine::InputKey(const FKey& Key, EInputEvent Event, float AnalogValue)
{
    APlayerController* Player = GameWorld ? GameWorld->GetFirstPlayerController() : nullptr;
    // False when there is no world or player, or the player didn't handle the key.
    return Player && Player->InputKey(Key, Event, AnalogValue);
}

void UEngine::FeedInjectedInput(int32 FrameNumber)
{
    for (const FInjectedInputEvent& Injected : InjectedInput)
    {
        if (Injected.Frame == FrameNumber)
        {
            InputKey(Injected.Key, Injected.Event, Injected.AnalogValue);
        }
    }
}

bool UEngine::LoadMap(const FString& URL, UClass* DefaultGameModeClass)
{
    // The old world goes first, so a failed load leaves no world at all.
    UnloadWorld();
    FString MapName = URL;
    FString Options;
    // "Arena?game=X" splits into "Arena" and "game=X"; the question mark is put back below.
    // Without one, MapName stays the whole URL.
    URL.Split(TEXT("?"), &MapName, &Options);
    if (!Options.IsEmpty())
    {
        Options = TEXT("?") + Options;
    }
    GameWorld = FMapLoader::CreateWorld(MapName);
    if (!GameWorld)
    {
        return false;
    }
    GameWorld->AddToRoot();
    UClass* GameModeClass = FMapLoader::GameModeClassFromOptions(Options, DefaultGameModeClass);
    GameWorld->InitializeActorsForPlay(MapName, Options, GameModeClass);
    GameWorld->BeginPlay();
    return true;
}

void UEngine::UnloadWorld()
{
    if (!GameWorld)
    {
        return;
    }
    GameWorld->EndPlay(EEndPlayReason::Quit);
    if (GameViewport)
    {
        // The viewport outlives the world, so widgets left from play are dropped here.
        GameViewport->RemoveAllViewportWidgets();
    }
    GameWorld->RemoveFromRoot();
    GameWorld = nullptr;
}

void UEngine::Tick(float DeltaSeconds)
{
    if (GameWorld)
    {
        GameWorld->Tick(DeltaSeconds);
        // Runs after the world's tick so that captures show this frame's state.
        CaptureEveryFrameScenes();
    }
}

void UEngine::CaptureEveryFrameScenes()
{
    if (!Renderer || !GameWorld->PersistentLevel)
    {
        return;
    }
    for (AActor* Actor : GameWorld->PersistentLevel->Actors)
    {
        for (UActorComponent* Component : Actor->GetComponents())
        {
            if (USceneCaptureComponent2D* Capture = Cast<USceneCaptureComponent2D>(Component))
            {
                Capture->UpdateSceneCaptureForFrame();
            }
        }
    }
}

bool UEngine::IsStereoscopic3D(FViewport* InViewport) const
{
    return XRSystem.IsValid() && XRSystem->IsStereoEnabled();
}

bool UEngine::Exec(const TCHAR* Command)
{
    return FEngineConsoleCommands::Exec(Command);
}

void UEngine::AddReferencedObjects(FReferenceCollector& Collector)
{
    Collector.AddReferencedObject(GameWorld);
}
