/*
 * Checks that the pool runs accepted work once, drains its queue on Destroy or destruction, and
 * abandons work it cannot accept. FCountingWork records what happened to it, and a shared gate can
 * hold a pool thread so that later work stays queued. The pool is given raw pointers, so each test
 * keeps its work objects alive and in place until the pool has finished with them. Results are
 * read after Destroy has returned, or after an abandon on the calling thread.
 */
#include "HAL/QueuedThreadPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <thread>
#include <vector>

namespace
{
// Counts how often the pool ran or abandoned it; the test owns it.
class FCountingWork final : public IQueuedWork
{
public:
    void DoThreadedWork() override
    {
        if (Gate)
        {
            Gate->wait();
        }
        ++Runs;
        RanOn = std::this_thread::get_id();
    }
    void Abandon() override { ++Abandons; }

    std::atomic<int32> Runs{0};
    std::atomic<int32> Abandons{0};
    // Not atomic, unlike the counters, so it may be read only once the pool has been destroyed.
    std::thread::id RanOn;
    // When set, the work holds its pool thread until the gate opens.
    const std::shared_future<void>* Gate = nullptr;
};

// Adds probes until the pool refuses one, which proves Destroy has begun; returns the probes.
std::vector<std::unique_ptr<FCountingWork>> ProbeUntilStopping(FQueuedThreadPool& Pool)
{
    std::vector<std::unique_ptr<FCountingWork>> Probes;
    do
    {
        Probes.push_back(std::make_unique<FCountingWork>());
        Pool.AddQueuedWork(Probes.back().get());
        std::this_thread::yield();
    } while (Probes.back()->Abandons == 0);
    return Probes;
}
} // namespace

TEST(QueuedThreadPool, RunsEveryTaskExactlyOnceOnPoolThreads)
{
    FQueuedThreadPool Pool;
    ASSERT_TRUE(Pool.Create(4, TEXT("TestPool")));
    EXPECT_EQ(Pool.GetNumThreads(), 4);
    EXPECT_FALSE(Pool.Create(2)) << "a pool is created once";
    // The vector gets its full size at once, because the pool holds the addresses and the atomic
    // members cannot be moved.
    std::vector<FCountingWork> Works(2000);
    for (FCountingWork& Work : Works)
    {
        Pool.AddQueuedWork(&Work);
    }
    Pool.Destroy();
    for (const FCountingWork& Work : Works)
    {
        ASSERT_EQ(Work.Runs, 1);
        ASSERT_EQ(Work.Abandons, 0);
        ASSERT_NE(Work.RanOn, std::this_thread::get_id());
    }
    EXPECT_EQ(Pool.GetNumThreads(), 0);
}

TEST(QueuedThreadPool, DestroyRunsQueuedWorkInsteadOfAbandoningIt)
{
    FQueuedThreadPool Pool;
    ASSERT_TRUE(Pool.Create(1));
    std::promise<void> Opener;
    const std::shared_future<void> Gate = Opener.get_future().share();
    FCountingWork Blocker;
    Blocker.Gate = &Gate;
    Pool.AddQueuedWork(&Blocker);
    std::vector<FCountingWork> Queued(50);
    for (FCountingWork& Work : Queued)
    {
        Pool.AddQueuedWork(&Work);
    }

    // Destroy waits for the held thread, so it must run elsewhere; calling it here would block
    // before the gate could be opened.
    std::thread Destroyer([&] { Pool.Destroy(); });
    const std::vector<std::unique_ptr<FCountingWork>> Probes = ProbeUntilStopping(Pool);
    // Destroy has begun while the one thread is still held and everything else waits.
    EXPECT_GE(Pool.GetNumQueuedJobs(), 50);
    Opener.set_value();
    Destroyer.join();

    EXPECT_EQ(Blocker.Runs, 1);
    for (const FCountingWork& Work : Queued)
    {
        EXPECT_EQ(Work.Runs, 1);
        EXPECT_EQ(Work.Abandons, 0);
    }
    // The last probe is the refused one and is checked separately below.
    for (SIZE_T Index = 0; Index + 1 < Probes.size(); ++Index)
    {
        EXPECT_EQ(Probes[Index]->Runs, 1) << "queued before Destroy began";
    }
    EXPECT_EQ(Probes.back()->Runs, 0);
    EXPECT_EQ(Probes.back()->Abandons, 1);
}

TEST(QueuedThreadPool, WorkWithoutRunningThreadsIsAbandonedOnTheCallingThread)
{
    FQueuedThreadPool NotCreated;
    FCountingWork Early;
    NotCreated.AddQueuedWork(&Early);
    EXPECT_EQ(Early.Abandons, 1);

    FQueuedThreadPool Destroyed;
    ASSERT_TRUE(Destroyed.Create(2));
    Destroyed.Destroy();
    // A second Destroy has to be harmless.
    Destroyed.Destroy();
    FCountingWork Late;
    Destroyed.AddQueuedWork(&Late);
    EXPECT_EQ(Late.Abandons, 1);
    EXPECT_EQ(Late.Runs, 0);
    EXPECT_FALSE(Destroyed.Create(2)) << "a destroyed pool stays destroyed";
}

TEST(QueuedThreadPool, RetractTakesBackOnlyWorkNotStarted)
{
    FQueuedThreadPool Pool;
    ASSERT_TRUE(Pool.Create(1));
    std::promise<void> Opener;
    const std::shared_future<void> Gate = Opener.get_future().share();
    FCountingWork Blocker;
    Blocker.Gate = &Gate;
    FCountingWork Retracted;
    FCountingWork Kept;
    // The blocker goes in first and occupies the only thread, so the next two are still queued
    // when one is retracted.
    Pool.AddQueuedWork(&Blocker);
    Pool.AddQueuedWork(&Retracted);
    Pool.AddQueuedWork(&Kept);
    EXPECT_TRUE(Pool.RetractQueuedWork(&Retracted));
    // The work has already left the queue, so a second retract finds nothing. After Destroy the
    // same answer means that Kept has already run.
    EXPECT_FALSE(Pool.RetractQueuedWork(&Retracted));
    Opener.set_value();
    Pool.Destroy();
    EXPECT_FALSE(Pool.RetractQueuedWork(&Kept));
    EXPECT_EQ(Retracted.Runs + Retracted.Abandons, 0);
    EXPECT_EQ(Kept.Runs, 1);
}

TEST(QueuedThreadPool, DestructorFinishesQueuedWork)
{
    // Declared outside the inner block so that the work outlives the pool, whose destructor still
    // runs it.
    std::vector<FCountingWork> Works(100);
    {
        FQueuedThreadPool Pool;
        ASSERT_TRUE(Pool.Create(3));
        for (FCountingWork& Work : Works)
        {
            Pool.AddQueuedWork(&Work);
        }
    }
    for (const FCountingWork& Work : Works)
    {
        EXPECT_EQ(Work.Runs, 1);
    }
}
