#include "HighResScreenshot.h"

#include "HAL/PlatformFileManager.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

#include <mutex>

namespace
{
// Guards the config's ImageWriteQueue pointer: picture tasks on pool threads look it up at once.
std::mutex QueueMutex;

int32 ConfiguredMaxQueueSize()
{
    int32 MaxQueueSize = FImageWriteQueue::DefaultMaxQueueSize;
    GConfig->GetInt(TEXT("ConsoleVariables"), TEXT("ImageWriteQueue.MaxQueueSize"), MaxQueueSize,
                    FPaths::ProjectConfigDir() + TEXT("DefaultEngine.ini"));
    return MaxQueueSize > 0 ? MaxQueueSize : FImageWriteQueue::DefaultMaxQueueSize;
}
} // namespace

FHighResScreenshotConfig::FHighResScreenshotConfig()
{
    // The queue's threads write through the platform file layer, possibly until this config is
    // destroyed at exit. Touching the layer first makes it outlive the config.
    FPlatformFileManager::Get().GetPlatformFile();
}

void FHighResScreenshotConfig::ShutdownImageWriteQueue()
{
    TUniquePtr<FImageWriteQueue> Finishing;
    {
        std::lock_guard<std::mutex> Lock(QueueMutex);
        Finishing = MoveTemp(ImageWriteQueue);
    }
    // Drained outside the lock: a completion callback may look the config up.
    Finishing.reset();
}

FHighResScreenshotConfig& GetHighResScreenshotConfig()
{
    static FHighResScreenshotConfig Config;
    std::lock_guard<std::mutex> Lock(QueueMutex);
    if (!Config.ImageWriteQueue)
    {
        Config.ImageWriteQueue = MakeUnique<FImageWriteQueue>(ConfiguredMaxQueueSize());
    }
    return Config;
}
