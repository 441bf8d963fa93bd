// One camera picture of a recorded frame on its way to a JPEG file in the run folder. It runs
// on the engine's thread pool: it copies the pixels into a write request and hands that to the
// image-write queue, which encodes and writes the file on its own threads.
#pragma once

#include "Async/AsyncWork.h"
#include "CoreMinimal.h"
#include "ImageBuffer.h"
#include "Misc/DateTime.h"

class ImageWriterTask : public FNonAbandonableTask
{
public:
    ImageWriterTask(const ImageBuffer& InBuffer, const FDateTime& InTime, const FString& InOutputDir);

    // Makes the JPEG write request for OutputDir/ImageName.jpg.
    void DoWork();

    TStatId GetStatId() const { RETURN_QUICK_DECLARE_CYCLE_STAT(ImageWriterTask, STATGROUP_ThreadPoolAsyncTasks); }

    ImageBuffer Buffer;
    // The frame's time; carried with the picture, not used for the file.
    FDateTime Time;
    FString OutputDir;
};
