/*
 * Runs the image write queue against real files in temporary folders. Most tests build a JPEG task
 * from a generated colour ramp, enqueue it and wait on the returned future before looking at the
 * folder, so the file and its result are settled by then. Decoding the file shows that the right
 * picture was written, and counting folder entries shows that nothing else was left behind. Tests
 * of blocking and destruction hold the writes behind a gate, so that the queue stays full for as
 * long as they need.
 */
#include "ImageWriteQueue.h"
#include "ImageWriteTestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int32 Width = 256;
constexpr int32 Height = 256;

// Largest and mean difference per colour channel between a source picture and its decoding.
struct FPictureDifference
{
    int32 Largest = 0;
    double Mean = 0.0;
};

// Decoded must have at least as many pixels as Source, and Source must not be empty, or the mean
// would be 0 / 0. Alpha is left out because JPEG does not store it.
FPictureDifference Compare(const TArray<FColor>& Source, const FDecodedPicture& Decoded)
{
    FPictureDifference Difference;
    int64 Total = 0;
    for (int32 Index = 0; Index < Source.Num(); ++Index)
    {
        const uint8* Got = &Decoded.Bytes[SIZE_T(Index) * 4];
        // The decoder returns B, G, R, X, so byte 0 is compared with B and byte 2 with R. The
        // bytes are promoted to int, so a negative difference survives until std::abs.
        for (const int32 Channel : {std::abs(Got[0] - Source[Index].B), std::abs(Got[1] - Source[Index].G),
                                    std::abs(Got[2] - Source[Index].R)})
        {
            Difference.Largest = std::max(Difference.Largest, Channel);
            Total += Channel;
        }
    }
    Difference.Mean = double(Total) / (3.0 * Source.Num());
    return Difference;
}
} // namespace

TEST(ImageWriteQueue, WritesAJpegThatDecodesToTheSourcePicture)
{
    const FImageTestFolder Folder;
    const TArray<FColor> Pixels = MakeRampPicture(Width, Height);
    FImageWriteQueue Queue;
    // Neither folder exists yet, so the write has to create both.
    const FString Filename = Folder.File(TEXT("new/nested/frame.jpg"));
    std::atomic<int32> Completions{0};
    std::atomic<bool> bCompletedWith{false};
    TUniquePtr<FImageWriteTask> Task = MakeJpegTask(Filename, Pixels, Width, Height);
    // The callback refers to locals of this test, so the test must wait on the future before they
    // go out of scope.
    Task->OnCompleted = [&](bool bSuccess)
    {
        bCompletedWith = bSuccess;
        ++Completions;
    };
    TFuture<bool> Written = Queue.Enqueue(MoveTemp(Task), true);
    ASSERT_TRUE(Written.Get());
    // Checked straight after Get, so the callback must have run before the future becomes ready.
    EXPECT_EQ(Completions, 1);
    EXPECT_TRUE(bCompletedWith);

    const FDecodedPicture Decoded = DecodeJpegFile(Filename);
    ASSERT_EQ(Decoded.Width, Width);
    ASSERT_EQ(Decoded.Height, Height);
    const FPictureDifference Difference = Compare(Pixels, Decoded);
    // JPEG is lossy, so the limits leave room for compression error on a smooth ramp but not for
    // exchanged channels or a shifted picture.
    EXPECT_LT(Difference.Mean, 2.0);
    EXPECT_LT(Difference.Largest, 24);
}

TEST(ImageWriteQueue, PreProcessorsRunInOrderOnTheQueueThreadBeforeEncoding)
{
    const FImageTestFolder Folder;
    FImageWriteQueue Queue;
    TUniquePtr<FImageWriteTask> Task = MakeJpegTask(Folder.File(TEXT("alpha.jpg")), MakeRampPicture(64, 32), 64, 32);
    std::thread::id PreProcessedOn;
    bool bEveryAlphaSet = false;
    // The ramp's alpha is 0, so the second pre-processor can see 255 everywhere only if this one
    // ran before it.
    Task->PixelPreProcessors.Add(TAsyncAlphaWrite<FColor>(255));
    Task->PixelPreProcessors.Add(
        [&](FImagePixelData* PixelData)
        {
            PreProcessedOn = std::this_thread::get_id();
            bEveryAlphaSet = true;
            // The cast relies on MakeJpegTask having stored FColor pixels in the task.
            for (const FColor& Pixel : static_cast<TImagePixelData<FColor>*>(PixelData)->Pixels)
            {
                bEveryAlphaSet = bEveryAlphaSet && Pixel.A == 255;
            }
        });
    ASSERT_TRUE(Queue.Enqueue(MoveTemp(Task), true).Get());
    EXPECT_TRUE(bEveryAlphaSet);
    EXPECT_NE(PreProcessedOn, std::this_thread::get_id());
}

TEST(ImageWriteQueue, AlphaWriteSetsEveryPixelAndNothingElse)
{
    TImagePixelData<FColor> PixelData(FIntPoint(3, 2), {FColor(1, 2, 3, 0), FColor(4, 5, 6, 7), FColor(0, 0, 0, 255),
                                                        FColor(9, 9, 9, 1), FColor(255, 0, 0, 0), FColor(8, 7, 6, 5)});
    TAsyncAlphaWrite<FColor>(128)(&PixelData);
    EXPECT_EQ(PixelData.Pixels[0], FColor(1, 2, 3, 128));
    EXPECT_EQ(PixelData.Pixels[4], FColor(255, 0, 0, 128));
    for (const FColor& Pixel : PixelData.Pixels)
    {
        EXPECT_EQ(Pixel.A, 128);
    }
}

TEST(ImageWriteQueue, ExistingFileIsLeftUntouched)
{
    const FImageTestFolder Folder;
    const FString Filename = Folder.File(TEXT("taken.jpg"));
    {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the queue meets it.
        std::ofstream(Filename.ToUtf8(), std::ios::binary) << "an earlier recording";
    }
    FImageWriteQueue Queue;
    // Starts true, so a callback that never runs fails the test just as one that reports success
    // does.
    bool bCompletedWith = true;
    TUniquePtr<FImageWriteTask> Task = MakeJpegTask(Filename, MakeRampPicture(Width, Height), Width, Height);
    Task->OnCompleted = [&](bool bSuccess) { bCompletedWith = bSuccess; };
    EXPECT_FALSE(Queue.Enqueue(MoveTemp(Task), true).Get());
    EXPECT_FALSE(bCompletedWith);
    EXPECT_EQ(ReadWholeFile(Filename), "an earlier recording");
    EXPECT_EQ(Folder.CountEntries(), 1);
}

TEST(ImageWriteQueue, OverwriteReplacesTheFileWholeLeavingNothingBeside)
{
    const FImageTestFolder Folder;
    const FString Filename = Folder.File(TEXT("replaced.jpg"));
    {
        std::ofstream(Filename.ToUtf8(), std::ios::binary) << "old";
    }
    FImageWriteQueue Queue;
    TUniquePtr<FImageWriteTask> Task = MakeJpegTask(Filename, MakeRampPicture(Width, Height), Width, Height);
    Task->bOverwriteFile = true;
    ASSERT_TRUE(Queue.Enqueue(MoveTemp(Task), true).Get());
    // If the old text were still there, decoding would fail and give a width of 0.
    EXPECT_EQ(DecodeJpegFile(Filename).Width, Width);
    EXPECT_EQ(Folder.CountEntries(), 1);
}

TEST(ImageWriteQueue, RequestsThatCannotBeWrittenFailAndLeaveNoFile)
{
    const FImageTestFolder Folder;
    {
        std::ofstream(Folder.File(TEXT("plain-file")).ToUtf8()) << "not a folder";
    }
    struct FCase
    {
        const char* What;
        const TCHAR* Name;
        FIntPoint Size;
        int32 NumPixels;
        EImageFormat Format;
    };
    // Each case breaks one thing only. 16 x 16 needs 256 pixels, so 255 and 257 miss by one, while
    // -16 * -16 is also 256 and has to be refused for its sign.
    const FCase Cases[] = {
        {"fewer pixels than the size", TEXT("short.jpg"), {16, 16}, 255, EImageFormat::JPEG},
        {"more pixels than the size", TEXT("long.jpg"), {16, 16}, 257, EImageFormat::JPEG},
        {"an empty picture", TEXT("empty.jpg"), {0, 0}, 0, EImageFormat::JPEG},
        {"a negative size", TEXT("negative.jpg"), {-16, -16}, 256, EImageFormat::JPEG},
        {"a folder that is a file", TEXT("plain-file/frame.jpg"), {16, 16}, 256, EImageFormat::JPEG},
        {"an unknown format", TEXT("unknown.jpg"), {16, 16}, 256, EImageFormat::Invalid},
    };
    FImageWriteQueue Queue;
    for (const FCase& Case : Cases)
    {
        // The picture is a single row of NumPixels, so its pixel count can disagree with the size
        // the task claims.
        TUniquePtr<FImageWriteTask> Task = MakeJpegTask(Folder.File(Case.Name), MakeRampPicture(Case.NumPixels, 1),
                                                        Case.Size.X, Case.Size.Y);
        Task->Format = Case.Format;
        EXPECT_FALSE(Queue.Enqueue(MoveTemp(Task), true).Get()) << Case.What;
    }
    // First a task without pixel data, then no task at all: both must give a future that yields
    // false rather than crash or wait forever.
    TUniquePtr<FImageWriteTask> NoPixels = MakeJpegTask(Folder.File(TEXT("none.jpg")), {}, 16, 16);
    NoPixels->PixelData.reset();
    EXPECT_FALSE(Queue.Enqueue(MoveTemp(NoPixels), true).Get());
    EXPECT_FALSE(Queue.Enqueue(nullptr, true).Get());
    EXPECT_EQ(Folder.CountEntries(), 1) << "only the plain file the test made";
}

TEST(ImageWriteQueue, QualityZeroMeansEightyFiveAndOthersAreClamped)
{
    const FImageTestFolder Folder;
    const TArray<FColor> Pixels = MakeRampPicture(Width, Height, 17);
    FImageWriteQueue Queue;
    // Gives the file's bytes, or an empty string when the write fails. The quality is part of the
    // name and overwriting is off, so using the same quality twice in this test would fail.
    const auto WriteWithQuality = [&](int32 Quality)
    {
        const FString Filename = Folder.File(*FString::Printf(TEXT("q%d.jpg"), Quality));
        TUniquePtr<FImageWriteTask> Task = MakeJpegTask(Filename, Pixels, Width, Height);
        Task->CompressionQuality = Quality;
        return Queue.Enqueue(MoveTemp(Task), true).Get() ? ReadWholeFile(Filename) : std::string();
    };
    const struct
    {
        int32 Given;
        int32 Meant;
    } Cases[] = {{0, 85}, {-20, 1}, {250, 100}};
    // The two files are compared byte for byte: -20 must encode exactly as 1 does, and 250 exactly
    // as 100.
    for (const auto& Case : Cases)
    {
        const std::string Given = WriteWithQuality(Case.Given);
        ASSERT_FALSE(Given.empty()) << Case.Given;
        EXPECT_EQ(Given, WriteWithQuality(Case.Meant)) << Case.Given << " should encode as " << Case.Meant;
    }
    EXPECT_LT(WriteWithQuality(10).size(), WriteWithQuality(95).size());
}

TEST(ImageWriteQueue, TwoWritersRacingForOneNameMakeOneWholeFile)
{
    const FImageTestFolder Folder;
    const TArray<FColor> First = MakeRampPicture(Width, Height, 0);
    const TArray<FColor> Second = MakeRampPicture(Width, Height, 90);
    // Every name is requested from two separate queues, so no ordering inside one queue can settle
    // which picture gets it.
    FImageWriteQueue QueueA(25, 1);
    FImageWriteQueue QueueB(25, 1);
    constexpr int32 Names = 40;
    std::vector<TFuture<bool>> FromA, FromB;
    for (int32 Index = 0; Index < Names; ++Index)
    {
        const FString Filename = Folder.File(*FString::Printf(TEXT("shared-%02d.jpg"), Index));
        FromA.push_back(QueueA.Enqueue(MakeJpegTask(Filename, First, Width, Height), true));
        FromB.push_back(QueueB.Enqueue(MakeJpegTask(Filename, Second, Width, Height), true));
    }
    for (int32 Index = 0; Index < Names; ++Index)
    {
        const bool bA = FromA[Index].Get();
        const bool bB = FromB[Index].Get();
        // Overwriting is off in both tasks, so the loser must report failure instead of replacing
        // the winner's file.
        EXPECT_NE(bA, bB) << "exactly one writer wins name " << Index;
        const FDecodedPicture Decoded = DecodeJpegFile(Folder.File(*FString::Printf(TEXT("shared-%02d.jpg"), Index)));
        ASSERT_EQ(Decoded.Width, Width) << Index;
        // The seed of 90 moves red by about 89 levels or more at each pixel, so a mean below 2 can
        // only match the winner's own picture.
        EXPECT_LT(Compare(bA ? First : Second, Decoded).Mean, 2.0) << "the file holds the winner's picture whole";
    }
    EXPECT_EQ(Folder.CountEntries(), Names);
}

TEST(ImageWriteQueue, FullQueueBlocksTheWriterInsteadOfDroppingForEverySize)
{
    const TArray<FColor> Pixels = MakeRampPicture(32, 32);
    for (int32 MaxQueueSize = 1; MaxQueueSize <= 25; ++MaxQueueSize)
    {
        const FImageTestFolder Folder;
        FWriteGate Gate;
        FImageWriteQueue Queue(MaxQueueSize, 2);
        // Always more than the limit, so the producer has to block: 5 requests for a limit of 1,
        // 77 for a limit of 25.
        const int32 Count = MaxQueueSize * 3 + 2;
        std::atomic<int32> Enqueued{0};
        // Sized up front so that the producer only assigns to existing slots; this thread reads
        // them after the join.
        std::vector<TFuture<bool>> Results(Count);
        std::thread Producer(
            [&]
            {
                for (int32 Index = 0; Index < Count; ++Index)
                {
                    TUniquePtr<FImageWriteTask> Task =
                        MakeJpegTask(Folder.File(*FString::Printf(TEXT("%03d.jpg"), Index)), Pixels, 32, 32);
                    Task->PixelPreProcessors.Add(Gate.Hold());
                    Results[Index] = Queue.Enqueue(MoveTemp(Task), true);
                    ++Enqueued;
                }
            });
        // With every write held, the producer gets exactly MaxQueueSize requests in and then waits.
        while (Queue.GetNumPendingTasks() < MaxQueueSize)
        {
            std::this_thread::yield();
        }
        // A request held at the gate still counts as pending, so the number stays at the limit
        // while the gate is shut.
        EXPECT_EQ(Queue.GetNumPendingTasks(), MaxQueueSize);
        // The counter goes up only after Enqueue returns, so it may lag behind the number of
        // pending requests but cannot exceed the limit here.
        EXPECT_LE(Enqueued, MaxQueueSize);
        EXPECT_FALSE(Queue.Enqueue(MakeJpegTask(Folder.File(TEXT("dropped.jpg")), Pixels, 32, 32), false).Get())
            << "without waiting, a full queue drops the request";
        // The gate opens before the join because the producer is stuck in Enqueue until a write
        // finishes. Flush comes after the join, when no further requests can arrive.
        Gate.Open();
        Producer.join();
        Queue.Flush();
        EXPECT_EQ(Queue.GetNumPendingTasks(), 0);
        int32 Written = 0;
        for (const TFuture<bool>& Result : Results)
        {
            Written += Result.Get() ? 1 : 0;
        }
        EXPECT_EQ(Written, Count) << "MaxQueueSize " << MaxQueueSize;
        // The count also shows that the refused dropped.jpg never reached the disk.
        EXPECT_EQ(Folder.CountEntries(), Count) << "MaxQueueSize " << MaxQueueSize;
    }
}

TEST(ImageWriteQueue, DestructionWritesEveryPendingRequestFirst)
{
    const FImageTestFolder Folder;
    const TArray<FColor> Pixels = MakeRampPicture(Width, Height);
    std::vector<TFuture<bool>> Results;
    FWriteGate Gate;
    // Declared outside the block because the queue's destructor runs at the block's end, while
    // this thread still has to open the gate.
    std::thread Opener;
    {
        FImageWriteQueue Queue(25, 2);
        // Exactly as many requests as the limit, so no Enqueue blocks while the gate is shut; one
        // more would wait forever.
        for (int32 Index = 0; Index < 25; ++Index)
        {
            TUniquePtr<FImageWriteTask> Task =
                MakeJpegTask(Folder.File(*FString::Printf(TEXT("%02d.jpg"), Index)), Pixels, Width, Height);
            Task->PixelPreProcessors.Add(Gate.Hold());
            Results.push_back(Queue.Enqueue(MoveTemp(Task), true));
        }
        EXPECT_EQ(Queue.GetNumPendingTasks(), 25);
        // The writes are released only once the destructor is (almost surely) waiting for them.
        Opener = std::thread(
            [&Gate]
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                Gate.Open();
            });
    }
    Opener.join();
    for (const TFuture<bool>& Result : Results)
    {
        // Checked before Get, which would wait and so hide a request that was still pending when
        // the destructor returned.
        EXPECT_TRUE(Result.IsReady());
        EXPECT_TRUE(Result.Get());
    }
    EXPECT_EQ(Folder.CountEntries(), 25);
}

TEST(ImageWriteQueue, WriteCutShortLeavesNoPartialFileAndKeepsTheOldOne)
{
    const FImageTestFolder Folder;
    const FString Fresh = Folder.File(TEXT("fresh.jpg"));
    const FString Kept = Folder.File(TEXT("kept.jpg"));
    {
        std::ofstream(Kept.ToUtf8(), std::ios::binary) << "the picture before";
    }
    // The size limit applies to a whole process, so it is set in a child and cannot disturb the
    // other tests. The fork comes before this test creates a queue, because only the calling
    // thread carries on in the child.
    const pid_t Child = fork();
    ASSERT_GE(Child, 0);
    if (Child == 0)
    {
        // A file size limit far below a JPEG's makes write() stop part way, as a full disk would.
        std::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, writing past byte 512 fails with an error instead of killing the
        // child, so the queue gets the chance to report it and clean up.
        const rlimit Limit{512, 512};
        setrlimit(RLIMIT_FSIZE, &Limit);
        FImageWriteQueue Queue(25, 1);
        const TArray<FColor> Pixels = MakeRampPicture(Width, Height);
        const bool bFreshWritten = Queue.Enqueue(MakeJpegTask(Fresh, Pixels, Width, Height), true).Get();
        TUniquePtr<FImageWriteTask> Replace = MakeJpegTask(Kept, Pixels, Width, Height);
        Replace->bOverwriteFile = true;
        const bool bKeptReplaced = Queue.Enqueue(MoveTemp(Replace), true).Get();
        // _exit skips destructors, so the child's copy of Folder does not delete the folder that
        // the parent is about to inspect. The status is 1 if either write claimed success.
        _exit(bFreshWritten || bKeptReplaced ? 1 : 0);
    }
    int Status = 0;
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    // A child ended by a signal has no exit status to trust, so a crash fails here first.
    ASSERT_TRUE(WIFEXITED(Status));
    EXPECT_EQ(WEXITSTATUS(Status), 0) << "a write cut short must report failure";
    // ReadWholeFile returns this marker when a file cannot be opened, which tells an absent file
    // from an empty one.
    EXPECT_EQ(ReadWholeFile(Fresh), "<missing>");
    EXPECT_EQ(ReadWholeFile(Kept), "the picture before");
    EXPECT_EQ(Folder.CountEntries(), 1) << "no temporary file is left beside the kept one";
}
