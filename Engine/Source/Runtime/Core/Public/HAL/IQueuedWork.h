// IQueuedWork: one unit of work handed to an FQueuedThreadPool. The pool calls exactly one of
// the two functions, exactly once, and never touches the work afterwards, so either may delete
// the object it is called on.
#pragma once

class IQueuedWork
{
public:
    virtual ~IQueuedWork() = default;

    // Runs on a pool thread.
    virtual void DoThreadedWork() = 0;
    // The pool will not run this work (it is shutting down). Called on the thread that handed the
    // work in; work that must not be lost runs itself here.
    virtual void Abandon() = 0;
};
