// The per-frame copies of the vehicle state, against the plain memory work they cannot avoid.
//
// Each benchmark reports "ratio": its time per iteration over the baseline's, measured in the same
// run. The baseline is the physical floor of UpdateFrom: three fresh 256 KiB allocations filled
// by memcpy.
#include "Blueprint/UserWidget.h"
#include "Engine/AssetLoader.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "HUDWidget.h"
#include "KorvaneGameMode.h"
#include "ThreeCopiesBaseline.h"
#include "VehicleStateClass.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
constexpr SIZE_T PictureBytes = 256 * 256 * sizeof(FColor);

TSharedPtr<VehicleStateClass> FilledState()
{
    TSharedPtr<VehicleStateClass> State = MakeShared<VehicleStateClass>();
    State->InitImageBuffers();
    for (FPixelArrayPtr* Pixels : {&State->FrontLeftPixels, &State->FrontCenterPixels, &State->FrontRightPixels})
    {
        std::memset((*Pixels)->GetData(), 0x5a, PictureBytes);
    }
    return State;
}

void ReportRatio(benchmark::State& State, double SecondsTotal)
{
    State.counters["ratio"] = (SecondsTotal / double(State.iterations())) / BaselineSecondsPerCopy();
}

void BM_Baseline_ThreeAllocationsAndMemcpy(benchmark::State& State)
{
    FBaselineCopies Copies;
    double Seconds = 0.0;
    for (auto _ : State)
    {
        const auto Start = std::chrono::steady_clock::now();
        Copies.Copy();
        Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    }
    ReportRatio(State, Seconds);
}
BENCHMARK(BM_Baseline_ThreeAllocationsAndMemcpy);

void BM_UpdateFrom(benchmark::State& State)
{
    const TSharedPtr<VehicleStateClass> Source = FilledState();
    VehicleStateClass Copy;
    double Seconds = 0.0;
    for (auto _ : State)
    {
        const auto Start = std::chrono::steady_clock::now();
        Copy.UpdateFrom(Source);
        benchmark::DoNotOptimize(Copy.FrontRightPixels->GetData());
        Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    }
    ReportRatio(State, Seconds);
}
BENCHMARK(BM_UpdateFrom);

// The game mode's per-frame relay with the content HUD widget on screen, while recording: the
// copy, the six widget calls and three texture uploads.
void BM_SetVehicleState_WithHUDWidget(benchmark::State& State)
{
    ProcessNewlyLoadedUObjects();
    FAssetLoader::InstallAsObjectLoader();
    GEngine = NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), FName(TEXT("BenchmarkEngine")));
    GEngine->AddToRoot();
    GEngine->GameViewport = NewObject<UGameViewportClient>(GEngine);
    UWorld* World = NewObject<UWorld>(nullptr, UWorld::StaticClass(), FName(TEXT("BenchmarkWorld")));
    World->AddToRoot();
    UClass* GameModeClass = FAssetLoader::LoadClassAsset(
        AKorvaneGameMode::StaticClass(), TEXT("/Game/Blueprints/KorvaneGameMode_BP.KorvaneGameMode_BP_C"));
    World->InitializeActorsForPlay(TEXT("/Game/Maps/Benchmark"), TEXT(""), GameModeClass);
    World->BeginPlay();
    AKorvaneGameMode* GameMode = Cast<AKorvaneGameMode>(World->AuthorityGameMode);
    GameMode->bRecordVehicleState = true;
    const TSharedPtr<VehicleStateClass> PawnState = FilledState();

    double Seconds = 0.0;
    for (auto _ : State)
    {
        const auto Start = std::chrono::steady_clock::now();
        GameMode->SetVehicleState(PawnState);
        Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    }
    ReportRatio(State, Seconds);

    World->EndPlay(EEndPlayReason::Quit);
    World->RemoveFromRoot();
    GEngine->RemoveFromRoot();
    GEngine = nullptr;
    CollectGarbage();
}
BENCHMARK(BM_SetVehicleState_WithHUDWidget);
} // namespace
