// FConfigCacheIni: the loaded ini files, each found by the file name it was loaded from.
// GConfig is the engine's one cache; it exists for the whole run (use it from main on, not from
// static initialisers).
//
//   GConfig->LoadFile(FPaths::ProjectConfigDir() + TEXT("DefaultGame.ini"));
//   GConfig->GetString(TEXT("/Script/Korvane.Race"), TEXT("Track"), Track, GameIni);
//
// All calls lock, so any thread may read while another loads.
#pragma once

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Misc/ConfigFile.h"

#include <mutex>

class FConfigCacheIni
{
public:
    // Reads the file, replacing an earlier load of the same name. A missing file loads as
    // empty and returns false; malformed lines are skipped with a warning.
    bool LoadFile(const FString& Filename);
    // Reads another file on top of the one known as Filename, keeping what it set before.
    bool LoadFileLayer(const FString& Filename, const FString& LayerFilename);
    bool IsLoaded(const FString& Filename) const;
    void UnloadFile(const FString& Filename);

    bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename) const;
    int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutValues, const FString& Filename) const;
    // The typed getters leave Value unchanged and return false when the key is missing or its
    // text is not a whole value of that type. Numbers use "." whatever the locale.
    bool GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename) const;
    bool GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename) const;
    bool GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename) const;
    // "True", "Yes", "On", "1" and "False", "No", "Off", "0", in any letter case.
    bool GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename) const;
    // Changes the cached value only; nothing is written to disk.
    void SetString(const TCHAR* Section, const TCHAR* Key, const FString& Value, const FString& Filename);
    // The section's keys in the order they were first set ("!" removal may reorder them).
    bool GetSectionKeys(const TCHAR* Section, TArray<FString>& OutKeys, const FString& Filename) const;

private:
    static FString NormalizeName(const FString& Filename);

    mutable std::mutex Mutex;
    TMap<FString, FConfigFile> Files;
};

extern FConfigCacheIni* GConfig;
