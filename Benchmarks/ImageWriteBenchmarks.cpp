// Writing recorded pictures through the image-write queue, against the work it cannot avoid.
//
// Each benchmark reports "ratio": its time per iteration over the baseline's, measured in the same
// run. The baseline is the bare floor of one recorded batch: one thread that compresses each
// 256x256 picture with tjCompress2 (4:2:0, quality 85, as the queue does) and writes it to a new
// file with open and write. The queue adds the copy into its pixel data, the alpha pass, the
// hand-over to its threads and the future per picture, and may win back time by writing on
// several threads.
#include "HighResScreenshot.h"
#include "ImageWriteQueue.h"

#include <benchmark/benchmark.h>
#include <turbojpeg.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int32 Side = 256;
// One batch: about three seconds of three cameras at 10 frames per second.
constexpr int32 PicturesPerBatch = 90;

// Camera-like pictures: smooth ramps with some noise, so the encoder has real work.
const std::vector<TArray<FColor>>& SourcePictures()
{
    static const std::vector<TArray<FColor>> Pictures = []
    {
        std::vector<TArray<FColor>> Made(3);
        uint32 Noise = 12345;
        for (SIZE_T Camera = 0; Camera < Made.size(); ++Camera)
        {
            Made[Camera].SetNumUninitialized(Side * Side);
            for (int32 Index = 0; Index < Side * Side; ++Index)
            {
                Noise = Noise * 1664525u + 1013904223u;
                const int32 X = Index % Side, Y = Index / Side;
                const uint8 Grain = uint8(Noise >> 28);
                Made[Camera][Index] = FColor(uint8(X + Grain), uint8(Y + Camera * 40), uint8((X + Y) / 2 + Grain), 0);
            }
        }
        return Made;
    }();
    return Pictures;
}

// A folder of its own for one benchmark, emptied between batches outside the timed part (the
// queue refuses to overwrite, so every batch needs fresh names).
class FBatchFolder
{
public:
    FBatchFolder()
    {
        std::string Pattern = (std::filesystem::temp_directory_path() / "korvane-bench-XXXXXX").string();
        Path = ::mkdtemp(Pattern.data()) ? Pattern : std::string();
    }
    ~FBatchFolder() { std::filesystem::remove_all(Path); }
    void Empty()
    {
        for (const auto& Entry : std::filesystem::directory_iterator(Path))
        {
            std::filesystem::remove(Entry.path());
        }
    }
    std::string File(int32 Index) const { return Path + "/" + std::to_string(Index) + ".jpg"; }

private:
    std::string Path;
};

class FBareJpegFiles
{
public:
    FBareJpegFiles() : Compressor(tjInitCompress()) {}
    ~FBareJpegFiles() { tjDestroy(Compressor); }

    void WriteBatch(const FBatchFolder& Folder)
    {
        const std::vector<TArray<FColor>>& Pictures = SourcePictures();
        for (int32 Index = 0; Index < PicturesPerBatch; ++Index)
        {
            unsigned char* Jpeg = nullptr;
            unsigned long Size = 0;
            tjCompress2(Compressor, reinterpret_cast<const unsigned char*>(Pictures[Index % 3].GetData()), Side,
                        Side * 4, Side, TJPF_BGRX, &Jpeg, &Size, TJSAMP_420, 85, 0);
            const int Descriptor = ::open(Folder.File(Index).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            benchmark::DoNotOptimize(::write(Descriptor, Jpeg, Size));
            ::close(Descriptor);
            tjFree(Jpeg);
        }
    }

private:
    tjhandle Compressor;
};

// Seconds per batch of the baseline, measured once per run and shared by every ratio.
double BaselineSecondsPerBatch()
{
    static const double Seconds = []
    {
        FBatchFolder Folder;
        FBareJpegFiles Writer;
        constexpr int32 Rounds = 20;
        double Total = 0.0;
        for (int32 Round = 0; Round < Rounds + 2; ++Round)
        {
            const auto Start = std::chrono::steady_clock::now();
            Writer.WriteBatch(Folder);
            const double Elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
            // The first rounds warm the encoder and the file system.
            Total += Round >= 2 ? Elapsed : 0.0;
            Folder.Empty();
        }
        return Total / Rounds;
    }();
    return Seconds;
}

void ReportRatio(benchmark::State& State, double SecondsTotal)
{
    State.counters["ratio"] = (SecondsTotal / double(State.iterations())) / BaselineSecondsPerBatch();
}

void BM_Baseline_CompressAndWriteOnOneThread(benchmark::State& State)
{
    FBatchFolder Folder;
    FBareJpegFiles Writer;
    double Seconds = 0.0;
    for (auto _ : State)
    {
        const auto Start = std::chrono::steady_clock::now();
        Writer.WriteBatch(Folder);
        Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
        Folder.Empty();
    }
    ReportRatio(State, Seconds);
}
BENCHMARK(BM_Baseline_CompressAndWriteOnOneThread)->UseRealTime();

// As the game's picture task does it: copy, alpha pre-processor, blocking enqueue, future dropped;
// the batch ends when the queue has written every file.
void BM_ImageWriteQueue(benchmark::State& State)
{
    FBatchFolder Folder;
    FImageWriteQueue& Queue = *GetHighResScreenshotConfig().ImageWriteQueue;
    const std::vector<TArray<FColor>>& Pictures = SourcePictures();
    double Seconds = 0.0;
    for (auto _ : State)
    {
        const auto Start = std::chrono::steady_clock::now();
        for (int32 Index = 0; Index < PicturesPerBatch; ++Index)
        {
            TUniquePtr<TImagePixelData<FColor>> PixelData = MakeUnique<TImagePixelData<FColor>>(FIntPoint(Side, Side));
            PixelData->Pixels = Pictures[Index % 3];
            TUniquePtr<FImageWriteTask> Task = MakeUnique<FImageWriteTask>();
            Task->Filename = FString(Folder.File(Index).c_str());
            Task->Format = EImageFormat::JPEG;
            Task->bOverwriteFile = false;
            Task->PixelData = MoveTemp(PixelData);
            Task->PixelPreProcessors.Add(TAsyncAlphaWrite<FColor>(255));
            Queue.Enqueue(MoveTemp(Task), true);
        }
        Queue.Flush();
        Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
        Folder.Empty();
    }
    ReportRatio(State, Seconds);
    GetHighResScreenshotConfig().ShutdownImageWriteQueue();
}
BENCHMARK(BM_ImageWriteQueue)->UseRealTime();
} // namespace
