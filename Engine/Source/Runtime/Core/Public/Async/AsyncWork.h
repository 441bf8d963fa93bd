// Background tasks that delete themselves when done.
//
//   class FSavePicture : public FNonAbandonableTask
//   {
//   public:
//       FSavePicture(TArray<FColor> InPixels, FString InName);
//       void DoWork();                                  // the work, on a pool thread
//       TStatId GetStatId() const { RETURN_QUICK_DECLARE_CYCLE_STAT(FSavePicture, STATGROUP_ThreadPoolAsyncTasks); }
//   };
//   (new FAutoDeleteAsyncTask<FSavePicture>(Pixels, Name))->StartBackgroundTask();
//
// A task type may instead declare CanAbandon() true and an Abandon() of its own: then a pool
// that shuts down before running it calls that instead of the work.
#pragma once

#include "CoreTypes.h"
#include "HAL/IQueuedWork.h"
#include "HAL/QueuedThreadPool.h"
#include "Stats/Stats.h"
#include "Templates/UnrealTemplate.h"

// The base of a task whose work must happen even when the pool shuts down first (a recorded
// picture is never dropped): abandoning it runs it.
class FNonAbandonableTask
{
public:
    bool CanAbandon() const { return false; }
    void Abandon() {}
};

// Owns a TTask and deletes itself once the task's DoWork has run (or, for a task that may be
// abandoned, once its Abandon has). Make it with new; after a Start call it is no longer
// the caller's to touch.
template <typename TTask>
class FAutoDeleteAsyncTask final : private IQueuedWork
{
public:
    template <typename... ArgTypes>
    explicit FAutoDeleteAsyncTask(ArgTypes&&... Args) : Task(Forward<ArgTypes>(Args)...)
    {
    }

    // Hands the task to Pool and returns at once; without a pool (none made yet, or already
    // finished at exit) the work runs here before this returns.
    void StartBackgroundTask(FQueuedThreadPool* Pool = GThreadPool)
    {
        if (Pool)
        {
            Pool->AddQueuedWork(this);
        }
        else
        {
            StartSynchronousTask();
        }
    }
    // Runs the work on this thread, then deletes this.
    void StartSynchronousTask() { DoThreadedWork(); }

    TTask& GetTask() { return Task; }

private:
    void DoThreadedWork() override
    {
        Task.DoWork();
        delete this;
    }
    void Abandon() override
    {
        if (Task.CanAbandon())
        {
            Task.Abandon();
            delete this;
        }
        else
        {
            DoThreadedWork();
        }
    }

    TTask Task;
};
