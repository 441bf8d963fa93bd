/*
 * Checks where background tasks run and that each is freed once: without a pool, on a global pool,
 * on a pool already destroyed, and when started synchronously. Two task types report through
 * shared atomic counters, which every test resets first. One type must always have its work done,
 * the other lets a pool drop it. Tasks are made with new and never deleted here, so the destructor
 * count shows that they free themselves.
 */
#include "Async/AsyncWork.h"
#include "Templates/UniquePtr.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace
{
// Atomic because pool threads raise these while the test thread owns the test.
std::atomic<int32> GWorkDone{0};
std::atomic<int32> GTasksDestroyed{0};
std::atomic<int32> GTasksAbandoned{0};

void ResetCounts()
{
    GWorkDone = 0;
    GTasksDestroyed = 0;
    GTasksAbandoned = 0;
}

// Records the thread it ran on; the counts show it ran and was freed exactly once.
class FRecordingTask : public FNonAbandonableTask
{
public:
    FRecordingTask(std::thread::id* InRanOn, TUniquePtr<int32> InValue, int32& InSum)
        : RanOn(InRanOn), Value(MoveTemp(InValue)), Sum(InSum)
    {
    }
    ~FRecordingTask() { ++GTasksDestroyed; }

    void DoWork()
    {
        // Each task writes to a slot of its own, so this needs no lock, unlike Sum below.
        if (RanOn)
        {
            *RanOn = std::this_thread::get_id();
        }
        if (Value)
        {
            // Static, so all tasks lock the same mutex. They add to one plain int32, and a mutex
            // per task would not keep them apart.
            static std::mutex SumMutex;
            std::lock_guard<std::mutex> Lock(SumMutex);
            Sum += *Value;
        }
        ++GWorkDone;
    }
    TStatId GetStatId() const { RETURN_QUICK_DECLARE_CYCLE_STAT(FRecordingTask, STATGROUP_ThreadPoolAsyncTasks); }

private:
    std::thread::id* RanOn;
    TUniquePtr<int32> Value;
    // A reference to the test's local variable, which must outlive the task. The pool test
    // therefore declares Sum outside the scope that holds the pool.
    int32& Sum;
};

// A task whose loss is acceptable: a pool that shuts down skips its work.
class FSkippableTask
{
public:
    ~FSkippableTask() { ++GTasksDestroyed; }
    // Returning true lets a pool that is shut down call Abandon in place of DoWork.
    bool CanAbandon() const { return true; }
    void Abandon() { ++GTasksAbandoned; }
    void DoWork() { ++GWorkDone; }
};

// Installs a pool as GThreadPool for one test and takes it away again.
class FScopedGlobalPool
{
public:
    explicit FScopedGlobalPool(uint32 NumThreads)
    {
        Pool.Create(NumThreads);
        GThreadPool = &Pool;
    }
    ~FScopedGlobalPool()
    {
        // Tests read their counts straight after this scope ends, so they rely on Destroy
        // returning only once the queued tasks are finished.
        Pool.Destroy();
        GThreadPool = nullptr;
    }
    FQueuedThreadPool Pool;
};
} // namespace

TEST(AutoDeleteAsyncTask, WithoutAPoolRunsAtOnceAndIsFreedBeforeReturning)
{
    ResetCounts();
    // A pool left behind by another test would take the task to a different thread and spoil the
    // checks below.
    ASSERT_EQ(GThreadPool, nullptr);
    std::thread::id RanOn;
    int32 Sum = 0;
    (new FAutoDeleteAsyncTask<FRecordingTask>(&RanOn, MakeUnique<int32>(7), Sum))->StartBackgroundTask();
    EXPECT_EQ(GWorkDone, 1);
    EXPECT_EQ(GTasksDestroyed, 1);
    EXPECT_EQ(RanOn, std::this_thread::get_id());
    EXPECT_EQ(Sum, 7) << "arguments reach the task's constructor, a move-only one and a reference";
}

TEST(AutoDeleteAsyncTask, WithGThreadPoolRunsOnPoolThreadsAndFreesEachTaskOnce)
{
    ResetCounts();
    constexpr int32 Count = 500;
    std::thread::id RanOn[Count];
    int32 Sum = 0;
    {
        const FScopedGlobalPool Scoped(3);
        for (int32 Index = 0; Index < Count; ++Index)
        {
            (new FAutoDeleteAsyncTask<FRecordingTask>(&RanOn[Index], MakeUnique<int32>(Index), Sum))
                ->StartBackgroundTask();
        }
    }
    EXPECT_EQ(GWorkDone, Count);
    EXPECT_EQ(GTasksDestroyed, Count);
    // The values 0 to 499 add up to 500 * 499 / 2 = 124750, so a task that was lost or run twice
    // would show in the sum.
    EXPECT_EQ(Sum, Count * (Count - 1) / 2);
    std::set<std::thread::id> Threads(RanOn, RanOn + Count);
    EXPECT_EQ(Threads.count(std::this_thread::get_id()), 0u);
    // An upper bound, as one of the three threads may happen to get no task at all.
    EXPECT_LE(Threads.size(), 3u);
}

TEST(AutoDeleteAsyncTask, PoolShuttingDownStillRunsNonAbandonableWork)
{
    ResetCounts();
    FQueuedThreadPool Pool;
    ASSERT_TRUE(Pool.Create(1));
    // The pool is destroyed before the task starts, so the work cannot be queued and must run on
    // the calling thread.
    Pool.Destroy();
    std::thread::id RanOn;
    int32 Sum = 0;
    (new FAutoDeleteAsyncTask<FRecordingTask>(&RanOn, nullptr, Sum))->StartBackgroundTask(&Pool);
    EXPECT_EQ(GWorkDone, 1);
    EXPECT_EQ(GTasksDestroyed, 1);
    EXPECT_EQ(RanOn, std::this_thread::get_id());
}

TEST(AutoDeleteAsyncTask, PoolShuttingDownAbandonsWorkThatAllowsIt)
{
    ResetCounts();
    FQueuedThreadPool Pool;
    ASSERT_TRUE(Pool.Create(1));
    Pool.Destroy();
    (new FAutoDeleteAsyncTask<FSkippableTask>())->StartBackgroundTask(&Pool);
    // The work is skipped, yet the task is still freed: one Abandon, no DoWork, one destructor.
    EXPECT_EQ(GWorkDone, 0);
    EXPECT_EQ(GTasksAbandoned, 1);
    EXPECT_EQ(GTasksDestroyed, 1);
}

TEST(AutoDeleteAsyncTask, SynchronousStartRunsHereEvenWithAPool)
{
    ResetCounts();
    const FScopedGlobalPool Scoped(2);
    std::thread::id RanOn;
    int32 Sum = 0;
    (new FAutoDeleteAsyncTask<FRecordingTask>(&RanOn, MakeUnique<int32>(3), Sum))->StartSynchronousTask();
    // Readable at once without waiting for the pool, because a synchronous start has finished the
    // work when it returns.
    EXPECT_EQ(RanOn, std::this_thread::get_id());
    EXPECT_EQ(GTasksDestroyed, 1);
    EXPECT_EQ(Sum, 3);
}
