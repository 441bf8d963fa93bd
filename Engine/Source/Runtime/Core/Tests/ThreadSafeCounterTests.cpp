/*
 * Pins down what each FThreadSafeCounter call returns, then has eight threads raise one counter,
 * and a plain integer under a critical section, to show that no increment is lost.
 */
#include "HAL/ThreadSafeCounter.h"
#include "Misc/ScopeLock.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(ThreadSafeCounter, ReturnValuesFollowTheEngine)
{
    FThreadSafeCounter Counter(5);
    // Increment and Decrement return the new value; Add, Subtract, Set and Reset return the one
    // before: Add(10) gives 5 and leaves 15.
    EXPECT_EQ(Counter.Increment(), 6);
    EXPECT_EQ(Counter.Decrement(), 5);
    EXPECT_EQ(Counter.Add(10), 5);
    EXPECT_EQ(Counter.Subtract(3), 15);
    EXPECT_EQ(Counter.Set(1), 12);
    EXPECT_EQ(Counter.Reset(), 1);
    EXPECT_EQ(Counter.GetValue(), 0);
}

TEST(ThreadSafeCounter, ConcurrentIncrementsAllCount)
{
    FThreadSafeCounter Counter;
    FCriticalSection Section;
    int64 GuardedTotal = 0;
    std::vector<std::thread> Threads;
    for (int32 ThreadIndex = 0; ThreadIndex < 8; ++ThreadIndex)
    {
        Threads.emplace_back(
            [&]
            {
                for (int32 Index = 0; Index < 10000; ++Index)
                {
                    Counter.Increment();
                    // Held until the end of this iteration, so it covers the plain ++ below.
                    FScopeLock Lock(&Section);
                    ++GuardedTotal;
                }
            });
    }
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
    EXPECT_EQ(Counter.GetValue(), 80000);
    EXPECT_EQ(GuardedTotal, 80000);
}
