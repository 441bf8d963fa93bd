#include "Containers/UnrealString.h"

// UTF-8 <-> UTF-32 at the engine's edges. Bad input never stops the conversion: each invalid
// or truncated UTF-8 sequence becomes one U+FFFD (its longest valid prefix is swallowed, the
// byte that broke it starts the next sequence), and code points that UTF-8 cannot carry
// (surrogates, beyond U+10FFFF) are written as U+FFFD.

namespace
{
constexpr uint32 ReplacementCharacter = 0xFFFD;

struct FLeadByte
{
    int32 Length = 0;
    uint32 Bits = 0;
    uint8 SecondMin = 0x80;
    uint8 SecondMax = 0xBF;
};

// The second-byte range excludes overlong forms, surrogates and values past U+10FFFF.
FLeadByte DescribeLead(uint8 Byte)
{
    if (Byte >= 0xC2 && Byte <= 0xDF)
    {
        return {2, Byte & 0x1Fu};
    }
    if (Byte >= 0xE0 && Byte <= 0xEF)
    {
        const uint8 Min = Byte == 0xE0 ? 0xA0 : 0x80;
        const uint8 Max = Byte == 0xED ? 0x9F : 0xBF;
        return {3, Byte & 0x0Fu, Min, Max};
    }
    if (Byte >= 0xF0 && Byte <= 0xF4)
    {
        const uint8 Min = Byte == 0xF0 ? 0x90 : 0x80;
        const uint8 Max = Byte == 0xF4 ? 0x8F : 0xBF;
        return {4, Byte & 0x07u, Min, Max};
    }
    return {};
}

// Decodes one sequence at Text[Pos]; returns the bytes used (at least one).
SIZE_T DecodeOne(std::string_view Text, SIZE_T Pos, uint32& OutCodePoint)
{
    const uint8 Lead = static_cast<uint8>(Text[Pos]);
    if (Lead < 0x80)
    {
        OutCodePoint = Lead;
        return 1;
    }
    const FLeadByte Info = DescribeLead(Lead);
    OutCodePoint = ReplacementCharacter;
    if (Info.Length == 0)
    {
        return 1;
    }
    uint32 Value = Info.Bits;
    for (int32 Index = 1; Index < Info.Length; ++Index)
    {
        if (Pos + Index >= Text.size())
        {
            return Index;
        }
        const uint8 Byte = static_cast<uint8>(Text[Pos + Index]);
        const uint8 Min = Index == 1 ? Info.SecondMin : 0x80;
        const uint8 Max = Index == 1 ? Info.SecondMax : 0xBF;
        if (Byte < Min || Byte > Max)
        {
            return Index;
        }
        Value = (Value << 6) | (Byte & 0x3Fu);
    }
    OutCodePoint = Value;
    return Info.Length;
}

void EncodeOne(uint32 C, std::string& Out)
{
    if (C > 0x10FFFF || (C >= 0xD800 && C <= 0xDFFF))
    {
        C = ReplacementCharacter;
    }
    if (C < 0x80)
    {
        Out.push_back(static_cast<char>(C));
    }
    else if (C < 0x800)
    {
        Out.push_back(static_cast<char>(0xC0 | (C >> 6)));
        Out.push_back(static_cast<char>(0x80 | (C & 0x3F)));
    }
    else if (C < 0x10000)
    {
        Out.push_back(static_cast<char>(0xE0 | (C >> 12)));
        Out.push_back(static_cast<char>(0x80 | ((C >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (C & 0x3F)));
    }
    else
    {
        Out.push_back(static_cast<char>(0xF0 | (C >> 18)));
        Out.push_back(static_cast<char>(0x80 | ((C >> 12) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | ((C >> 6) & 0x3F)));
        Out.push_back(static_cast<char>(0x80 | (C & 0x3F)));
    }
}
} // namespace

std::wstring Utf8ToWide(std::string_view Text)
{
    std::wstring Result;
    Result.reserve(Text.size());
    SIZE_T Pos = 0;
    while (Pos < Text.size())
    {
        uint32 CodePoint = 0;
        Pos += DecodeOne(Text, Pos, CodePoint);
        Result.push_back(static_cast<TCHAR>(CodePoint));
    }
    return Result;
}

std::string WideToUtf8(std::wstring_view Text)
{
    std::string Result;
    Result.reserve(Text.size());
    for (const TCHAR Character : Text)
    {
        EncodeOne(static_cast<uint32>(Character), Result);
    }
    return Result;
}

std::string TCHARToUtf8(const TCHAR* Text)
{
    return Text ? WideToUtf8(Text) : std::string();
}

std::string TCHARToAnsi(const TCHAR* Text)
{
    std::string Result;
    if (!Text)
    {
        return Result;
    }
    for (; *Text; ++Text)
    {
        const uint32 C = static_cast<uint32>(*Text);
        Result.push_back(C < 128 ? static_cast<char>(C) : '?');
    }
    return Result;
}
