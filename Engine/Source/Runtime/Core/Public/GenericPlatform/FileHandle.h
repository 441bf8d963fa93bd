// IFileHandle: an open file, read or written at a position. Deleting the handle closes the file.
#pragma once

#include "CoreTypes.h"

class IFileHandle
{
public:
    virtual ~IFileHandle() = default;

    // The current position in bytes from the start, or -1 on error.
    virtual int64 Tell() = 0;
    virtual bool Seek(int64 NewPosition) = 0;
    // NewPositionRelativeToEnd is zero or negative.
    virtual bool SeekFromEnd(int64 NewPositionRelativeToEnd = 0) = 0;
    // True only when all BytesToRead bytes were read.
    virtual bool Read(uint8* Destination, int64 BytesToRead) = 0;
    // Hands every byte to the operating system before returning, so what was written survives
    // a crash of the process (though not of the machine: see Flush).
    virtual bool Write(const uint8* Source, int64 BytesToWrite) = 0;
    // With bFullFlush the data is also on the storage device, surviving a power cut.
    virtual bool Flush(bool bFullFlush = false) = 0;
    virtual bool Truncate(int64 NewSize) = 0;
    // The file's size in bytes, or -1 on error.
    virtual int64 Size() = 0;
};
