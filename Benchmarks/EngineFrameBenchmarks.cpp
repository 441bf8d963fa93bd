// The played circuit's frames against the bare renderer drawing the same pixels.
//
// Each engine benchmark alternates, in every iteration, the engine's work with the renderer alone
// doing the same draws of the same scene, collected once, from the same views, so that a busy
// machine slows both sides alike. Its time is the engine's; "ratio" is the engine's time over the
// bare renderer's: what the object model, gathering the world, the HUD and the widgets cost on
// top of the pixels.
//
// BM_BareFrame/N is the bare renderer's frame with N front captures read back: 0 with both of the
// game mode's switches off, 1 for remote control (the centre camera), 3 while recording.
// Tools/Benchmark/whole_program.py sets the program's frame rate in each state beside it.
#include "Components/SceneCaptureComponent2D.h"
#include "Engine/AssetLoader.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Engine/TextureResource.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "KorvanePawn.h"
#include "Renderer.h"
#include "Rendering/RenderResources.h"
#include "Rendering/WorldScene.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace
{
constexpr int32 ViewWidth = 1280;
constexpr int32 ViewHeight = 720;
constexpr int32 CaptureSize = 256;
// The step -benchmark advances the game by without -fps.
constexpr float FrameSeconds = 1.0f / 30.0f;
const TCHAR* const CircuitMap = TEXT("/Game/Maps/Circuit");
const TCHAR* const ContentGameMode = TEXT("/Game/Blueprints/KorvaneGameMode_BP.KorvaneGameMode_BP_C");
// Left, centre, right: the order of the pawn's pictures.
const TCHAR* const FrontCaptureNames[3] = {TEXT("FrontLeftSceneCapture"), TEXT("FrontCenterSceneCapture"),
                                           TEXT("FrontRightSceneCapture")};

template <typename FWork>
double SecondsOf(FWork&& Work)
{
    const auto Start = std::chrono::steady_clock::now();
    Work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

// The program's start-up without its command line: the engine with a headless 1280 x 720
// renderer playing the circuit with the content game mode (both switches off). Torn down in the
// program's order: the world, the renderer with every handle, then the objects.
class FPlayedCircuit
{
public:
    FPlayedCircuit()
    {
        ProcessNewlyLoadedUObjects();
        FAssetLoader::InstallAsObjectLoader();
        GEngine = NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), FName(TEXT("BenchmarkEngine")));
        GEngine->AddToRoot();
        GEngine->GameViewport = NewObject<UGameViewportClient>(GEngine);
        GEngine->GameViewport->SetViewportSize(FVector2D(float(ViewWidth), float(ViewHeight)));
        FRendererSettings Settings;
        Settings.Width = ViewWidth;
        Settings.Height = ViewHeight;
        Settings.bOffscreen = true;
        GEngine->SetRenderer(FRenderer::Create(Settings));
        if (!GEngine->GetRenderer())
        {
            return;
        }
        UClass* GameModeClass = FAssetLoader::LoadClassAsset(AGameModeBase::StaticClass(), ContentGameMode);
        bReady = GameModeClass && GEngine->LoadMap(CircuitMap, GameModeClass) && FindPawn();
        if (bReady)
        {
            // The first frame uploads the level's meshes and textures; no side pays for that below.
            PlayFrame();
        }
    }
    ~FPlayedCircuit()
    {
        GEngine->UnloadWorld();
        GEngine->SetRenderer(nullptr);
        GEngine->RemoveFromRoot();
        GEngine = nullptr;
        CollectGarbage();
    }
    FPlayedCircuit(const FPlayedCircuit&) = delete;
    FPlayedCircuit& operator=(const FPlayedCircuit&) = delete;

    // False without an OpenGL context, the level or its pawn; nothing else may be called then.
    bool IsReady() const { return bReady; }
    FRenderer& Renderer() const { return *GEngine->GetRenderer(); }

    // One frame as the engine loop plays it headless: tick (with the every-frame captures), then
    // the player's view with its overlay, presented.
    void PlayFrame() const
    {
        GEngine->Tick(FrameSeconds);
        GEngine->GameViewport->Draw();
    }

    // Index 0 is the left camera, 1 the centre, 2 the right.
    USceneCaptureComponent2D* FrontCapture(int32 Index) const
    {
        const FProperty* Property = AKorvanePawn::StaticClass()->FindPropertyByName(FName(FrontCaptureNames[Index]));
        return Property ? static_cast<USceneCaptureComponent2D*>(*Property->ContainerPtrToValuePtr<UObject*>(Pawn))
                        : nullptr;
    }

    // The world as a frame gathers it, and the player's view of it now.
    FRenderScene CollectScene() const
    {
        FRenderScene Scene;
        FWorldScene::Collect(*GEngine->GetGameWorld(), GEngine->GetRenderResources(), Scene);
        return Scene;
    }
    FSceneView PlayerView() const
    {
        FSceneView View;
        UGameViewportClient::CalcPlayerView(*GEngine->GetGameWorld(), FrameSeconds, View);
        return View;
    }

private:
    bool FindPawn()
    {
        APlayerController* Player = GEngine->GetGameWorld()->GetFirstPlayerController();
        Pawn = Player ? Cast<AKorvanePawn>(Player->GetPawn()) : nullptr;
        return Pawn && FrontCapture(0) && FrontCapture(1) && FrontCapture(2);
    }

    bool bReady = false;
    AKorvanePawn* Pawn = nullptr;
};

// The renderer alone drawing a frame of the circuit collected once: the front captures (the
// centre one alone for one, left to right for three) each read back, then the player's view,
// an empty overlay and the finish.
class FBareFrame
{
public:
    FBareFrame(const FPlayedCircuit& Circuit, int32 NumCaptures)
        : Renderer(Circuit.Renderer()), Scene(Circuit.CollectScene()), PlayerView(Circuit.PlayerView())
    {
        const int32 FirstCamera = NumCaptures == 1 ? 1 : 0;
        for (int32 Camera = FirstCamera; Camera < FirstCamera + NumCaptures && Camera < 3; ++Camera)
        {
            CaptureViews.Add(Circuit.FrontCapture(Camera)->GetCaptureView());
            CaptureTargets.Add(Renderer.CreateRenderTarget(CaptureSize, CaptureSize));
        }
    }
    ~FBareFrame()
    {
        for (FRenderHandle Target : CaptureTargets)
        {
            Renderer.DestroyRenderTarget(Target);
        }
    }
    FBareFrame(const FBareFrame&) = delete;
    FBareFrame& operator=(const FBareFrame&) = delete;

    void Draw()
    {
        for (int32 Index = 0; Index < CaptureViews.Num(); ++Index)
        {
            Renderer.RenderScene(Scene, CaptureViews[Index], CaptureTargets[Index]);
            Renderer.ReadPixels(CaptureTargets[Index], Pixels);
            benchmark::DoNotOptimize(Pixels.GetData());
        }
        Renderer.RenderScene(Scene, PlayerView, InvalidRenderHandle);
        Renderer.RenderCanvas(EmptyCanvas, InvalidRenderHandle);
        Renderer.Present();
    }

private:
    FRenderer& Renderer;
    const FRenderScene Scene;
    const FSceneView PlayerView;
    TArray<FSceneView> CaptureViews;
    TArray<FRenderHandle> CaptureTargets;
    TArray<FColor> Pixels;
    const FCanvasDrawList EmptyCanvas;
};

// Runs the engine's work and then the bare renderer's in every iteration; the iteration's time is
// the engine's.
template <typename FEngineWork, typename FBareWork>
void MeasureAgainstBare(benchmark::State& State, FEngineWork&& EngineWork, FBareWork&& BareWork)
{
    double EngineSeconds = 0.0;
    double BareSeconds = 0.0;
    for (auto _ : State)
    {
        const double Seconds = SecondsOf(EngineWork);
        BareSeconds += SecondsOf(BareWork);
        EngineSeconds += Seconds;
        State.SetIterationTime(Seconds);
    }
    State.counters["ratio"] = BareSeconds > 0.0 ? EngineSeconds / BareSeconds : 0.0;
}

void ReportDrawn(benchmark::State& State, const FRenderer& Renderer)
{
    State.counters["items"] = double(Renderer.GetLastDrawnItemCount());
    State.counters["triangles"] = double(Renderer.GetLastDrawnTriangleCount());
}

// A whole frame of the program with both switches off against the renderer drawing the same
// view.
void BM_EngineFrame(benchmark::State& State)
{
    const FPlayedCircuit Circuit;
    if (!Circuit.IsReady())
    {
        State.SkipWithError("no OpenGL context or no circuit to play");
        return;
    }
    FBareFrame Bare(Circuit, 0);
    MeasureAgainstBare(State, [&] { Circuit.PlayFrame(); }, [&] { Bare.Draw(); });
    ReportDrawn(State, Circuit.Renderer());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// The centre camera's capture and read-back through its component and render target, against
// the renderer drawing the same scene from the same view into the same target and reading it.
void BM_EngineCapture256(benchmark::State& State)
{
    const FPlayedCircuit Circuit;
    if (!Circuit.IsReady())
    {
        State.SkipWithError("no OpenGL context or no circuit to play");
        return;
    }
    USceneCaptureComponent2D* Capture = Circuit.FrontCapture(1);
    UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(Capture);
    Target->InitCustomFormat(CaptureSize, CaptureSize, PF_B8G8R8A8, false);
    Capture->TextureTarget = Target;
    FTextureRenderTargetResource* Picture = Target->GameThread_GetRenderTargetResource();
    const FRenderHandle TargetHandle = GEngine->GetRenderResources().GetRenderTargetHandle(Target);
    const FRenderScene Scene = Circuit.CollectScene();
    const FSceneView View = Capture->GetCaptureView();
    FRenderer& Renderer = Circuit.Renderer();
    TArray<FColor> EnginePixels;
    TArray<FColor> BarePixels;
    MeasureAgainstBare(
        State,
        [&]
        {
            Capture->CaptureScene();
            Picture->ReadPixels(EnginePixels);
            benchmark::DoNotOptimize(EnginePixels.GetData());
        },
        [&]
        {
            Renderer.RenderScene(Scene, View, TargetHandle);
            Renderer.ReadPixels(TargetHandle, BarePixels);
            benchmark::DoNotOptimize(BarePixels.GetData());
        });
    ReportDrawn(State, Renderer);
}
BENCHMARK(BM_EngineCapture256)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_BareFrame(benchmark::State& State)
{
    const FPlayedCircuit Circuit;
    if (!Circuit.IsReady())
    {
        State.SkipWithError("no OpenGL context or no circuit to play");
        return;
    }
    FBareFrame Bare(Circuit, int32(State.range(0)));
    for (auto _ : State)
    {
        Bare.Draw();
    }
    ReportDrawn(State, Circuit.Renderer());
}
BENCHMARK(BM_BareFrame)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
