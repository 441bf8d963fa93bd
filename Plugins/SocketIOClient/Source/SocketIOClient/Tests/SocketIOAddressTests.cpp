// The address forms a user writes, read into what the client connects to.
#include "SocketIOAddress.h"

#include <gtest/gtest.h>

namespace
{
// One address as typed and the parts expected from it. When bParses is false the parts are not
// compared, so those rows leave them empty.
struct FAddressCase
{
    const TCHAR* Address;
    bool bParses;
    bool bSecure;
    const char* Host;
    const char* Port;
    const char* PathPrefix;
};

// A missing port becomes 80 or 443 by scheme. The scheme's case is ignored while the host's is
// kept, and outer spaces, a trailing slash and the query are cut off. Ports 0 and 65536 lie just
// outside the accepted range.
const FAddressCase AddressCases[] = {
    {TEXT("http://localhost:4567"), true, false, "localhost", "4567", ""},
    {TEXT("https://sim.example.org"), true, true, "sim.example.org", "443", ""},
    {TEXT("HTTP://Host:80/"), true, false, "Host", "80", ""},
    {TEXT("127.0.0.1:4567"), true, false, "127.0.0.1", "4567", ""},
    {TEXT("localhost"), true, false, "localhost", "80", ""},
    {TEXT("  http://h:1/game/  "), true, false, "h", "1", "/game"},
    {TEXT("https://h/a/b?x=1"), true, true, "h", "443", "/a/b"},
    {TEXT("ws://h:9"), true, false, "h", "9", ""},
    {TEXT("wss://h"), true, true, "h", "443", ""},
    {TEXT("http://[::1]:4567"), true, false, "::1", "4567", ""},
    {TEXT(""), false, false, "", "", ""},
    {TEXT("   "), false, false, "", "", ""},
    {TEXT("ftp://h:21"), false, false, "", "", ""},
    {TEXT("http://:4567"), false, false, "", "", ""},
    {TEXT("http://h:0"), false, false, "", "", ""},
    {TEXT("http://h:65536"), false, false, "", "", ""},
    {TEXT("http://h:port"), false, false, "", "", ""},
    {TEXT("http://user@h:1"), false, false, "", "", ""},
    {TEXT("http://[::1:4567"), false, false, "", "", ""},
    {TEXT("http://my host:1"), false, false, "", "", ""},
};
} // namespace

TEST(SocketIOAddress, ReadsTheFormsUsersWriteAndRefusesTheRest)
{
    for (const FAddressCase& Case : AddressCases)
    {
        // Names the row in a failure message, since all rows share the same assertions.
        SCOPED_TRACE(FString(Case.Address).ToUtf8());
        FSocketIOAddress Address;
        // A marker that a refused address must leave in place.
        Address.Host = "untouched";
        ASSERT_EQ(FSocketIOAddress::Parse(Case.Address, Address), Case.bParses);
        if (!Case.bParses)
        {
            EXPECT_EQ(Address.Host, "untouched");
            continue;
        }
        EXPECT_EQ(Address.bSecure, Case.bSecure);
        EXPECT_EQ(Address.Host, Case.Host);
        EXPECT_EQ(Address.Port, Case.Port);
        EXPECT_EQ(Address.PathPrefix, Case.PathPrefix);
    }
}

TEST(SocketIOAddress, BuildsTheEngineIORequestWithEncodedQuery)
{
    FSocketIOAddress Address;
    ASSERT_TRUE(FSocketIOAddress::Parse(TEXT("http://h:4567/game"), Address));
    EXPECT_EQ(Address.RequestTarget({}), "/game/socket.io/?EIO=4&transport=websocket");
    // The & and = inside a value are escaped, or they would split it into further parameters.
    // Pairs keep the order given.
    EXPECT_EQ(Address.RequestTarget({{"car name", "a&b=c/d"}, {"id", "7"}}),
              "/game/socket.io/?EIO=4&transport=websocket&car%20name=a%26b%3Dc%2Fd&id=7");
    EXPECT_EQ(Address.HostHeader(), "h:4567");

    // No port is written, so it is 443, the https default, and the header omits it but restores
    // the brackets.
    ASSERT_TRUE(FSocketIOAddress::Parse(TEXT("https://[::1]"), Address));
    EXPECT_EQ(Address.HostHeader(), "[::1]");
    // The two bytes of one UTF-8 character are escaped separately; the four marks after it stay as
    // they are.
    EXPECT_EQ(FSocketIOAddress::UrlEncode("\xc3\xa9~_-."), "%C3%A9~_-.");
}
