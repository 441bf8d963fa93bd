// IPlatformFile: the operating system's file system, reached through
// FPlatformFileManager::Get().GetPlatformFile(). Names are UTF-8 on disk, so any character
// works in a path.
#pragma once

#include "CoreTypes.h"
#include "GenericPlatform/FileHandle.h"

class IPlatformFile
{
public:
    virtual ~IPlatformFile() = default;

    // True only for an existing regular file (not a directory).
    virtual bool FileExists(const TCHAR* Filename) = 0;
    // -1 when the file does not exist.
    virtual int64 FileSize(const TCHAR* Filename) = 0;
    virtual bool DeleteFile(const TCHAR* Filename) = 0;
    // Replaces To if it exists, in one step when both are on the same file system.
    virtual bool MoveFile(const TCHAR* To, const TCHAR* From) = 0;
    virtual bool DirectoryExists(const TCHAR* Directory) = 0;
    // Makes one directory whose parent exists; true when it exists afterwards.
    virtual bool CreateDirectory(const TCHAR* Directory) = 0;
    // Deletes an empty directory.
    virtual bool DeleteDirectory(const TCHAR* Directory) = 0;

    // Null when the file cannot be opened (missing, a directory, no permission). The caller
    // owns the handle.
    virtual IFileHandle* OpenRead(const TCHAR* Filename, bool bAllowWrite = false) = 0;
    // Creates the file if needed (the parent directory must exist), else truncates it, or with
    // bAppend writes at its end. Null on failure.
    virtual IFileHandle* OpenWrite(const TCHAR* Filename, bool bAppend = false, bool bAllowRead = false) = 0;

    // Makes the directory and every missing parent; true when it exists afterwards.
    virtual bool CreateDirectoryTree(const TCHAR* Directory);
};
