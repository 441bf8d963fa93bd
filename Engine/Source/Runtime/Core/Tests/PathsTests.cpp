/*
 * Checks how project and engine folders are resolved and how path strings are split, joined,
 * collapsed and made absolute, ending with a round trip through real folders on disk. The folder
 * tests work on process-wide state, namely the overrides held by FPaths and the environment
 * variables, so they clear both before expecting the built-in folder. FScopedEnv sets a variable
 * for one block and puts the old state back when the block ends. The string tests compare wide
 * strings, which keeps non-ASCII names exact.
 */
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "TestTempDir.h"

#include "HAL/PlatformFileManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace
{
// Sets an environment variable for the lifetime of the object. Nested instances unwind in reverse
// order, so an inner block can add a variable without disturbing the outer one.
class FScopedEnv
{
public:
    FScopedEnv(const char* InName, const char* Value) : Name(InName)
    {
        const char* Previous = std::getenv(Name);
        bHadPrevious = Previous != nullptr;
        // The old value is copied because the text getenv returns may be overwritten or moved by
        // the setenv that follows.
        PreviousValue = Previous ? Previous : "";
        setenv(Name, Value, 1);
    }
    ~FScopedEnv()
    {
        // A variable that was unset is removed again rather than set to an empty string, since
        // code reading it can tell the two apart.
        if (bHadPrevious)
        {
            setenv(Name, PreviousValue.c_str(), 1);
        }
        else
        {
            unsetenv(Name);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* Name;
    bool bHadPrevious = false;
    std::string PreviousValue;
};
} // namespace

TEST(Paths, ProjectFoldersFollowOverridesThenEnvironmentThenBuild)
{
    // An empty override means no override. With the variables gone as well, the lookup falls
    // through to the folder compiled into the build.
    FPaths::SetProjectDir(FString());
    FPaths::SetProjectConfigDir(FString());
    unsetenv("KORVANE_PROJECT_DIR");
    unsetenv("KORVANE_CONFIG_DIR");
    EXPECT_EQ(FPaths::ProjectDir().ToWide(), FString(KORVANE_SOURCE_PROJECT_DIR).ToWide());
    {
        const FScopedEnv Env("KORVANE_PROJECT_DIR", "/srv/korvane");
        // The variable has no trailing slash, yet the result gains one, so callers can append a
        // file name directly.
        EXPECT_EQ(FPaths::ProjectDir().ToWide(), L"/srv/korvane/");
        EXPECT_EQ(FPaths::ProjectConfigDir().ToWide(), L"/srv/korvane/Config/");
        EXPECT_EQ(FPaths::ProjectContentDir().ToWide(), L"/srv/korvane/Content/");
        EXPECT_EQ(FPaths::ProjectSavedDir().ToWide(), L"/srv/korvane/Saved/");
        // The variable is still set here, so this shows that an explicit override outranks the
        // environment.
        FPaths::SetProjectDir(TEXT("/opt/game"));
        EXPECT_EQ(FPaths::ProjectDir().ToWide(), L"/opt/game/");
        {
            // Without its own setting the config folder is derived from the project folder, as
            // /srv/korvane/Config/ was above. Its own variable replaces that, and its own override
            // in turn replaces the variable.
            const FScopedEnv ConfigEnv("KORVANE_CONFIG_DIR", "/etc/korvane");
            EXPECT_EQ(FPaths::ProjectConfigDir().ToWide(), L"/etc/korvane/");
            FPaths::SetProjectConfigDir(TEXT("/tmp/cfg/"));
            EXPECT_EQ(FPaths::ProjectConfigDir().ToWide(), L"/tmp/cfg/");
        }
    }
    FPaths::SetProjectDir(FString());
    FPaths::SetProjectConfigDir(FString());
    EXPECT_EQ(FPaths::ProjectDir().ToWide(), FString(KORVANE_SOURCE_PROJECT_DIR).ToWide());
}

TEST(Paths, EngineDirComesFromEnvironmentOrBuild)
{
    unsetenv("KORVANE_ENGINE_DIR");
    EXPECT_EQ(FPaths::EngineDir().ToWide(), FString(KORVANE_ENGINE_DIR).ToWide());
    EXPECT_TRUE(FPaths::EngineDir().EndsWith(TEXT("/")));
    const FScopedEnv Env("KORVANE_ENGINE_DIR", "/usr/share/korvane");
    EXPECT_EQ(FPaths::EngineContentDir().ToWide(), L"/usr/share/korvane/Content/");
}

TEST(Paths, FilenamePieces)
{
    struct FCase
    {
        const TCHAR* Path;
        const TCHAR* Clean;
        const TCHAR* Base;
        const TCHAR* Extension;
        const TCHAR* Directory;
    };
    // Only the last dot of the last segment starts the extension: Name.tar.gz gives gz, while the
    // dot in v1.2 belongs to a folder and gives none. A path ending in a slash has an empty file
    // name.
    const FCase Cases[] = {
        {L"Dir/Sub/Name.tar.gz", L"Name.tar.gz", L"Name.tar", L"gz", L"Dir/Sub"},
        {L"Name", L"Name", L"Name", L"", L""},
        {L"/abs/v1.2/file", L"file", L"file", L"", L"/abs/v1.2"},
        {L"/\u65E5\u672C/\u00E9t\u00E9.ini", L"\u00E9t\u00E9.ini", L"\u00E9t\u00E9", L"ini", L"/\u65E5\u672C"},
        {L"Dir/", L"", L"", L"", L"Dir"},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(TCHARToUtf8(Case.Path));
        EXPECT_EQ(FPaths::GetCleanFilename(Case.Path).ToWide(), Case.Clean);
        EXPECT_EQ(FPaths::GetBaseFilename(Case.Path).ToWide(), Case.Base);
        EXPECT_EQ(FPaths::GetExtension(Case.Path).ToWide(), Case.Extension);
        EXPECT_EQ(FPaths::GetPath(Case.Path).ToWide(), Case.Directory);
    }
    // The flag keeps the dot on the extension; in the next check, false keeps the folder part on
    // the base name.
    EXPECT_EQ(FPaths::GetExtension(TEXT("a/b.png"), true).ToWide(), L".png");
    EXPECT_EQ(FPaths::GetBaseFilename(TEXT("a.b/c.d"), false).ToWide(), L"a.b/c");
    EXPECT_EQ(FPaths::ChangeExtension(TEXT("a/b.png"), TEXT("jpg")).ToWide(), L"a/b.jpg");
}

TEST(Paths, CombineAndNormalise)
{
    // Slashes on both sides of a join become one, and an empty piece adds no separator of its own.
    EXPECT_EQ(FPaths::Combine(TEXT("a/"), TEXT("/b"), TEXT("c.txt")).ToWide(), L"a/b/c.txt");
    EXPECT_EQ(FPaths::Combine(FString(TEXT("a")), FString(), TEXT("b")).ToWide(), L"a/b");
    FString Windows(TEXT("C:\\Games\\Korvane\\"));
    FPaths::MakePlatformFilename(Windows);
    EXPECT_EQ(Windows.ToWide(), L"C:/Games/Korvane/");
    FPaths::NormalizeDirectoryName(Windows);
    EXPECT_EQ(Windows.ToWide(), L"C:/Games/Korvane");
}

TEST(Paths, CollapsesRelativeSegments)
{
    // A trailing slash survives only if the input had one: a//b/ stays a/b/, while a/b/.. becomes
    // a.
    const std::pair<const TCHAR*, const TCHAR*> Cases[] = {
        {L"/a/b/../c/./d", L"/a/c/d"},
        {L"a//b/", L"a/b/"},
        {L"/", L"/"},
        {L"a/b/..", L"a"},
    };
    for (const auto& [Input, Expected] : Cases)
    {
        FString Path(Input);
        EXPECT_TRUE(FPaths::CollapseRelativeDirectories(Path));
        EXPECT_EQ(Path.ToWide(), Expected);
    }
    // A .. with no earlier segment to cancel cannot be resolved, which is reported as failure for
    // both rooted and relative paths.
    FString Above(TEXT("/.."));
    EXPECT_FALSE(FPaths::CollapseRelativeDirectories(Above));
    FString RelativeAbove(TEXT("../x"));
    EXPECT_FALSE(FPaths::CollapseRelativeDirectories(RelativeAbove));
}

TEST(Paths, RelativeToFullUsesTheWorkingDirectory)
{
    char Buffer[4096];
    ASSERT_NE(getcwd(Buffer, sizeof(Buffer)), nullptr);
    // The expected value is built from getcwd at run time, so the test does not depend on where it
    // is started.
    EXPECT_EQ(FPaths::ConvertRelativePathToFull(TEXT("x/../y.txt")).ToWide(),
              (FString(Buffer) / TEXT("y.txt")).ToWide());
    EXPECT_EQ(FPaths::ConvertRelativePathToFull(TEXT("/abs/./f")).ToWide(), L"/abs/f");
    EXPECT_EQ(FPaths::ConvertRelativePathToFull(TEXT("/base/dir"), TEXT("../f")).ToWide(), L"/base/f");
    EXPECT_TRUE(FPaths::IsRelative(TEXT("a/b")));
    EXPECT_FALSE(FPaths::IsRelative(TEXT("/a/b")));
}

TEST(Paths, NonAsciiFoldersWorkEndToEnd)
{
    const FTestTempDir Temp;
    // The names mix two-byte and three-byte UTF-8 characters, and the saved text adds a four-byte
    // one, so a conversion that handles only short sequences would show up.
    const FString Folder = Temp.Dir() / FString(L"caf\u00E9") / FString(L"\u65E5\u672C");
    const FString File = FPaths::Combine(Folder, FString(L"r\u00E9glages.ini"));
    ASSERT_TRUE(FPlatformFileManager::Get().GetPlatformFile().CreateDirectoryTree(*Folder));
    EXPECT_TRUE(FPaths::DirectoryExists(Folder));
    EXPECT_FALSE(FPaths::FileExists(Folder));
    EXPECT_FALSE(FPaths::FileExists(File));
    ASSERT_TRUE(FFileHelper::SaveStringToFile(FString(L"[S]\nName=\u00C9t\u00E9 \U0001F697\n"), *File));
    EXPECT_TRUE(FPaths::FileExists(File));
    FString Loaded;
    ASSERT_TRUE(FFileHelper::LoadFileToString(Loaded, *File));
    EXPECT_EQ(Loaded.ToWide(), L"[S]\nName=\u00C9t\u00E9 \U0001F697\n");
    // The name on disk is UTF-8.
    const std::string Utf8Path = Temp.Dir().ToUtf8() + "caf\xC3\xA9/\xE6\x97\xA5\xE6\x9C\xAC/r\xC3\xA9glages.ini";
    EXPECT_EQ(access(Utf8Path.c_str(), F_OK), 0);
}
