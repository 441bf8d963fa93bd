#include "Misc/Guid.h"

#include <cerrno>
#include <cstdlib>
#include <sys/random.h>

namespace
{
void FillRandom(uint8* Bytes, SIZE_T Count)
{
    SIZE_T Filled = 0;
    while (Filled < Count)
    {
        const ssize_t Got = getrandom(Bytes + Filled, Count - Filled, 0);
        if (Got > 0)
        {
            Filled += static_cast<SIZE_T>(Got);
        }
        else if (Got < 0 && errno != EINTR)
        {
            // Without the kernel's entropy an id could repeat and corrupt saved data; stopping
            // is the safer failure.
            std::abort();
        }
    }
}

int32 HexValue(TCHAR Character)
{
    if (Character >= L'0' && Character <= L'9')
    {
        return Character - L'0';
    }
    const TCHAR Lower = FChar::ToLower(Character);
    return Lower >= L'a' && Lower <= L'f' ? Lower - L'a' + 10 : -1;
}

// Reads exactly 32 hex digits into the four words; any other character fails.
bool ParseDigits(const FString& Digits, FGuid& OutGuid)
{
    if (Digits.Len() != 32)
    {
        return false;
    }
    uint32 Words[4] = {};
    for (int32 Index = 0; Index < 32; ++Index)
    {
        const int32 Value = HexValue(Digits[Index]);
        if (Value < 0)
        {
            return false;
        }
        Words[Index / 8] = (Words[Index / 8] << 4) | static_cast<uint32>(Value);
    }
    OutGuid = FGuid(Words[0], Words[1], Words[2], Words[3]);
    return true;
}

bool HasHyphensAt(const FString& Text)
{
    return Text.Len() == 36 && Text[8] == L'-' && Text[13] == L'-' && Text[18] == L'-' && Text[23] == L'-';
}
} // namespace

FGuid FGuid::NewGuid()
{
    FGuid Result;
    while (!Result.IsValid())
    {
        uint32 Words[4];
        FillRandom(reinterpret_cast<uint8*>(Words), sizeof(Words));
        Result = FGuid(Words[0], Words[1], Words[2], Words[3]);
    }
    return Result;
}

bool FGuid::Parse(const FString& Text, FGuid& OutGuid)
{
    FString Body = Text;
    if (Body.Len() == 38 && Body[0] == L'{' && Body[37] == L'}')
    {
        Body = Body.Mid(1, 36);
    }
    if (HasHyphensAt(Body))
    {
        Body = Body.Mid(0, 8) + Body.Mid(9, 4) + Body.Mid(14, 4) + Body.Mid(19, 4) + Body.Mid(24, 12);
    }
    if (ParseDigits(Body, OutGuid))
    {
        return true;
    }
    OutGuid.Invalidate();
    return false;
}

FString FGuid::ToString(EGuidFormats Format) const
{
    switch (Format)
    {
    case EGuidFormats::DigitsLower: return FString::Printf(TEXT("%08x%08x%08x%08x"), A, B, C, D);
    case EGuidFormats::DigitsWithHyphens:
        return FString::Printf(TEXT("%08X-%04X-%04X-%04X-%04X%08X"), A, B >> 16, B & 0xFFFF, C >> 16, C & 0xFFFF, D);
    case EGuidFormats::DigitsWithHyphensInBraces:
        return TEXT("{") + ToString(EGuidFormats::DigitsWithHyphens) + TEXT("}");
    default: return FString::Printf(TEXT("%08X%08X%08X%08X"), A, B, C, D);
    }
}

uint32 GetTypeHash(const FGuid& Guid)
{
    uint32 Hash = Guid.A;
    for (const uint32 Word : {Guid.B, Guid.C, Guid.D})
    {
        Hash = (Hash ^ Word) * 0x9E3779B1u + (Hash >> 15);
    }
    return Hash;
}
