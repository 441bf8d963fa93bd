/*
 * Turns a typed server address into scheme security, host, port and path prefix, and builds the
 * request target and Host header from them. Parse works on a local copy and assigns it only at the
 * end, so a refused address leaves the output unchanged. The two builders rely on the form Parse
 * stores: a host without brackets, a port that is never empty and a prefix without a trailing
 * slash.
 */
#include "SocketIOAddress.h"

#include <algorithm>
#include <cctype>

namespace
{
bool IsAllDigits(const std::string& Text)
{
    // Empty text is refused explicitly, because all_of is true for an empty range.
    return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](char C) { return C >= '0' && C <= '9'; });
}

std::string Lowered(std::string Text)
{
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF.
    std::transform(Text.begin(), Text.end(), Text.begin(), [](unsigned char C) { return char(std::tolower(C)); });
    return Text;
}

// Splits "host:port", "[v6]:port", "host" or "[v6]"; false for an unbalanced bracket or text
// after it that is not ":port".
bool SplitHostAndPort(const std::string& Authority, std::string& OutHost, std::string& OutPort)
{
    if (!Authority.empty() && Authority[0] == '[')
    {
        const size_t Close = Authority.find(']');
        if (Close == std::string::npos)
        {
            return false;
        }
        // "[::1]:3000" gives host "::1" and port "3000". The brackets are dropped here and put
        // back by HostHeader.
        OutHost = Authority.substr(1, Close - 1);
        const std::string Rest = Authority.substr(Close + 1);
        // OutPort stays as it came in, which is empty, so Parse fills in the default.
        if (Rest.empty())
        {
            return true;
        }
        if (Rest[0] != ':')
        {
            return false;
        }
        OutPort = Rest.substr(1);
        return true;
    }
    const size_t Colon = Authority.rfind(':');
    if (Colon == std::string::npos)
    {
        OutHost = Authority;
        return true;
    }
    OutHost = Authority.substr(0, Colon);
    OutPort = Authority.substr(Colon + 1);
    return true;
}
} // namespace

bool FSocketIOAddress::Parse(const FString& Address, FSocketIOAddress& OutAddress)
{
    std::string Text = Address.TrimStartAndEnd().ToUtf8();
    if (Text.empty() || Text.find_first_of(" \t\r\n") != std::string::npos)
    {
        return false;
    }
    FSocketIOAddress Parsed;
    const size_t SchemeEnd = Text.find("://");
    if (SchemeEnd != std::string::npos)
    {
        const std::string Scheme = Lowered(Text.substr(0, SchemeEnd));
        if (Scheme == "https" || Scheme == "wss")
        {
            Parsed.bSecure = true;
        }
        else if (Scheme != "http" && Scheme != "ws")
        {
            return false;
        }
        Text = Text.substr(SchemeEnd + 3);
    }
    // The authority ends at the first of these characters; if there is none, substr with npos
    // takes the whole text.
    const size_t PathStart = Text.find_first_of("/?#");
    std::string Authority = Text.substr(0, PathStart);
    if (PathStart != std::string::npos && Text[PathStart] == '/')
    {
        // Query and fragment are cut off and then trailing slashes, so "/game//?x=1" becomes
        // "/game" and a lone "/" becomes empty.
        std::string Path = Text.substr(PathStart, Text.find_first_of("?#", PathStart) - PathStart);
        while (!Path.empty() && Path.back() == '/')
        {
            Path.pop_back();
        }
        Parsed.PathPrefix = Path;
    }
    // Addresses with user information before the host are refused rather than having it stripped.
    if (Authority.find('@') != std::string::npos ||
        !SplitHostAndPort(Authority, Parsed.Host, Parsed.Port) || Parsed.Host.empty())
    {
        return false;
    }
    // Covers both "host" and "host:", since each leaves the port empty.
    if (Parsed.Port.empty())
    {
        Parsed.Port = Parsed.bSecure ? "443" : "80";
    }
    // The order matters: std::stoi throws on text without digits or on numbers too large for an
    // int, so digits and length are tested first.
    if (!IsAllDigits(Parsed.Port) || Parsed.Port.size() > 5 || std::stoi(Parsed.Port) < 1 ||
        std::stoi(Parsed.Port) > 65535)
    {
        return false;
    }
    OutAddress = Parsed;
    return true;
}

std::string FSocketIOAddress::RequestTarget(
    const std::vector<std::pair<std::string, std::string>>& QueryParameters) const
{
    // The fixed query already holds parameters, so each further pair can simply start with "&".
    std::string Target = PathPrefix + "/socket.io/?EIO=4&transport=websocket";
    for (const auto& [Name, Value] : QueryParameters)
    {
        Target += "&" + UrlEncode(Name) + "=" + UrlEncode(Value);
    }
    return Target;
}

std::string FSocketIOAddress::HostHeader() const
{
    // Only an IPv6 literal needs brackets, to keep its colons apart from the port: host "::1" with
    // port "3000" gives "[::1]:3000".
    const std::string Bracketed = Host.find(':') != std::string::npos ? "[" + Host + "]" : Host;
    // The default depends on the scheme, so port 443 is left out for a secure address but written
    // for a plain one.
    const bool bDefaultPort = Port == (bSecure ? "443" : "80");
    return bDefaultPort ? Bracketed : Bracketed + ":" + Port;
}

std::string FSocketIOAddress::UrlEncode(const std::string& Text)
{
    static const char Hex[] = "0123456789ABCDEF";
    std::string Encoded;
    for (const char Character : Text)
    {
        // Without the unsigned cast, a byte above 127 could be negative and index outside Hex.
        // Byte 0xC3 gives 12 and 3, hence "%C3"; UTF-8 text is encoded byte by byte.
        const unsigned char Byte = static_cast<unsigned char>(Character);
        if (std::isalnum(Byte) || Character == '-' || Character == '_' || Character == '.' || Character == '~')
        {
            Encoded.push_back(Character);
        }
        else
        {
            Encoded.push_back('%');
            Encoded.push_back(Hex[Byte >> 4]);
            Encoded.push_back(Hex[Byte & 15]);
        }
    }
    return Encoded;
}
