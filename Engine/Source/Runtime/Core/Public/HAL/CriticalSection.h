// FCriticalSection: a mutual-exclusion lock, usually taken with FScopeLock. Not recursive.
#pragma once

#include <mutex>

class FCriticalSection
{
public:
    FCriticalSection() = default;
    FCriticalSection(const FCriticalSection&) = delete;
    FCriticalSection& operator=(const FCriticalSection&) = delete;

    void Lock() { Mutex.lock(); }
    bool TryLock() { return Mutex.try_lock(); }
    void Unlock() { Mutex.unlock(); }

private:
    std::mutex Mutex;
};
