/*
 * Carries out file access directly on a descriptor, with the kernel's file offset as the one
 * position that seeking, reading and writing share. Transfers loop until the full count is done,
 * and a call interrupted by a signal is repeated, except for close. Failures come back as false or
 * -1.
 */
#include "PosixFileHandle.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

FPosixFileHandle::~FPosixFileHandle()
{
    // No retry on EINTR: on Linux the descriptor is released even then, and a retry could close
    // one another thread has just opened.
    ::close(Descriptor);
}

int64 FPosixFileHandle::Tell()
{
    return static_cast<int64>(::lseek(Descriptor, 0, SEEK_CUR));
}

bool FPosixFileHandle::Seek(int64 NewPosition)
{
    return NewPosition >= 0 && ::lseek(Descriptor, static_cast<off_t>(NewPosition), SEEK_SET) >= 0;
}

bool FPosixFileHandle::SeekFromEnd(int64 NewPositionRelativeToEnd)
{
    // Offsets count back from the end: -10 lands ten bytes before it, and a positive value is
    // refused. Going back past the start makes lseek fail.
    return NewPositionRelativeToEnd <= 0 &&
           ::lseek(Descriptor, static_cast<off_t>(NewPositionRelativeToEnd), SEEK_END) >= 0;
}

bool FPosixFileHandle::Read(uint8* Destination, int64 BytesToRead)
{
    while (BytesToRead > 0)
    {
        const ssize_t Got = ::read(Descriptor, Destination, static_cast<size_t>(BytesToRead));
        if (Got < 0 && errno == EINTR)
        {
            continue;
        }
        // Zero means end of file. Asking for 100 bytes with 60 left fills 60, then returns false
        // with the offset already moved.
        if (Got <= 0)
        {
            return false;
        }
        Destination += Got;
        BytesToRead -= Got;
    }
    // A count of zero succeeds without a system call; a negative one skips the loop and fails
    // here.
    return BytesToRead == 0;
}

bool FPosixFileHandle::Write(const uint8* Source, int64 BytesToWrite)
{
    while (BytesToWrite > 0)
    {
        const ssize_t Written = ::write(Descriptor, Source, static_cast<size_t>(BytesToWrite));
        if (Written < 0 && errno == EINTR)
        {
            continue;
        }
        if (Written <= 0)
        {
            return false;
        }
        Source += Written;
        BytesToWrite -= Written;
    }
    return BytesToWrite == 0;
}

bool FPosixFileHandle::Flush(bool bFullFlush)
{
    // Writes are unbuffered, so only a full flush has anything left to do.
    if (!bFullFlush)
    {
        return true;
    }
    int32 Result;
    do
    {
        Result = ::fsync(Descriptor);
    } while (Result != 0 && errno == EINTR);
    return Result == 0;
}

// The offset stays where it was, so after shrinking, a write without O_APPEND can leave a
// zero-filled gap.
bool FPosixFileHandle::Truncate(int64 NewSize)
{
    int32 Result;
    do
    {
        Result = ::ftruncate(Descriptor, static_cast<off_t>(NewSize));
    } while (Result != 0 && errno == EINTR);
    return Result == 0;
}

int64 FPosixFileHandle::Size()
{
    struct stat Info;
    return ::fstat(Descriptor, &Info) == 0 ? static_cast<int64>(Info.st_size) : -1;
}
