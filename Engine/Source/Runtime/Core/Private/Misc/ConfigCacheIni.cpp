#include "Misc/ConfigCacheIni.h"

#include "Misc/Parse.h"
#include "Misc/Paths.h"

namespace
{
FConfigCacheIni ConfigCache;
} // namespace

// The address is a constant, so GConfig itself is set before any code runs.
FConfigCacheIni* GConfig = &ConfigCache;

FString FConfigCacheIni::NormalizeName(const FString& Filename)
{
    FString Name = Filename;
    FPaths::NormalizeFilename(Name);
    return Name;
}

bool FConfigCacheIni::LoadFile(const FString& Filename)
{
    FConfigFile File;
    const bool bRead = File.Read(Filename);
    std::lock_guard<std::mutex> Lock(Mutex);
    Files.Add(NormalizeName(Filename), std::move(File));
    return bRead;
}

bool FConfigCacheIni::LoadFileLayer(const FString& Filename, const FString& LayerFilename)
{
    std::lock_guard<std::mutex> Lock(Mutex);
    return Files.FindOrAdd(NormalizeName(Filename)).Read(LayerFilename);
}

bool FConfigCacheIni::IsLoaded(const FString& Filename) const
{
    std::lock_guard<std::mutex> Lock(Mutex);
    return Files.Contains(NormalizeName(Filename));
}

void FConfigCacheIni::UnloadFile(const FString& Filename)
{
    std::lock_guard<std::mutex> Lock(Mutex);
    Files.Remove(NormalizeName(Filename));
}

bool FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename) const
{
    std::lock_guard<std::mutex> Lock(Mutex);
    const FConfigFile* File = Files.Find(NormalizeName(Filename));
    return File && File->GetString(Section, Key, Value);
}

int32 FConfigCacheIni::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutValues,
                                const FString& Filename) const
{
    std::lock_guard<std::mutex> Lock(Mutex);
    const FConfigFile* File = Files.Find(NormalizeName(Filename));
    if (!File)
    {
        OutValues.Reset();
        return 0;
    }
    return File->GetArray(Section, Key, OutValues);
}

bool FConfigCacheIni::GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename) const
{
    FString Text;
    int64 Parsed = 0;
    if (!GetString(Section, Key, Text, Filename) || !FParse::ToNumber(Text, Parsed) || Parsed < INT32_MIN ||
        Parsed > INT32_MAX)
    {
        return false;
    }
    Value = static_cast<int32>(Parsed);
    return true;
}

bool FConfigCacheIni::GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename) const
{
    double Parsed = 0.0;
    if (!GetDouble(Section, Key, Parsed, Filename))
    {
        return false;
    }
    Value = static_cast<float>(Parsed);
    return true;
}

bool FConfigCacheIni::GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename) const
{
    FString Text;
    return GetString(Section, Key, Text, Filename) && FParse::ToNumber(Text, Value);
}

bool FConfigCacheIni::GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename) const
{
    FString Text;
    return GetString(Section, Key, Text, Filename) && FParse::ToBool(Text, Value);
}

void FConfigCacheIni::SetString(const TCHAR* Section, const TCHAR* Key, const FString& Value, const FString& Filename)
{
    std::lock_guard<std::mutex> Lock(Mutex);
    Files.FindOrAdd(NormalizeName(Filename)).SetString(Section, Key, Value);
}

bool FConfigCacheIni::GetSectionKeys(const TCHAR* Section, TArray<FString>& OutKeys, const FString& Filename) const
{
    std::lock_guard<std::mutex> Lock(Mutex);
    const FConfigFile* File = Files.Find(NormalizeName(Filename));
    const FConfigSection* Found = File ? File->FindSection(Section) : nullptr;
    OutKeys.Reset();
    if (Found)
    {
        Found->GenerateKeyArray(OutKeys);
    }
    return Found != nullptr;
}
