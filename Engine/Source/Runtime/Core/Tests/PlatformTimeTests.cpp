/*
 * Checks that a 20 ms sleep advances both the seconds clock and the cycle counter by at least that
 * much, with a loose upper bound for busy machines.
 */
#include "HAL/PlatformProcess.h"
#include "HAL/PlatformTime.h"

#include <gtest/gtest.h>

TEST(PlatformTime, SleepAdvancesTheMonotonicClock)
{
    const double Start = FPlatformTime::Seconds();
    const uint64 StartCycles = FPlatformTime::Cycles64();
    FPlatformProcess::Sleep(0.02f);
    const double Elapsed = FPlatformTime::Seconds() - Start;
    EXPECT_GE(Elapsed, 0.02);
    EXPECT_LT(Elapsed, 2.0);
    EXPECT_GE(FPlatformTime::ToSeconds64(FPlatformTime::Cycles64() - StartCycles), 0.02);
    FPlatformProcess::Sleep(0.f);
}
