// What recording and remote control cost the game thread per frame, against the plain work inside.
//
// Each benchmark reports "ratio": its time per iteration over its baseline's, measured in the same
// run. The pictures are a real front-centre camera render of the circuit, 256 x 256.
//   BM_RecordedFrame: UVehicleStateWriter::WriteState on the pawn's state (snapshot, three names,
//     three picture tasks handed to a pool of background threads as in the game, one CSV line),
//     against three fresh 256 KiB blocks filled by memcpy, the snapshot it cannot do without.
//     Between frames, untimed, the pictures are written and removed, as a game frame outlasts
//     its pictures' work.
//   BM_RemoteFrame: UVehicleRemoteController::DoRemote with the client not connected, so the emit
//     ends in its bounded backlog, against libpng with the engine's settings plus FBase64::Encode
//     of the same picture.
#include "CameraPicture.h"
#include "Components/SceneCaptureComponent2D.h"
#include "Engine/AssetLoader.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Engine/TextureResource.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HAL/IQueuedWork.h"
#include "HAL/QueuedThreadPool.h"
#include "HighResScreenshot.h"
#include "ImageWriteQueue.h"
#include "KorvaneGameMode.h"
#include "KorvanePawn.h"
#include "Misc/Base64.h"
#include "Renderer.h"
#include "VehicleRemoteController.h"
#include "ThreeCopiesBaseline.h"
#include "VehicleStateClass.h"
#include "VehicleStateWriter.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{
constexpr int32 PictureSide = 256;
constexpr SIZE_T PictureBytes = PictureSide * PictureSide * sizeof(FColor);

double SecondsSince(std::chrono::steady_clock::time_point Start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

bool HasCentrePicture(benchmark::State& State)
{
    if (CentreCameraPicture().Num() != PictureSide * PictureSide)
    {
        State.SkipWithError("no camera picture of the circuit could be rendered");
        return false;
    }
    return true;
}

// The engine with its game viewport and a world playing the project's game mode, whose pawn
// carries the recorder and the remote controller. Made after the picture: the engine that renders
// it is gone by then.
class FPlayedWorld
{
public:
    // Picture: what the pawn's three cameras show, copied into its state.
    explicit FPlayedWorld(const TArray<FColor>& Picture)
    {
        ProcessNewlyLoadedUObjects();
        FAssetLoader::InstallAsObjectLoader();
        GEngine =
            NewObject<UEngine>(GetTransientPackage(), UEngine::StaticClass(), FName(TEXT("RecordingBenchmarkEngine")));
        GEngine->AddToRoot();
        GEngine->GameViewport = NewObject<UGameViewportClient>(GEngine);
        World = NewObject<UWorld>(nullptr, UWorld::StaticClass(), FName(TEXT("RecordingBenchmarkWorld")));
        World->AddToRoot();
        UClass* GameModeClass = FAssetLoader::LoadClassAsset(
            AKorvaneGameMode::StaticClass(), TEXT("/Game/Blueprints/KorvaneGameMode_BP.KorvaneGameMode_BP_C"));
        World->InitializeActorsForPlay(TEXT("/Game/Maps/Benchmark"), TEXT(""), GameModeClass);
        World->BeginPlay();
        APlayerController* Player = World->GetFirstPlayerController();
        Pawn = Player ? Cast<AKorvanePawn>(Player->GetPawn()) : nullptr;
        if (Pawn)
        {
            for (FPixelArrayPtr* Pixels : {&Pawn->VehicleState->FrontLeftPixels, &Pawn->VehicleState->FrontCenterPixels,
                                           &Pawn->VehicleState->FrontRightPixels})
            {
                std::memcpy((*Pixels)->GetData(), Picture.GetData(), PictureBytes);
            }
        }
    }
    ~FPlayedWorld()
    {
        World->EndPlay(EEndPlayReason::Quit);
        GEngine->GameViewport->RemoveAllViewportWidgets();
        World->RemoveFromRoot();
        GEngine->RemoveFromRoot();
        GEngine = nullptr;
        CollectGarbage();
    }
    FPlayedWorld(const FPlayedWorld&) = delete;
    FPlayedWorld& operator=(const FPlayedWorld&) = delete;

    template <typename ComponentType>
    ComponentType* Component(const TCHAR* PropertyName) const
    {
        const FProperty* Property = AKorvanePawn::StaticClass()->FindPropertyByName(FName(PropertyName));
        return Property ? Cast<ComponentType>(*Property->ContainerPtrToValuePtr<UObject*>(Pawn)) : nullptr;
    }

    AKorvanePawn* Pawn = nullptr;

private:
    UWorld* World = nullptr;
};

// One piece of work for each pool thread, each holding its thread until all have started: as the
// pool runs work in order, everything queued before them is then finished.
class FPoolBarrier
{
public:
    explicit FPoolBarrier(int32 InThreads) : Threads(InThreads)
    {
        for (int32 Index = 0; Index < Threads; ++Index)
        {
            Works.push_back(std::make_unique<FWork>(*this));
        }
    }
    void PassThrough(FQueuedThreadPool& Pool)
    {
        {
            const std::lock_guard<std::mutex> Lock(Mutex);
            Arrived = 0;
            Left = 0;
        }
        for (const std::unique_ptr<FWork>& Work : Works)
        {
            Pool.AddQueuedWork(Work.get());
        }
        std::unique_lock<std::mutex> Lock(Mutex);
        Changed.wait(Lock, [this] { return Left == Threads; });
    }

private:
    class FWork : public IQueuedWork
    {
    public:
        explicit FWork(FPoolBarrier& InBarrier) : Barrier(InBarrier) {}
        void DoThreadedWork() override { Barrier.Arrive(); }
        // A pool that runs nothing has nothing queued to wait for.
        void Abandon() override { Barrier.PassWithoutWaiting(); }

    private:
        FPoolBarrier& Barrier;
    };

    void Arrive()
    {
        std::unique_lock<std::mutex> Lock(Mutex);
        ++Arrived;
        Changed.notify_all();
        Changed.wait(Lock, [this] { return Arrived == Threads; });
        ++Left;
        Changed.notify_all();
    }
    void PassWithoutWaiting()
    {
        const std::lock_guard<std::mutex> Lock(Mutex);
        ++Arrived;
        ++Left;
        Changed.notify_all();
    }

    const int32 Threads;
    std::vector<std::unique_ptr<FWork>> Works;
    std::mutex Mutex;
    std::condition_variable Changed;
    // Guarded by Mutex.
    int32 Arrived = 0;
    int32 Left = 0;
};

// The engine's picture tasks as the game has them: GThreadPool with its background threads. Drain
// waits until every picture handed on so far is written and removes the files, so that a long
// run neither fills the disk nor times a frame against the work of the frames before it (in the
// game a frame lasts far longer than its pictures take).
class FPictureWork
{
public:
    explicit FPictureWork(FString InFolder) : Folder(MoveTemp(InFolder))
    {
        GThreadPool = FQueuedThreadPool::Allocate();
        GThreadPool->Create(PoolThreads, TEXT("BenchmarkPictureTasks"));
    }
    ~FPictureWork()
    {
        GThreadPool->Destroy();
        GetHighResScreenshotConfig().ImageWriteQueue->Flush();
        delete GThreadPool;
        GThreadPool = nullptr;
    }
    FPictureWork(const FPictureWork&) = delete;
    FPictureWork& operator=(const FPictureWork&) = delete;

    void Drain()
    {
        Barrier.PassThrough(*GThreadPool);
        GetHighResScreenshotConfig().ImageWriteQueue->Flush();
        std::vector<std::filesystem::path> Pictures;
        for (const std::filesystem::directory_entry& Entry :
             std::filesystem::directory_iterator(std::string(TCHARToUtf8(*Folder))))
        {
            if (Entry.path().extension() == ".jpg")
            {
                Pictures.push_back(Entry.path());
            }
        }
        for (const std::filesystem::path& Picture : Pictures)
        {
            std::filesystem::remove(Picture);
        }
    }

private:
    // As many as the engine loop starts.
    static constexpr int32 PoolThreads = 4;
    FString Folder;
    FPoolBarrier Barrier{PoolThreads};
};

void BM_RecordedFrame(benchmark::State& State)
{
    if (!HasCentrePicture(State))
    {
        return;
    }
    FPlayedWorld Played(CentreCameraPicture());
    UVehicleStateWriter* Writer =
        Played.Pawn ? Played.Component<UVehicleStateWriter>(TEXT("AVehicleStateWriter")) : nullptr;
    if (!Writer)
    {
        State.SkipWithError("the game mode's pawn has no recorder");
        return;
    }
    const std::filesystem::path Recordings = std::filesystem::temp_directory_path() /
                                             ("korvane-bench-recording-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Recordings);
    Writer->WritePath = FString(Recordings.c_str());
    Writer->SetupWrite();
    double Seconds = 0.0;
    {
        FPictureWork Pictures(Writer->OutputDir);
        for (auto _ : State)
        {
            const auto Start = std::chrono::steady_clock::now();
            Writer->WriteState();
            Seconds += SecondsSince(Start);
            State.PauseTiming();
            Pictures.Drain();
            State.ResumeTiming();
        }
    }
    State.counters["ratio"] = Seconds / double(State.iterations()) / BaselineSecondsPerCopy();
    std::filesystem::remove_all(Recordings);
}
// Each frame's pictures are written before the next: a fixed count keeps the run short.
BENCHMARK(BM_RecordedFrame)->UseRealTime()->Iterations(1000);

double PngAndBase64BaselineSeconds()
{
    static const double Seconds = [] {
        TArray<uint8> Png;
        constexpr int Rounds = 200;
        CompressWithBareLibpng(CentreCameraPicture(), Png, ELibpngSettings::Engine);
        const auto Start = std::chrono::steady_clock::now();
        for (int Round = 0; Round < Rounds; ++Round)
        {
            CompressWithBareLibpng(CentreCameraPicture(), Png, ELibpngSettings::Engine);
            const FString Text = FBase64::Encode(Png);
            benchmark::DoNotOptimize(Text.Len());
        }
        return SecondsSince(Start) / Rounds;
    }();
    return Seconds;
}

void BM_Baseline_PngAndBase64(benchmark::State& State)
{
    if (!HasCentrePicture(State))
    {
        return;
    }
    TArray<uint8> Png;
    double Seconds = 0.0;
    for (auto _ : State)
    {
        const auto Start = std::chrono::steady_clock::now();
        CompressWithBareLibpng(CentreCameraPicture(), Png, ELibpngSettings::Engine);
        const FString Text = FBase64::Encode(Png);
        benchmark::DoNotOptimize(Text.Len());
        Seconds += SecondsSince(Start);
    }
    State.counters["ratio"] = Seconds / double(State.iterations()) / PngAndBase64BaselineSeconds();
    State.counters["png_bytes"] = double(Png.Num());
}
BENCHMARK(BM_Baseline_PngAndBase64)->Unit(benchmark::kMillisecond);

void BM_RemoteFrame(benchmark::State& State)
{
    if (!HasCentrePicture(State))
    {
        return;
    }
    FPlayedWorld Played(CentreCameraPicture());
    UVehicleRemoteController* Remote =
        Played.Pawn ? Played.Component<UVehicleRemoteController>(TEXT("AVehicleRemoteController")) : nullptr;
    if (!Remote)
    {
        State.SkipWithError("the game mode's pawn has no remote controller");
        return;
    }
    // Port 1 of this machine refuses: the client keeps retrying while the frames queue up.
    Remote->SocketIOUrl = TEXT("http://127.0.0.1:1");
    Remote->SetupConnection();
    double Seconds = 0.0;
    for (auto _ : State)
    {
        const auto Start = std::chrono::steady_clock::now();
        Remote->DoRemote();
        Seconds += SecondsSince(Start);
    }
    State.counters["ratio"] = Seconds / double(State.iterations()) / PngAndBase64BaselineSeconds();
}
BENCHMARK(BM_RemoteFrame)->Unit(benchmark::kMillisecond);
} // namespace
