#include "Engine/Engine.h"

#include "Engine/GameViewportClient.h"
#include "Engine/MapLoader.h"
#include "Engine/World.h"
#include "EngineConsoleCommands.h"

UEngine* GEngine = nullptr;

IMPLEMENT_CLASS(UEngine, TEXT("Engine"), CLASS_Transient)
{
    REFLECT_PROPERTY(GameViewport, CPF_Transient);
}

UEngine::UEngine()
{
}

bool UEngine::LoadMap(const FString& URL, UClass* DefaultGameModeClass)
{
    UnloadWorld();
    FString MapName = URL;
    FString Options;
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
    }
}

bool UEngine::Exec(const TCHAR* Command)
{
    return FEngineConsoleCommands::Exec(Command);
}

void UEngine::AddReferencedObjects(FReferenceCollector& Collector)
{
    Collector.AddReferencedObject(GameWorld);
}
