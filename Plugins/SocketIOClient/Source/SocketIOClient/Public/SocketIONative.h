// FSocketIONative: the Socket.IO client's connection, run on a network thread of its own so that
// nothing the game thread does waits on the network. The game thread hands it finished packets
// and collects what arrived; the network thread connects, keeps the Engine.IO heartbeat,
// answers acknowledgement requests and reconnects after failures with growing delays.
//
// Memory stays bounded whatever the server does: outgoing packets wait in a short backlog that
// drops its oldest entry when full, received events in a longer one, and frames over
// MaxIncomingFrameBytes are refused. The WebSocket library stays inside the .cpp.
#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Dom/JsonValue.h"
#include "SocketIOAddress.h"
#include "Templates/SharedPointer.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

struct FSIOConnectSettings
{
    FSocketIOAddress Address;
    // The address as the user wrote it, for messages.
    FString AddressText;
    std::vector<std::pair<std::string, std::string>> QueryParameters;
    std::vector<std::pair<std::string, std::string>> Headers;
    // Namespaces joined on every connection besides "/".
    std::vector<std::string> ExtraNamespaces;
    // Attempts after a failure before giving up; -1 retries for ever, 0 never.
    int32 MaxReconnectionAttempts = -1;
    // The first retry waits this long, each further one twice as long, up to the cap.
    int32 ReconnectionDelayInMs = 1000;
    int32 ReconnectionDelayMaxInMs = 5000;
};

// What arrived for the game thread: an event (Name set) or the answer to one of our own
// acknowledgement requests (AckId set).
struct FSIOReceived
{
    std::string Namespace = "/";
    FString EventName;
    TSharedPtr<FJsonValue> Message;
    int64 AckId = -1;
    TArray<TSharedPtr<FJsonValue>> AckArguments;
};

class FSocketIONative
{
public:
    // Packets waiting to be sent: a few frames of telemetry. Older ones are stale anyway.
    static constexpr int32 OutgoingCapacity = 8;
    // Events waiting for the game thread's next tick.
    static constexpr int32 IncomingCapacity = 256;
    // Larger frames are refused and the connection is dropped: the servers' own maxPayload.
    static constexpr uint64 MaxIncomingFrameBytes = 1000000;

    FSocketIONative();
    // Closes the connection and waits for the network thread to end.
    ~FSocketIONative();
    FSocketIONative(const FSocketIONative&) = delete;
    FSocketIONative& operator=(const FSocketIONative&) = delete;

    // Starts connecting in the background, ending any earlier connection first, and returns
    // at once. Packets and events of the earlier connection are dropped.
    void Connect(const FSIOConnectSettings& Settings);
    // Ends the connection, if any, and stops reconnecting. Returns at once.
    void Disconnect();
    // Joins a namespace on the current connection and on every later one.
    void JoinNamespace(const std::string& Namespace);

    // Queues one Socket.IO packet ("2[...]"). Sent once the connection stands, in order; the
    // oldest waiting one is dropped when the backlog is full, and that is said once.
    void Emit(const std::string& SocketIOPacket);

    // Moves everything received since the last call into OutReceived, oldest first.
    void TakeReceived(std::vector<FSIOReceived>& OutReceived);

    // True from the server's answer to the "/" connect until the connection ends.
    bool IsConnected() const;
    // The Socket.IO session id of the current connection; empty while not connected.
    FString GetSessionId() const;
    // Counts since the last Connect.
    int64 GetDroppedOutgoingCount() const;
    int64 GetDroppedIncomingCount() const;

private:
    class FImpl;
    std::unique_ptr<FImpl> Impl;
};
