// A fresh folder under the system temp folder for one test, removed with everything in it.
#pragma once

#include "Containers/UnrealString.h"

#include <cstdlib>
#include <filesystem>
#include <string>

class FTestTempDir
{
public:
    FTestTempDir()
    {
        std::string Pattern = (std::filesystem::temp_directory_path() / "korvane-core-XXXXXX").string();
        Path = ::mkdtemp(Pattern.data()) ? Pattern : std::string();
    }
    ~FTestTempDir()
    {
        std::error_code Ignored;
        std::filesystem::remove_all(Path, Ignored);
    }
    FTestTempDir(const FTestTempDir&) = delete;
    FTestTempDir& operator=(const FTestTempDir&) = delete;

    // Ends in "/".
    FString Dir() const { return FString(Path.c_str()) + TEXT("/"); }

private:
    std::string Path;
};
