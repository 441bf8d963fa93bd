// FImageWriteTask: one picture to encode and write, with what to do before and after. Hand it
// to the write queue (FImageWriteQueue::Enqueue), which runs it on a thread of its own.
//
//   TUniquePtr<FImageWriteTask> Task = MakeUnique<FImageWriteTask>();
//   Task->Filename = Folder / Name + TEXT(".jpg");
//   Task->Format = EImageFormat::JPEG;
//   Task->bOverwriteFile = false;
//   Task->PixelData = MoveTemp(PixelData);
//   Task->PixelPreProcessors.Add(TAsyncAlphaWrite<FColor>(255));
#pragma once

#include "AsyncAlphaWrite.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "IImageWrapper.h"
#include "ImagePixelData.h"
#include "Templates/Function.h"
#include "Templates/UniquePtr.h"

class FImageWriteTask
{
public:
    // The file to write; its folder is made when missing.
    FString Filename;
    EImageFormat Format = EImageFormat::JPEG;
    // 0 means the format's default (85 for JPEG); other values are clamped to 1..100.
    int32 CompressionQuality = 0;
    // False: an existing file is left as it is and the write fails. True: the new picture
    // replaces it in one step.
    bool bOverwriteFile = true;
    TUniquePtr<FImagePixelData> PixelData;
    // Run in order on the queue's thread, before encoding.
    TArray<TFunction<void(FImagePixelData*)>> PixelPreProcessors;
    // Called on the queue's thread with the result, once the file is written or has failed.
    TFunction<void(bool)> OnCompleted;

    // Pre-processes, encodes and writes; true when the whole file is on disk. The file is
    // written whole or not at all: a failed write leaves no partial file behind.
    bool RunTask();

    // What a CompressionQuality means for a JPEG: 85 for 0, else clamped to 1..100.
    static int32 JpegQuality(int32 CompressionQuality);

private:
    bool EnsureWritableFile() const;
};
