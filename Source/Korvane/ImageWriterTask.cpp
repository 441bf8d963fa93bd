#include "ImageWriterTask.h"

#include "AsyncAlphaWrite.h"
#include "HighResScreenshot.h"
#include "ImagePixelData.h"
#include "ImageWriteQueue.h"
#include "ImageWriteTask.h"

#include <cstring>

namespace
{
// Far beyond any camera picture; a size past it (or not a number) is not a picture to write.
constexpr float LargestPictureSide = 16384.0f;

bool IsPictureSide(float Side)
{
    return Side >= 0.5f && Side <= LargestPictureSide;
}
} // namespace

ImageWriterTask::ImageWriterTask(const ImageBuffer& InBuffer, const FDateTime& InTime, const FString& InOutputDir)
    : Buffer(InBuffer), Time(InTime), OutputDir(InOutputDir)
{
}

void ImageWriterTask::DoWork()
{
    const FString Path = OutputDir + TEXT("/") + Buffer.ImageName + TEXT(".jpg");
    if (!IsPictureSide(Buffer.ImageSize.X) || !IsPictureSide(Buffer.ImageSize.Y) || !Buffer.Pixels.IsValid())
    {
        return;
    }
    const FIntPoint Size(FMath::RoundToInt(Buffer.ImageSize.X), FMath::RoundToInt(Buffer.ImageSize.Y));
    const int32 PixelCount = Size.X * Size.Y;

    // The request gets a picture of exactly its size: pixels the shared array lacks stay black,
    // and pixels beyond the picture are not read.
    TUniquePtr<TImagePixelData<FColor>> PixelData = MakeUnique<TImagePixelData<FColor>>(Size);
    PixelData->Pixels.SetNumZeroed(PixelCount);
    const int32 CopiedCount = FMath::Min(PixelCount, Buffer.Pixels->Num());
    if (CopiedCount > 0)
    {
        std::memcpy(PixelData->Pixels.GetData(), Buffer.Pixels->GetData(), CopiedCount * sizeof(FColor));
    }

    TUniquePtr<FImageWriteTask> WriteTask = MakeUnique<FImageWriteTask>();
    WriteTask->Filename = Path;
    WriteTask->Format = EImageFormat::JPEG;
    WriteTask->CompressionQuality = 0;
    WriteTask->bOverwriteFile = false;
    WriteTask->PixelData = MoveTemp(PixelData);
    WriteTask->PixelPreProcessors.Add(TAsyncAlphaWrite<FColor>(255));
    GetHighResScreenshotConfig().ImageWriteQueue->Enqueue(MoveTemp(WriteTask), true);
}
