/*
 * Runs image write tasks on a small pool of worker threads, with a bound on how many may be
 * unfinished at once. Enqueue puts a request in Waiting, a worker takes it out, runs it, calls its
 * callback and fulfils its promise. NumPending counts waiting and running requests together. One
 * mutex guards that state, while two condition variables tell workers about new requests and tell
 * callers about finished ones.
 */
#include "ImageWriteQueue.h"

#include "Containers/UnrealString.h"

#include <algorithm>
#include <pthread.h>
#include <system_error>

FImageWriteQueue::FImageWriteQueue(int32 InMaxQueueSize, int32 NumThreads) : MaxQueueSize(std::max(InMaxQueueSize, 1))
{
    for (int32 Index = 0; Index < std::max(NumThreads, 1); ++Index)
    {
        try
        {
            Threads.emplace_back([this] { RunWorker(); });
        }
        catch (const std::system_error&)
        {
            // Threads that did start are kept, so the queue runs with fewer workers when the
            // system refuses more.
            break;
        }
        // Linux allows 15 characters in a thread name, and this one uses all of them.
        pthread_setname_np(Threads.back().native_handle(), "ImageWriteQueue");
    }
    // Without a single thread nothing could ever be written; a programmer must see that at once.
    check(!Threads.empty());
}

FImageWriteQueue::~FImageWriteQueue()
{
    {
        std::lock_guard<std::mutex> Lock(Mutex);
        bStopping = true;
    }
    // Workers empty Waiting before they stop, so requests already accepted are still written
    // before the joins return.
    RequestAdded.notify_all();
    for (std::thread& Thread : Threads)
    {
        Thread.join();
    }
}

int32 FImageWriteQueue::DefaultNumThreads()
{
    // hardware_concurrency may return 0, which becomes 1 here; 6 gives 3 and 16 gives 4.
    return std::clamp(static_cast<int32>(std::thread::hardware_concurrency() / 2), 1, 4);
}

TFuture<bool> FImageWriteQueue::Enqueue(TUniquePtr<FImageWriteTask>&& Task, bool bWaitForSpace)
{
    FRequest Request;
    // Taken first, because the promise may move into the queue with the request.
    TFuture<bool> Result = Request.Promise.GetFuture();
    if (!Task)
    {
        Request.Promise.SetValue(false);
        return Result;
    }
    Request.Task = MoveTemp(Task);
    {
        std::unique_lock<std::mutex> Lock(Mutex);
        if (bWaitForSpace)
        {
            RequestFinished.wait(Lock, [this] { return NumPending < MaxQueueSize; });
        }
        if (NumPending < MaxQueueSize && !Threads.empty())
        {
            ++NumPending;
            Waiting.push_back(MoveTemp(Request));
            RequestAdded.notify_one();
            return Result;
        }
    }
    // Dropped: the queue is full and the caller would rather lose the picture than wait.
    if (Request.Task->OnCompleted)
    {
        // Runs on the caller's thread, after the lock is released.
        Request.Task->OnCompleted(false);
    }
    Request.Promise.SetValue(false);
    return Result;
}

void FImageWriteQueue::Flush()
{
    std::unique_lock<std::mutex> Lock(Mutex);
    // Running requests count too, so a completion callback must not call this: its own request
    // would never finish.
    RequestFinished.wait(Lock, [this] { return NumPending == 0; });
}

int32 FImageWriteQueue::GetNumPendingTasks() const
{
    std::lock_guard<std::mutex> Lock(Mutex);
    return NumPending;
}

bool FImageWriteQueue::WaitForRequest(FRequest& OutRequest)
{
    std::unique_lock<std::mutex> Lock(Mutex);
    RequestAdded.wait(Lock, [this] { return bStopping || !Waiting.empty(); });
    // Empty after the wait means the queue is stopping and nothing is left to do.
    if (Waiting.empty())
    {
        return false;
    }
    OutRequest = MoveTemp(Waiting.front());
    Waiting.pop_front();
    return true;
}

void FImageWriteQueue::FinishRequest()
{
    {
        std::lock_guard<std::mutex> Lock(Mutex);
        --NumPending;
    }
    RequestFinished.notify_all();
}

void FImageWriteQueue::RunWorker()
{
    FRequest Request;
    while (WaitForRequest(Request))
    {
        const bool bWritten = Request.Task->RunTask();
        if (Request.Task->OnCompleted)
        {
            Request.Task->OnCompleted(bWritten);
        }
        // Comes before FinishRequest, so once Flush returns the results are set.
        Request.Promise.SetValue(bWritten);
        // The picture's memory goes before its place is given back, so the bound holds for memory too.
        Request = FRequest();
        FinishRequest();
    }
}
