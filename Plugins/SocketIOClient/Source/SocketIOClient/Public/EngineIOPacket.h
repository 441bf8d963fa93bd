// FEngineIOPacket: one Engine.IO (revision 4) packet, as one WebSocket text frame carries it: a
// digit for its type, then its data. Parsing never throws: a frame that is not a packet is
// refused with false, so a confused or hostile server cannot crash the game.
#pragma once

#include "CoreTypes.h"

#include <string>
#include <string_view>

enum class EEngineIOPacketType : uint8
{
    Open = 0,
    Close = 1,
    Ping = 2,
    Pong = 3,
    Message = 4,
    Upgrade = 5,
    Noop = 6,
};

// What the server's open packet promises, in milliseconds and bytes.
struct FEngineIOOpenInfo
{
    std::string SessionId;
    int64 PingIntervalMs = 25000;
    int64 PingTimeoutMs = 20000;
    // The largest packet the server accepts; a larger one makes it close the connection.
    int64 MaxPayload = 1000000;
};

class FEngineIOPacket
{
public:
    EEngineIOPacketType Type = EEngineIOPacketType::Noop;
    // Everything after the type digit, verbatim.
    std::string Data;

    // False for an empty frame or a type digit outside 0 to 6.
    static bool Parse(std::string_view Frame, FEngineIOPacket& OutPacket);
    std::string Encode() const;

    // False unless the data is a JSON object with a session id and positive whole intervals;
    // a missing or bad maxPayload keeps the protocol's default.
    static bool ParseOpen(std::string_view Data, FEngineIOOpenInfo& OutInfo);
};
