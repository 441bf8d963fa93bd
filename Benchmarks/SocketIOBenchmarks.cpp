// What the remote-control link costs per frame on the game thread, against plain library work.
//
// Each benchmark reports "ratio": its time per iteration over its baseline's, measured in the same
// run. The picture is a real front-centre camera render of the circuit, 256 x 256.
//   BM_Baseline_PngLibpngDefaults / BM_CompressImageArray: the PNG of that picture with libpng's
//     defaults (zlib level 6, adaptive filters) against the engine's chosen settings.
//   BM_Baseline_BareWebSocketWrite / BM_EmitNative: a 120 KB telemetry event to a local peer
//     (Beast, on its own thread), each iteration waiting until the peer has read the whole
//     frame: a bare Beast client writing the finished frame, against the component's emit of
//     the JSON value (text conversion, backlog, network thread, frame, write).
// Boost before the engine's headers: the engine's check() macro would rewrite Boost's own.
#include <utility>

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "CameraPicture.h"
#include "Components/SceneCaptureComponent2D.h"
#include "Dom/JsonObject.h"
#include "Engine/AssetLoader.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Engine/TextureResource.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "ImageUtils.h"
#include "KorvanePawn.h"
#include "Renderer.h"
#include "SIOJConvert.h"
#include "SocketIOClientComponent.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace
{
constexpr int32 PictureSize = 256;

template <typename FWork>
double SecondsPerRound(FWork&& Work, int32 Rounds)
{
    const auto Start = std::chrono::steady_clock::now();
    for (int32 Round = 0; Round < Rounds; ++Round)
    {
        Work();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() / Rounds;
}

double PngBaselineSeconds()
{
    static const double Seconds = [] {
        TArray<uint8> Png;
        return SecondsPerRound([&] { CompressWithBareLibpng(CentreCameraPicture(), Png, ELibpngSettings::Defaults); }, 40);
    }();
    return Seconds;
}

void BM_Baseline_PngLibpngDefaults(benchmark::State& State)
{
    if (CentreCameraPicture().Num() != PictureSize * PictureSize)
    {
        State.SkipWithError("no camera picture: no OpenGL context or no circuit");
        return;
    }
    TArray<uint8> Png;
    double Seconds = 0.0;
    for (auto _ : State)
    {
        Seconds += SecondsPerRound([&] { CompressWithBareLibpng(CentreCameraPicture(), Png, ELibpngSettings::Defaults); }, 1);
        benchmark::DoNotOptimize(Png.GetData());
    }
    State.counters["ratio"] = Seconds / double(State.iterations()) / PngBaselineSeconds();
    State.counters["bytes"] = double(Png.Num());
}
BENCHMARK(BM_Baseline_PngLibpngDefaults)->Unit(benchmark::kMillisecond);

void BM_CompressImageArray(benchmark::State& State)
{
    if (CentreCameraPicture().Num() != PictureSize * PictureSize)
    {
        State.SkipWithError("no camera picture: no OpenGL context or no circuit");
        return;
    }
    TArray<uint8> Png;
    double Seconds = 0.0;
    for (auto _ : State)
    {
        Seconds += SecondsPerRound(
            [&] { FImageUtils::CompressImageArray(PictureSize, PictureSize, CentreCameraPicture(), Png); }, 1);
        benchmark::DoNotOptimize(Png.GetData());
    }
    State.counters["ratio"] = Seconds / double(State.iterations()) / PngBaselineSeconds();
    State.counters["bytes"] = double(Png.Num());
}
BENCHMARK(BM_CompressImageArray)->Unit(benchmark::kMillisecond);

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using tcp = asio::ip::tcp;

constexpr size_t TelemetryImageBytes = 120 * 1024;

// A Socket.IO server reduced to what an emit needs: it opens one connection the Engine.IO way,
// answers the namespace connect, and counts every frame it reads after that.
class FLocalPeer
{
public:
    FLocalPeer() : Acceptor(Io, tcp::endpoint(asio::ip::address_v4::loopback(), 0))
    {
        Thread = std::thread([this] { Serve(); });
    }
    ~FLocalPeer() { Thread.join(); }
    FLocalPeer(const FLocalPeer&) = delete;
    FLocalPeer& operator=(const FLocalPeer&) = delete;

    int32 Port() const { return Acceptor.local_endpoint().port(); }
    int64 FramesRead() const { return Frames.load(std::memory_order_acquire); }
    // Spins until the peer has read one more frame than Before.
    void WaitPast(int64 Before) const
    {
        while (FramesRead() <= Before)
        {
            std::this_thread::yield();
        }
    }

private:
    void Serve()
    {
        boost::system::error_code Error;
        websocket::stream<tcp::socket> Stream(Acceptor.accept());
        Stream.read_message_max(4 * 1024 * 1024);
        Stream.accept(Error);
        boost::beast::flat_buffer Buffer;
        if (!Error)
        {
            Stream.write(asio::buffer(std::string(
                R"(0{"sid":"peer","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})")));
        }
        while (!Error)
        {
            Buffer.clear();
            Stream.read(Buffer, Error);
            if (!Error && boost::beast::buffers_to_string(Buffer.data()) == "40")
            {
                Stream.write(asio::buffer(std::string(R"(40{"sid":"bench"})")), Error);
                continue;
            }
            Frames.fetch_add(1, std::memory_order_release);
        }
    }

    asio::io_context Io;
    tcp::acceptor Acceptor;
    std::thread Thread;
    std::atomic<int64> Frames{0};
};

TSharedPtr<FJsonObject> TelemetryObject()
{
    TSharedPtr<FJsonObject> Object = MakeShared<FJsonObject>();
    Object->SetNumberField(TEXT("speed"), 42.25);
    Object->SetNumberField(TEXT("throttle"), 0.5);
    Object->SetNumberField(TEXT("steering"), -0.125);
    Object->SetNumberField(TEXT("engineRPM"), 3125.0);
    Object->SetNumberField(TEXT("gear"), 3.0);
    Object->SetNumberField(TEXT("width"), 256.0);
    Object->SetNumberField(TEXT("height"), 256.0);
    Object->SetStringField(TEXT("imageData"), FString(std::string(TelemetryImageBytes, 'Q')));
    return Object;
}

// The same event as one finished frame, written by a plain Beast client on the calling thread,
// set up as the component sets up its own (no Nagle delay, the frame masked in one buffer).
class FBareClient
{
public:
    FBareClient() : Stream(Io)
    {
        const auto Port = static_cast<unsigned short>(Peer.Port());
        Stream.next_layer().connect(tcp::endpoint(asio::ip::address_v4::loopback(), Port));
        Stream.next_layer().set_option(tcp::no_delay(true));
        Stream.write_buffer_bytes(512 * 1024);
        Stream.handshake("127.0.0.1", "/socket.io/?EIO=4&transport=websocket");
        boost::beast::flat_buffer Open;
        Stream.read(Open);
        Frame = "42[\"telemetry\"," + USIOJConvert::ToJsonString(TelemetryObject()).ToUtf8() + "]";
    }
    ~FBareClient()
    {
        boost::system::error_code Ignored;
        Stream.close(websocket::close_code::normal, Ignored);
    }
    FBareClient(const FBareClient&) = delete;
    FBareClient& operator=(const FBareClient&) = delete;

    void WriteAndWait()
    {
        const int64 Before = Peer.FramesRead();
        Stream.write(asio::buffer(Frame));
        Peer.WaitPast(Before);
    }

private:
    FLocalPeer Peer;
    asio::io_context Io;
    websocket::stream<tcp::socket> Stream;
    std::string Frame;
};

double BareWriteBaselineSeconds()
{
    static const double Seconds = [] {
        FBareClient Client;
        SecondsPerRound([&] { Client.WriteAndWait(); }, 50);
        return SecondsPerRound([&] { Client.WriteAndWait(); }, 400);
    }();
    return Seconds;
}

void BM_Baseline_BareWebSocketWrite(benchmark::State& State)
{
    FBareClient Client;
    double Seconds = 0.0;
    for (auto _ : State)
    {
        Seconds += SecondsPerRound([&] { Client.WriteAndWait(); }, 1);
    }
    State.counters["ratio"] = Seconds / double(State.iterations()) / BareWriteBaselineSeconds();
}
BENCHMARK(BM_Baseline_BareWebSocketWrite)->Unit(benchmark::kMillisecond);

void BM_EmitNative(benchmark::State& State)
{
    ProcessNewlyLoadedUObjects();
    FLocalPeer Peer;
    USocketIOClientComponent* Client = NewObject<USocketIOClientComponent>();
    Client->AddToRoot();
    Client->Connect(FString(std::string_view("http://127.0.0.1:" + std::to_string(Peer.Port()))));
    while (!Client->bIsConnected)
    {
        Client->TickComponent(0.0f, LEVELTICK_All, &Client->PrimaryComponentTick);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const TSharedPtr<FJsonValue> Telemetry = MakeShared<FJsonValueObject>(TelemetryObject());
    double Seconds = 0.0;
    // The part the game thread pays: the call itself, which returns before the network works.
    double CallSeconds = 0.0;
    for (auto _ : State)
    {
        Seconds += SecondsPerRound(
            [&] {
                const int64 Before = Peer.FramesRead();
                CallSeconds += SecondsPerRound([&] { Client->EmitNative(TEXT("telemetry"), Telemetry); }, 1);
                Peer.WaitPast(Before);
            },
            1);
    }
    State.counters["ratio"] = Seconds / double(State.iterations()) / BareWriteBaselineSeconds();
    State.counters["call_ratio"] = CallSeconds / double(State.iterations()) / BareWriteBaselineSeconds();
    Client->Disconnect();
    Client->RemoveFromRoot();
    CollectGarbage();
}
BENCHMARK(BM_EmitNative)->Unit(benchmark::kMillisecond);
} // namespace
