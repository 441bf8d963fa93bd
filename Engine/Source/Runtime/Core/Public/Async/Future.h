// TPromise and TFuture: a value one thread sets once and another waits for. Thin over
// std::promise and std::shared_future, so Get may be called again and the future copied.
//
//   TPromise<bool> Promise;
//   TFuture<bool> Result = Promise.GetFuture();   // handed to the waiting side
//   Promise.SetValue(true);                       // on the working thread
//
// A future that is dropped unread costs nothing and blocks nobody. A promise destroyed without a
// value breaks its future: Get then returns a default value instead of throwing, since the waiting
// side cannot do anything better with the failure.
#pragma once

#include "CoreTypes.h"
#include "Templates/UnrealTemplate.h"

#include <chrono>
#include <future>

template <typename ResultType>
class TFuture
{
public:
    TFuture() = default;
    explicit TFuture(std::shared_future<ResultType> InState) : State(MoveTemp(InState)) {}

    // False for a default-made future, which no promise will ever set.
    bool IsValid() const { return State.valid(); }
    bool IsReady() const { return IsValid() && State.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    void Wait() const
    {
        if (IsValid())
        {
            State.wait();
        }
    }
    // True when the value arrived within Seconds.
    bool WaitFor(double Seconds) const
    {
        return IsValid() && State.wait_for(std::chrono::duration<double>(Seconds)) == std::future_status::ready;
    }
    // Blocks until the value is set.
    ResultType Get() const
    {
        check(IsValid());
        if (!IsValid())
        {
            return ResultType();
        }
        try
        {
            return State.get();
        }
        catch (const std::future_error&)
        {
            return ResultType();
        }
    }

private:
    std::shared_future<ResultType> State;
};

template <typename ResultType>
class TPromise
{
public:
    TPromise() = default;
    TPromise(TPromise&&) = default;
    TPromise& operator=(TPromise&&) = default;

    // Once per promise.
    TFuture<ResultType> GetFuture() { return TFuture<ResultType>(Promise.get_future().share()); }
    // Once per promise; wakes every waiter.
    void SetValue(ResultType Value) { Promise.set_value(MoveTemp(Value)); }
    void EmplaceValue(ResultType Value) { SetValue(MoveTemp(Value)); }

private:
    std::promise<ResultType> Promise;
};
