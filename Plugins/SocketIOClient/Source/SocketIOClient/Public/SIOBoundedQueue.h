// TSIOBoundedQueue: a first-in first-out queue that holds at most a fixed number of entries and
// makes room for a new one by dropping the oldest. The client's queues between the game thread
// and the network thread are of this kind, so a server that cannot keep up, or one that floods
// the client, costs a fixed amount of memory instead of an ever-growing one. Not locked: its
// owner guards it.
#pragma once

#include "CoreTypes.h"

#include <deque>
#include <utility>

template <typename EntryType>
class TSIOBoundedQueue
{
public:
    explicit TSIOBoundedQueue(int32 InCapacity) : Capacity(InCapacity > 0 ? InCapacity : 1) {}

    // True when the oldest entry was dropped to make room.
    bool Push(EntryType Entry)
    {
        bool bDropped = false;
        if (int32(Entries.size()) >= Capacity)
        {
            Entries.pop_front();
            ++DroppedCount;
            bDropped = true;
        }
        Entries.push_back(std::move(Entry));
        return bDropped;
    }

    // False when empty.
    bool Pop(EntryType& OutEntry)
    {
        if (Entries.empty())
        {
            return false;
        }
        OutEntry = std::move(Entries.front());
        Entries.pop_front();
        return true;
    }

    void Empty() { Entries.clear(); }
    bool IsEmpty() const { return Entries.empty(); }
    int32 Num() const { return int32(Entries.size()); }
    int32 GetCapacity() const { return Capacity; }
    // Entries dropped since the queue was made.
    int64 GetDroppedCount() const { return DroppedCount; }

private:
    std::deque<EntryType> Entries;
    int32 Capacity;
    int64 DroppedCount = 0;
};
