#include "Misc/Base64.h"

#include <array>

namespace
{
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8 Invalid = -1;

constexpr std::array<int8, 128> MakeDecodeTable()
{
    std::array<int8, 128> Table{};
    for (int8& Entry : Table)
    {
        Entry = Invalid;
    }
    for (int8 Index = 0; Index < 64; ++Index)
    {
        Table[static_cast<uint8>(Alphabet[Index])] = Index;
    }
    return Table;
}
constexpr std::array<int8, 128> DecodeTable = MakeDecodeTable();

int32 DecodeChar(TCHAR Character)
{
    const uint32 Code = static_cast<uint32>(Character);
    return Code < 128 ? DecodeTable[Code] : Invalid;
}

int32 CountPadding(const FString& Source)
{
    const int32 Length = Source.Len();
    if (Length >= 2 && Source[Length - 1] == L'=' && Source[Length - 2] == L'=')
    {
        return 2;
    }
    return Length >= 1 && Source[Length - 1] == L'=' ? 1 : 0;
}

// Decodes the characters before the padding; each group of four gives three bytes.
bool DecodeBody(const FString& Source, int32 BodyLength, uint8* Out)
{
    uint32 Bits = 0;
    int32 BitCount = 0;
    for (int32 Index = 0; Index < BodyLength; ++Index)
    {
        const int32 Value = DecodeChar(Source[Index]);
        if (Value < 0)
        {
            return false;
        }
        Bits = (Bits << 6) | static_cast<uint32>(Value);
        BitCount += 6;
        if (BitCount >= 8)
        {
            BitCount -= 8;
            *Out++ = static_cast<uint8>(Bits >> BitCount);
        }
    }
    return true;
}
} // namespace

FString FBase64::Encode(const uint8* Source, uint32 Size)
{
    FString Result(static_cast<int32>(GetEncodedDataSize(Size)), L'=');
    TCHAR* Out = Result.IsEmpty() ? nullptr : &Result[0];
    uint32 Index = 0;
    for (; Index + 3 <= Size; Index += 3)
    {
        const uint32 Triple = (Source[Index] << 16) | (Source[Index + 1] << 8) | Source[Index + 2];
        *Out++ = Alphabet[Triple >> 18];
        *Out++ = Alphabet[(Triple >> 12) & 63];
        *Out++ = Alphabet[(Triple >> 6) & 63];
        *Out++ = Alphabet[Triple & 63];
    }
    const uint32 Remaining = Size - Index;
    if (Remaining > 0)
    {
        const uint32 Triple = (Source[Index] << 16) | (Remaining == 2 ? Source[Index + 1] << 8 : 0);
        *Out++ = Alphabet[Triple >> 18];
        *Out++ = Alphabet[(Triple >> 12) & 63];
        if (Remaining == 2)
        {
            *Out = Alphabet[(Triple >> 6) & 63];
        }
    }
    return Result;
}

FString FBase64::Encode(const TArray<uint8>& Source)
{
    return Encode(Source.GetData(), static_cast<uint32>(Source.Num()));
}

FString FBase64::Encode(const FString& Source)
{
    const std::string Utf8 = Source.ToUtf8();
    return Encode(reinterpret_cast<const uint8*>(Utf8.data()), static_cast<uint32>(Utf8.size()));
}

bool FBase64::Decode(const FString& Source, TArray<uint8>& OutDest)
{
    OutDest.Reset();
    if (Source.Len() % 4 != 0)
    {
        return false;
    }
    const int32 Padding = CountPadding(Source);
    const int32 BodyLength = Source.Len() - Padding;
    OutDest.SetNumUninitialized(Source.Len() / 4 * 3 - Padding);
    if (!DecodeBody(Source, BodyLength, OutDest.GetData()))
    {
        OutDest.Reset();
        return false;
    }
    return true;
}

bool FBase64::Decode(const FString& Source, FString& OutDest)
{
    TArray<uint8> Bytes;
    if (!Decode(Source, Bytes))
    {
        return false;
    }
    OutDest = FString(std::string_view(reinterpret_cast<const char*>(Bytes.GetData()), Bytes.Num()));
    return true;
}
