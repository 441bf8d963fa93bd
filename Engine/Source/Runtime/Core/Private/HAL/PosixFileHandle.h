// FPosixFileHandle: IFileHandle over a POSIX file descriptor, which it closes on destruction.
//
// Nothing is buffered in the process: Write loops over write(2) until the kernel has every
// byte (retrying partial writes and EINTR), so a log line written before a crash is in the file.
#pragma once

#include "GenericPlatform/FileHandle.h"

class FPosixFileHandle final : public IFileHandle
{
public:
    explicit FPosixFileHandle(int32 InDescriptor) : Descriptor(InDescriptor) {}
    ~FPosixFileHandle() override;
    FPosixFileHandle(const FPosixFileHandle&) = delete;
    FPosixFileHandle& operator=(const FPosixFileHandle&) = delete;

    int64 Tell() override;
    bool Seek(int64 NewPosition) override;
    bool SeekFromEnd(int64 NewPositionRelativeToEnd = 0) override;
    bool Read(uint8* Destination, int64 BytesToRead) override;
    bool Write(const uint8* Source, int64 BytesToWrite) override;
    bool Flush(bool bFullFlush = false) override;
    bool Truncate(int64 NewSize) override;
    int64 Size() override;

private:
    int32 Descriptor;
};
