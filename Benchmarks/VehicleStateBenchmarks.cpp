// The per-frame copies of the vehicle state, against the plain memory work they cannot avoid.
//
// Each benchmark reports "ratio": its time per iteration over the baseline's, measured in the same
// run. The baseline is the physical floor of UpdateFrom: three fresh 256 KiB allocations filled
// by memcpy.
#include "Blueprint/UserWidget.h"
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

// Seconds per iteration of the baseline, measured once per run and shared by every ratio.
double BaselineSecondsPerCopy()
{
    static const double Seconds = [] {
        std::unique_ptr<uint8[]> Source(new uint8[PictureBytes]);
        std::memset(Source.get(), 0x5a, PictureBytes);
        constexpr int Rounds = 2000;
        const auto Start = std::chrono::steady_clock::now();
        for (int Round = 0; Round < Rounds; ++Round)
        {
            void* Copies[3];
            for (void*& Copy : Copies)
            {
                Copy = std::malloc(PictureBytes);
                std::memcpy(Copy, Source.get(), PictureBytes);
                benchmark::DoNotOptimize(Copy);
            }
            for (void* Copy : Copies)
            {
                std::free(Copy);
            }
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
    std::unique_ptr<uint8[]> Source(new uint8[PictureBytes]);
    std::memset(Source.get(), 0x5a, PictureBytes);
    double Seconds = 0.0;
    for (auto _ : State)
    {
        const auto Start = std::chrono::steady_clock::now();
        void* Copies[3];
        for (void*& Copy : Copies)
        {
            Copy = std::malloc(PictureBytes);
            std::memcpy(Copy, Source.get(), PictureBytes);
            benchmark::DoNotOptimize(Copy);
        }
        for (void* Copy : Copies)
        {
            std::free(Copy);
        }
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
} // namespace
