// The bounded queues between the game thread and the network thread: they keep the newest
// entries, drop the oldest, and the client says so once, not once per dropped message.
#include "CapturedLog.h"
#include "Logging/LogSink.h"
#include "SIOBoundedQueue.h"
#include "SocketIONative.h"

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

TEST(SIOBoundedQueue, KeepsTheNewestEntriesInOrder)
{
    TSIOBoundedQueue<int32> Queue(3);
    EXPECT_FALSE(Queue.Push(1));
    EXPECT_FALSE(Queue.Push(2));
    EXPECT_FALSE(Queue.Push(3));
    EXPECT_TRUE(Queue.Push(4)) << "full: the oldest goes";
    EXPECT_TRUE(Queue.Push(5));
    EXPECT_EQ(Queue.Num(), 3);
    EXPECT_EQ(Queue.GetDroppedCount(), 2);
    std::vector<int32> Popped;
    int32 Entry = 0;
    while (Queue.Pop(Entry))
    {
        Popped.push_back(Entry);
    }
    EXPECT_EQ(Popped, (std::vector<int32>{3, 4, 5}));
    EXPECT_FALSE(Queue.Pop(Entry));
    EXPECT_EQ(TSIOBoundedQueue<int32>(0).GetCapacity(), 1) << "a queue always holds at least one entry";
}

TEST(SocketIONative, DropsTheOldestTelemetryBeyondTheBacklogAndSaysItOnce)
{
    FCapturedLog Log;
    FSocketIONative Native;
    for (int32 Index = 0; Index < 3 * FSocketIONative::OutgoingCapacity; ++Index)
    {
        Native.Emit("2[\"telemetry\"," + std::to_string(Index) + "]");
    }
    EXPECT_EQ(Native.GetDroppedOutgoingCount(), 2 * FSocketIONative::OutgoingCapacity);
    EXPECT_EQ(Log.CountContaining("Telemetry dropped"), 1);
    EXPECT_FALSE(Native.IsConnected());

    // A new connection starts with an empty backlog and says it again when it must.
    FSIOConnectSettings Settings;
    ASSERT_TRUE(FSocketIOAddress::Parse(TEXT("http://127.0.0.1:9"), Settings.Address));
    Settings.AddressText = TEXT("http://127.0.0.1:9");
    Settings.MaxReconnectionAttempts = 0;
    Native.Connect(Settings);
    EXPECT_EQ(Native.GetDroppedOutgoingCount(), 0);
    for (int32 Index = 0; Index <= FSocketIONative::OutgoingCapacity; ++Index)
    {
        Native.Emit("2[\"telemetry\"]");
    }
    EXPECT_EQ(Native.GetDroppedOutgoingCount(), 1);
    EXPECT_EQ(Log.CountContaining("Telemetry dropped"), 2);
}
