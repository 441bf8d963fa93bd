// FThreadSafeCounter: an int32 that any thread may change. Increment and Decrement return the new
// value; Add, Subtract and Set return the value before, as the engine's do.
#pragma once

#include "CoreTypes.h"

#include <atomic>

class FThreadSafeCounter
{
public:
    FThreadSafeCounter() = default;
    explicit FThreadSafeCounter(int32 Value) : Counter(Value) {}
    FThreadSafeCounter(const FThreadSafeCounter& Other) : Counter(Other.GetValue()) {}
    FThreadSafeCounter& operator=(const FThreadSafeCounter&) = delete;

    int32 Increment() { return Counter.fetch_add(1) + 1; }
    int32 Decrement() { return Counter.fetch_sub(1) - 1; }
    int32 Add(int32 Amount) { return Counter.fetch_add(Amount); }
    int32 Subtract(int32 Amount) { return Counter.fetch_sub(Amount); }
    int32 Set(int32 Value) { return Counter.exchange(Value); }
    int32 Reset() { return Set(0); }
    int32 GetValue() const { return Counter.load(); }

private:
    std::atomic<int32> Counter{0};
};
