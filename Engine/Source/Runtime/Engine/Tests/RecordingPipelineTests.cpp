// The path a recorded frame takes, as the game code drives it: a self-deleting task per camera
// picture on GThreadPool, which copies the pixels into a write request for the shared queue; and
// the engine's exit order, which finishes the pool and then the queue so no picture is lost.
#include "Async/AsyncWork.h"
#include "HighResScreenshot.h"
#include "ImageWriteTestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>

namespace
{
constexpr int32 Side = 64;
std::atomic<int32> GPictureTasksAlive{0};

class FPictureTask : public FNonAbandonableTask
{
public:
    FPictureTask(const TArray<FColor>& InPixels, FString InFolder, FString InName)
        : Pixels(InPixels), Folder(MoveTemp(InFolder)), Name(MoveTemp(InName))
    {
        ++GPictureTasksAlive;
    }
    ~FPictureTask() { --GPictureTasksAlive; }

    void DoWork()
    {
        TUniquePtr<TImagePixelData<FColor>> PixelData = MakeUnique<TImagePixelData<FColor>>(FIntPoint(Side, Side));
        PixelData->Pixels = Pixels;
        TUniquePtr<FImageWriteTask> Task = MakeUnique<FImageWriteTask>();
        Task->Filename = Folder / Name + ".jpg";
        Task->Format = EImageFormat::JPEG;
        Task->CompressionQuality = 0;
        Task->bOverwriteFile = false;
        Task->PixelData = MoveTemp(PixelData);
        Task->PixelPreProcessors.Add(TAsyncAlphaWrite<FColor>(255));
        TFuture<bool> Result = GetHighResScreenshotConfig().ImageWriteQueue->Enqueue(MoveTemp(Task), true);
    }
    TStatId GetStatId() const { RETURN_QUICK_DECLARE_CYCLE_STAT(FPictureTask, STATGROUP_ThreadPoolAsyncTasks); }

private:
    TArray<FColor> Pixels;
    FString Folder;
    FString Name;
};

void RecordFrames(const FImageTestFolder& Folder, int32 Frames)
{
    const TArray<FColor> Pixels = MakeRampPicture(Side, Side);
    for (int32 Frame = 0; Frame < Frames; ++Frame)
    {
        for (const TCHAR* Camera : {TEXT("left"), TEXT("center"), TEXT("right")})
        {
            const FString Name = FString::Printf(TEXT("%s_%04d"), Camera, Frame);
            (new FAutoDeleteAsyncTask<FPictureTask>(Pixels, Folder.Dir(), Name))->StartBackgroundTask();
        }
    }
}
} // namespace

TEST(RecordingPipeline, ExitOrderWritesEveryPictureRecordedBeforeIt)
{
    const FImageTestFolder Folder;
    GThreadPool = FQueuedThreadPool::Allocate();
    ASSERT_TRUE(GThreadPool->Create(4));
    // Far more pictures than the queue holds: the pool's threads wait for room as the game's do.
    RecordFrames(Folder, 40);

    GThreadPool->Destroy();
    delete GThreadPool;
    GThreadPool = nullptr;
    EXPECT_EQ(GPictureTasksAlive, 0);
    GetHighResScreenshotConfig().ShutdownImageWriteQueue();

    EXPECT_EQ(Folder.CountEntries(), 120);
    EXPECT_EQ(DecodeJpegFile(Folder.File(TEXT("right_0039.jpg"))).Width, Side);
}

TEST(RecordingPipeline, WithoutAPoolEachPictureIsQueuedBeforeTheTaskReturns)
{
    const FImageTestFolder Folder;
    ASSERT_EQ(GThreadPool, nullptr);
    RecordFrames(Folder, 2);
    EXPECT_EQ(GPictureTasksAlive, 0);
    GetHighResScreenshotConfig().ShutdownImageWriteQueue();
    EXPECT_EQ(Folder.CountEntries(), 6);
}
