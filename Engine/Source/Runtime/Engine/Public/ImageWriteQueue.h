// FImageWriteQueue: writes pictures to disk on threads of its own, so the game thread never
// waits for an encoder or the disk unless it has fallen MaxQueueSize writes behind.
//
//   TFuture<bool> Written = Queue.Enqueue(MoveTemp(Task), true);   // true: wait for room
//
// Each request's future becomes true once its file is whole on disk, false when it failed (the
// file already existed, the folder cannot be written, the pixels do not match the size) or was
// dropped. Destroying the queue first writes every request it holds.
#pragma once

#include "Async/Future.h"
#include "CoreTypes.h"
#include "ImageWriteTask.h"
#include "Templates/UniquePtr.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

class FImageWriteQueue
{
public:
    static constexpr int32 DefaultMaxQueueSize = 25;

    // MaxQueueSize (at least 1) bounds the requests held at once, waiting or being written:
    // each holds a whole picture. NumThreads (at least 1) write in parallel.
    explicit FImageWriteQueue(int32 InMaxQueueSize = DefaultMaxQueueSize, int32 NumThreads = DefaultNumThreads());
    ~FImageWriteQueue();
    FImageWriteQueue(const FImageWriteQueue&) = delete;
    FImageWriteQueue& operator=(const FImageWriteQueue&) = delete;

    // Takes the task. With the queue full, bWaitForSpace blocks until a write finishes;
    // otherwise the task is dropped (its OnCompleted called with false here, the future false).
    // OnCompleted must not enqueue with bWaitForSpace: its own request still holds a place.
    TFuture<bool> Enqueue(TUniquePtr<FImageWriteTask>&& Task, bool bWaitForSpace = false);
    // Blocks until every request held when called, and any added meanwhile, is finished.
    void Flush();
    // Requests waiting or being written.
    int32 GetNumPendingTasks() const;
    int32 GetMaxQueueSize() const { return MaxQueueSize; }

    static int32 DefaultNumThreads();

private:
    struct FRequest
    {
        TUniquePtr<FImageWriteTask> Task;
        TPromise<bool> Promise;
    };

    void RunWorker();
    // False once the queue is stopping and nothing is left to write.
    bool WaitForRequest(FRequest& OutRequest);
    void FinishRequest();

    const int32 MaxQueueSize;
    mutable std::mutex Mutex;
    std::condition_variable RequestAdded;
    // Signalled whenever a request finishes: wakes blocked enqueuers and Flush.
    std::condition_variable RequestFinished;
    // Guarded by Mutex.
    std::deque<FRequest> Waiting;
    // Guarded by Mutex: requests in Waiting plus those being written, never above MaxQueueSize.
    int32 NumPending = 0;
    // Guarded by Mutex: set by the destructor; the threads then empty the queue and end.
    bool bStopping = false;
    std::vector<std::thread> Threads;
};
