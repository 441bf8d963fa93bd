/*
 * Checks how the shared screenshot configuration creates, sizes and shuts down its image write
 * queue. Each size case writes an engine ini into a temporary config folder, drops the current
 * queue and reads the limit of the one made on next use. The shutdown test fills a queue past its
 * default limit and expects every file on disk afterwards. The configuration is global, so both
 * tests shut its queue down when they finish.
 */
#include "HighResScreenshot.h"
#include "ImageWriteTestHelpers.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

namespace
{
// Points the project's config folder at a test folder holding the given DefaultEngine.ini text,
// loaded into GConfig, and puts everything back afterwards.
class FScopedEngineIni
{
public:
    explicit FScopedEngineIni(const char* Text) : SavedConfigDir(FPaths::ProjectConfigDir())
    {
        FPaths::SetProjectConfigDir(Folder.Dir() + TEXT("/"));
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before LoadFile reads it.
        std::ofstream((Folder.Dir() / TEXT("DefaultEngine.ini")).ToUtf8()) << Text;
        GConfig->LoadFile(IniName());
    }
    ~FScopedEngineIni()
    {
        // IniName is built from the current config folder, so the file must be unloaded before
        // that folder is restored.
        GConfig->UnloadFile(IniName());
        FPaths::SetProjectConfigDir(SavedConfigDir);
        GetHighResScreenshotConfig().ShutdownImageWriteQueue();
    }

private:
    static FString IniName() { return FPaths::ProjectConfigDir() + TEXT("DefaultEngine.ini"); }

    FImageTestFolder Folder;
    FString SavedConfigDir;
};
} // namespace

TEST(HighResScreenshot, QueueSizeComesFromTheEngineIniOrDefaultsTo25)
{
    const struct
    {
        const char* Ini;
        int32 Expected;
    } Cases[] = {
        {"[ConsoleVariables]\nImageWriteQueue.MaxQueueSize=7\n", 7},
        {"[ConsoleVariables]\nr.Other=1\n", 25},
        {"[ConsoleVariables]\nImageWriteQueue.MaxQueueSize=0\n", 25},
        {"", 25},
    };
    for (const auto& Case : Cases)
    {
        const FScopedEngineIni Ini(Case.Ini);
        // The limit is taken when a queue is created, so an existing queue has to go before this
        // case's ini can count.
        GetHighResScreenshotConfig().ShutdownImageWriteQueue();
        ASSERT_TRUE(GetHighResScreenshotConfig().ImageWriteQueue);
        EXPECT_EQ(GetHighResScreenshotConfig().ImageWriteQueue->GetMaxQueueSize(), Case.Expected) << Case.Ini;
    }
}

TEST(HighResScreenshot, ShutdownWritesWhatTheQueueHoldsAndALaterUseGetsANewQueue)
{
    const FImageTestFolder Folder;
    const TArray<FColor> Pixels = MakeRampPicture(128, 128);
    std::vector<TFuture<bool>> Results;
    // Thirty requests exceed the default limit of 25; passing true makes Enqueue wait for room
    // instead of dropping any.
    for (int32 Index = 0; Index < 30; ++Index)
    {
        Results.push_back(GetHighResScreenshotConfig().ImageWriteQueue->Enqueue(
            MakeJpegTask(Folder.File(*FString::Printf(TEXT("%02d.jpg"), Index)), Pixels, 128, 128), true));
    }
    GetHighResScreenshotConfig().ShutdownImageWriteQueue();
    EXPECT_EQ(Folder.CountEntries(), 30);
    for (const TFuture<bool>& Result : Results)
    {
        EXPECT_TRUE(Result.IsReady() && Result.Get());
    }
    ASSERT_TRUE(GetHighResScreenshotConfig().ImageWriteQueue);
    EXPECT_TRUE(GetHighResScreenshotConfig()
                    .ImageWriteQueue->Enqueue(MakeJpegTask(Folder.File(TEXT("after.jpg")), Pixels, 128, 128), true)
                    .Get());
    GetHighResScreenshotConfig().ShutdownImageWriteQueue();
}
