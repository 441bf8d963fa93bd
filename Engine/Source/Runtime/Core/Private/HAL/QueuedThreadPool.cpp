/*
 * Runs queued work in first-in, first-out order on a fixed set of threads. One mutex guards the
 * queue, the thread list and the stopping flag, and idle workers sleep on a condition variable.
 * Create has to succeed before work is added, or the work is abandoned on the caller's thread.
 * Destroy lets the workers drain the queue and joins them; after that Create refuses to start the
 * pool again.
 */
#include "HAL/QueuedThreadPool.h"

#include "Containers/UnrealString.h"

#include <algorithm>
#include <pthread.h>
#include <system_error>

FQueuedThreadPool* GThreadPool = nullptr;

FQueuedThreadPool* FQueuedThreadPool::Allocate()
{
    return new FQueuedThreadPool();
}

FQueuedThreadPool::~FQueuedThreadPool()
{
    Destroy();
}

bool FQueuedThreadPool::Create(uint32 NumThreads, const TCHAR* Name)
{
    // Held while the threads start: they wait for it before looking at the queue.
    std::lock_guard<std::mutex> Lock(Mutex);
    if (!Threads.empty() || bStopping)
    {
        return false;
    }
    // Linux keeps thread names to 15 bytes.
    const std::string ThreadName = TCHARToAnsi(Name ? Name : TEXT("ThreadPool")).substr(0, 15);
    for (uint32 Index = 0; Index < std::max(NumThreads, 1u); ++Index)
    {
        try
        {
            Threads.emplace_back([this] { RunWorker(); });
        }
        catch (const std::system_error&)
        {
            // A partial start is accepted: if 8 threads are asked for and the fourth cannot start,
            // the pool runs with 3 and Create returns true.
            break;
        }
        pthread_setname_np(Threads.back().native_handle(), ThreadName.c_str());
    }
    return !Threads.empty();
}

void FQueuedThreadPool::Destroy()
{
    // Threads are moved out under the lock but joined after its release, because workers need the
    // mutex to fetch remaining work and exit. A second call finds no threads to join. A worker
    // must not call this, as it would be joining itself.
    std::vector<std::thread> Running;
    {
        std::lock_guard<std::mutex> Lock(Mutex);
        bStopping = true;
        Running.swap(Threads);
    }
    WorkAvailable.notify_all();
    for (std::thread& Thread : Running)
    {
        Thread.join();
    }
}

void FQueuedThreadPool::AddQueuedWork(IQueuedWork* Work)
{
    check(Work);
    if (!Work)
    {
        return;
    }
    {
        std::lock_guard<std::mutex> Lock(Mutex);
        // Without threads nobody would ever run it.
        if (!bStopping && !Threads.empty())
        {
            Queue.push_back(Work);
            WorkAvailable.notify_one();
            return;
        }
    }
    // Runs after the lock is released, so Abandon may call back into the pool without deadlock.
    Work->Abandon();
}

bool FQueuedThreadPool::RetractQueuedWork(IQueuedWork* Work)
{
    std::lock_guard<std::mutex> Lock(Mutex);
    const auto Found = std::find(Queue.begin(), Queue.end(), Work);
    if (Found == Queue.end())
    {
        // The item is not waiting: a worker may be running it or have finished it, or it was never
        // queued.
        return false;
    }
    Queue.erase(Found);
    return true;
}

int32 FQueuedThreadPool::GetNumThreads() const
{
    std::lock_guard<std::mutex> Lock(Mutex);
    return static_cast<int32>(Threads.size());
}

int32 FQueuedThreadPool::GetNumQueuedJobs() const
{
    std::lock_guard<std::mutex> Lock(Mutex);
    return static_cast<int32>(Queue.size());
}

IQueuedWork* FQueuedThreadPool::WaitForWork()
{
    std::unique_lock<std::mutex> Lock(Mutex);
    WorkAvailable.wait(Lock, [this] { return bStopping || !Queue.empty(); });
    // The empty queue decides, not bStopping: work left at shutdown is still handed out, and null,
    // which ends the worker's loop, comes only when stopping with nothing queued.
    if (Queue.empty())
    {
        return nullptr;
    }
    IQueuedWork* Work = Queue.front();
    Queue.pop_front();
    return Work;
}

void FQueuedThreadPool::RunWorker()
{
    // The work may delete itself, so nothing is read from it after the call.
    while (IQueuedWork* Work = WaitForWork())
    {
        Work->DoThreadedWork();
    }
}
