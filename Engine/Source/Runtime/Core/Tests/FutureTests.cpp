/*
 * Checks that TFuture copies share one result from a TPromise, including when no value is ever
 * set.
 */
#include "Async/Future.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

TEST(Future, ValueSetOnAnotherThreadReachesEveryCopy)
{
    TPromise<int32> Promise;
    TFuture<int32> Result = Promise.GetFuture();
    const TFuture<int32> Copy = Result;
    EXPECT_TRUE(Result.IsValid());
    EXPECT_FALSE(Result.IsReady());
    std::promise<void> Started;
    std::thread Setter(
        [&]
        {
            Started.set_value();
            Promise.SetValue(42);
        });
    // Waits only until the thread is running; Get must itself block until the value arrives.
    Started.get_future().wait();
    EXPECT_EQ(Result.Get(), 42);
    EXPECT_EQ(Result.Get(), 42) << "Get may be called again";
    Copy.Wait();
    EXPECT_TRUE(Copy.IsReady());
    EXPECT_EQ(Copy.Get(), 42);
    Setter.join();
}

TEST(Future, DefaultFutureIsNeverReady)
{
    const TFuture<bool> Empty;
    EXPECT_FALSE(Empty.IsValid());
    EXPECT_FALSE(Empty.IsReady());
    EXPECT_FALSE(Empty.WaitFor(0.0));
    // Must return at once, as no promise could ever wake it.
    Empty.Wait();
}

TEST(Future, BrokenPromiseGivesADefaultValue)
{
    TFuture<bool> Result;
    {
        TPromise<bool> Promise;
        // The promise dies unset at the end of this block, which must complete the future.
        Result = Promise.GetFuture();
    }
    EXPECT_TRUE(Result.IsReady());
    EXPECT_FALSE(Result.Get());
}
