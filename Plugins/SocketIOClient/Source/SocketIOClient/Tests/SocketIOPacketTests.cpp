// The Engine.IO and Socket.IO packet codec against frames as servers write them, and against
// frames no server should write: those are refused, never crash.
#include "Dom/JsonObject.h"
#include "EngineIOPacket.h"
#include "SocketIOPacket.h"

#include <gtest/gtest.h>

namespace
{
// One frame and what Parse must make of it. Type and Data are compared only when bParses is true;
// in refused rows they merely fill the place.
struct FEngineIOCase
{
    const char* Frame;
    bool bParses;
    EEngineIOPacketType Type;
    const char* Data;
};

// The first character is the type and the rest is the data, untouched: 42["drive",{}] is a Message
// whose data 2["drive",{}] is in turn a Socket.IO packet. The last row tries a byte that is
// negative where char is signed.
const FEngineIOCase EngineIOCases[] = {
    {"0{\"sid\":\"a\"}", true, EEngineIOPacketType::Open, "{\"sid\":\"a\"}"},
    {"1", true, EEngineIOPacketType::Close, ""},
    {"2", true, EEngineIOPacketType::Ping, ""},
    {"3", true, EEngineIOPacketType::Pong, ""},
    {"42[\"drive\",{}]", true, EEngineIOPacketType::Message, "2[\"drive\",{}]"},
    {"6", true, EEngineIOPacketType::Noop, ""},
    {"", false, EEngineIOPacketType::Noop, ""},
    {"7", false, EEngineIOPacketType::Noop, ""},
    {"x42", false, EEngineIOPacketType::Noop, ""},
    {"\xff", false, EEngineIOPacketType::Noop, ""},
};

// One Socket.IO packet and its expected parts. An AckId of -1 means that the packet carries none,
// and a packet that names no namespace belongs to "/".
struct FSocketIOCase
{
    const char* Text;
    bool bParses;
    ESocketIOPacketType Type;
    const char* Namespace;
    int64 AckId;
    const char* Data;
};

// The parts come in a fixed order: type, attachment count with a dash, namespace with a comma, ack
// id, data. So 61-/admin,3[...] is type 6 with one attachment, namespace /admin and ack id 3.
// Among the refused rows, 2/admin["drive"] lacks the comma, 5["pic"] lacks the count, and a
// 19-digit ack id is turned down although it would fit an int64.
const FSocketIOCase SocketIOCases[] = {
    {"0{\"sid\":\"x1\"}", true, ESocketIOPacketType::Connect, "/", -1, "{\"sid\":\"x1\"}"},
    {"0/admin,{\"sid\":\"x\"}", true, ESocketIOPacketType::Connect, "/admin", -1, "{\"sid\":\"x\"}"},
    {"0/admin", true, ESocketIOPacketType::Connect, "/admin", -1, ""},
    {"1", true, ESocketIOPacketType::Disconnect, "/", -1, ""},
    {"2[\"drive\",{\"throttle\":0.5}]", true, ESocketIOPacketType::Event, "/", -1, "[\"drive\",{\"throttle\":0.5}]"},
    {"212[\"drive\",{}]", true, ESocketIOPacketType::Event, "/", 12, "[\"drive\",{}]"},
    {"2/admin,7[\"drive\"]", true, ESocketIOPacketType::Event, "/admin", 7, "[\"drive\"]"},
    {"312[]", true, ESocketIOPacketType::Ack, "/", 12, "[]"},
    {"4{\"message\":\"no\"}", true, ESocketIOPacketType::ConnectError, "/", -1, "{\"message\":\"no\"}"},
    {"51-[\"pic\",{\"_placeholder\":true,\"num\":0}]", true, ESocketIOPacketType::BinaryEvent, "/", -1,
     "[\"pic\",{\"_placeholder\":true,\"num\":0}]"},
    {"61-/admin,3[{\"_placeholder\":true,\"num\":0}]", true, ESocketIOPacketType::BinaryAck, "/admin", 3,
     "[{\"_placeholder\":true,\"num\":0}]"},
    {"", false, ESocketIOPacketType::Event, "/", -1, ""},
    {"9[]", false, ESocketIOPacketType::Event, "/", -1, ""},
    {"2", false, ESocketIOPacketType::Event, "/", -1, ""},
    {"2{\"drive\":1}", false, ESocketIOPacketType::Event, "/", -1, ""},
    {"2/admin[\"drive\"]", false, ESocketIOPacketType::Event, "/", -1, ""},
    {"21234567890123456789[\"drive\"]", false, ESocketIOPacketType::Event, "/", -1, ""},
    {"3", false, ESocketIOPacketType::Ack, "/", -1, ""},
    {"5[\"pic\"]", false, ESocketIOPacketType::BinaryEvent, "/", -1, ""},
    {"5x-[\"pic\"]", false, ESocketIOPacketType::BinaryEvent, "/", -1, ""},
};
} // namespace

TEST(EngineIOPacket, ParsesEveryTypeAndRefusesWhatIsNoPacket)
{
    for (const FEngineIOCase& Case : EngineIOCases)
    {
        // Names the frame in the failure message, since all rows share the same checks.
        SCOPED_TRACE(Case.Frame);
        FEngineIOPacket Packet;
        ASSERT_EQ(FEngineIOPacket::Parse(Case.Frame, Packet), Case.bParses);
        if (Case.bParses)
        {
            EXPECT_EQ(Packet.Type, Case.Type);
            EXPECT_EQ(Packet.Data, Case.Data);
            // Encoding a parsed packet has to give back the very same frame, so neither direction
            // may lose or add a byte.
            EXPECT_EQ(Packet.Encode(), Case.Frame);
        }
    }
}

TEST(EngineIOPacket, ReadsTheOpenPacketsPromises)
{
    FEngineIOOpenInfo Info;
    ASSERT_TRUE(FEngineIOPacket::ParseOpen(
        R"({"sid":"lv_VI97HAXpY6yYWAAAC","upgrades":[],"pingInterval":25000,"pingTimeout":5000,"maxPayload":1000000})",
        Info));
    EXPECT_EQ(Info.SessionId, "lv_VI97HAXpY6yYWAAAC");
    EXPECT_EQ(Info.PingIntervalMs, 25000);
    EXPECT_EQ(Info.PingTimeoutMs, 5000);
    EXPECT_EQ(Info.MaxPayload, 1000000);

    ASSERT_TRUE(FEngineIOPacket::ParseOpen(R"({"sid":"s","pingInterval":300,"pingTimeout":200})", Info));
    EXPECT_EQ(Info.MaxPayload, 1000000) << "the protocol's default when the server leaves it out";

    // In order: no text, not an object, ping times missing, an empty sid, a negative interval, a
    // fractional one, one given as a string, and JSON that is cut off.
    for (const char* Bad : {"", "[]", "{\"sid\":\"s\"}", "{\"sid\":\"\",\"pingInterval\":1,\"pingTimeout\":1}",
                            "{\"sid\":\"s\",\"pingInterval\":-5,\"pingTimeout\":1}",
                            "{\"sid\":\"s\",\"pingInterval\":2.5,\"pingTimeout\":1}",
                            "{\"sid\":\"s\",\"pingInterval\":\"25000\",\"pingTimeout\":1}", "{\"sid\":"})
    {
        SCOPED_TRACE(Bad);
        FEngineIOOpenInfo Untouched;
        // A marker value: a refused packet must leave the caller's structure as it was, not half
        // filled.
        Untouched.PingIntervalMs = 7;
        EXPECT_FALSE(FEngineIOPacket::ParseOpen(Bad, Untouched));
        EXPECT_EQ(Untouched.PingIntervalMs, 7);
    }
}

TEST(SocketIOPacket, ParsesWhatServersSendAndRefusesMalformedPackets)
{
    for (const FSocketIOCase& Case : SocketIOCases)
    {
        SCOPED_TRACE(Case.Text);
        FSocketIOPacket Packet;
        ASSERT_EQ(FSocketIOPacket::Parse(Case.Text, Packet), Case.bParses);
        if (Case.bParses)
        {
            EXPECT_EQ(Packet.Type, Case.Type);
            EXPECT_EQ(Packet.Namespace, Case.Namespace);
            EXPECT_EQ(Packet.AckId, Case.AckId);
            EXPECT_EQ(Packet.Data, Case.Data);
        }
    }
}

TEST(SocketIOPacket, EncodesEventsAndAcksAsServersRead)
{
    EXPECT_EQ(FSocketIOPacket::EncodeEvent("/", "telemetry", "{\"speed\":12.5}"), "2[\"telemetry\",{\"speed\":12.5}]");
    // Empty data means no argument at all, so no comma follows the name.
    EXPECT_EQ(FSocketIOPacket::EncodeEvent("/", "ping", ""), "2[\"ping\"]");
    // A namespace other than "/" is written and closed by a comma, and the ack id 5 stands
    // directly before the data.
    EXPECT_EQ(FSocketIOPacket::EncodeEvent("/admin", "x", "1", 5), "2/admin,5[\"x\",1]");
    EXPECT_EQ(FSocketIOPacket::EncodeEvent("/", "a\"b\\c\n", "null"), "2[\"a\\\"b\\\\c\\u000a\",null]");

    FSocketIOPacket Ack;
    Ack.Type = ESocketIOPacketType::Ack;
    Ack.AckId = 12;
    Ack.Data = "[]";
    EXPECT_EQ(Ack.Encode(), "312[]");
    FSocketIOPacket Connect;
    Connect.Type = ESocketIOPacketType::Connect;
    // The root namespace, a missing ack id and empty data are all left out, so only the type digit
    // remains.
    EXPECT_EQ(Connect.Encode(), "0");
}

TEST(SocketIOPacket, EventDataGivesTheNameAndFirstArgument)
{
    FString Name;
    TSharedPtr<FJsonValue> Argument;
    // Arguments after the first are passed over without making the packet fail.
    ASSERT_TRUE(FSocketIOPacket::ParseEventData(R"(["drive",{"steer":0.5},"ignored"])", Name, Argument));
    EXPECT_EQ(Name.ToWide(), L"drive");
    ASSERT_TRUE(Argument);
    EXPECT_DOUBLE_EQ(Argument->AsObject()->GetNumberField(TEXT("steer")), 0.5);

    // Argument still holds the object from the call above, so this also shows that it is reset
    // when the event has none.
    ASSERT_TRUE(FSocketIOPacket::ParseEventData(R"(["drive"])", Name, Argument));
    EXPECT_FALSE(Argument) << "an event without argument";

    // The encoder's escapes come back as the same name.
    const std::string Encoded = FSocketIOPacket::EncodeEvent("/", "a\"b\n", "");
    // With the root namespace and no ack id, dropping the leading 2 leaves exactly the data array.
    ASSERT_TRUE(FSocketIOPacket::ParseEventData(Encoded.substr(1), Name, Argument));
    EXPECT_EQ(Name.ToWide(), L"a\"b\n");

    // The data must be a complete JSON array whose first element is a string; an empty array has
    // no name to give.
    for (const char* Bad : {"", "[", "[]", "[1,2]", "{\"a\":1}", "[\"drive\",", "[null]"})
    {
        SCOPED_TRACE(Bad);
        EXPECT_FALSE(FSocketIOPacket::ParseEventData(Bad, Name, Argument));
    }
    // An ack returns all its arguments, not just the first. Data that is not an array gives an
    // empty list instead of a failure.
    EXPECT_EQ(FSocketIOPacket::ParseAckData("[1,\"a\"]").Num(), 2);
    EXPECT_EQ(FSocketIOPacket::ParseAckData("{}").Num(), 0);
}
