/*
 * Sleeps or yields the calling thread, resuming a sleep that a signal cut short with the time
 * left.
 */
#include "HAL/PlatformProcess.h"

#include <cerrno>
#include <cmath>
#include <ctime>
#include <sched.h>

void FPlatformProcess::Sleep(float Seconds)
{
    // Written as a negation so that NaN also takes this branch.
    if (!(Seconds > 0.f))
    {
        YieldThread();
        return;
    }
    const double Whole = std::floor(static_cast<double>(Seconds));
    timespec Remaining{static_cast<time_t>(Whole), static_cast<long>((Seconds - Whole) * 1e9)};
    while (nanosleep(&Remaining, &Remaining) != 0 && errno == EINTR)
    {
    }
}

void FPlatformProcess::YieldThread()
{
    sched_yield();
}
