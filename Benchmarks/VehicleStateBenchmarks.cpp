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

// Three fresh picture-sized blocks filled by memcpy: what one UpdateFrom cannot do with less. Each
// block replaces the one held before it, as a state's new array replaces its old one, so the
// allocator sees the same pattern (freeing all three at once at the top of the heap would make it
// hand the memory back to the system and fault it in again on every round).
class FBaselineCopies
{
public:
    FBaselineCopies()
    {
        for (std::unique_ptr<uint8[]>& Source : Sources)
        {
            Source.reset(new uint8[PictureBytes]);
            std::memset(Source.get(), 0x5a, PictureBytes);
        }
    }
    ~FBaselineCopies() { Release(); }
    void Copy()
    {
        for (void*& Block : Held)
        {
            void* Fresh = std::malloc(PictureBytes);
            std::free(Block);
            Block = Fresh;
        }
        for (int Index = 0; Index < 3; ++Index)
        {
            std::memcpy(Held[Index], Sources[Index].get(), PictureBytes);
            benchmark::DoNotOptimize(Held[Index]);
        }
    }

private:
    void Release()
    {
        for (void*& Block : Held)
        {
            std::free(Block);
            Block = nullptr;
        }
    }
    // Three pictures, as a state has.
    std::unique_ptr<uint8[]> Sources[3];
    void* Held[3] = {nullptr, nullptr, nullptr};
};

// Seconds per iteration of the baseline, measured once per run and shared by every ratio.
double BaselineSecondsPerCopy()
{
    static const double Seconds = [] {
        FBaselineCopies Copies;
        constexpr int Rounds = 4000;
        // The first rounds grow the heap; the ones measured reuse it, as a running game does.
        for (int Round = 0; Round < Rounds / 4; ++Round)
        {
            Copies.Copy();
        }
        const auto Start = std::chrono::steady_clock::now();
        for (int Round = 0; Round < Rounds; ++Round)
        {
            Copies.Copy();
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() / Rounds;
    }();
    return Seconds;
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
