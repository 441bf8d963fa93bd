// FPosixPlatformFile: IPlatformFile over POSIX calls. Every descriptor is opened close-on-exec
// so that child processes (the video encoder) do not inherit open files.
#pragma once

#include "HAL/PlatformFile.h"

class FPosixPlatformFile final : public IPlatformFile
{
public:
    bool FileExists(const TCHAR* Filename) override;
    int64 FileSize(const TCHAR* Filename) override;
    bool DeleteFile(const TCHAR* Filename) override;
    bool MoveFile(const TCHAR* To, const TCHAR* From) override;
    bool DirectoryExists(const TCHAR* Directory) override;
    bool CreateDirectory(const TCHAR* Directory) override;
    bool DeleteDirectory(const TCHAR* Directory) override;
    IFileHandle* OpenRead(const TCHAR* Filename, bool bAllowWrite = false) override;
    IFileHandle* OpenWrite(const TCHAR* Filename, bool bAppend = false, bool bAllowRead = false) override;
};
