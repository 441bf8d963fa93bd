// The client component against a real Socket.IO server (python-socketio on aiohttp, run by
// Tests/EndToEnd/socketio_server.py): connecting, emitting records, receiving "drive" on the
// game thread, surviving a server restart, refusing bad frames and an untrusted certificate.
//
// The game thread is this test's thread: it ticks the component in a loop, as the engine does
// once a frame. Waits end when the awaited thing happens; their limits only stop a broken run.
#include "CapturedLog.h"
#include "Dom/JsonObject.h"
#include "Logging/LogSink.h"
#include "SIOJConvert.h"
#include "SocketIOClientComponent.h"
#include "SocketIONative.h"
#include "UObject/ReflectionBuilder.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <netinet/in.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Handed to posix_spawn so that the Python peer inherits this process's environment.
extern char** environ;

// The record that the first test emits by reflection. On the wire the keys are the field names
// with the first letter lowered: Speed arrives as "speed" and EngineRPM as "engineRPM".
struct FSIOTestTelemetry
{
    GENERATED_STRUCT_BODY(FSIOTestTelemetry)
    float Speed = 0.0f;
    float EngineRPM = 0.0f;
    int32 Width = 0;
    FString ImageData;
};
IMPLEMENT_STRUCT(FSIOTestTelemetry)
{
    // EmitNative gets only StaticStruct() and an untyped pointer, so the names and places of the
    // fields have to come from this registration.
    REFLECT_PROPERTY(Speed, CPF_NativeAccessSpecifierPublic);
    REFLECT_PROPERTY(EngineRPM, CPF_NativeAccessSpecifierPublic);
    REFLECT_PROPERTY(Width, CPF_NativeAccessSpecifierPublic);
    REFLECT_PROPERTY(ImageData, CPF_NativeAccessSpecifierPublic);
}

namespace
{
using namespace std::chrono_literals;

// Limits for a broken run: a working one gets there in a fraction of these.
constexpr auto WaitLimit = 20s;

// The Python peer as a child process, spoken to one JSON line at a time.
class FTestServer
{
public:
    // Starts the peer with two pipes as its standard input and output, then blocks until it
    // reports its port. Port stays 0 when no such report comes, which is why tests check it before
    // connecting.
    explicit FTestServer(const std::vector<std::string>& ExtraArguments = {})
    {
        int ToChild[2];
        int FromChild[2];
        if (pipe(ToChild) != 0 || pipe(FromChild) != 0)
        {
            return;
        }
        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_adddup2(&Actions, ToChild[0], 0);
        posix_spawn_file_actions_adddup2(&Actions, FromChild[1], 1);
        // The child must not keep our ends. If it held the write end of its own input, it would
        // never see that input close, and closing Input in the destructor would not end it.
        posix_spawn_file_actions_addclose(&Actions, ToChild[1]);
        posix_spawn_file_actions_addclose(&Actions, FromChild[0]);
        std::vector<std::string> Arguments{"/usr/bin/python3", KORVANE_SOCKETIO_SERVER};
        Arguments.insert(Arguments.end(), ExtraArguments.begin(), ExtraArguments.end());
        // These pointers lead into the strings of Arguments, so that vector must not change
        // between here and the spawn. The list ends with a null pointer, as exec-style calls
        // require.
        std::vector<char*> Argv;
        for (std::string& Argument : Arguments)
        {
            Argv.push_back(Argument.data());
        }
        Argv.push_back(nullptr);
        // posix_spawn returns an error number rather than setting -1 itself. The destructor waits
        // for a child only when Child is above 0.
        if (posix_spawn(&Child, Argv[0], &Actions, nullptr, Argv.data(), environ) != 0)
        {
            Child = -1;
        }
        posix_spawn_file_actions_destroy(&Actions);
        // The child's ends are closed here as well. While this process held the write end of
        // FromChild, read would not report the end of the stream after the child exits, and
        // joining Reader would hang.
        close(ToChild[0]);
        close(FromChild[1]);
        Input = ToChild[1];
        Output = FromChild[0];
        // Started only once Output is set, because ReadLines reads from it straight away.
        Reader = std::thread([this] { ReadLines(); });
        // If the spawn failed, nobody holds the write end any more: ReadLines sees the end at
        // once, sets bEnded, and this returns null without using up the whole limit.
        const TSharedPtr<FJsonObject> Listening = WaitFor(TEXT("listening"));
        Port = Listening ? int32(Listening->GetNumberField(TEXT("listening"))) : 0;
    }

    // Asks the peer to stop, closes its input, and gives it up to 50 waits of 100 ms, about five
    // seconds, before killing it. Reader is joined after the child has gone, since the child's
    // exit is what ends its read, and Output is closed last because Reader uses it until then.
    ~FTestServer()
    {
        Send(R"({"cmd":"stop"})");
        close(Input);
        if (Child > 0)
        {
            int Status = 0;
            // The peer exits when its input closes; a stuck one is ended.
            for (int Attempt = 0; Attempt < 50 && waitpid(Child, &Status, WNOHANG) == 0; ++Attempt)
            {
                std::this_thread::sleep_for(100ms);
            }
            // Returns 0 only while the child still runs. If the loop above has already collected
            // it, this call fails with -1 and the kill is skipped.
            if (waitpid(Child, &Status, WNOHANG) == 0)
            {
                kill(Child, SIGKILL);
                waitpid(Child, &Status, 0);
            }
        }
        Reader.join();
        close(Output);
    }

    // The newline ends the command for the peer. The result of the write is not looked at, so a
    // command that got lost shows up as a later wait returning null.
    void Send(const std::string& Command)
    {
        const std::string Line = Command + "\n";
        [[maybe_unused]] const ssize_t Written = write(Input, Line.data(), Line.size());
    }

    // The first line not yet taken that has the key (and matches Test), taken; null after the
    // limit. Lines before it stay for later waits.
    TSharedPtr<FJsonObject> WaitFor(const TCHAR* Key, const std::function<bool(const FJsonObject&)>& Test = nullptr,
                                    std::chrono::steady_clock::duration Limit = WaitLimit)
    {
        std::unique_lock<std::mutex> Lock(Mutex);
        // Fixed once before the loop, so lines that wake this wait without matching do not extend
        // it.
        const auto Deadline = std::chrono::steady_clock::now() + Limit;
        while (true)
        {
            for (auto Line = Lines.begin(); Line != Lines.end(); ++Line)
            {
                if ((*Line)->HasField(Key) && (!Test || Test(**Line)))
                {
                    TSharedPtr<FJsonObject> Found = *Line;
                    // Taking the line out means that the next wait for the same key needs a new
                    // line. The restart test relies on this for its second "listening".
                    Lines.erase(Line);
                    return Found;
                }
            }
            // Checked only after the scan, so lines that came before the peer ended can still be
            // taken. Waiting releases the lock, which lets ReadLines add more.
            if (bEnded || Changed.wait_until(Lock, Deadline) == std::cv_status::timeout)
            {
                return nullptr;
            }
        }
    }

    // Narrows WaitFor to lines whose "event" is this name. Events of other names stay queued.
    TSharedPtr<FJsonObject> WaitForEvent(const TCHAR* Name)
    {
        const FString Wanted(Name);
        return WaitFor(TEXT("event"),
                       [&Wanted](const FJsonObject& Line) { return Line.GetStringField(TEXT("event")) == Wanted; });
    }

    // Events of that name received so far, taken.
    std::vector<TSharedPtr<FJsonObject>> TakeEvents(const FString& Name)
    {
        std::lock_guard<std::mutex> Lock(Mutex);
        std::vector<TSharedPtr<FJsonObject>> Events;
        // No increment in the loop header: erase already gives the next position, and only the
        // branch that keeps the line steps forward.
        for (auto Line = Lines.begin(); Line != Lines.end();)
        {
            if ((*Line)->GetStringField(TEXT("event")) == Name)
            {
                Events.push_back(*Line);
                Line = Lines.erase(Line);
            }
            else
            {
                ++Line;
            }
        }
        return Events;
    }

    // Freezes the peer as a hung server would: its sockets stay open, nothing arrives.
    void Freeze() { kill(Child, SIGSTOP); }
    // Lets the peer run on from where it stopped. Until then it reads no command, so this has to
    // come before any Send that expects an answer.
    void Thaw() { kill(Child, SIGCONT); }

    // Looks without waiting and without taking the line, which suits checks that something has not
    // happened so far.
    bool HasLine(const TCHAR* Key)
    {
        std::lock_guard<std::mutex> Lock(Mutex);
        for (const TSharedPtr<FJsonObject>& Line : Lines)
        {
            if (Line->HasField(Key))
            {
                return true;
            }
        }
        return false;
    }

    // The host is a parameter because the TLS tests reach the same server both by name and by
    // address, and the certificate check treats these differently.
    FString Url(const char* Scheme = "http", const char* Host = "127.0.0.1") const
    {
        return FString(std::string_view(std::string(Scheme) + "://" + Host + ":" + std::to_string(Port)));
    }

    int32 Port = 0;

private:
    // Runs on the Reader thread until the peer's output ends. A read may bring half a line or
    // several lines, so the bytes gather in Pending and are cut at each newline; an unfinished
    // tail waits for the next read.
    void ReadLines()
    {
        std::string Pending;
        char Buffer[65536];
        while (true)
        {
            const ssize_t Count = read(Output, Buffer, sizeof(Buffer));
            if (Count <= 0)
            {
                break;
            }
            Pending.append(Buffer, size_t(Count));
            size_t End = 0;
            while ((End = Pending.find('\n')) != std::string::npos)
            {
                // Parsed before taking the lock, so waiting threads are not held up. A line that
                // gives no JSON object is dropped.
                const TSharedPtr<FJsonObject> Line =
                    USIOJConvert::ToJsonObject(FString(std::string_view(Pending.data(), End)));
                Pending.erase(0, End + 1);
                if (Line)
                {
                    std::lock_guard<std::mutex> Lock(Mutex);
                    Lines.push_back(Line);
                    Changed.notify_all();
                }
            }
        }
        std::lock_guard<std::mutex> Lock(Mutex);
        // Set under the lock and announced, so a wait in progress returns null promptly instead of
        // sitting out its limit.
        bEnded = true;
        Changed.notify_all();
    }

    pid_t Child = -1;
    int Input = -1;
    int Output = -1;
    std::thread Reader;
    // Guards Lines and bEnded, which the Reader thread writes and the test thread reads. Changed
    // is signalled whenever either of them changes in ReadLines.
    std::mutex Mutex;
    std::condition_variable Changed;
    std::deque<TSharedPtr<FJsonObject>> Lines;
    bool bEnded = false;
};

// A port nothing listens on at the moment: bound, read and released.
int32 FreePort()
{
    const int Socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The zeroed address leaves the port at 0, which asks the kernel to choose one. getsockname
    // then reads the choice back, in network byte order.
    bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof(Address));
    socklen_t Length = sizeof(Address);
    getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Length);
    close(Socket);
    return ntohs(Address.sin_port);
}


// Gives each test a fresh component with a "drive" handler that notes every message and the thread
// it came on. A test's own FTestServer is a local of its body, so it is gone before TearDown runs.
class SocketIOClientComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Client = NewObject<USocketIOClientComponent>();
        // The collector does not know the plain Client pointer, so the root set is what keeps the
        // component alive until TearDown.
        Client->AddToRoot();
        // Quick retries keep the restart cases short.
        Client->ReconnectionDelayInMs = 50;
        Client->ReconnectionDelayMaxInMs = 400;
        // Registered before any test connects, so no early drive is missed. The handler captures
        // the fixture, which is why TearDown disconnects first.
        Client->OnNativeEvent(TEXT("drive"), [this](const FString& Event, const TSharedPtr<FJsonValue>& Message) {
            DriveThreads.push_back(std::this_thread::get_id());
            DriveMessages.push_back(Message);
        });
    }
    void TearDown() override
    {
        Client->Disconnect();
        Client->RemoveFromRoot();
        CollectGarbage();
    }

    // Ticks as the engine would, once a "frame", until the condition holds; false at the limit.
    bool TickUntil(const std::function<bool()>& Condition, std::chrono::steady_clock::duration Limit = WaitLimit)
    {
        const auto Deadline = std::chrono::steady_clock::now() + Limit;
        while (std::chrono::steady_clock::now() < Deadline)
        {
            // Ticks before testing the condition, so what this tick delivered is seen in the same
            // round. The component is told 16 ms per frame although the loop sleeps only 5 ms.
            Client->TickComponent(0.016f, LEVELTICK_All, &Client->PrimaryComponentTick);
            if (Condition())
            {
                return true;
            }
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    // The condition never holds, so the loop ticks for the whole span. Used to give something
    // unwanted the time to happen.
    void TickFor(std::chrono::steady_clock::duration Span)
    {
        TickUntil([] { return false; }, Span);
    }

    // Succeeds only when both sides agree. The server's "connect" line is taken here, so a later
    // wait for that key means a later connection.
    bool ConnectTo(FTestServer& Server)
    {
        Client->Connect(Server.Url());
        return TickUntil([this] { return Client->bIsConnected; }) && Server.WaitFor(TEXT("connect"));
    }

    // Count is the total since SetUp, not the number of further messages: a second drive is
    // awaited with 2.
    bool AwaitDrive(size_t Count)
    {
        return TickUntil([this, Count] { return DriveMessages.size() >= Count; });
    }

    USocketIOClientComponent* Client = nullptr;
    // Filled together with DriveMessages, so the same index in both describes one delivery.
    std::vector<std::thread::id> DriveThreads;
    std::vector<TSharedPtr<FJsonValue>> DriveMessages;
};
} // namespace

TEST_F(SocketIOClientComponentTest, EmitsRecordsAndReceivesDriveOnTheGameThread)
{
    FTestServer Server;
    ASSERT_GT(Server.Port, 0);
    ASSERT_TRUE(ConnectTo(Server));
    EXPECT_FALSE(Client->SessionId.IsEmpty());

    FSIOTestTelemetry Record;
    Record.Speed = 12.5f;
    Record.EngineRPM = 3000.0f;
    Record.Width = 256;
    // 120 * 1024 is 122880 characters, so the record also shows that a large text frame arrives
    // whole.
    Record.ImageData = FString(std::string(120 * 1024, 'A'));
    Client->EmitNative(TEXT("telemetry"), FSIOTestTelemetry::StaticStruct(), &Record, nullptr, TEXT("/"));
    const TSharedPtr<FJsonObject> Telemetry = Server.WaitForEvent(TEXT("telemetry"));
    ASSERT_TRUE(Telemetry);
    EXPECT_EQ(Telemetry->GetNumberField(TEXT("count")), 1) << "the record is the event's one argument";
    const TSharedPtr<FJsonObject>& Data = Telemetry->GetObjectField(TEXT("data"));
    ASSERT_TRUE(Data);
    EXPECT_EQ(Data->GetNumberField(TEXT("speed")), 12.5);
    EXPECT_EQ(Data->GetNumberField(TEXT("engineRPM")), 3000.0);
    EXPECT_EQ(Data->GetNumberField(TEXT("width")), 256.0);
    EXPECT_EQ(Data->GetStringField(TEXT("imageData")).Len(), 120 * 1024);

    Server.Send(R"({"cmd":"drive","data":{"steer":0.5,"throttle":-1}})");
    ASSERT_TRUE(AwaitDrive(1));
    EXPECT_EQ(DriveThreads[0], std::this_thread::get_id()) << "delivered on the thread that ticks";
    // The client receives the number -1 written without a fraction just as it does 0.5: both are
    // read as doubles.
    EXPECT_DOUBLE_EQ(DriveMessages[0]->AsObject()->GetNumberField(TEXT("steer")), 0.5);
    EXPECT_DOUBLE_EQ(DriveMessages[0]->AsObject()->GetNumberField(TEXT("throttle")), -1.0);

    // A drive the server wants acknowledged is answered, without data.
    Server.Send(R"({"cmd":"drive","data":{"steer":0.25},"ack":true})");
    ASSERT_TRUE(AwaitDrive(2));
    const TSharedPtr<FJsonObject> Ack = Server.WaitFor(TEXT("ack"));
    ASSERT_TRUE(Ack);
    EXPECT_EQ(Ack->GetArrayField(TEXT("data")).Num(), 0);

    // The value form, and a reply callback of our own.
    TArray<TSharedPtr<FJsonValue>> Replied;
    bool bReplied = false;
    // The callback writes to locals of this test by reference. The TickUntil below keeps them in
    // scope until it has run.
    Client->EmitNative(TEXT("hello"), MakeShared<FJsonValueString>(TEXT("there")),
                       [&](const TArray<TSharedPtr<FJsonValue>>& Response) {
                           Replied = Response;
                           bReplied = true;
                       });
    const TSharedPtr<FJsonObject> Hello = Server.WaitForEvent(TEXT("hello"));
    ASSERT_TRUE(Hello);
    EXPECT_EQ(Hello->GetStringField(TEXT("data")).ToWide(), L"there");
    ASSERT_TRUE(TickUntil([&] { return bReplied; }));
    EXPECT_EQ(Replied.Num(), 0) << "the server's handler returns nothing";
}

TEST_F(SocketIOClientComponentTest, SendsTheQueryAndCallsNoHandlerAfterDisconnect)
{
    FTestServer Server;
    TSharedPtr<FJsonObject> Query = MakeShared<FJsonObject>();
    // A space and an ampersand would break up the query if sent as they are. Escaped, the pair
    // reads car%20name=a%26b.
    Query->SetStringField(TEXT("car name"), TEXT("a&b"));
    Client->Connect(Server.Url(), Query, nullptr);
    // Nothing has ticked the component since Connect, so for this to arrive the handshake must go
    // ahead without the game thread. bIsConnected is awaited separately, with ticks.
    const TSharedPtr<FJsonObject> Connected = Server.WaitFor(TEXT("connect"));
    ASSERT_TRUE(Connected);
    EXPECT_NE(Connected->GetStringField(TEXT("query")).ToUtf8().find("car%20name=a%26b"), std::string::npos);
    ASSERT_TRUE(TickUntil([this] { return Client->bIsConnected; }));

    Client->Disconnect();
    // Checked without a tick in between: Disconnect itself has to clear the flag.
    EXPECT_FALSE(Client->bIsConnected);
    ASSERT_TRUE(Server.WaitFor(TEXT("disconnect")));
    Server.Send(R"({"cmd":"drive","data":{"steer":1}})");
    // "done" shows that the server has carried out the command. Only then do 200 ms of ticks prove
    // something about the empty list.
    ASSERT_TRUE(Server.WaitFor(TEXT("done")));
    TickFor(200ms);
    EXPECT_TRUE(DriveMessages.empty());
}

TEST_F(SocketIOClientComponentTest, ConnectsAtBeginPlayOnlyWhenAskedToAndLetsGoAtEndPlay)
{
    FTestServer Server;
    Client->AddressAndPort = Server.Url();
    Client->bShouldAutoConnect = false;
    Client->BeginPlay();
    TickFor(200ms);
    // With auto-connect off, BeginPlay must not even create the native client, though the address
    // is set.
    EXPECT_EQ(Client->GetNative(), nullptr) << "nothing started";
    Client->EndPlay(EEndPlayReason::Quit);

    Client->bShouldAutoConnect = true;
    Client->BeginPlay();
    ASSERT_TRUE(Server.WaitFor(TEXT("connect")));
    ASSERT_TRUE(TickUntil([this] { return Client->bIsConnected; }));
    Client->EndPlay(EEndPlayReason::Quit);
    EXPECT_FALSE(Client->bIsConnected);
    ASSERT_TRUE(Server.WaitFor(TEXT("disconnect")));
}

TEST_F(SocketIOClientComponentTest, ReconnectsAfterAServerRestartAndResumes)
{
    FTestServer Server;
    ASSERT_TRUE(ConnectTo(Server));
    const FString FirstSession = Client->SessionId;

    Server.Send(R"({"cmd":"restart","down":0.5})");
    ASSERT_TRUE(TickUntil([this] { return !Client->bIsConnected; }));
    // Emitted while the server is down: kept in the backlog and sent on the new connection.
    Client->EmitNative(TEXT("telemetry"), MakeShared<FJsonValueNumber>(1.0));
    // The constructor took the first "listening" line, so this one can only come from the restart.
    ASSERT_TRUE(Server.WaitFor(TEXT("listening")));
    ASSERT_TRUE(TickUntil([this] { return Client->bIsConnected; }));
    // A different session id proves a new connection rather than a flag that merely flickered.
    EXPECT_NE(Client->SessionId, FirstSession);
    ASSERT_TRUE(Server.WaitForEvent(TEXT("telemetry")));

    Server.Send(R"({"cmd":"drive","data":{"throttle":0.75}})");
    ASSERT_TRUE(AwaitDrive(1));
    EXPECT_DOUBLE_EQ(DriveMessages[0]->AsObject()->GetNumberField(TEXT("throttle")), 0.75);
}

TEST_F(SocketIOClientComponentTest, NoticesAServerThatFallsSilentAndReconnectsWhenItWakes)
{
    FTestServer Server;
    ASSERT_TRUE(ConnectTo(Server));
    const FString FirstSession = Client->SessionId;
    // The peer promises a ping every second and an answer within two: three silent seconds
    // mean it is gone, though its socket is still open.
    Server.Freeze();
    // Kept in a variable instead of asserted here, because a failed ASSERT leaves the test at once
    // and the peer would stay frozen.
    const bool bNoticed = TickUntil([this] { return !Client->bIsConnected; });
    Server.Thaw();
    ASSERT_TRUE(bNoticed);
    ASSERT_TRUE(TickUntil([&] { return Client->bIsConnected && Client->SessionId != FirstSession; }));
    Server.Send(R"({"cmd":"drive","data":{"steer":0.125}})");
    ASSERT_TRUE(AwaitDrive(1));
}

TEST_F(SocketIOClientComponentTest, SendsTheNewestBacklogOnceAServerComesUp)
{
    FCapturedLog Log;
    // The port has to be known before the server exists, so that the client can fail against it
    // first and find the server there later.
    const int32 Port = FreePort();
    Client->Connect(FString(std::string_view("http://127.0.0.1:" + std::to_string(Port))));
    // The 20 emits have to exceed OutgoingCapacity, otherwise nothing is dropped and the warning
    // expected below never comes.
    for (int32 Index = 0; Index < 20; ++Index)
    {
        Client->EmitNative(TEXT("telemetry"), MakeShared<FJsonValueNumber>(Index));
        Client->TickComponent(0.016f, LEVELTICK_All, &Client->PrimaryComponentTick);
    }
    EXPECT_EQ(Log.CountContaining("Telemetry dropped"), 1);
    TickFor(300ms);
    EXPECT_EQ(Log.CountContaining("Cannot connect"), 1) << "the first failure is said, the retries are quiet";

    FTestServer Server({"--port", std::to_string(Port)});
    ASSERT_EQ(Server.Port, Port);
    ASSERT_TRUE(TickUntil([this] { return Client->bIsConnected; }));
    std::vector<double> Received;
    // The condition also collects: each round takes what has arrived so far and appends it, so the
    // events may be spread over many ticks.
    ASSERT_TRUE(TickUntil([&] {
        for (const TSharedPtr<FJsonObject>& Event : Server.TakeEvents(TEXT("telemetry")))
        {
            Received.push_back(Event->GetNumberField(TEXT("data")));
        }
        return Received.size() >= size_t(FSocketIONative::OutgoingCapacity);
    }));
    std::vector<double> Newest;
    // The survivors are the last OutgoingCapacity values. A capacity of N gives 20 - N up to 19,
    // and the comparison also requires them in the order they were emitted.
    for (int32 Index = 20 - FSocketIONative::OutgoingCapacity; Index < 20; ++Index)
    {
        Newest.push_back(Index);
    }
    EXPECT_EQ(Received, Newest);
    EXPECT_EQ(Log.CountContaining("Connected to"), 1);
}

TEST_F(SocketIOClientComponentTest, DropsMalformedPacketsAndBinaryFramesAndStaysConnected)
{
    FCapturedLog Log;
    FTestServer Server;
    ASSERT_TRUE(ConnectTo(Server));
    const FString Session = Client->SessionId;
    // In turn: an unknown Engine.IO type, an empty frame, an event with broken JSON, a message
    // without a Socket.IO type, an event whose data is an object, an event whose name is a number,
    // a cut-off open packet, and a binary frame.
    for (const char* Raw : {R"({"cmd":"raw","text":"9garbage"})", R"({"cmd":"raw","text":""})",
                            R"({"cmd":"raw","text":"42[not json"})", R"({"cmd":"raw","text":"4x"})",
                            R"({"cmd":"raw","text":"42{\"drive\":1}"})", R"({"cmd":"raw","text":"42[1,2]"})",
                            R"({"cmd":"raw","text":"0{\"sid\":"})", R"({"cmd":"binary"})"})
    {
        Server.Send(Raw);
        ASSERT_TRUE(Server.WaitFor(TEXT("done")));
    }
    // Sent last on the same connection. Once this good drive arrives, the bad frames before it
    // have been dealt with.
    Server.Send(R"({"cmd":"drive","data":{"steer":-0.5}})");
    ASSERT_TRUE(AwaitDrive(1));
    EXPECT_EQ(DriveMessages.size(), 1u) << "nothing malformed reached a handler";
    EXPECT_DOUBLE_EQ(DriveMessages[0]->AsObject()->GetNumberField(TEXT("steer")), -0.5);
    EXPECT_TRUE(Client->bIsConnected);
    EXPECT_EQ(Client->SessionId, Session) << "the same connection";
    // One line in the log for the whole series, not one for each frame.
    EXPECT_EQ(Log.CountContaining("malformed"), 1);
}

TEST_F(SocketIOClientComponentTest, RefusesAnOversizedFrameAndReconnects)
{
    FTestServer Server;
    ASSERT_TRUE(ConnectTo(Server));
    const FString Session = Client->SessionId;
    // 1500000 bytes lies above 1000000, the default maxPayload that the packet tests expect.
    Server.Send(R"({"cmd":"oversized","bytes":1500000})");
    // bIsConnected is still true when this wait begins, so only the changed session id shows that
    // the connection was dropped and made anew.
    ASSERT_TRUE(TickUntil([&] { return Client->bIsConnected && Client->SessionId != Session; }));
    EXPECT_TRUE(DriveMessages.empty()) << "the oversized event was never delivered";
    Server.Send(R"({"cmd":"drive","data":{"throttle":0.5}})");
    ASSERT_TRUE(AwaitDrive(1));
}

TEST_F(SocketIOClientComponentTest, KeepsOnlyTheNewestEventsOfAFlood)
{
    FTestServer Server;
    ASSERT_TRUE(ConnectTo(Server));
    FCapturedLog Log;
    Server.Send(R"({"cmd":"flood","count":2000})");
    ASSERT_TRUE(Server.WaitFor(TEXT("done")));
    // No tick while the flood lands: nothing takes the events, so the queue must hold the line.
    const int64 MustDrop = 2000 - FSocketIONative::IncomingCapacity;
    const auto Deadline = std::chrono::steady_clock::now() + WaitLimit;
    // "done" says only that the server has sent the flood. The client may still be receiving it,
    // so the drop counter is watched, without ticking, until it reaches the expected number.
    while (Client->GetNative()->GetDroppedIncomingCount() < MustDrop && std::chrono::steady_clock::now() < Deadline)
    {
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_EQ(Client->GetNative()->GetDroppedIncomingCount(), MustDrop);
    // A single tick has to hand over everything the queue holds.
    Client->TickComponent(0.016f, LEVELTICK_All, &Client->PrimaryComponentTick);
    EXPECT_EQ(DriveMessages.size(), size_t(FSocketIONative::IncomingCapacity));
    EXPECT_EQ(Log.CountContaining("faster than the game takes them"), 1);
    ASSERT_FALSE(DriveMessages.empty());
    EXPECT_EQ(DriveMessages.back()->AsObject()->GetNumberField(TEXT("throttle")), 1999.0) << "the newest is kept";
}

TEST_F(SocketIOClientComponentTest, RefusesAServerWhoseCertificateIsNotTrusted)
{
    FCapturedLog Log;
    FTestServer Server({"--tls"});
    ASSERT_GT(Server.Port, 0);
    // Uses localhost, the name that the certificate carries, so the refusal is about trust and not
    // about a wrong name.
    Client->Connect(Server.Url("https", "localhost"));
    ASSERT_TRUE(TickUntil([&] { return Log.CountContaining("certificate") > 0; }));
    // Several quick retries later, still refused, and said only once.
    TickFor(1s);
    EXPECT_FALSE(Client->bIsConnected);
    // The failure must come before the Socket.IO connect, so the server never reports one.
    EXPECT_FALSE(Server.HasLine(TEXT("connect")));
    EXPECT_EQ(Log.CountContaining("certificate"), 1);
}

TEST_F(SocketIOClientComponentTest, TrustsAVouchedForCertificateOnlyUnderItsOwnName)
{
    FCapturedLog Log;
    FTestServer Server({"--tls"});
    // The constructor waited only for "listening". This line stays in the queue whether it came
    // before or after that one.
    const TSharedPtr<FJsonObject> Certificate = Server.WaitFor(TEXT("certificate"));
    ASSERT_TRUE(Certificate);
    // OpenSSL's default store, which the client trusts, is what this variable names.
    setenv("SSL_CERT_FILE", Certificate->GetStringField(TEXT("certificate")).ToUtf8().c_str(), 1);
    Client->Connect(Server.Url("https", "127.0.0.1"));
    // The outcomes are stored and checked further down, so that no failed ASSERT can leave the
    // test while the variable is still set.
    const bool bRefusedByAddress = TickUntil([&] { return Log.CountContaining("certificate") > 0; });
    const bool bConnectedByAddress = Client->bIsConnected;
    // Called while the refused address is still being retried: the new address has to take over
    // from the old one.
    Client->Connect(Server.Url("https", "localhost"));
    const bool bConnectedByName = TickUntil([this] { return Client->bIsConnected; });
    // Cleared so that later tests in this process do not trust this certificate.
    unsetenv("SSL_CERT_FILE");
    EXPECT_TRUE(bRefusedByAddress) << "the certificate names localhost, not 127.0.0.1";
    EXPECT_EQ(Log.CountContaining("does not name 127.0.0.1"), 1);
    EXPECT_FALSE(bConnectedByAddress);
    ASSERT_TRUE(bConnectedByName);
    Server.Send(R"({"cmd":"drive","data":{"throttle":0.25}})");
    ASSERT_TRUE(AwaitDrive(1));
}

TEST_F(SocketIOClientComponentTest, SaysABadAddressOnceAndConnectsNothing)
{
    FCapturedLog Log;
    // An unsupported scheme and a blank address. The two calls together may produce only one line
    // in the log.
    Client->Connect(TEXT("ftp://nowhere"));
    Client->Connect(TEXT("   "));
    TickFor(50ms);
    EXPECT_FALSE(Client->bIsConnected);
    EXPECT_EQ(Log.CountContaining("is not a server address"), 1);
}
