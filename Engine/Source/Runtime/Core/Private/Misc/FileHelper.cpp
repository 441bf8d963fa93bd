#include "Misc/FileHelper.h"

#include "HAL/PlatformFileManager.h"

#include <memory>

namespace
{
bool ReadAll(const TCHAR* Filename, int64 MaxBytes, TArray<uint8>& Out)
{
    Out.Reset();
    std::unique_ptr<IFileHandle> Handle(FPlatformFileManager::Get().GetPlatformFile().OpenRead(Filename));
    if (!Handle)
    {
        return false;
    }
    const int64 Size = Handle->Size();
    // An array holds at most 2^31 - 1 bytes whatever MaxBytes allows.
    if (Size < 0 || Size > MaxBytes || Size > 0x7fffffff)
    {
        return false;
    }
    Out.SetNumUninitialized(static_cast<int32>(Size));
    if (Size > 0 && !Handle->Read(Out.GetData(), Size))
    {
        Out.Reset();
        return false;
    }
    return true;
}

bool WriteAll(const uint8* Data, int64 Size, const TCHAR* Filename)
{
    IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
    const FString Path(Filename);
    int32 Slash = INDEX_NONE;
    if (Path.FindLastChar(L'/', Slash) && Slash > 0)
    {
        PlatformFile.CreateDirectoryTree(*Path.Left(Slash));
    }
    std::unique_ptr<IFileHandle> Handle(PlatformFile.OpenWrite(Filename));
    return Handle && (Size == 0 || Handle->Write(Data, Size));
}
} // namespace

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, int64 MaxBytes)
{
    Result.Empty();
    TArray<uint8> Bytes;
    if (!ReadAll(Filename, MaxBytes, Bytes))
    {
        return false;
    }
    std::string_view Text(reinterpret_cast<const char*>(Bytes.GetData()), static_cast<SIZE_T>(Bytes.Num()));
    if (Text.substr(0, 3) == "\xEF\xBB\xBF")
    {
        Text.remove_prefix(3);
    }
    Result = FString(Text);
    return true;
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, int64 MaxBytes)
{
    return ReadAll(Filename, MaxBytes, Result);
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename)
{
    const std::string Utf8 = String.ToUtf8();
    return WriteAll(reinterpret_cast<const uint8*>(Utf8.data()), static_cast<int64>(Utf8.size()), Filename);
}

bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename)
{
    return WriteAll(Array.GetData(), Array.Num(), Filename);
}
