// FPaths: where the project's and the engine's folders are, and string helpers for paths.
//
// Directories always end in "/". Separators are "/" (MakePlatformFilename turns backslashes
// into slashes). The folders are chosen at engine start:
//   ProjectDir:       SetProjectDir, else env KORVANE_PROJECT_DIR, else the source tree the
//                     build came from.
//   ProjectConfigDir: SetProjectConfigDir, else env KORVANE_CONFIG_DIR, else ProjectDir/Config/.
//   EngineDir:        env KORVANE_ENGINE_DIR, else the engine folder of the source tree.
// Relative folders given by a setter or the environment are made absolute against the working
// directory at that moment.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

class FPaths
{
public:
    static FString ProjectDir();
    static FString ProjectConfigDir();
    static FString ProjectContentDir();
    static FString ProjectSavedDir();
    static FString ProjectLogDir();
    static FString ProjectPluginsDir();
    static FString EngineDir();
    static FString EngineConfigDir();
    static FString EngineContentDir();

    // An empty path goes back to the default.
    static void SetProjectDir(const FString& Directory);
    static void SetProjectConfigDir(const FString& Directory);

    // Backslashes become slashes, in place.
    static void MakePlatformFilename(FString& InOutPath);
    static void NormalizeFilename(FString& InOutPath);
    // As NormalizeFilename, and drops a trailing slash (except for the root "/").
    static void NormalizeDirectoryName(FString& InOutPath);
    // Resolves "." and ".." segments in place; false when ".." climbs above the start.
    static bool CollapseRelativeDirectories(FString& InOutPath);

    // True only for an existing regular file.
    static bool FileExists(const FString& Filename);
    static bool DirectoryExists(const FString& Directory);

    // Joins with exactly one "/" between parts; empty parts are skipped.
    template <typename... PathTypes>
    static FString Combine(const FString& First, const PathTypes&... Rest)
    {
        FString Result = First;
        ((Result /= FString(Rest)), ...);
        return Result;
    }

    // "Dir/Name.ext" -> "Name.ext".
    static FString GetCleanFilename(const FString& Path);
    // "Dir/Name.ext" -> "Name" ("Dir/Name" when bRemovePath is false).
    static FString GetBaseFilename(const FString& Path, bool bRemovePath = true);
    // "Dir/Name.tar.gz" -> "gz" (".gz" with bIncludeDot); empty when the name has no dot.
    static FString GetExtension(const FString& Path, bool bIncludeDot = false);
    // "Dir/Sub/Name.ext" -> "Dir/Sub"; empty when there is no directory part.
    static FString GetPath(const FString& Path);
    static FString ChangeExtension(const FString& Path, const FString& NewExtension);
    static bool IsRelative(const FString& Path);
    // Prefixes the working directory to a relative path and collapses "." and "..".
    static FString ConvertRelativePathToFull(const FString& Path);
    static FString ConvertRelativePathToFull(const FString& BasePath, const FString& Path);
};
