/*
 * Implements FString over a wide string, Data: conversion from and to UTF-8, formatting,
 * comparison, searching, slicing and replacing. Equality tests and Find compare through
 * RangeEquals, Split and ReplaceInline build on Find, and the Left and Right families reduce to
 * Mid. Mid does the final clamping, so a slice with an out-of-range position or count is trimmed,
 * not rejected. Case is ignored by comparing FChar::ToLower forms, and GetTypeHash has to stay in
 * step with that.
 */
#include "Containers/UnrealString.h"

#include "StringFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace
{
bool CharsEqual(TCHAR A, TCHAR B, ESearchCase::Type Case)
{
    return A == B || (Case == ESearchCase::IgnoreCase && FChar::ToLower(A) == FChar::ToLower(B));
}

// Reads Count characters from both sides without a bounds check, so callers compare lengths first;
// a Count of 0 is equal.
bool RangeEquals(const TCHAR* A, const TCHAR* B, SIZE_T Count, ESearchCase::Type Case)
{
    for (SIZE_T Index = 0; Index < Count; ++Index)
    {
        if (!CharsEqual(A[Index], B[Index], Case))
        {
            return false;
        }
    }
    return true;
}

// Shortest digits that read back as the same value, in plain (never scientific) notation, padded
// with zeros to at least MinFractionalDigits after the point.
template <typename FloatType>
FString SanitizeShortest(FloatType Value, int32 MinFractionalDigits)
{
    // Room for any double in plain notation: the largest has 309 integer digits, the smallest
    // about 324 decimals.
    char Buffer[400];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value, std::chars_format::fixed);
    std::string Text(Buffer, Result.ec == std::errc() ? Result.ptr : Buffer);
    if (!std::isfinite(Value))
    {
        return FString(std::string_view(Text));
    }
    const SIZE_T Dot = Text.find('.');
    // Without a point there are no fractional digits yet: 2 with a minimum of 1 becomes "2.0",
    // while 1.25 stays as it is.
    const int32 Fraction = Dot == std::string::npos ? 0 : static_cast<int32>(Text.size() - Dot - 1);
    if (Fraction < MinFractionalDigits)
    {
        if (Dot == std::string::npos)
        {
            Text.push_back('.');
        }
        Text.append(static_cast<SIZE_T>(MinFractionalDigits - Fraction), '0');
    }
    return FString(std::string_view(Text));
}
} // namespace

FString::FString(const ANSICHAR* Utf8Text) : Data(Utf8Text ? Utf8ToWide(Utf8Text) : std::wstring()) {}

FString::FString(std::string_view Utf8Text) : Data(Utf8ToWide(Utf8Text)) {}

std::string FString::ToUtf8() const
{
    return WideToUtf8(Data);
}

// Joins with exactly one slash between the two sides: "a//" and "//b" give "a/b". An empty side
// adds no slash, so an empty left side keeps Path's leading one.
FString& FString::operator/=(const FString& Path)
{
    if (Path.IsEmpty())
    {
        return *this;
    }
    if (IsEmpty())
    {
        return *this = Path;
    }
    while (!Data.empty() && Data.back() == L'/')
    {
        Data.pop_back();
    }
    // A Path of nothing but slashes has no first kept character; npos is brought down to its size,
    // since append throws for an offset past the end. "a" and "/" give "a/".
    const SIZE_T FirstKept = std::min(Path.Data.find_first_not_of(L'/'), Path.Data.size());
    Data.push_back(L'/');
    Data.append(Path.Data, FirstKept, std::wstring::npos);
    return *this;
}

FString FString::Printf(const TCHAR* Format, ...)
{
    va_list Args;
    va_start(Args, Format);
    FString Result = FormatV(Format, Args);
    va_end(Args);
    return Result;
}

FString FString::FormatV(const TCHAR* Format, va_list Args)
{
    return FString(FStringFormatter(Format, Args).Run());
}

FString FString::FromInt(int32 Value)
{
    return FString(std::to_wstring(Value));
}

FString FString::SanitizeFloat(double Value, int32 MinFractionalDigits)
{
    return SanitizeShortest(Value, MinFractionalDigits);
}

// Kept apart from the double overload because the shortest digits depend on the type: 0.1f gives
// "0.1", but widened to double it would give "0.10000000149011612".
FString FString::SanitizeFloat(float Value, int32 MinFractionalDigits)
{
    return SanitizeShortest(Value, MinFractionalDigits);
}

FString FString::Join(const TArray<FString>& Parts, const TCHAR* Separator)
{
    FString Result;
    for (int32 Index = 0; Index < Parts.Num(); ++Index)
    {
        if (Index > 0)
        {
            Result += Separator;
        }
        Result += Parts[Index];
    }
    return Result;
}

bool FString::Equals(const FString& Other, ESearchCase::Type Case) const
{
    return Len() == Other.Len() && RangeEquals(Data.data(), Other.Data.data(), Data.size(), Case);
}

// Orders by character code, not by language rules, and a string sorts before its own extensions:
// "ab" before "abc". Ignoring case compares lower-case forms, so '_' sorts before 'Z' then but
// after it otherwise.
int32 FString::Compare(const FString& Other, ESearchCase::Type Case) const
{
    const SIZE_T Common = std::min(Data.size(), Other.Data.size());
    for (SIZE_T Index = 0; Index < Common; ++Index)
    {
        TCHAR A = Data[Index];
        TCHAR B = Other.Data[Index];
        if (Case == ESearchCase::IgnoreCase)
        {
            A = FChar::ToLower(A);
            B = FChar::ToLower(B);
        }
        if (A != B)
        {
            return A < B ? -1 : 1;
        }
    }
    return Data.size() == Other.Data.size() ? 0 : (Data.size() < Other.Data.size() ? -1 : 1);
}

bool FString::StartsWith(const FString& Prefix, ESearchCase::Type Case) const
{
    return Prefix.Len() <= Len() && RangeEquals(Data.data(), Prefix.Data.data(), Prefix.Data.size(), Case);
}

bool FString::EndsWith(const FString& Suffix, ESearchCase::Type Case) const
{
    return Suffix.Len() <= Len() &&
           RangeEquals(Data.data() + (Data.size() - Suffix.Data.size()), Suffix.Data.data(), Suffix.Data.size(), Case);
}

int32 FString::Find(const FString& Sub, ESearchCase::Type Case, ESearchDir::Type Dir, int32 StartPosition) const
{
    // An empty needle is never found: it would make Replace and Split loop or split at nothing.
    if (Sub.IsEmpty() || Sub.Len() > Len())
    {
        return INDEX_NONE;
    }
    const int32 LastStart = Len() - Sub.Len();
    if (Dir == ESearchDir::FromStart)
    {
        for (int32 Index = std::max(StartPosition, 0); Index <= LastStart; ++Index)
        {
            if (RangeEquals(Data.data() + Index, Sub.Data.data(), Sub.Data.size(), Case))
            {
                return Index;
            }
        }
        return INDEX_NONE;
    }
    // From the end, StartPosition is where a match must end by, as in the engine.
    const int32 End = StartPosition < 0 || StartPosition > Len() ? Len() : StartPosition;
    // A match at Index covers up to Index + Sub.Len(), which must not pass End. In "a/b/c" with
    // StartPosition 3, the slash at 3 would end at 4, so the one at 1 is found.
    for (int32 Index = End - Sub.Len(); Index >= 0; --Index)
    {
        if (RangeEquals(Data.data() + Index, Sub.Data.data(), Sub.Data.size(), Case))
        {
            return Index;
        }
    }
    return INDEX_NONE;
}

bool FString::FindChar(TCHAR Character, int32& OutIndex) const
{
    const SIZE_T Pos = Data.find(Character);
    OutIndex = Pos == std::wstring::npos ? INDEX_NONE : static_cast<int32>(Pos);
    return OutIndex != INDEX_NONE;
}

bool FString::FindLastChar(TCHAR Character, int32& OutIndex) const
{
    const SIZE_T Pos = Data.rfind(Character);
    OutIndex = Pos == std::wstring::npos ? INDEX_NONE : static_cast<int32>(Pos);
    return OutIndex != INDEX_NONE;
}

// Accepts one leading sign, digits and at most one point, so "-1.5", ".5" and "5." pass; an
// exponent or a space fails. The digit flag turns away "", "-" and ".".
bool FString::IsNumeric() const
{
    SIZE_T Index = !Data.empty() && (Data[0] == L'-' || Data[0] == L'+') ? 1 : 0;
    bool bHasDigit = false;
    bool bHasDot = false;
    for (; Index < Data.size(); ++Index)
    {
        if (Data[Index] == L'.' && !bHasDot)
        {
            bHasDot = true;
        }
        else if (FChar::IsDigit(Data[Index]))
        {
            bHasDigit = true;
        }
        else
        {
            return false;
        }
    }
    return bHasDigit;
}

FString FString::Left(int32 Count) const
{
    return Mid(0, Count);
}

// A Count beyond the length makes the argument negative, which Mid takes as 0 and so returns an
// empty string.
FString FString::LeftChop(int32 Count) const
{
    return Mid(0, Len() - std::max(Count, 0));
}

FString FString::Right(int32 Count) const
{
    const int32 Kept = std::clamp(Count, 0, Len());
    return Mid(Len() - Kept, Kept);
}

FString FString::RightChop(int32 Count) const
{
    return Mid(std::max(Count, 0));
}

FString FString::Mid(int32 Start, int32 Count) const
{
    // The 64-bit sum lets a huge Count follow a positive Start without overflow. A negative Start
    // uses up part of Count: Mid(-2, 5) of "abcdef" ends at 3 and gives "abc". Last is never below
    // First, so the length cannot go negative.
    const int64 First = std::clamp<int64>(Start, 0, Len());
    const int64 Last = std::clamp<int64>(static_cast<int64>(Start) + std::max(Count, 0), First, Len());
    return FString(Data.substr(static_cast<SIZE_T>(First), static_cast<SIZE_T>(Last - First)));
}

// When the separator is not found, both outputs are left as they were; either may be null if that
// side is not wanted.
bool FString::Split(const FString& Separator, FString* OutLeft, FString* OutRight, ESearchCase::Type Case,
                    ESearchDir::Type Dir) const
{
    const int32 Index = Find(Separator, Case, Dir);
    if (Index == INDEX_NONE)
    {
        return false;
    }
    if (OutLeft)
    {
        *OutLeft = Left(Index);
    }
    if (OutRight)
    {
        *OutRight = Mid(Index + Separator.Len());
    }
    return true;
}

int32 FString::ParseIntoArray(TArray<FString>& OutParts, const TCHAR* Separator, bool bCullEmpty) const
{
    OutParts.Reset();
    const SIZE_T SeparatorLength = Separator ? std::wcslen(Separator) : 0;
    SIZE_T Start = 0;
    // Start may equal the size: that pass adds the empty part after a trailing separator, or the
    // single empty part of an empty string, unless bCullEmpty drops it. "a,,b" split at commas
    // gives three parts, or two when culling.
    while (Start <= Data.size())
    {
        // Matches case exactly. A null or empty separator finds nothing, so the whole text becomes
        // one part.
        const SIZE_T Found = SeparatorLength ? Data.find(Separator, Start, SeparatorLength) : std::wstring::npos;
        const SIZE_T End = Found == std::wstring::npos ? Data.size() : Found;
        if (!bCullEmpty || End > Start)
        {
            OutParts.Add(FString(Data.substr(Start, End - Start)));
        }
        if (Found == std::wstring::npos)
        {
            break;
        }
        Start = Found + SeparatorLength;
    }
    return OutParts.Num();
}

FString FString::TrimStart() const
{
    SIZE_T First = 0;
    while (First < Data.size() && FChar::IsWhitespace(Data[First]))
    {
        ++First;
    }
    return FString(Data.substr(First));
}

FString FString::TrimEnd() const
{
    SIZE_T End = Data.size();
    while (End > 0 && FChar::IsWhitespace(Data[End - 1]))
    {
        --End;
    }
    return FString(Data.substr(0, End));
}

FString FString::TrimStartAndEnd() const
{
    return TrimStart().TrimEnd();
}

// The mapping is one character to one, so the length does not change.
FString FString::ToLower() const
{
    FString Result = *this;
    std::transform(Result.Data.begin(), Result.Data.end(), Result.Data.begin(), FChar::ToLower);
    return Result;
}

FString FString::ToUpper() const
{
    FString Result = *this;
    std::transform(Result.Data.begin(), Result.Data.end(), Result.Data.begin(), FChar::ToUpper);
    return Result;
}

FString FString::Replace(const TCHAR* From, const TCHAR* To, ESearchCase::Type Case) const
{
    FString Result = *this;
    Result.ReplaceInline(From, To, Case);
    return Result;
}

// Searches the untouched Data and builds the outcome apart, so inserted text is not searched
// again: "a" to "aa" in "aba" gives "aabaa" and returns 2. Matches do not overlap, and an empty
// needle replaces nothing.
int32 FString::ReplaceInline(const TCHAR* From, const TCHAR* To, ESearchCase::Type Case)
{
    const FString Needle(From);
    const FString Replacement(To);
    int32 Count = 0;
    std::wstring Result;
    int32 Start = 0;
    for (int32 Found = Find(Needle, Case); Found != INDEX_NONE;
         Found = Find(Needle, Case, ESearchDir::FromStart, Start))
    {
        Result.append(Data, static_cast<SIZE_T>(Start), static_cast<SIZE_T>(Found - Start));
        Result += Replacement.Data;
        Start = Found + Needle.Len();
        ++Count;
    }
    if (Count > 0)
    {
        Result.append(Data, static_cast<SIZE_T>(Start), std::wstring::npos);
        Data = std::move(Result);
    }
    return Count;
}

TArray<TCHAR> FString::GetCharArray() const
{
    // Ends with the terminating zero, as the engine's character array does.
    return TArray<TCHAR>(Data.c_str(), Len() + 1);
}

uint32 GetTypeHash(const FString& Text)
{
    // FNV-1a over lower-cased characters, matching the case-insensitive ==.
    uint32 Hash = 2166136261u;
    for (const TCHAR Character : Text)
    {
        // Strings equal but for case must get one hash, so the folding has to be the one
        // CharsEqual uses. Each character is mixed in whole, not byte by byte, and the product
        // wraps modulo 2^32.
        Hash = (Hash ^ static_cast<uint32>(FChar::ToLower(Character))) * 16777619u;
    }
    return Hash;
}
