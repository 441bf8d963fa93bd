// The network side of the Socket.IO client: one io_context on one thread, one coroutine per
// connection attempt. Everything that touches a session (FSession) runs on that thread; the game
// thread reaches it only through the locked queues and posted calls of FImpl.
//
// [SECTION] Session state
// [SECTION] Connection: resolve, TCP, TLS, WebSocket, Engine.IO, Socket.IO
// [SECTION] Writer and heartbeat
// [SECTION] Shared with the game thread
// Boost before the engine's headers: the engine's check() and ensure() macros would rewrite
// Boost's own functions of those names.
#include <utility>

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include "SocketIONative.h"

#include "EngineIOPacket.h"
#include "SIOBoundedQueue.h"
#include "SIOJConvert.h"
#include "SocketIOClientLog.h"
#include "SocketIOPacket.h"

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using FClock = std::chrono::steady_clock;

namespace
{
constexpr std::chrono::seconds ConnectTimeout{10};
// A client frame is masked in a buffer of this size; one large enough for a whole telemetry
// message goes out as one write instead of 4 KiB chunks that stall on delayed acknowledgements.
constexpr size_t WriteBufferBytes = 512 * 1024;

// A failure we can explain better than the library's error text.
class FConnectionFailure : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

bool IsIpAddress(const std::string& Host)
{
    boost::system::error_code Error;
    asio::ip::make_address(Host, Error);
    return !Error;
}
} // namespace

// [SECTION] Session state

// One Connect's worth of state: the settings, the retry loop, and the connection of the moment.
struct FSession
{
    FSession(asio::io_context& Io, const FSIOConnectSettings& InSettings, uint64 InGeneration)
        : Settings(InSettings), Generation(InGeneration), RetryTimer(Io), WriteWake(Io), WriterDone(Io), Watchdog(Io)
    {
    }

    // The session's own copy. JoinNamespace appends to it on the network thread, so later
    // reconnections ask for the added namespaces too.
    FSIOConnectSettings Settings;
    // Which Connect this is; the game thread's queues take entries of the current one only.
    uint64 Generation;
    // Set by StopCurrent and never cleared, since a new Connect makes a new FSession. The
    // coroutines check it after their waits.
    bool bStopped = false;

    // The socket of the connection in progress, so that a stop can close it; null between
    // connections.
    tcp::socket* Socket = nullptr;
    asio::steady_timer RetryTimer;

    // Engine.IO frames of our own (pong, connect, acknowledgement): sent before any event.
    std::deque<std::string> ControlFrames;
    // A timer used as a signal: the writer waits on it with no expiry, and cancel() wakes it. The
    // writer looks for work and starts waiting without giving up the thread in between, so a
    // wake-up from the same thread cannot fall into the gap.
    asio::steady_timer WriteWake;
    // The same kind of signal in the other direction: the writer tells RunWebSocket that it has
    // left the stream.
    asio::steady_timer WriterDone;
    bool bWriterRunning = false;
    // Ends one connection, while bStopped ends the whole session with its retries.
    bool bConnectionOver = false;
    bool bNamespaceConnected = false;

    FEngineIOOpenInfo Open;
    // Silence longer than pingInterval + pingTimeout means the server is gone.
    FClock::duration SilenceLimit = std::chrono::seconds(45);
    // Moved forward by each frame read, whatever it holds; the watchdog measures silence from
    // here.
    FClock::time_point LastReceived;
    asio::steady_timer Watchdog;
    // Counts connections, so that a watchdog of an earlier one leaves the current one alone.
    uint64 ConnectionNumber = 0;
    // Set by the watchdog before it closes the socket, so that RunSession can name the silence
    // instead of the read error which that close causes.
    bool bTimedOut = false;

    // Once per connection: a server that sends one bad packet often sends many.
    bool bSaidMalformed = false;
    bool bSaidOversizedOutgoing = false;
    // Once per outage: the first failed attempt is said, the retries are quiet.
    bool bSaidFailure = false;
};

// Owns the network thread and all that the two threads share. Session state is touched only by
// code running in Io, so it needs no lock; the members below Mutex are reached from both sides and
// do. Posted calls hold a raw pointer to this object, which stays valid because the destructor
// joins the thread first.
class FSocketIONative::FImpl
{
public:
    FImpl() : SslContext(ssl::context::tls_client)
    {
        // The system's trusted authorities; a server they do not vouch for is refused.
        SslContext.set_default_verify_paths();
        SslContext.set_verify_mode(ssl::verify_peer);
    }

    ~FImpl()
    {
        if (Thread.joinable())
        {
            // The order matters: the session must end or its retries and reads would keep Io busy,
            // and the work guard must go or run() would not return even when idle. The join then
            // waits for the coroutines to finish.
            asio::post(Io, [this] { StopCurrent(); });
            WorkGuard.reset();
            Thread.join();
        }
    }

    void EnsureThread()
    {
        if (!Thread.joinable())
        {
            // Made before the thread starts, because run() returns at once when the context has no
            // work.
            WorkGuard.emplace(asio::make_work_guard(Io));
            Thread = std::thread([this] { Io.run(); });
        }
    }

    // [SECTION] Connection: resolve, TCP, TLS, WebSocket, Engine.IO, Socket.IO

    asio::awaitable<void> RunSession(std::shared_ptr<FSession> Session)
    {
        // Failed attempts in a row. A connection that reached the main namespace sets this back to
        // 0 and the increment below makes it 1, so the first wait after an outage is the base
        // delay again.
        int32 Failures = 0;
        while (!Session->bStopped)
        {
            // Passed by reference down to HandleSocketIO, because a return value would be lost
            // when the connection ends in an exception.
            bool bHadConnected = false;
            std::string Reason;
            try
            {
                co_await RunConnection(Session, bHadConnected);
                Reason = "the server closed the connection";
            }
            catch (const std::exception& Error)
            {
                Reason = Session->bTimedOut ? "the server went silent" : Error.what();
            }
            // Also reached by a session that a newer Connect has replaced; its generation is out
            // of date by then, so the new session's state is left alone.
            SetConnected(*Session, false, FString());
            if (Session->bStopped)
            {
                break;
            }
            if (bHadConnected)
            {
                UE_LOG(LogSocketIO, Log, TEXT("Disconnected from %s: %s; reconnecting"), *Session->Settings.AddressText,
                       *FString(std::string_view(Reason)));
                Failures = 0;
                Session->bSaidFailure = false;
            }
            else if (!Session->bSaidFailure)
            {
                UE_LOG(LogSocketIO, Warning, TEXT("Cannot connect to %s: %s; retrying"), *Session->Settings.AddressText,
                       *FString(std::string_view(Reason)));
                Session->bSaidFailure = true;
            }
            ++Failures;
            const int32 MaxAttempts = Session->Settings.MaxReconnectionAttempts;
            // With a limit of 3, failures 1 to 3 are each followed by a retry and the fourth gives
            // up. A limit of 0 means no retry at all, and a negative one means retrying without
            // end.
            if (MaxAttempts >= 0 && Failures > MaxAttempts)
            {
                UE_LOG(LogSocketIO, Warning, TEXT("Giving up on %s: no retries left of MaxReconnectionAttempts %d"),
                       *Session->Settings.AddressText, MaxAttempts);
                break;
            }
            Session->RetryTimer.expires_after(RetryDelay(Session->Settings, Failures));
            boost::system::error_code Ignored;
            // StopCurrent cancels this wait. The error is redirected so that nothing is thrown,
            // and the loop condition then sees bStopped.
            co_await Session->RetryTimer.async_wait(asio::redirect_error(asio::use_awaitable, Ignored));
        }
    }

    // Doubles the base delay for each further failure, up to the cap. With 1000 and 5000 ms,
    // failures 1 to 4 wait 1000, 2000, 4000 and 5000 ms: the last reaches 8000 and is cut.
    // Doubling stops once the cap is reached, so a long outage cannot overflow the value. Negative
    // settings count as 0.
    static std::chrono::milliseconds RetryDelay(const FSIOConnectSettings& Settings, int32 Failures)
    {
        const int64 Cap = std::max<int64>(Settings.ReconnectionDelayMaxInMs, 0);
        int64 Delay = std::max<int64>(Settings.ReconnectionDelayInMs, 0);
        for (int32 Step = 1; Step < Failures && Delay < Cap; ++Step)
        {
            Delay *= 2;
        }
        return std::chrono::milliseconds(std::min(Delay, Cap));
    }

    // Makes one connection and stays with it to its end. It returns normally when the server
    // closes in an orderly way and throws when the connection fails or is refused; RunSession
    // treats both as a reason to retry.
    asio::awaitable<void> RunConnection(std::shared_ptr<FSession> Session, bool& bHadConnected)
    {
        const FSocketIOAddress& Address = Session->Settings.Address;
        tcp::resolver Resolver(Io);
        const tcp::resolver::results_type Endpoints =
            co_await Resolver.async_resolve(Address.Host, Address.Port, asio::use_awaitable);
        // A stop during the lookup finds no socket to close, so the flag is checked before one is
        // opened.
        if (Session->bStopped)
        {
            co_return;
        }
        if (Address.bSecure)
        {
            websocket::stream<beast::ssl_stream<beast::tcp_stream>> Stream(Io, SslContext);
            co_await RunWebSocket(Session, Stream, Endpoints, bHadConnected);
        }
        else
        {
            websocket::stream<beast::tcp_stream> Stream(Io);
            co_await RunWebSocket(Session, Stream, Endpoints, bHadConnected);
        }
    }

    // Runs one connection on a stream that the caller owns. RunWriter keeps a reference to that
    // stream, so this must not return before the writer has ended, whichever way the connection
    // fails. A template because the TLS and the plain stream are different types.
    template <typename StreamType>
    asio::awaitable<void> RunWebSocket(std::shared_ptr<FSession> Session, StreamType& Stream,
                                       const tcp::resolver::results_type& Endpoints, bool& bHadConnected)
    {
        beast::tcp_stream& Tcp = beast::get_lowest_layer(Stream);
        // Points into Stream, so it is set back to null below before the stream is destroyed.
        Session->Socket = &Tcp.socket();
        ++Session->ConnectionNumber;
        Session->bConnectionOver = false;
        Session->bNamespaceConnected = false;
        Session->bTimedOut = false;
        Session->ControlFrames.clear();
        // Kept for later because co_await is not allowed inside a catch block, and the cleanup has
        // to wait for the writer before the error goes on to RunSession.
        std::exception_ptr Failure;
        try
        {
            co_await OpenWebSocket(Session, Stream, Endpoints);
            co_await ReadFrames(Session, Stream, bHadConnected);
        }
        catch (...)
        {
            Failure = std::current_exception();
        }
        // The writer may be in the middle of a write on this stream: close the socket under it
        // and wait for it to leave before the stream goes away.
        Session->bConnectionOver = true;
        // An idle writer sleeps on a timer that never expires; woken here, it sees bConnectionOver
        // and leaves.
        Session->WriteWake.cancel();
        Session->Watchdog.cancel();
        boost::system::error_code Ignored;
        Tcp.socket().close(Ignored);
        // Skipped when the connection failed before the open packet, as no writer was started
        // then.
        while (Session->bWriterRunning)
        {
            Session->WriterDone.expires_at(FClock::time_point::max());
            co_await Session->WriterDone.async_wait(asio::redirect_error(asio::use_awaitable, Ignored));
        }
        Session->Socket = nullptr;
        if (Failure)
        {
            std::rethrow_exception(Failure);
        }
    }

    template <typename StreamType>
    asio::awaitable<void> OpenWebSocket(std::shared_ptr<FSession> Session, StreamType& Stream,
                                        const tcp::resolver::results_type& Endpoints)
    {
        const FSocketIOAddress& Address = Session->Settings.Address;
        beast::tcp_stream& Tcp = beast::get_lowest_layer(Stream);
        // One deadline for the TCP connect and the TLS handshake together: if connecting takes 7
        // seconds, 3 are left for TLS.
        Tcp.expires_after(ConnectTimeout);
        co_await Tcp.async_connect(Endpoints, asio::use_awaitable);
        // Sends small frames such as pongs at once instead of holding them back to be joined with
        // later data. Set after connecting, because that is what opens the socket.
        Tcp.socket().set_option(tcp::no_delay(true));
        // Decided at compile time, since the plain stream has no TLS layer to pass on.
        if constexpr (!std::is_same_v<StreamType, websocket::stream<beast::tcp_stream>>)
        {
            co_await HandshakeTls(Stream.next_layer(), Address.Host);
        }
        // The WebSocket stream keeps its own timeouts from here on; a deadline left on the TCP
        // stream would cut a working connection.
        Tcp.expires_never();
        // The heartbeat is watched by our own timer, which knows the server's promised intervals.
        websocket::stream_base::timeout Timeouts = websocket::stream_base::timeout::suggested(beast::role_type::client);
        // Only the idle check is switched off. The suggested handshake timeout stays, so an
        // upgrade request that gets no answer still ends.
        Timeouts.idle_timeout = websocket::stream_base::none();
        Timeouts.keep_alive_pings = false;
        Stream.set_option(Timeouts);
        // A larger message makes the read fail, which ends the connection and leads to a
        // reconnect.
        Stream.read_message_max(MaxIncomingFrameBytes);
        Stream.auto_fragment(false);
        Stream.write_buffer_bytes(WriteBufferBytes);
        const auto& Headers = Session->Settings.Headers;
        // The headers are captured by copy, so the decorator does not depend on the settings.
        // set() replaces a field of the same name: a caller's User-Agent wins over the default,
        // and of two equal names the later one is sent.
        Stream.set_option(websocket::stream_base::decorator([Headers](websocket::request_type& Request) {
            Request.set(beast::http::field::user_agent, "Korvane");
            for (const auto& [Name, Value] : Headers)
            {
                Request.set(Name, Value);
            }
        }));
        co_await Stream.async_handshake(Address.HostHeader(), Address.RequestTarget(Session->Settings.QueryParameters),
                                        asio::use_awaitable);
        Stream.text(true);
    }

    // The expected name or address must be on the handle before the handshake starts, because the
    // certificate is verified during it.
    asio::awaitable<void> HandshakeTls(beast::ssl_stream<beast::tcp_stream>& Tls, const std::string& Host)
    {
        SSL* Handle = Tls.native_handle();
        // OpenSSL checks the name itself during verification, so a mismatch comes back with its
        // own reason. Server name indication is for names only; an address is checked as one.
        if (IsIpAddress(Host))
        {
            X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(Handle), Host.c_str());
        }
        else
        {
            SSL_set_tlsext_host_name(Handle, Host.c_str());
            SSL_set1_host(Handle, Host.c_str());
        }
        Tls.set_verify_mode(ssl::verify_peer);
        boost::system::error_code Error;
        // The error is caught in a variable instead of thrown, so that the verification result can
        // be read from the handle first and give a clearer reason.
        co_await Tls.async_handshake(ssl::stream_base::client, asio::redirect_error(asio::use_awaitable, Error));
        if (!Error)
        {
            co_return;
        }
        const long Verification = SSL_get_verify_result(Handle);
        if (Verification == X509_V_ERR_HOSTNAME_MISMATCH || Verification == X509_V_ERR_IP_ADDRESS_MISMATCH)
        {
            throw FConnectionFailure("refusing the server: its certificate does not name " + Host);
        }
        if (Verification != X509_V_OK)
        {
            throw FConnectionFailure(std::string("refusing the server: its certificate cannot be trusted (") +
                                     X509_verify_cert_error_string(Verification) + ")");
        }
        // Verification had no complaint, so the handshake failed for another reason and the
        // library's own error is passed on.
        throw boost::system::system_error(Error);
    }

    template <typename StreamType>
    asio::awaitable<void> ReadFrames(std::shared_ptr<FSession> Session, StreamType& Stream, bool& bHadConnected)
    {
        beast::flat_buffer Buffer;
        while (!Session->bStopped)
        {
            Buffer.clear();
            co_await Stream.async_read(Buffer, asio::use_awaitable);
            // Set before the text check, so that binary frames count as a sign of life too.
            Session->LastReceived = FClock::now();
            if (!Stream.got_text())
            {
                // Attachments of binary events, which this client never asks for.
                continue;
            }
            // A view into Buffer, which the next round clears: whatever must outlive HandleFrame
            // has to be copied. flat_buffer keeps the message in one piece, which makes a single
            // view possible.
            const std::string_view Frame(static_cast<const char*>(Buffer.data().data()), Buffer.size());
            if (!HandleFrame(Session, Stream, Frame, bHadConnected))
            {
                co_return;
            }
        }
    }

    // False when the connection is to end.
    template <typename StreamType>
    bool HandleFrame(const std::shared_ptr<FSession>& Session, StreamType& Stream, std::string_view Frame,
                     bool& bHadConnected)
    {
        FEngineIOPacket Packet;
        if (!FEngineIOPacket::Parse(Frame, Packet))
        {
            // A frame that cannot be parsed costs only itself; the connection goes on.
            SayMalformed(*Session, Frame);
            return true;
        }
        switch (Packet.Type)
        {
        case EEngineIOPacketType::Open:
            if (Session->bWriterRunning)
            {
                // Opened already: a second open packet belongs to no protocol we speak.
                SayMalformed(*Session, Frame);
                return true;
            }
            if (!FEngineIOPacket::ParseOpen(Packet.Data, Session->Open))
            {
                throw FConnectionFailure("the server does not speak Engine.IO 4");
            }
            // With a pingInterval of 25000 and a pingTimeout of 20000 this gives 45 seconds.
            Session->SilenceLimit =
                std::chrono::milliseconds(Session->Open.PingIntervalMs + Session->Open.PingTimeoutMs);
            Session->LastReceived = FClock::now();
            ArmWatchdog(Session, Session->LastReceived + Session->SilenceLimit);
            // "4" is an Engine.IO message and "0" a Socket.IO connect. The main namespace is asked
            // for first, then the extra ones: "/chat" becomes "40/chat,". The frames wait in
            // ControlFrames until the writer starts.
            SendControl(*Session, "40");
            for (const std::string& Namespace : Session->Settings.ExtraNamespaces)
            {
                SendControl(*Session, "40" + Namespace + ",");
            }
            if (!Session->bWriterRunning)
            {
                // Set before the spawn, so that the cleanup in RunWebSocket cannot overlook a
                // writer that has yet to take its first step.
                Session->bWriterRunning = true;
                asio::co_spawn(Io, RunWriter(Session, Stream), asio::detached);
            }
            return true;
        case EEngineIOPacketType::Close:
            return false;
        case EEngineIOPacketType::Ping:
            // The pong. In Engine.IO 4 the server pings and drops a client that does not answer in
            // time.
            SendControl(*Session, "3");
            return true;
        case EEngineIOPacketType::Message:
            return HandleSocketIO(Session, Packet.Data, bHadConnected);
        default:
            return true;
        }
    }

    // Acts on the Socket.IO packet inside an Engine.IO message. False, which ends the connection,
    // comes only from a disconnect of the main namespace; when another namespace is disconnected,
    // the connection stays up.
    bool HandleSocketIO(const std::shared_ptr<FSession>& Session, std::string_view Text, bool& bHadConnected)
    {
        FSocketIOPacket Packet;
        if (!FSocketIOPacket::Parse(Text, Packet))
        {
            SayMalformed(*Session, Text);
            return true;
        }
        switch (Packet.Type)
        {
        case ESocketIOPacketType::Connect:
            // Only the main namespace makes the session count as connected. Confirmations of extra
            // namespaces change nothing here.
            if (Packet.Namespace == "/")
            {
                OnNamespaceConnected(*Session, Packet.Data);
                bHadConnected = true;
            }
            return true;
        case ESocketIOPacketType::Disconnect:
            return Packet.Namespace != "/";
        case ESocketIOPacketType::ConnectError:
            // Applies to extra namespaces as well: one refusal ends the whole connection, and
            // RunSession decides about the retry.
            throw FConnectionFailure("the server refused the namespace " + Packet.Namespace + ": " + Packet.Data);
        case ESocketIOPacketType::Event:
            OnEvent(*Session, Packet);
            return true;
        case ESocketIOPacketType::Ack:
            OnAck(*Session, Packet);
            return true;
        default:
            // Binary events and acks: their attachments are dropped, so are they.
            return true;
        }
    }

    void OnNamespaceConnected(FSession& Session, const std::string& Data)
    {
        FString SessionId;
        const TSharedPtr<FJsonValue> Value = USIOJConvert::JsonStringToJsonValue(FString(std::string_view(Data)));
        if (Value)
        {
            Value->AsObject()->TryGetStringField(TEXT("sid"), SessionId);
        }
        Session.bNamespaceConnected = true;
        SetConnected(Session, true, SessionId);
        UE_LOG(LogSocketIO, Log, TEXT("Connected to %s (session %s)"), *Session.Settings.AddressText, *SessionId);
        // The writer may be asleep with events already queued; now that bNamespaceConnected is
        // set, it may send them.
        Session.WriteWake.cancel();
    }

    void OnEvent(FSession& Session, const FSocketIOPacket& Packet)
    {
        // The answer is queued before the data is parsed, so an event dropped as malformed is
        // still acknowledged. For id 7 in the main namespace the protocol's frame is "437[]".
        if (Packet.AckId >= 0)
        {
            // Answered at once and without data: the game has nothing to say back.
            FSocketIOPacket Answer;
            Answer.Type = ESocketIOPacketType::Ack;
            Answer.Namespace = Packet.Namespace;
            Answer.AckId = Packet.AckId;
            Answer.Data = "[]";
            SendControl(Session, "4" + Answer.Encode());
        }
        FSIOReceived Received;
        Received.Namespace = Packet.Namespace;
        if (!FSocketIOPacket::ParseEventData(Packet.Data, Received.EventName, Received.Message))
        {
            SayMalformed(Session, Packet.Data);
            return;
        }
        PushReceived(Session, std::move(Received));
    }

    // The id is not checked here: the callbacks belong to the game thread, so TickComponent does
    // the matching.
    void OnAck(FSession& Session, const FSocketIOPacket& Packet)
    {
        FSIOReceived Received;
        Received.Namespace = Packet.Namespace;
        Received.AckId = Packet.AckId;
        Received.AckArguments = FSocketIOPacket::ParseAckData(Packet.Data);
        PushReceived(Session, std::move(Received));
    }

    void SayMalformed(FSession& Session, std::string_view Text)
    {
        if (!Session.bSaidMalformed)
        {
            Session.bSaidMalformed = true;
            // At most 40 bytes are quoted, so a huge packet cannot flood the log.
            const std::string_view Start = Text.substr(0, 40);
            UE_LOG(LogSocketIO, Warning, TEXT("Dropping a malformed packet from %s: \"%s\""),
                   *Session.Settings.AddressText, *FString(Start));
        }
    }

    // [SECTION] Writer and heartbeat

    void SendControl(FSession& Session, std::string Frame)
    {
        // Needs no lock, as it runs on the network thread only; JoinNamespace gets here through a
        // posted call. A writer busy with a write misses the wake-up but looks at ControlFrames
        // again before it sleeps.
        Session.ControlFrames.push_back(std::move(Frame));
        Session.WriteWake.cancel();
    }

    // The stream allows one write at a time, so pongs, connects and events all go out through this
    // one coroutine. Code that has something to send must queue it and wake the writer, never
    // write to the stream itself.
    template <typename StreamType>
    asio::awaitable<void> RunWriter(std::shared_ptr<FSession> Session, StreamType& Stream)
    {
        try
        {
            std::string Frame;
            while (!Session->bConnectionOver && !Session->bStopped)
            {
                // Control frames go first, so that a pong does not wait behind a backlog of events
                // and come too late.
                if (!Session->ControlFrames.empty())
                {
                    Frame = std::move(Session->ControlFrames.front());
                    Session->ControlFrames.pop_front();
                }
                else if (!Session->bNamespaceConnected || !PopOutgoing(*Session, Frame))
                {
                    // Nothing may be sent now. Events stay in the shared queue until the main
                    // namespace is connected, so those emitted during an outage go out after the
                    // reconnect, as far as the queue's capacity kept them.
                    boost::system::error_code Ignored;
                    Session->WriteWake.expires_at(FClock::time_point::max());
                    co_await Session->WriteWake.async_wait(asio::redirect_error(asio::use_awaitable, Ignored));
                    continue;
                }
                // The size includes the leading "4", and a frame of exactly MaxPayload bytes still
                // goes out. A larger one is dropped and the loop goes on with the next.
                if (int64(Frame.size()) > Session->Open.MaxPayload)
                {
                    SayOversizedOutgoing(*Session, Frame.size());
                    continue;
                }
                // asio::buffer does not copy, so Frame must stay unchanged until the write
                // completes. A frame whose write fails is not put back in the queue.
                co_await Stream.async_write(asio::buffer(Frame), asio::use_awaitable);
            }
        }
        catch (const std::exception&)
        {
            // The reader sees the same broken connection and reports it.
            boost::system::error_code Ignored;
            // Closing makes the pending read fail now, rather than when the watchdog runs out.
            if (Session->Socket)
            {
                Session->Socket->close(Ignored);
            }
        }
        // Must stay last: once the flag is down and RunWebSocket wakes, the stream may be
        // destroyed.
        Session->bWriterRunning = false;
        Session->WriterDone.cancel();
    }

    void SayOversizedOutgoing(FSession& Session, size_t Bytes)
    {
        if (!Session.bSaidOversizedOutgoing)
        {
            Session.bSaidOversizedOutgoing = true;
            UE_LOG(LogSocketIO, Warning, TEXT("Not sending a message of %d bytes to %s: the server takes at most %d"),
                   int32(Bytes), *Session.Settings.AddressText, int32(Session.Open.MaxPayload));
        }
    }

    // Wakes at the deadline; by then a frame may have moved it later, and it sleeps again.
    static void ArmWatchdog(const std::shared_ptr<FSession>& Session, FClock::time_point Deadline)
    {
        const uint64 Connection = Session->ConnectionNumber;
        Session->Watchdog.expires_at(Deadline);
        Session->Watchdog.async_wait([Session, Connection](const boost::system::error_code& Error) {
            // A cancelled wait comes with an error, but a handler that was already due when
            // cancel() was called comes without one, hence the other two checks.
            if (Error || Session->bConnectionOver || Session->ConnectionNumber != Connection)
            {
                return;
            }
            // With a limit of 45 seconds, armed at 0 and a frame read at 30, it wakes at 45, finds
            // the new deadline 75 and sleeps until then. This way reading a frame only has to
            // store a time, not reset the timer.
            const FClock::time_point Silent = Session->LastReceived + Session->SilenceLimit;
            if (FClock::now() < Silent)
            {
                ArmWatchdog(Session, Silent);
                return;
            }
            Session->bTimedOut = true;
            boost::system::error_code Ignored;
            if (Session->Socket)
            {
                Session->Socket->close(Ignored);
            }
        });
    }

    // [SECTION] Shared with the game thread

    void StopCurrent()
    {
        // Nothing to stop before the first Connect or after an earlier stop. Runs on the network
        // thread only, like all use of Current.
        if (!Current)
        {
            return;
        }
        // Wherever the session is waiting, it has to wake and see this flag: the cancels end the
        // retry wait, the idle writer's sleep and the watchdog, and closing the socket fails a
        // connect, handshake, read or write in progress.
        Current->bStopped = true;
        Current->RetryTimer.cancel();
        Current->WriteWake.cancel();
        Current->Watchdog.cancel();
        if (Current->Socket)
        {
            boost::system::error_code Ignored;
            Current->Socket->close(Ignored);
        }
        // Drops only this reference. The coroutines hold their own, so the session lives until the
        // last of them has ended.
        Current.reset();
    }

    void SetConnected(FSession& Session, bool bNowConnected, const FString& SessionId)
    {
        std::lock_guard<std::mutex> Lock(Mutex);
        // A replaced session may still be winding down: if it carries generation 1 and Connect has
        // moved on to 2, its report is ignored.
        if (Session.Generation == Generation)
        {
            bConnected = bNowConnected;
            CurrentSessionId = SessionId;
        }
    }

    bool PopOutgoing(FSession& Session, std::string& OutFrame)
    {
        std::lock_guard<std::mutex> Lock(Mutex);
        // The generation is tested first, so that an old writer cannot take a frame meant for the
        // new connection.
        return Session.Generation == Generation && Outgoing.Pop(OutFrame);
    }

    void PushReceived(FSession& Session, FSIOReceived Received)
    {
        bool bSay = false;
        {
            std::lock_guard<std::mutex> Lock(Mutex);
            if (Session.Generation != Generation)
            {
                return;
            }
            // Push returns true when it had to drop an entry to make room; that is logged once per
            // generation.
            if (Incoming.Push(std::move(Received)) && !bSaidIncomingDropped)
            {
                bSaidIncomingDropped = bSay = true;
            }
        }
        // Logged after the lock is released, so that the game thread does not wait for the log.
        if (bSay)
        {
            UE_LOG(LogSocketIO, Warning,
                   TEXT("Events from %s arrive faster than the game takes them: dropping the oldest beyond %d"),
                   *Session.Settings.AddressText, IncomingCapacity);
        }
    }

    // Starts a new generation: entries of the earlier one are dropped.
    uint64 BeginGeneration()
    {
        std::lock_guard<std::mutex> Lock(Mutex);
        Outgoing = TSIOBoundedQueue<std::string>(OutgoingCapacity);
        Incoming = TSIOBoundedQueue<FSIOReceived>(IncomingCapacity);
        bSaidOutgoingDropped = false;
        bSaidIncomingDropped = false;
        bConnected = false;
        CurrentSessionId = FString();
        // Connect gives the new number to its session. Disconnect gives it to none, so from that
        // moment no running session can deliver or take anything, even before the network thread
        // has stopped it.
        return ++Generation;
    }

    asio::io_context Io;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> WorkGuard;
    std::thread Thread;
    ssl::context SslContext;
    // Network thread only.
    std::shared_ptr<FSession> Current;
    // Namespaces asked for through JoinNamespace. They outlive the sessions: Connect merges them
    // into the settings of each new one.
    std::vector<std::string> JoinedNamespaces;

    // Guards everything below: the game thread and the network thread both reach it.
    mutable std::mutex Mutex;
    uint64 Generation = 0;
    TSIOBoundedQueue<std::string> Outgoing{OutgoingCapacity};
    TSIOBoundedQueue<FSIOReceived> Incoming{IncomingCapacity};
    bool bSaidOutgoingDropped = false;
    bool bSaidIncomingDropped = false;
    bool bConnected = false;
    FString CurrentSessionId;
    // For messages said on the game thread.
    FString AddressText;
};

FSocketIONative::FSocketIONative() : Impl(std::make_unique<FImpl>())
{
}

// Defined where FImpl is complete. It blocks the caller until the network thread has ended.
FSocketIONative::~FSocketIONative() = default;

void FSocketIONative::Connect(const FSIOConnectSettings& Settings)
{
    Impl->EnsureThread();
    FSIOConnectSettings Joined = Settings;
    // Done on the calling thread, so when Connect returns, the queues are already fresh and the
    // old session is cut off from them. Frames emitted before this call and not yet sent are lost.
    const uint64 Generation = Impl->BeginGeneration();
    {
        std::lock_guard<std::mutex> Lock(Impl->Mutex);
        Impl->AddressText = Settings.AddressText;
    }
    asio::post(Impl->Io, [Impl = Impl.get(), Joined = std::move(Joined), Generation]() mutable {
        Impl->StopCurrent();
        for (const std::string& Namespace : Impl->JoinedNamespaces)
        {
            // Avoids asking twice: settings with "/chat" and joined namespaces "/chat" and "/news"
            // give "/chat", "/news".
            if (std::find(Joined.ExtraNamespaces.begin(), Joined.ExtraNamespaces.end(), Namespace) ==
                Joined.ExtraNamespaces.end())
            {
                Joined.ExtraNamespaces.push_back(Namespace);
            }
        }
        Impl->Current = std::make_shared<FSession>(Impl->Io, Joined, Generation);
        // RunSession takes the shared pointer by value, so its coroutine keeps the session alive
        // after Current has moved on.
        asio::co_spawn(Impl->Io, Impl->RunSession(Impl->Current), asio::detached);
    });
}

void FSocketIONative::Disconnect()
{
    // For the caller the disconnect takes effect here, with empty queues and a cleared state; the
    // socket is closed shortly after on the network thread.
    Impl->BeginGeneration();
    if (Impl->Thread.joinable())
    {
        asio::post(Impl->Io, [Impl = Impl.get()] { Impl->StopCurrent(); });
    }
}

void FSocketIONative::JoinNamespace(const std::string& Namespace)
{
    // The main namespace is asked for on every connection by the open packet's handling.
    if (Namespace.empty() || Namespace == "/")
    {
        return;
    }
    Impl->EnsureThread();
    asio::post(Impl->Io, [Impl = Impl.get(), Namespace] {
        if (std::find(Impl->JoinedNamespaces.begin(), Impl->JoinedNamespaces.end(), Namespace) !=
            Impl->JoinedNamespaces.end())
        {
            return;
        }
        Impl->JoinedNamespaces.push_back(Namespace);
        if (Impl->Current)
        {
            Impl->Current->Settings.ExtraNamespaces.push_back(Namespace);
            // A running writer means the open packet has been handled and its list of namespaces
            // already sent, so this one needs its own connect frame. Otherwise it goes out with
            // the list when the open packet arrives.
            if (Impl->Current->bWriterRunning)
            {
                Impl->SendControl(*Impl->Current, "40" + Namespace + ",");
            }
        }
    });
}

void FSocketIONative::Emit(const std::string& SocketIOPacket)
{
    std::string Frame;
    Frame.reserve(SocketIOPacket.size() + 1);
    // Engine.IO's type digit for a message: the packet 2["hi"] goes out as 42["hi"].
    Frame.push_back('4');
    Frame.append(SocketIOPacket);
    bool bSay = false;
    FString Address;
    {
        std::lock_guard<std::mutex> Lock(Impl->Mutex);
        if (Impl->Outgoing.Push(std::move(Frame)) && !Impl->bSaidOutgoingDropped)
        {
            Impl->bSaidOutgoingDropped = bSay = true;
            // Copied under the lock, so that the warning can be logged after it is released.
            Address = Impl->AddressText;
        }
    }
    if (bSay)
    {
        UE_LOG(LogSocketIO, Warning,
               TEXT("Telemetry dropped: %s does not take messages as fast as they are sent (keeping the newest %d)"),
               *Address, OutgoingCapacity);
    }
    if (Impl->Thread.joinable())
    {
        // Posted because the timer and Current belong to the network thread. The frame is already
        // in the queue by then, so the woken writer finds it.
        asio::post(Impl->Io, [Impl = Impl.get()] {
            if (Impl->Current)
            {
                Impl->Current->WriteWake.cancel();
            }
        });
    }
}

void FSocketIONative::TakeReceived(std::vector<FSIOReceived>& OutReceived)
{
    std::lock_guard<std::mutex> Lock(Impl->Mutex);
    FSIOReceived Received;
    while (Impl->Incoming.Pop(Received))
    {
        // Appends in order of arrival and does not clear what OutReceived already holds.
        OutReceived.push_back(std::move(Received));
    }
}

bool FSocketIONative::IsConnected() const
{
    std::lock_guard<std::mutex> Lock(Impl->Mutex);
    return Impl->bConnected;
}

FString FSocketIONative::GetSessionId() const
{
    std::lock_guard<std::mutex> Lock(Impl->Mutex);
    return Impl->CurrentSessionId;
}

int64 FSocketIONative::GetDroppedOutgoingCount() const
{
    std::lock_guard<std::mutex> Lock(Impl->Mutex);
    return Impl->Outgoing.GetDroppedCount();
}

int64 FSocketIONative::GetDroppedIncomingCount() const
{
    std::lock_guard<std::mutex> Lock(Impl->Mutex);
    return Impl->Incoming.GetDroppedCount();
}
