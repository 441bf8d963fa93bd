// FQueuedThreadPool: a fixed set of threads that run IQueuedWork in the order it was added.
//
//   FQueuedThreadPool* Pool = FQueuedThreadPool::Allocate();
//   Pool->Create(4, TEXT("PictureTasks"));
//   Pool->AddQueuedWork(Work);      // returns at once; a pool thread calls Work->DoThreadedWork()
//   Pool->Destroy();                // runs everything still queued, then joins the threads
//   delete Pool;
//
// GThreadPool is the engine's pool for short background tasks (the recorded pictures); it is null
// until the engine loop makes it, and null again once the loop has finished it at exit.
#pragma once

#include "CoreTypes.h"
#include "HAL/IQueuedWork.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class FQueuedThreadPool
{
public:
    // The engine's spelling of "new FQueuedThreadPool"; the caller deletes it.
    static FQueuedThreadPool* Allocate();

    FQueuedThreadPool() = default;
    // Destroys the pool if the owner has not (finishing its queued work).
    ~FQueuedThreadPool();
    FQueuedThreadPool(const FQueuedThreadPool&) = delete;
    FQueuedThreadPool& operator=(const FQueuedThreadPool&) = delete;

    // Starts NumThreads threads (at least one), named Name for debuggers. False when the pool was
    // already created or no thread could be started.
    bool Create(uint32 NumThreads, const TCHAR* Name = TEXT("ThreadPool"));
    // Stops taking work, lets the threads run every task still queued, and joins them. Work added
    // meanwhile or afterwards is abandoned on the adding thread. Safe to call twice.
    void Destroy();

    // Queues the work and returns at once. Before Create or after Destroy began, the work is
    // abandoned at once instead.
    void AddQueuedWork(IQueuedWork* Work);
    // Takes queued work back before a thread has started it; false when it is running, done or
    // was never queued. The caller owns the work again.
    bool RetractQueuedWork(IQueuedWork* Work);
    int32 GetNumThreads() const;
    // Work waiting for a thread (not counting work running now).
    int32 GetNumQueuedJobs() const;

private:
    void RunWorker();
    // Null once the pool is stopping and nothing is left to run.
    IQueuedWork* WaitForWork();

    mutable std::mutex Mutex;
    std::condition_variable WorkAvailable;
    // Guarded by Mutex.
    std::deque<IQueuedWork*> Queue;
    // Guarded by Mutex: set once by Destroy; the threads then empty the queue and end.
    bool bStopping = false;
    // Guarded by Mutex; empty before Create and once Destroy has taken the threads to join.
    std::vector<std::thread> Threads;
};

extern FQueuedThreadPool* GThreadPool;
