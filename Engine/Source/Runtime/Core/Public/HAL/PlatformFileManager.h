// FPlatformFileManager: owns the platform file layer the engine reads and writes through.
#pragma once

#include "HAL/PlatformFile.h"

#include <atomic>

class FPlatformFileManager
{
public:
    // Made on first use, so code running in static initialisers may use it.
    static FPlatformFileManager& Get();

    // The POSIX file system unless replaced with SetPlatformFile.
    IPlatformFile& GetPlatformFile();
    // Routes all engine file access through another layer (a wrapper that counts or fails
    // calls in tests). The layer must outlive its use; null restores the default.
    void SetPlatformFile(IPlatformFile* NewPlatformFile);

private:
    FPlatformFileManager() = default;

    std::atomic<IPlatformFile*> Override{nullptr};
};
