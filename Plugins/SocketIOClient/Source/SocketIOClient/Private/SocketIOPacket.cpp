/*
 * Splits the text of one Socket.IO packet into its fields and joins such fields back into text.
 * Parse moves a position rightwards past the type digit, attachment count, namespace and
 * acknowledgement id, and keeps whatever is left as Data without decoding it. ParseEventData and
 * ParseAckData decode such JSON text in a separate step. In the other direction EncodeEvent builds
 * the array text and leaves the header to Encode.
 */
#include "SocketIOPacket.h"

#include "SIOJConvert.h"

#include <algorithm>

namespace
{
// Long enough for any id a server counts up to, short enough that it cannot overflow.
constexpr size_t MaxAckIdDigits = 15;

bool IsDigit(char Character)
{
    return Character >= '0' && Character <= '9';
}

TSharedPtr<FJsonValue> ParseJson(std::string_view Text)
{
    return USIOJConvert::JsonStringToJsonValue(FString(Text));
}

// Appends Text as a quoted JSON string. Bytes from 0x80 up pass through unchanged, so UTF-8 names
// stay intact.
void AppendJsonString(std::string& Out, std::string_view Text)
{
    Out.push_back('"');
    for (const char Character : Text)
    {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would count as a control
        // byte below.
        const unsigned char Byte = static_cast<unsigned char>(Character);
        if (Character == '"' || Character == '\\')
        {
            Out.push_back('\\');
            Out.push_back(Character);
        }
        else if (Byte < 0x20)
        {
            static const char Hex[] = "0123456789abcdef";
            Out.append("\\u00");
            Out.push_back(Hex[Byte >> 4]);
            Out.push_back(Hex[Byte & 15]);
        }
        else
        {
            Out.push_back(Character);
        }
    }
    Out.push_back('"');
}
} // namespace

bool FSocketIOPacket::Parse(std::string_view Text, FSocketIOPacket& OutPacket)
{
    if (Text.empty() || Text[0] < '0' || Text[0] > '6')
    {
        return false;
    }
    // Filled locally and moved out at the end, so a refused text leaves OutPacket as it was.
    FSocketIOPacket Packet;
    Packet.Type = ESocketIOPacketType(Text[0] - '0');
    size_t Position = 1;
    if (Packet.Type == ESocketIOPacketType::BinaryEvent || Packet.Type == ESocketIOPacketType::BinaryAck)
    {
        // The count of binary attachments, "<n>-", comes before the namespace.
        const size_t Dash = Text.find('-', Position);
        // The dash found may lie inside the JSON, as in 5["a-b"]; the digit check refuses that. A
        // valid count is skipped, not stored.
        if (Dash == std::string_view::npos || Dash == Position || Dash - Position > MaxAckIdDigits ||
            !std::all_of(Text.begin() + Position, Text.begin() + Dash, IsDigit))
        {
            return false;
        }
        Position = Dash + 1;
    }
    if (Position < Text.size() && Text[Position] == '/')
    {
        const size_t Comma = Text.find(',', Position);
        if (Comma == std::string_view::npos)
        {
            // "40/admin" alone is how some servers write a namespace with nothing after it.
            if (Text.find_first_of("[{\"", Position) != std::string_view::npos)
            {
                return false;
            }
            Packet.Namespace.assign(Text.substr(Position));
            Position = Text.size();
        }
        else
        {
            Packet.Namespace.assign(Text.substr(Position, Comma - Position));
            Position = Comma + 1;
        }
    }
    // In 2/admin,12["a",1] the digits from here give AckId 12, and Data becomes ["a",1]. Without
    // digits AckId stays -1.
    const size_t IdStart = Position;
    while (Position < Text.size() && IsDigit(Text[Position]))
    {
        ++Position;
    }
    if (Position > IdStart)
    {
        if (Position - IdStart > MaxAckIdDigits)
        {
            return false;
        }
        // stoll throws on text without digits and on a number out of range; the two checks above
        // rule out both.
        Packet.AckId = std::stoll(std::string(Text.substr(IdStart, Position - IdStart)));
    }
    Packet.Data.assign(Text.substr(Position));
    // The remaining types may come with no data, or with data that is not an array.
    const bool bCarriesArray = Packet.Type == ESocketIOPacketType::Event || Packet.Type == ESocketIOPacketType::Ack ||
                               Packet.Type == ESocketIOPacketType::BinaryEvent ||
                               Packet.Type == ESocketIOPacketType::BinaryAck;
    if (bCarriesArray && (Packet.Data.empty() || Packet.Data[0] != '['))
    {
        return false;
    }
    OutPacket = std::move(Packet);
    return true;
}

std::string FSocketIOPacket::Encode() const
{
    std::string Text;
    Text.reserve(Data.size() + Namespace.size() + 24);
    Text.push_back(char('0' + int(Type)));
    if (!Namespace.empty() && Namespace != "/")
    {
        Text.append(Namespace);
        Text.push_back(',');
    }
    if (AckId >= 0)
    {
        Text.append(std::to_string(AckId));
    }
    Text.append(Data);
    return Text;
}

// EventName is escaped here, but ArgumentJson goes in verbatim and must already be valid JSON.
std::string FSocketIOPacket::EncodeEvent(std::string_view Namespace, std::string_view EventName,
                                         std::string_view ArgumentJson, int64 AckId)
{
    FSocketIOPacket Packet;
    Packet.Type = ESocketIOPacketType::Event;
    Packet.Namespace.assign(Namespace);
    Packet.AckId = AckId;
    Packet.Data.reserve(ArgumentJson.size() + EventName.size() + 8);
    Packet.Data.push_back('[');
    AppendJsonString(Packet.Data, EventName);
    if (!ArgumentJson.empty())
    {
        Packet.Data.push_back(',');
        Packet.Data.append(ArgumentJson);
    }
    Packet.Data.push_back(']');
    return Packet.Encode();
}

bool FSocketIOPacket::ParseEventData(std::string_view Data, FString& OutName, TSharedPtr<FJsonValue>& OutFirstArgument)
{
    const TSharedPtr<FJsonValue> Value = ParseJson(Data);
    if (!Value || Value->Type != EJson::Array)
    {
        return false;
    }
    const TArray<TSharedPtr<FJsonValue>>& Elements = Value->AsArray();
    if (Elements.Num() == 0 || !Elements[0] || Elements[0]->Type != EJson::String)
    {
        return false;
    }
    OutName = Elements[0]->AsString();
    // Elements after the second are ignored. Both outputs are written only once the checks have
    // passed.
    OutFirstArgument = Elements.Num() > 1 ? Elements[1] : nullptr;
    return true;
}

// An empty array and unreadable text give the same empty result, so a caller cannot tell them
// apart.
TArray<TSharedPtr<FJsonValue>> FSocketIOPacket::ParseAckData(std::string_view Data)
{
    const TSharedPtr<FJsonValue> Value = ParseJson(Data);
    if (!Value || Value->Type != EJson::Array)
    {
        return {};
    }
    return Value->AsArray();
}
