/*
 * Maps path queries, file and directory changes and file opening onto POSIX calls, converting
 * paths to UTF-8 first. The existence and size checks share one stat helper; both open methods
 * share one retrying open and wrap the descriptor in a heap-allocated handle that the caller must
 * delete. Failures show only as false, -1 or null.
 */
#include "PosixPlatformFile.h"

#include "Containers/UnrealString.h"
#include "PosixFileHandle.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
bool StatPath(const TCHAR* Path, struct stat& OutInfo)
{
    // stat follows symbolic links, so a link counts as its target and a dangling one as missing.
    return Path && *Path && ::stat(TCHARToUtf8(Path).c_str(), &OutInfo) == 0;
}

int32 OpenRetrying(const std::string& Path, int32 Flags, mode_t Mode)
{
    int32 Descriptor;
    do
    {
        Descriptor = ::open(Path.c_str(), Flags | O_CLOEXEC, Mode);
    } while (Descriptor < 0 && errno == EINTR);
    return Descriptor;
}
} // namespace

bool FPosixPlatformFile::FileExists(const TCHAR* Filename)
{
    struct stat Info;
    return StatPath(Filename, Info) && S_ISREG(Info.st_mode);
}

int64 FPosixPlatformFile::FileSize(const TCHAR* Filename)
{
    struct stat Info;
    // -1 covers missing paths and directories alike, which keeps them apart from an empty file's
    // 0.
    return StatPath(Filename, Info) && S_ISREG(Info.st_mode) ? static_cast<int64>(Info.st_size) : -1;
}

bool FPosixPlatformFile::DeleteFile(const TCHAR* Filename)
{
    return Filename && ::unlink(TCHARToUtf8(Filename).c_str()) == 0;
}

bool FPosixPlatformFile::MoveFile(const TCHAR* To, const TCHAR* From)
{
    // The destination comes first here but second in rename, which replaces an existing target
    // file and fails across file systems.
    return To && From && std::rename(TCHARToUtf8(From).c_str(), TCHARToUtf8(To).c_str()) == 0;
}

bool FPosixPlatformFile::DirectoryExists(const TCHAR* Directory)
{
    struct stat Info;
    return StatPath(Directory, Info) && S_ISDIR(Info.st_mode);
}

bool FPosixPlatformFile::CreateDirectory(const TCHAR* Directory)
{
    if (!Directory || !*Directory)
    {
        return false;
    }
    // EEXIST also occurs when a plain file has the name, hence the second check. Parents are not
    // created here.
    return ::mkdir(TCHARToUtf8(Directory).c_str(), 0755) == 0 || (errno == EEXIST && DirectoryExists(Directory));
}

bool FPosixPlatformFile::DeleteDirectory(const TCHAR* Directory)
{
    return Directory && ::rmdir(TCHARToUtf8(Directory).c_str()) == 0;
}

IFileHandle* FPosixPlatformFile::OpenRead(const TCHAR* Filename, bool bAllowWrite)
{
    if (!Filename)
    {
        return nullptr;
    }
    // Neither mode creates or truncates: with bAllowWrite an existing file is changed in place.
    const int32 Descriptor = OpenRetrying(TCHARToUtf8(Filename), bAllowWrite ? O_RDWR : O_RDONLY, 0);
    if (Descriptor < 0)
    {
        return nullptr;
    }
    struct stat Info;
    // A directory opens read-only on POSIX but reads fail; refuse it here instead.
    if (::fstat(Descriptor, &Info) != 0 || S_ISDIR(Info.st_mode))
    {
        ::close(Descriptor);
        return nullptr;
    }
    return new FPosixFileHandle(Descriptor);
}

IFileHandle* FPosixPlatformFile::OpenWrite(const TCHAR* Filename, bool bAppend, bool bAllowRead)
{
    if (!Filename)
    {
        return nullptr;
    }
    // Without bAppend, an existing file is emptied as soon as it is opened. The mode 0644 applies
    // only to a newly created file and is narrowed by the umask.
    const int32 Flags = O_CREAT | (bAllowRead ? O_RDWR : O_WRONLY) | (bAppend ? O_APPEND : O_TRUNC);
    const int32 Descriptor = OpenRetrying(TCHARToUtf8(Filename), Flags, 0644);
    if (Descriptor < 0)
    {
        return nullptr;
    }
    FPosixFileHandle* Handle = new FPosixFileHandle(Descriptor);
    if (bAppend)
    {
        // O_APPEND already sends writes to the end; this makes Tell report the end before the
        // first write too.
        Handle->SeekFromEnd(0);
    }
    return Handle;
}
