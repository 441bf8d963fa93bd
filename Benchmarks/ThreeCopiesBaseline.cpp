/*
 * Copies three blocks per round, warms the heap up first, then times the rounds once and hands
 * every caller the same average.
 */
#include "ThreeCopiesBaseline.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

FBaselineCopies::FBaselineCopies()
{
    for (std::unique_ptr<uint8[]>& Source : Sources)
    {
        Source.reset(new uint8[PictureBytes]);
        // Touches every source page now, so no timed copy pays for its first use.
        std::memset(Source.get(), 0x5a, PictureBytes);
    }
}

FBaselineCopies::~FBaselineCopies()
{
    for (void* Block : Held)
    {
        // Still null if Copy never ran, which free accepts.
        std::free(Block);
    }
}

void FBaselineCopies::Copy()
{
    for (int32 Index = 0; Index < 3; ++Index)
    {
        // Taken before the old block is freed, so it cannot land at the same address.
        void* Fresh = std::malloc(PictureBytes);
        std::free(Held[Index]);
        Held[Index] = Fresh;
        std::memcpy(Held[Index], Sources[Index].get(), PictureBytes);
        benchmark::DoNotOptimize(Held[Index]);
    }
}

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
        // Averages the 4000 timed rounds; the 1000 warm-up rounds ran before the clock started.
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() / Rounds;
    }();
    return Seconds;
}
