/*
 * Reads the monotonic clock as seconds or as whole nanoseconds, so changes to the wall clock do
 * not disturb measured intervals.
 */
#include "HAL/PlatformTime.h"

#include <ctime>

double FPlatformTime::Seconds()
{
    timespec Now{};
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return static_cast<double>(Now.tv_sec) + static_cast<double>(Now.tv_nsec) * 1e-9;
}

uint64 FPlatformTime::Cycles64()
{
    timespec Now{};
    clock_gettime(CLOCK_MONOTONIC, &Now);
    return static_cast<uint64>(Now.tv_sec) * 1000000000ull + static_cast<uint64>(Now.tv_nsec);
}
