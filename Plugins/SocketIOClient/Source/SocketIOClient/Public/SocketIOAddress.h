// FSocketIOAddress: where a Socket.IO server listens, read from the forms a user writes:
// "http://host:port", "https://host", "host:port" (taken as http), each with an optional path
// prefix ("http://host/game" serves "/game/socket.io/"). IPv6 hosts go in brackets.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

#include <string>
#include <utility>
#include <vector>

class FSocketIOAddress
{
public:
    // wss:// (TLS, certificate checked) rather than ws://.
    bool bSecure = false;
    // Without brackets for IPv6.
    std::string Host;
    std::string Port;
    // Empty, or starting with "/" and without a trailing "/".
    std::string PathPrefix;

    // False, with OutAddress untouched, for an empty or whitespace address, a scheme other than
    // http, https, ws or wss, a missing host or a port that is not a number from 1 to 65535.
    static bool Parse(const FString& Address, FSocketIOAddress& OutAddress);

    // The Engine.IO WebSocket request path with the query parameters URL-encoded after it.
    std::string RequestTarget(const std::vector<std::pair<std::string, std::string>>& QueryParameters) const;
    // Host as the Host header and the certificate name check want it: bracketed IPv6, port
    // added when it is not the scheme's default.
    std::string HostHeader() const;

    static std::string UrlEncode(const std::string& Text);
};
