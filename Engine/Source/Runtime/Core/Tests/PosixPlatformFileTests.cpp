/*
 * Exercises the platform file layer against real files: opening, appending, seeking, truncating,
 * moving, deleting and creating folders. Each test works in its own FTestTempDir. WriteText and
 * ReadText open a fresh handle per call, so what they see has gone through the file system rather
 * than through a handle's own state. Some tests go below the interface with stat, fcntl and fork
 * to check the file mode, the descriptor flags and what is left after a process dies.
 */
#include "HAL/PlatformFileManager.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
IPlatformFile& PlatformFile()
{
    return FPlatformFileManager::Get().GetPlatformFile();
}

// Returns false if either the open or the write fails. The handle is released on return, so a
// following call starts from a new open.
bool WriteText(const FString& Path, const char* Text, bool bAppend = false)
{
    std::unique_ptr<IFileHandle> Handle(PlatformFile().OpenWrite(*Path, bAppend));
    return Handle && Handle->Write(reinterpret_cast<const uint8*>(Text), static_cast<int64>(std::strlen(Text)));
}

// Failures come back as marker strings, so a comparison that fails prints whether the file could
// not be opened or gave fewer bytes than its size promised.
std::string ReadText(const FString& Path)
{
    std::unique_ptr<IFileHandle> Handle(PlatformFile().OpenRead(*Path));
    if (!Handle)
    {
        return "<missing>";
    }
    std::string Text(static_cast<SIZE_T>(Handle->Size()), '\0');
    return Handle->Read(reinterpret_cast<uint8*>(Text.data()), static_cast<int64>(Text.size())) ? Text : "<short>";
}
} // namespace

TEST(PosixPlatformFile, WriteTruncatesOrAppends)
{
    const FTestTempDir Temp;
    const FString Path = Temp.Dir() / TEXT("log.txt");
    ASSERT_TRUE(WriteText(Path, "first line\n"));
    ASSERT_TRUE(WriteText(Path, "second\n", true));
    EXPECT_EQ(ReadText(Path), "first line\nsecond\n");
    // Opening without the append flag empties the file first; otherwise the three new bytes would
    // leave the rest of the old text behind them.
    ASSERT_TRUE(WriteText(Path, "new"));
    EXPECT_EQ(ReadText(Path), "new");
    EXPECT_EQ(PlatformFile().FileSize(*Path), 3);
}

TEST(PosixPlatformFile, WrittenBytesReachTheFileBeforeClose)
{
    const FTestTempDir Temp;
    const FString Path = Temp.Dir() / TEXT("crash.log");
    std::unique_ptr<IFileHandle> Handle(PlatformFile().OpenWrite(*Path));
    ASSERT_TRUE(Handle);
    ASSERT_TRUE(Handle->Write(reinterpret_cast<const uint8*>("line\n"), 5));
    // Read through a separate descriptor while the handle is still open: nothing is buffered.
    EXPECT_EQ(ReadText(Path), "line\n");
    EXPECT_TRUE(Handle->Flush(true));
    EXPECT_EQ(Handle->Tell(), 5);
}

TEST(PosixPlatformFile, NewFilesHaveMode0644AndCloseOnExec)
{
    const FTestTempDir Temp;
    const FString Path = Temp.Dir() / TEXT("mode.txt");
    // The umask belongs to the whole process and filters the mode of new files. It is fixed at 022
    // just for the open, so the expected 0644 does not depend on the user's settings.
    const mode_t OldMask = umask(022);
    std::unique_ptr<IFileHandle> Handle(PlatformFile().OpenWrite(*Path));
    umask(OldMask);
    ASSERT_TRUE(Handle);
    struct stat Info;
    ASSERT_EQ(stat(Path.ToUtf8().c_str(), &Info), 0);
    EXPECT_EQ(Info.st_mode & 0777, 0644u);

    // The handle's descriptor is the newest one open; every descriptor it could be must carry
    // FD_CLOEXEC, which the probe below finds by scanning for the file's inode.
    bool bFound = false;
    // Descriptors 0 to 2 are the standard streams, so the scan starts at 3. An inode number is
    // unique only within one device, which is why both are compared.
    for (int32 Descriptor = 3; Descriptor < 1024 && !bFound; ++Descriptor)
    {
        struct stat DescriptorInfo;
        if (fstat(Descriptor, &DescriptorInfo) == 0 && DescriptorInfo.st_ino == Info.st_ino &&
            DescriptorInfo.st_dev == Info.st_dev)
        {
            bFound = true;
            EXPECT_TRUE(fcntl(Descriptor, F_GETFD) & FD_CLOEXEC);
        }
    }
    // Without this check the flag test would pass silently if the scan found no matching
    // descriptor.
    EXPECT_TRUE(bFound);
}

TEST(PosixPlatformFile, SeekReadAndTruncate)
{
    const FTestTempDir Temp;
    const FString Path = Temp.Dir() / TEXT("data.bin");
    ASSERT_TRUE(WriteText(Path, "0123456789"));
    // The extra flag opens the file for writing too, which Truncate below depends on.
    std::unique_ptr<IFileHandle> Handle(PlatformFile().OpenRead(*Path, true));
    ASSERT_TRUE(Handle);
    uint8 Bytes[3];
    ASSERT_TRUE(Handle->Seek(4));
    ASSERT_TRUE(Handle->Read(Bytes, 3));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(Bytes), 3), "456");
    // Two bytes before the end of ten is offset 8. Only two bytes remain there, so the three-byte
    // read must report failure instead of a partial success.
    ASSERT_TRUE(Handle->SeekFromEnd(-2));
    EXPECT_EQ(Handle->Tell(), 8);
    EXPECT_FALSE(Handle->Read(Bytes, 3));
    EXPECT_TRUE(Handle->Truncate(4));
    EXPECT_EQ(Handle->Size(), 4);
    EXPECT_FALSE(Handle->Seek(-1));
}

TEST(PosixPlatformFile, DirectoriesAndMissingFiles)
{
    const FTestTempDir Temp;
    const FString Deep = Temp.Dir() / TEXT("a/b/c");
    EXPECT_FALSE(PlatformFile().DirectoryExists(*Deep));
    // CreateDirectory makes a single level and fails because a/b does not exist yet;
    // CreateDirectoryTree makes the parents as well.
    EXPECT_FALSE(PlatformFile().CreateDirectory(*Deep));
    EXPECT_TRUE(PlatformFile().CreateDirectoryTree(*(Deep + TEXT("/"))));
    // Asking for a tree that already exists counts as success, so callers need not check first.
    EXPECT_TRUE(PlatformFile().CreateDirectoryTree(*Deep));
    EXPECT_TRUE(PlatformFile().DirectoryExists(*Deep));
    EXPECT_FALSE(PlatformFile().FileExists(*Deep));
    // A folder has no file size, and -1 keeps it distinct from an empty file, whose size is 0.
    EXPECT_EQ(PlatformFile().FileSize(*Deep), -1);
    EXPECT_EQ(PlatformFile().OpenRead(*Deep), nullptr);
    EXPECT_EQ(PlatformFile().OpenRead(*(Deep / TEXT("none"))), nullptr);
    EXPECT_EQ(PlatformFile().OpenWrite(*(Temp.Dir() / TEXT("missing/parent.txt"))), nullptr);
    EXPECT_TRUE(PlatformFile().DeleteDirectory(*Deep));
    EXPECT_FALSE(PlatformFile().DirectoryExists(*Deep));
}

TEST(PosixPlatformFile, MoveAndDelete)
{
    const FTestTempDir Temp;
    const FString From = Temp.Dir() / TEXT("from.txt");
    const FString To = Temp.Dir() / TEXT("to.txt");
    ASSERT_TRUE(WriteText(From, "moved"));
    ASSERT_TRUE(WriteText(To, "old"));
    // The destination comes first and the source second. An existing destination is replaced, so
    // to.txt ends up holding the moved text.
    EXPECT_TRUE(PlatformFile().MoveFile(*To, *From));
    EXPECT_FALSE(PlatformFile().FileExists(*From));
    EXPECT_EQ(ReadText(To), "moved");
    EXPECT_TRUE(PlatformFile().DeleteFile(*To));
    EXPECT_FALSE(PlatformFile().DeleteFile(*To));
}

TEST(PosixPlatformFile, WrittenLinesSurviveAProcessThatDiesWithoutClosing)
{
    const FTestTempDir Temp;
    const FString Path = Temp.Dir() / TEXT("died.log");
    ASSERT_TRUE(WriteText(Path, "before\n"));
    const pid_t Child = fork();
    ASSERT_GE(Child, 0);
    if (Child == 0)
    {
        // The child appends and dies at once: no destructor, no close, no flush of any buffer.
        IFileHandle* Handle = PlatformFile().OpenWrite(*Path, true);
        const bool bWritten = Handle && Handle->Write(reinterpret_cast<const uint8*>("last words\n"), 11);
        // _exit skips destructors and exit handlers, and also stops the child from carrying on
        // with the remaining tests. The exit code is the only way the write result reaches the
        // parent.
        _exit(bWritten ? 0 : 1);
    }
    int Status = 0;
    // Waiting for the child guarantees that its write is over before the file is read.
    ASSERT_EQ(waitpid(Child, &Status, 0), Child);
    ASSERT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
    EXPECT_EQ(ReadText(Path), "before\nlast words\n");
}

TEST(PosixPlatformFile, AppendingHandlesContinueTheFileInOrder)
{
    const FTestTempDir Temp;
    const FString Path = Temp.Dir() / TEXT("lines.log");
    // Both handles are opened while the file is empty. If each kept its own write offset, Second
    // would start at 0 and overwrite the line First had written.
    std::unique_ptr<IFileHandle> First(PlatformFile().OpenWrite(*Path, true));
    std::unique_ptr<IFileHandle> Second(PlatformFile().OpenWrite(*Path, true));
    ASSERT_TRUE(First && Second);
    // Each write lands at the end as it is now, whichever handle makes it.
    ASSERT_TRUE(First->Write(reinterpret_cast<const uint8*>("1\n"), 2));
    ASSERT_TRUE(Second->Write(reinterpret_cast<const uint8*>("2\n"), 2));
    ASSERT_TRUE(First->Write(reinterpret_cast<const uint8*>("3\n"), 2));
    EXPECT_EQ(ReadText(Path), "1\n2\n3\n");
    EXPECT_EQ(PlatformFile().OpenWrite(*Temp.Dir(), true), nullptr) << "a folder cannot be opened for writing";
}
