// FFileHelper: whole-file reads and writes through the platform file layer.
//
// Text is UTF-8 on disk. Loading refuses files larger than MaxBytes (64 MiB unless asked), so a
// wrong path to a huge file fails instead of exhausting memory.
#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"

struct FFileHelper
{
    static constexpr int64 DefaultMaxBytes = 64ll * 1024 * 1024;

    // Reads UTF-8 text, dropping a leading byte-order mark. False for a missing or
    // unreadable file or one over MaxBytes; Result is then empty.
    static bool LoadFileToString(FString& Result, const TCHAR* Filename, int64 MaxBytes = DefaultMaxBytes);
    static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, int64 MaxBytes = DefaultMaxBytes);
    // Writes the text as UTF-8 without a byte-order mark, making missing parent directories.
    static bool SaveStringToFile(const FString& String, const TCHAR* Filename);
    static bool SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename);
};
