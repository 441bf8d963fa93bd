// FSocketIOPacket: one Socket.IO (protocol 5) packet inside an Engine.IO message: a digit for
// its type, an optional namespace ending in "," (left out for "/"), an optional acknowledgement
// id, then JSON text. The JSON stays text here; the client parses event arguments only once it
// knows the packet is one it wants.
#pragma once

#include "CoreTypes.h"
#include "Dom/JsonValue.h"
#include "Templates/SharedPointer.h"

#include <string>
#include <string_view>

enum class ESocketIOPacketType : uint8
{
    Connect = 0,
    Disconnect = 1,
    Event = 2,
    Ack = 3,
    ConnectError = 4,
    BinaryEvent = 5,
    BinaryAck = 6,
};

class FSocketIOPacket
{
public:
    ESocketIOPacketType Type = ESocketIOPacketType::Event;
    std::string Namespace = "/";
    // -1 when the packet carries no acknowledgement id.
    int64 AckId = -1;
    // The JSON text after the header, possibly empty.
    std::string Data;

    // False for a type outside 0 to 6, a namespace without its closing ",", an id too long to
    // be a number, or an event or ack whose data does not open a JSON array. The JSON itself is
    // checked by ParseEventData, which runs only on events someone listens to.
    static bool Parse(std::string_view Text, FSocketIOPacket& OutPacket);
    std::string Encode() const;

    // "2[\"name\",<argument JSON>]" for the namespace: the text of an event with one argument.
    // An empty argument text sends the name alone.
    static std::string EncodeEvent(std::string_view Namespace, std::string_view EventName,
                                   std::string_view ArgumentJson, int64 AckId = -1);

    // The event's name and first argument (null when it has none). False unless the data is a
    // JSON array whose first element is a string.
    static bool ParseEventData(std::string_view Data, FString& OutName, TSharedPtr<FJsonValue>& OutFirstArgument);
    // The arguments of an acknowledgement, empty when the data is not a JSON array.
    static TArray<TSharedPtr<FJsonValue>> ParseAckData(std::string_view Data);
};
