// FPlatformTime: a monotonic clock for measuring intervals (never jumps with wall-clock changes).
#pragma once

#include "CoreTypes.h"

struct FPlatformTime
{
    // Seconds since an arbitrary fixed point.
    static double Seconds();
    // Ticks of the same clock; one cycle is GetSecondsPerCycle64() seconds (a nanosecond).
    static uint64 Cycles64();
    static uint32 Cycles() { return static_cast<uint32>(Cycles64()); }
    static constexpr double GetSecondsPerCycle64() { return 1e-9; }
    static constexpr double ToMilliseconds64(uint64 Cycles) { return static_cast<double>(Cycles) * 1e-6; }
    static constexpr double ToSeconds64(uint64 Cycles) { return static_cast<double>(Cycles) * 1e-9; }
};
