// One recorded picture through the picture task to its JPEG file: the path, the size, the
// pixels it reads, the files it leaves alone, and the pool it runs on or without.
#include "Async/AsyncWork.h"
#include "HAL/QueuedThreadPool.h"
#include "HighResScreenshot.h"
#include "ImageBuffer.h"
#include "ImageWriteQueue.h"
#include "ImageWriteTestHelpers.h"
#include "ImageWriterTask.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace
{
// Count is the number of pixels in the whole picture, not the length of a side, so a full 256 by
// 256 picture passes 256 * 256 = 65536. The pointer counts its owners in thread-safe mode because
// a pool thread may drop the task's share while the test still holds its own.
FPixelArrayPtr MakeShared256(int32 Count, FColor Colour)
{
    FPixelArrayPtr Pixels = MakeShared<FPixelArray, ESPMode::ThreadSafe>();
    Pixels->Init(Colour, Count);
    return Pixels;
}

// Runs the task on the calling thread: with a null pool there is nothing to queue it on, so its
// work is done inside StartBackgroundTask. The task is an auto-delete one and frees itself, which
// is why the result of new is not kept.
void WriteNow(const FString& Name, const FVector2D& Size, const FPixelArrayPtr& Pixels, const FString& Folder)
{
    (new FAutoDeleteAsyncTask<ImageWriterTask>(ImageBuffer(Name, Size, Pixels), FDateTime::Now(), Folder))
        ->StartBackgroundTask(nullptr);
    // The task only puts a request on this queue. Waiting for the queue to empty lets the caller
    // look for the file straight away, and also makes a check that no file appeared meaningful.
    GetHighResScreenshotConfig().ImageWriteQueue->Flush();
}

bool Exists(const FString& Path)
{
    return std::filesystem::exists(std::filesystem::path(*Path));
}
} // namespace

TEST(ImageWriterTask, WritesTheFolderSlashNameDotJpgAtTheRoundedSize)
{
    FImageTestFolder Folder;
    struct FCase
    {
        const TCHAR* Name;
        FVector2D Size;
        const TCHAR* FolderSuffix;
    };
    // ROUNDED goes to 256 by 256 from both sides, 255.5 up and 256.4 down, so the 65536 pixels fit
    // it exactly. TRAILING ends the folder with a slash of its own, which must still lead to the
    // same file path.
    const FCase Cases[] = {
        {TEXT("PLAIN"), FVector2D(256.0f, 256.0f), TEXT("")},
        {TEXT("ROUNDED"), FVector2D(255.5f, 256.4f), TEXT("")},
        {TEXT("TRAILING"), FVector2D(256.0f, 256.0f), TEXT("/")},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        WriteNow(Case.Name, Case.Size, MakeShared256(256 * 256, FColor(10, 200, 30, 0)),
                 Folder.Dir() + Case.FolderSuffix);
        const FDecodedPicture Picture = DecodeJpegFile(Folder.Dir() / (FString(Case.Name) + TEXT(".jpg")));
        EXPECT_EQ(Picture.Width, 256);
        EXPECT_EQ(Picture.Height, 256);
        // The next check indexes the bytes, so a picture that failed to decode has to stop the
        // test here.
        ASSERT_FALSE(Picture.Bytes.empty());
        // Green is byte 1 in RGBA and in BGRA order alike, so this holds whichever the decoder
        // gives. The margin of 4 allows for JPEG being lossy.
        EXPECT_NEAR(Picture.Bytes[1], 200, 4) << "green stays green";
    }
    // One file for each case and nothing beside them, so a path built wrongly inside the folder
    // would show up as a missing or an extra entry.
    EXPECT_EQ(Folder.CountEntries(), int32(std::size(Cases)));
}

TEST(ImageWriterTask, ReadsNoMoreThanTheArrayHoldsWhateverTheSizeSays)
{
    FImageTestFolder Folder;
    // A short array: the picture is whole, its missing pixels black.
    WriteNow(TEXT("SHORT"), FVector2D(256.0f, 256.0f), MakeShared256(256 * 100, FColor::White), Folder.Dir());
    const FDecodedPicture Short = DecodeJpegFile(Folder.File(TEXT("SHORT.jpg")));
    // The 25600 pixels given fill rows 0 to 99 of the 256 wide picture, and rows 100 to 255 have
    // no source data.
    ASSERT_EQ(Short.Width, 256);
    EXPECT_GT(Short.Bytes[0], 240);
    // With four bytes to a pixel, (255 * 256) * 4 is the first byte of the last row, far below the
    // white part. The bounds of 240 and 16 leave room for JPEG loss.
    EXPECT_LT(Short.Bytes[(255 * 256) * 4], 16);
    // A long array: only the picture's own pixels.
    WriteNow(TEXT("LONG"), FVector2D(16.0f, 16.0f), MakeShared256(256 * 256, FColor::White), Folder.Dir());
    EXPECT_EQ(DecodeJpegFile(Folder.File(TEXT("LONG.jpg"))).Width, 16);
    // Sizes that are no picture at all write nothing.
    for (const FVector2D& Size : {FVector2D(0.0f, 256.0f), FVector2D(-5.0f, 10.0f), FVector2D(std::nanf(""), 1.0f),
                                  FVector2D(1.0e9f, 1.0e9f)})
    {
        // Each side of the last size still fits an int32, but the product of 1e18 pixels does not,
        // so checking the sides for being positive is not enough. The four cases share one name,
        // and a file left by any of them would also fail those after it.
        WriteNow(TEXT("NONE"), Size, MakeShared256(16, FColor::White), Folder.Dir());
        EXPECT_FALSE(Exists(Folder.File(TEXT("NONE.jpg"))));
    }
}

TEST(ImageWriterTask, LeavesAnExistingFileAsItIs)
{
    FImageTestFolder Folder;
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // text is on disk before the task looks for the file.
    std::ofstream(std::filesystem::path(*Folder.File(TEXT("TAKEN.jpg")))) << "kept";
    WriteNow(TEXT("TAKEN"), FVector2D(256.0f, 256.0f), MakeShared256(256 * 256, FColor::White), Folder.Dir());
    // The old content is plain text and no JPEG, so any rewrite, even a partial one, would change
    // it.
    EXPECT_EQ(ReadWholeFile(Folder.File(TEXT("TAKEN.jpg"))), "kept");
}

TEST(ImageWriterTask, WithoutAPoolTheRequestIsMadeBeforeTheCallReturns)
{
    FImageTestFolder Folder;
    // StartBackgroundTask without an argument uses the global pool. If one existed, the task could
    // still be running at the ownership check below, so the test stops here.
    ASSERT_EQ(GThreadPool, nullptr);
    const FPixelArrayPtr Pixels = MakeShared256(256 * 256, FColor::White);
    (new FAutoDeleteAsyncTask<ImageWriterTask>(ImageBuffer(TEXT("NOW"), FVector2D(256.0f, 256.0f), Pixels),
                                               FDateTime::Now(), Folder.Dir()))
        ->StartBackgroundTask();
    // The task is gone and only the caller still holds the pixels.
    EXPECT_TRUE(Pixels.IsUnique());
    // Ownership is checked before this wait, which shows that the request left with the queue does
    // not hold on to the caller's array. Only the file needs the wait.
    GetHighResScreenshotConfig().ImageWriteQueue->Flush();
    EXPECT_TRUE(Exists(Folder.File(TEXT("NOW.jpg"))));
}

TEST(ImageWriterTask, APoolThatStopsStillWritesEveryPicture)
{
    FImageTestFolder Folder;
    FQueuedThreadPool* Pool = FQueuedThreadPool::Allocate();
    // Two threads for twenty tasks, so many of them can still be waiting when the pool is
    // destroyed.
    ASSERT_TRUE(Pool->Create(2));
    for (int32 Index = 0; Index < 20; ++Index)
    {
        const FString Name = FString::Printf(TEXT("P%d"), Index);
        (new FAutoDeleteAsyncTask<ImageWriterTask>(
             ImageBuffer(Name, FVector2D(256.0f, 256.0f), MakeShared256(256 * 256, FColor::White)), FDateTime::Now(),
             Folder.Dir()))
            ->StartBackgroundTask(Pool);
    }
    // No wait comes before this, so tasks that no thread has picked up are handed back by the pool
    // as it stops. Their pictures must be written all the same.
    Pool->Destroy();
    delete Pool;
    // A pool already stopped abandons what it is given; the task runs regardless.
    FQueuedThreadPool* Stopped = FQueuedThreadPool::Allocate();
    (new FAutoDeleteAsyncTask<ImageWriterTask>(
         ImageBuffer(TEXT("LATE"), FVector2D(256.0f, 256.0f), MakeShared256(256 * 256, FColor::White)),
         FDateTime::Now(), Folder.Dir()))
        ->StartBackgroundTask(Stopped);
    // Create was not called on this pool, so it had no thread that could have run LATE. The task
    // deletes itself, which leaves only the pool to free.
    delete Stopped;
    GetHighResScreenshotConfig().ImageWriteQueue->Flush();
    // P0 to P19 make twenty files and LATE is the twenty-first.
    EXPECT_EQ(Folder.CountEntries(), 21);
}
