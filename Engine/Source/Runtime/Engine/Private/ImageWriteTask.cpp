#include "ImageWriteTask.h"

#include "HAL/PlatformFileManager.h"
#include "Image/JpegWriter.h"
#include "Logging/LogMacros.h"
#include "Misc/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

DEFINE_LOG_CATEGORY_STATIC(LogImageWriteTask, Log, All);

namespace
{
constexpr int32 DefaultJpegQuality = 85;

bool WriteAll(int32 Descriptor, const uint8* Bytes, SIZE_T Count)
{
    while (Count > 0)
    {
        const ssize_t Written = ::write(Descriptor, Bytes, Count);
        if (Written < 0 && errno == EINTR)
        {
            continue;
        }
        if (Written <= 0)
        {
            return false;
        }
        Bytes += Written;
        Count -= static_cast<SIZE_T>(Written);
    }
    return true;
}

// Writes Bytes into the open, empty file at Path and closes it; on any failure removes it, so
// no partial picture is left for a reader to trip over.
bool FillNewFile(int32 Descriptor, const std::string& Path, const uint8* Bytes, SIZE_T Count)
{
    const bool bWritten = WriteAll(Descriptor, Bytes, Count);
    // close() reports errors of delayed writes (a full network disk) that write() did not.
    const bool bClosed = ::close(Descriptor) == 0;
    if (bWritten && bClosed)
    {
        return true;
    }
    ::unlink(Path.c_str());
    return false;
}

// A new file only: O_EXCL makes creating it and checking that nothing was there one step, so of
// two writers racing for one name exactly one wins and the other's picture is refused.
bool WriteNewFile(const std::string& Path, const uint8* Bytes, SIZE_T Count)
{
    const int32 Descriptor = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    return Descriptor >= 0 && FillNewFile(Descriptor, Path, Bytes, Count);
}

// Written beside the old file and renamed over it, so a reader sees the old picture or the new
// one, never part of either.
bool ReplaceFile(const std::string& Path, const uint8* Bytes, SIZE_T Count)
{
    std::string Temporary = Path + ".XXXXXX";
    const int32 Descriptor = ::mkostemp(Temporary.data(), O_CLOEXEC);
    if (Descriptor < 0)
    {
        return false;
    }
    // mkostemp makes the file private (0600); a picture is as readable as any other new file.
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    ::fchmod(Descriptor, 0644 & ~Mask);
    if (!FillNewFile(Descriptor, Temporary, Bytes, Count))
    {
        return false;
    }
    if (::rename(Temporary.c_str(), Path.c_str()) != 0)
    {
        ::unlink(Temporary.c_str());
        return false;
    }
    return true;
}

FJpegWriter& ThisThreadsJpegWriter()
{
    thread_local FJpegWriter Writer;
    return Writer;
}
} // namespace

int32 FImageWriteTask::JpegQuality(int32 CompressionQuality)
{
    return CompressionQuality == 0 ? DefaultJpegQuality : std::clamp(CompressionQuality, 1, 100);
}

bool FImageWriteTask::EnsureWritableFile() const
{
    IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
    const FString Folder = FPaths::GetPath(Filename);
    if (!Folder.IsEmpty() && !PlatformFile.CreateDirectoryTree(*Folder))
    {
        UE_LOG(LogImageWriteTask, Warning, TEXT("Cannot make the folder %s for %s"), *Folder, *Filename);
        return false;
    }
    // Only a fast way out: the exclusive create when writing is what keeps an existing file safe.
    if (!bOverwriteFile && PlatformFile.FileExists(*Filename))
    {
        UE_LOG(LogImageWriteTask, Warning, TEXT("Not writing %s: the file exists"), *Filename);
        return false;
    }
    return true;
}

bool FImageWriteTask::RunTask()
{
    if (!PixelData || !PixelData->IsDataWellFormed())
    {
        UE_LOG(LogImageWriteTask, Warning, TEXT("Not writing %s: the pixels do not fill the picture size"), *Filename);
        return false;
    }
    if (Format != EImageFormat::JPEG || PixelData->GetType() != EImagePixelType::Color)
    {
        UE_LOG(LogImageWriteTask, Warning, TEXT("Not writing %s: only 8-bit colour JPEG is supported"), *Filename);
        return false;
    }
    if (Filename.IsEmpty() || !EnsureWritableFile())
    {
        return false;
    }
    for (const TFunction<void(FImagePixelData*)>& PreProcessor : PixelPreProcessors)
    {
        if (PreProcessor)
        {
            PreProcessor(PixelData.get());
        }
    }
    FJpegWriter& Writer = ThisThreadsJpegWriter();
    const FIntPoint Size = PixelData->GetSize();
    if (!Writer.Compress(static_cast<const FColor*>(PixelData->GetRawData()), Size.X, Size.Y,
                         JpegQuality(CompressionQuality)))
    {
        return false;
    }
    const std::string Path = Filename.ToUtf8();
    const bool bWritten = bOverwriteFile ? ReplaceFile(Path, Writer.GetData(), Writer.GetSize())
                                         : WriteNewFile(Path, Writer.GetData(), Writer.GetSize());
    if (!bWritten)
    {
        char Reason[128];
        UE_LOG(LogImageWriteTask, Warning, TEXT("Cannot write %s: %hs"), *Filename,
               strerror_r(errno, Reason, sizeof(Reason)));
    }
    return bWritten;
}
