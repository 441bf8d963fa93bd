#include "LaunchEngineLoop.h"

#include "CoreUObject.h"
#include "Engine/AssetLoader.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerInput.h"
#include "HAL/PlatformProcess.h"
#include "HAL/PlatformTime.h"
#include "HAL/QueuedThreadPool.h"
#include "HighResScreenshot.h"
#include "Misc/App.h"
#include "Misc/CommandLine.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/CoreGlobals.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "Renderer.h"

#include <atomic>
#include <csignal>

DEFINE_LOG_CATEGORY_STATIC(LogInit, Log, All);

namespace
{
std::atomic<bool> GExitRequested{false};

extern "C" void OnTerminationSignal(int)
{
    GExitRequested.store(true);
}

// Ctrl-C and a polite kill end the frame loop, so the world and every object are torn down in
// order. The handler resets itself: a second signal ends the process at once.
void InstallSignalHandlers()
{
    struct sigaction Action = {};
    Action.sa_handler = &OnTerminationSignal;
    Action.sa_flags = SA_RESETHAND;
    sigemptyset(&Action.sa_mask);
    sigaction(SIGINT, &Action, nullptr);
    sigaction(SIGTERM, &Action, nullptr);
}

const TCHAR* const GameModule = TEXT("Korvane");
const TCHAR* const MapsSettings = TEXT("/Script/EngineSettings.GameMapsSettings");
// Seconds between garbage collections while playing.
constexpr double CollectIntervalSeconds = 61.1;

// The first argument that is not a flag: the map URL.
FString MapUrlFromCommandLine(const TCHAR* CommandLine)
{
    FString Token;
    while (FParse::Token(CommandLine, Token))
    {
        if (!Token.StartsWith(TEXT("-")))
        {
            return Token;
        }
    }
    return FString();
}

int32 ReadIntFlag(const TCHAR* CommandLine, const TCHAR* Name, int32 Default, int32 Minimum)
{
    FString Text;
    if (!FParse::Value(CommandLine, Name, Text))
    {
        return Default;
    }
    int64 Number = 0;
    if (!FParse::ToNumber(Text, Number) || Number < Minimum || Number > 0x7fffffff)
    {
        UE_LOG(LogInit, Warning, TEXT("Ignoring -%s%s: expected a whole number of at least %d"), Name, *Text, Minimum);
        return Default;
    }
    return int32(Number);
}

// -nullrhi: no renderer at all; -RenderOffscreen: headless; else a window, -fullscreen or
// -windowed (the default). The renderer falls back to headless, saying so, without a display.
std::unique_ptr<FRenderer> CreateRendererFromCommandLine(const TCHAR* CommandLine, const FVector2D& Size)
{
    if (FParse::Param(CommandLine, TEXT("nullrhi")))
    {
        UE_LOG(LogInit, Display, TEXT("-nullrhi: running without a renderer"));
        return nullptr;
    }
    FRendererSettings Settings;
    Settings.Width = int32(Size.X);
    Settings.Height = int32(Size.Y);
    Settings.bOffscreen = FParse::Param(CommandLine, TEXT("RenderOffscreen"));
    Settings.bFullscreen = FParse::Param(CommandLine, TEXT("fullscreen")) && !FParse::Param(CommandLine, TEXT("windowed"));
    Settings.WindowTitle = GInternalProjectName;
    return FRenderer::Create(Settings);
}
// Picture tasks copy a frame and hand it to the write queue; a few threads keep up with three
// cameras while leaving the cores to the game and the encoder threads.
constexpr uint32 PictureTaskThreads = 4;

void CreateThreadPool()
{
    GThreadPool = FQueuedThreadPool::Allocate();
    if (!GThreadPool->Create(PictureTaskThreads, TEXT("ThreadPool")))
    {
        UE_LOG(LogInit, Warning, TEXT("No background threads could be started; picture tasks run on the game thread"));
        delete GThreadPool;
        GThreadPool = nullptr;
    }
}

// In this order: the pool's tasks still hand pictures to the write queue, and the queue then
// writes every picture it holds, so none recorded before the exit is lost.
void FinishPictureWork()
{
    if (GThreadPool)
    {
        GThreadPool->Destroy();
        delete GThreadPool;
        GThreadPool = nullptr;
    }
    GetHighResScreenshotConfig().ShutdownImageWriteQueue();
}
} // namespace

void RequestEngineExit()
{
    GExitRequested.store(true);
}

bool IsEngineExitRequested()
{
    return GExitRequested.load();
}

int32 FEngineLoop::PreInit(int32 ArgC, char* ArgV[])
{
    InstallSignalHandlers();
    FCommandLine::SetFromArgs(ArgC, ArgV);
    const TCHAR* CommandLine = FCommandLine::Get();

    FString Folder;
    if (FParse::Value(CommandLine, TEXT("ProjectDir="), Folder))
    {
        FPaths::SetProjectDir(Folder);
    }
    if (FParse::Value(CommandLine, TEXT("ConfigDir="), Folder))
    {
        FPaths::SetProjectConfigDir(Folder);
    }
    const FString EngineIni = FPaths::ProjectConfigDir() + TEXT("DefaultEngine.ini");
    if (!GConfig->LoadFile(EngineIni))
    {
        UE_LOG(LogInit, Warning, TEXT("No engine settings at %s; using built-in defaults"), *EngineIni);
    }
    CreateThreadPool();

    if (!FModuleManager::Get().LoadModule(FName(GameModule)))
    {
        UE_LOG(LogInit, Error, TEXT("The game module %s is not part of this program"), GameModule);
        return 1;
    }
    FApp::SetProjectName(GInternalProjectName);
    ProcessNewlyLoadedUObjects();
    FAssetLoader::InstallAsObjectLoader();

    const int32 Fps = ReadIntFlag(CommandLine, TEXT("fps="), 0, 1);
    const bool bBenchmarking = FParse::Param(CommandLine, TEXT("benchmark"));
    // A benchmark runs its fixed steps as fast as the machine goes; -fps= then only sets the step.
    MaxFPS = bBenchmarking ? 0.0f : float(Fps);
    if (bBenchmarking || FParse::Param(CommandLine, TEXT("UseFixedTimeStep")))
    {
        FixedDeltaSeconds = 1.0f / float(Fps > 0 ? Fps : 30);
    }
    FrameLimit = ReadIntFlag(CommandLine, TEXT("ExitAfterFrames="), 0, 1);
    FParse::Value(CommandLine, TEXT("ExecCmds="), ExecCmds);
    FParse::Value(CommandLine, TEXT("ExecCmdsAtExit="), ExecCmdsAtExit);

    GEngine = NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), FName(TEXT("GameEngine")));
    GEngine->AddToRoot();
    GEngine->GameViewport = NewObject<UGameViewportClient>(GEngine);
    GEngine->GameViewport->SetViewportSize(FVector2D(float(ReadIntFlag(CommandLine, TEXT("ResX="), 1280, 1)),
                                                     float(ReadIntFlag(CommandLine, TEXT("ResY="), 720, 1))));
    GEngine->SetRenderer(CreateRendererFromCommandLine(CommandLine, GEngine->GameViewport->GetViewportSize()));
    FString InputEvents;
    if (FParse::Value(CommandLine, TEXT("InputEvents="), InputEvents, false))
    {
        GEngine->SetInjectedInput(UPlayerInput::ParseInjectedEvents(InputEvents));
    }

    FString DefaultMap;
    FString DefaultGameMode;
    GConfig->GetString(MapsSettings, TEXT("GameDefaultMap"), DefaultMap, EngineIni);
    GConfig->GetString(MapsSettings, TEXT("GlobalDefaultGameMode"), DefaultGameMode, EngineIni);
    UClass* GameModeClass = DefaultGameMode.IsEmpty()
                                ? AGameModeBase::StaticClass()
                                : FAssetLoader::LoadClassAsset(AGameModeBase::StaticClass(), *DefaultGameMode);
    FString MapUrl = MapUrlFromCommandLine(CommandLine);
    if (MapUrl.IsEmpty() || MapUrl.StartsWith(TEXT("?")))
    {
        MapUrl = DefaultMap + MapUrl;
    }
    UE_LOG(LogInit, Display, TEXT("%s: opening %s"), GInternalProjectName, *MapUrl);
    if (!GEngine->LoadMap(MapUrl, GameModeClass))
    {
        return 1;
    }
    LastFrameSeconds = FPlatformTime::Seconds();
    LastCollectSeconds = LastFrameSeconds;
    RunExecCmds(ExecCmds);
    return 0;
}

void FEngineLoop::RunExecCmds(const FString& CommandList)
{
    TArray<FString> Commands;
    CommandList.ParseIntoArray(Commands, TEXT(","), true);
    for (const FString& Command : Commands)
    {
        GEngine->Exec(*Command.TrimStartAndEnd());
    }
}

float FEngineLoop::NextDeltaSeconds()
{
    double Now = FPlatformTime::Seconds();
    if (MaxFPS > 0.0f)
    {
        const double FrameEnd = LastFrameSeconds + 1.0 / MaxFPS;
        if (Now < FrameEnd)
        {
            FPlatformProcess::Sleep(float(FrameEnd - Now));
            Now = FPlatformTime::Seconds();
        }
    }
    const double Elapsed = Now - LastFrameSeconds;
    LastFrameSeconds = Now;
    if (FixedDeltaSeconds > 0.0f)
    {
        return FixedDeltaSeconds;
    }
    // A stall (a debugger, a swapped-out process) must not become one huge simulation step.
    return float(Elapsed < 0.1 ? Elapsed : 0.1);
}

void FEngineLoop::Tick()
{
    // Injected keys arrive as a window's would, before the frame that reads them.
    GEngine->FeedInjectedInput(int32(FramesDone + 1));
    GEngine->Tick(NextDeltaSeconds());
    if (FRenderer* Renderer = GEngine->GetRenderer())
    {
        if (Renderer->PollWindowEvents().bCloseRequested)
        {
            RequestEngineExit();
        }
    }
    GEngine->GameViewport->Draw();
    ++FramesDone;
    if (FrameLimit > 0 && FramesDone >= FrameLimit)
    {
        RequestEngineExit();
    }
    if (LastFrameSeconds - LastCollectSeconds > CollectIntervalSeconds)
    {
        CollectGarbage(RF_NoFlags);
        LastCollectSeconds = LastFrameSeconds;
    }
}

bool FEngineLoop::ShouldExit() const
{
    return IsEngineExitRequested();
}

void FEngineLoop::Exit()
{
    if (GEngine)
    {
        if (GEngine->GetGameWorld())
        {
            RunExecCmds(ExecCmdsAtExit);
        }
        GEngine->UnloadWorld();
    }
    FinishPictureWork();
    if (GEngine)
    {
        // Every renderer handle goes before the renderer, and the renderer before the objects
        // whose pictures and meshes it held.
        GEngine->SetRenderer(nullptr);
        GEngine->RemoveFromRoot();
        GEngine = nullptr;
    }
    CollectGarbage(RF_NoFlags);
    FModuleManager::Get().UnloadModulesAtShutdown();
    StaticExit();
}

int32 GuardedMain(int32 ArgC, char* ArgV[])
{
    FEngineLoop EngineLoop;
    const int32 Status = EngineLoop.PreInit(ArgC, ArgV);
    if (Status == 0)
    {
        const double PlayStartSeconds = FPlatformTime::Seconds();
        int64 FramesPlayed = 0;
        while (!EngineLoop.ShouldExit())
        {
            EngineLoop.Tick();
            ++FramesPlayed;
        }
        // The frames alone, without start-up and shutdown: what a benchmark run compares.
        if (FParse::Param(FCommandLine::Get(), TEXT("benchmark")))
        {
            const double Seconds = FPlatformTime::Seconds() - PlayStartSeconds;
            UE_LOG(LogInit, Display, TEXT("Benchmark: %lld frames in %.3f s (%.2f fps)"), FramesPlayed, Seconds,
                   Seconds > 0.0 ? double(FramesPlayed) / Seconds : 0.0);
        }
    }
    EngineLoop.Exit();
    return Status;
}
