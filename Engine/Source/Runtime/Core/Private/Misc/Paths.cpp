/*
 * Answers where the project and engine directories are, and takes path strings apart or rewrites
 * them. The root directories come from an override, then an environment variable, then a path
 * built into the program, and the other directories are made by appending to a root. Overrides are
 * the shared state: the setters store them under a mutex and the getters read them anew on each
 * call, so a change shows in the next call. The appended names bring no leading slash, so a root
 * has to end in one; AsDirectory sees to that for overrides and environment values. Most path
 * functions work on the text alone and do not ask whether the path exists.
 */
#include "Misc/Paths.h"

#include "HAL/PlatformFileManager.h"

#include <cstdlib>
#include <mutex>
#include <unistd.h>

#ifndef KORVANE_SOURCE_PROJECT_DIR
#error "Core is built with KORVANE_SOURCE_PROJECT_DIR"
#endif
#ifndef KORVANE_ENGINE_DIR
#error "Core is built with KORVANE_ENGINE_DIR"
#endif

namespace
{
// Mutex guards both strings. An empty string means that no override is set.
struct FPathOverrides
{
    std::mutex Mutex;
    FString ProjectDir;
    FString ProjectConfigDir;
};

FPathOverrides& Overrides()
{
    static FPathOverrides Instance;
    return Instance;
}

// Resolves against the working directory at the time of the call, so an override stored this way
// stays put if the working directory changes later.
FString AsDirectory(const FString& Path)
{
    FString Result = FPaths::ConvertRelativePathToFull(Path);
    if (!Result.EndsWith(TEXT("/")))
    {
        Result.AppendChar(L'/');
    }
    return Result;
}

// A variable that is set but empty counts as unset.
FString FromEnvironment(const char* Name)
{
    const char* Value = std::getenv(Name);
    return Value && *Value ? AsDirectory(FString(Value)) : FString();
}

FString FirstSet(const FString& Override, const char* EnvironmentName, const FString& Default)
{
    if (!Override.IsEmpty())
    {
        return Override;
    }
    const FString FromEnv = FromEnvironment(EnvironmentName);
    return FromEnv.IsEmpty() ? Default : FromEnv;
}

FString WorkingDirectory()
{
    // getcwd fails when the path does not fit the buffer or the directory is gone; the root then
    // stands in for it.
    char Buffer[4096];
    return getcwd(Buffer, sizeof(Buffer)) ? FString(Buffer) : FString(TEXT("/"));
}

int32 LastSlash(const FString& Path)
{
    int32 Index = INDEX_NONE;
    Path.FindLastChar(L'/', Index);
    return Index;
}
} // namespace

FString FPaths::ProjectDir()
{
    FString Override;
    {
        std::lock_guard<std::mutex> Lock(Overrides().Mutex);
        Override = Overrides().ProjectDir;
    }
    return FirstSet(Override, "KORVANE_PROJECT_DIR", FString(KORVANE_SOURCE_PROJECT_DIR));
}

FString FPaths::ProjectConfigDir()
{
    FString Override;
    {
        // The lock must end before ProjectDir() is called below: that takes the same mutex, which
        // is not recursive, and would deadlock.
        std::lock_guard<std::mutex> Lock(Overrides().Mutex);
        Override = Overrides().ProjectConfigDir;
    }
    // The default follows the project directory, so SetProjectDir moves the config directory too
    // unless it has a setting of its own.
    return FirstSet(Override, "KORVANE_CONFIG_DIR", ProjectDir() + TEXT("Config/"));
}

FString FPaths::ProjectContentDir()
{
    return ProjectDir() + TEXT("Content/");
}

FString FPaths::ProjectSavedDir()
{
    return ProjectDir() + TEXT("Saved/");
}

FString FPaths::ProjectLogDir()
{
    return ProjectSavedDir() + TEXT("Logs/");
}

FString FPaths::ProjectPluginsDir()
{
    return ProjectDir() + TEXT("Plugins/");
}

FString FPaths::EngineDir()
{
    return FirstSet(FString(), "KORVANE_ENGINE_DIR", FString(KORVANE_ENGINE_DIR));
}

FString FPaths::EngineConfigDir()
{
    return EngineDir() + TEXT("Config/");
}

FString FPaths::EngineContentDir()
{
    return EngineDir() + TEXT("Content/");
}

// An empty Directory removes the override. The path is resolved before the lock is taken, which
// keeps file system calls out of the locked part.
void FPaths::SetProjectDir(const FString& Directory)
{
    const FString Value = Directory.IsEmpty() ? FString() : AsDirectory(Directory);
    std::lock_guard<std::mutex> Lock(Overrides().Mutex);
    Overrides().ProjectDir = Value;
}

void FPaths::SetProjectConfigDir(const FString& Directory)
{
    const FString Value = Directory.IsEmpty() ? FString() : AsDirectory(Directory);
    std::lock_guard<std::mutex> Lock(Overrides().Mutex);
    Overrides().ProjectConfigDir = Value;
}

void FPaths::MakePlatformFilename(FString& InOutPath)
{
    InOutPath.ReplaceInline(TEXT("\\"), TEXT("/"));
}

void FPaths::NormalizeFilename(FString& InOutPath)
{
    MakePlatformFilename(InOutPath);
}

void FPaths::NormalizeDirectoryName(FString& InOutPath)
{
    NormalizeFilename(InOutPath);
    // The length test keeps the root "/" from being cut down to nothing.
    while (InOutPath.Len() > 1 && InOutPath.EndsWith(TEXT("/")))
    {
        InOutPath = InOutPath.LeftChop(1);
    }
}

// Works on the text alone, without following symbolic links: "/a/./b//../c/" becomes "/a/c/".
// Returns false, with the path unchanged, when a ".." has nothing left to remove.
bool FPaths::CollapseRelativeDirectories(FString& InOutPath)
{
    TArray<FString> Parts;
    InOutPath.ParseIntoArray(Parts, TEXT("/"), false);
    TArray<FString> Kept;
    for (int32 Index = 0; Index < Parts.Num(); ++Index)
    {
        const FString& Part = Parts[Index];
        // An empty first part stands for a leading slash and an empty last part for a trailing
        // one, so both are kept; empty parts between them come from doubled slashes.
        const bool bEdge = Index == 0 || Index == Parts.Num() - 1;
        if (Part == TEXT(".") || (Part.IsEmpty() && !bEdge))
        {
            continue;
        }
        if (Part == TEXT(".."))
        {
            if (Kept.IsEmpty() || (Kept.Num() == 1 && Kept[0].IsEmpty()))
            {
                return false;
            }
            Kept.Pop();
            continue;
        }
        Kept.Add(Part);
    }
    InOutPath = FString::Join(Kept, TEXT("/"));
    return true;
}

bool FPaths::FileExists(const FString& Filename)
{
    return FPlatformFileManager::Get().GetPlatformFile().FileExists(*Filename);
}

bool FPaths::DirectoryExists(const FString& Directory)
{
    return FPlatformFileManager::Get().GetPlatformFile().DirectoryExists(*Directory);
}

FString FPaths::GetCleanFilename(const FString& Path)
{
    // Without a slash LastSlash gives -1, so Mid starts at 0 and the whole path is returned.
    return Path.Mid(LastSlash(Path) + 1);
}

FString FPaths::GetBaseFilename(const FString& Path, bool bRemovePath)
{
    const FString Name = bRemovePath ? GetCleanFilename(Path) : Path;
    const int32 Dot = Name.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
    const int32 Slash = LastSlash(Name);
    // A dot counts only after the last slash: "dir.v2/track" stays whole when the path is kept,
    // while "a.tar.gz" loses just ".gz".
    return Dot > Slash ? Name.Left(Dot) : Name;
}

FString FPaths::GetExtension(const FString& Path, bool bIncludeDot)
{
    const FString Name = GetCleanFilename(Path);
    const int32 Dot = Name.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
    return Dot == INDEX_NONE ? FString() : Name.Mid(bIncludeDot ? Dot : Dot + 1);
}

FString FPaths::GetPath(const FString& Path)
{
    const int32 Slash = LastSlash(Path);
    return Slash == INDEX_NONE ? FString() : Path.Left(Slash);
}

// NewExtension may come with or without its dot: "cfg" and ".cfg" both turn "dir/a.txt" into
// "dir/a.cfg". An empty one strips the extension.
FString FPaths::ChangeExtension(const FString& Path, const FString& NewExtension)
{
    const FString Base = GetBaseFilename(Path, false);
    if (NewExtension.IsEmpty())
    {
        return Base;
    }
    return NewExtension.StartsWith(TEXT(".")) ? Base + NewExtension : Base + TEXT(".") + NewExtension;
}

bool FPaths::IsRelative(const FString& Path)
{
    return !Path.StartsWith(TEXT("/")) && !Path.StartsWith(TEXT("\\"));
}

FString FPaths::ConvertRelativePathToFull(const FString& Path)
{
    return ConvertRelativePathToFull(WorkingDirectory(), Path);
}

// BasePath is used only when Path is relative. A path that would climb above the root, such as
// "/a/../../b", comes back with its ".." parts still in it.
FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& Path)
{
    FString Full = Path;
    NormalizeFilename(Full);
    if (IsRelative(Full))
    {
        FString Base = BasePath;
        NormalizeFilename(Base);
        Full = Base / Full;
    }
    const FString Original = Full;
    return CollapseRelativeDirectories(Full) ? Full : Original;
}
