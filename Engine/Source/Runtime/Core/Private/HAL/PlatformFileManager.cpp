/*
 * Hands out one process-wide file layer: the override when one is set, otherwise a shared POSIX
 * implementation; setting null brings back the default.
 */
#include "HAL/PlatformFileManager.h"

#include "PosixPlatformFile.h"

FPlatformFileManager& FPlatformFileManager::Get()
{
    static FPlatformFileManager Manager;
    return Manager;
}

IPlatformFile& FPlatformFileManager::GetPlatformFile()
{
    static FPosixPlatformFile Posix;
    IPlatformFile* Current = Override.load();
    return Current ? *Current : Posix;
}

void FPlatformFileManager::SetPlatformFile(IPlatformFile* NewPlatformFile)
{
    Override = NewPlatformFile;
}
