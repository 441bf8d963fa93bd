// FHighResScreenshotConfig: the engine's settings for writing pictures to disk, and the one
// write queue every recorded picture goes through.
//
//   GetHighResScreenshotConfig().ImageWriteQueue->Enqueue(MoveTemp(Task), true);
#pragma once

#include "ImageWriteQueue.h"
#include "Templates/UniquePtr.h"

struct FHighResScreenshotConfig
{
    // Made on first use with MaxQueueSize from "ImageWriteQueue.MaxQueueSize" in
    // [ConsoleVariables] of the project's DefaultEngine.ini (25 when unset), so that file should
    // be loaded first.
    TUniquePtr<FImageWriteQueue> ImageWriteQueue;

    FHighResScreenshotConfig();
    // Writes every picture the queue holds and ends its threads: the engine loop calls it at exit,
    // after the thread pool that feeds the queue has finished. A later use makes a new queue.
    void ShutdownImageWriteQueue();
};

// Safe from any thread.
FHighResScreenshotConfig& GetHighResScreenshotConfig();
