// FBase64: the standard Base64 alphabet of RFC 4648 section 4 ("A-Z a-z 0-9 + /") with "="
// padding and no line breaks. Encoding writes straight into the string's buffer: it runs on
// whole captured frames every frame.
#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"

struct FBase64
{
    static FString Encode(const uint8* Source, uint32 Size);
    static FString Encode(const TArray<uint8>& Source);
    // Encodes the UTF-8 bytes of the text.
    static FString Encode(const FString& Source);

    // False, with OutDest emptied, for a length that is not a multiple of four, a character
    // outside the alphabet, or padding anywhere but the last two places.
    static bool Decode(const FString& Source, TArray<uint8>& OutDest);
    // Decodes and reads the bytes as UTF-8.
    static bool Decode(const FString& Source, FString& OutDest);

    static constexpr uint32 GetEncodedDataSize(uint32 Size) { return (Size + 2) / 3 * 4; }
};
