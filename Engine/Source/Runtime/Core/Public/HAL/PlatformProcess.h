// FPlatformProcess: the calling thread's interaction with the operating system's scheduler.
#pragma once

#include "CoreTypes.h"

struct FPlatformProcess
{
    // Sleeps at least Seconds (signals do not cut it short); zero or less yields the CPU.
    static void Sleep(float Seconds);
    static void SleepNoStats(float Seconds) { Sleep(Seconds); }
    static void YieldThread();
};
