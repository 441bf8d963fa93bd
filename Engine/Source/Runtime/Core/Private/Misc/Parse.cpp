/*
 * Finds switches, keyed values and successive tokens in text such as a command line, and turns
 * what it finds into numbers, booleans and names. The typed Value overloads and Bool go through
 * the FString overload of Value, which finds the key with FindWordStart and cuts out the text with
 * ReadValue; ToNumber, ToBool or FName then converts it. Param shares FindWordStart but asks for a
 * whole token, while Token walks the text by itself and moves the caller's pointer. Nothing is
 * kept between calls, and failure is reported by returning false.
 */
#include "Misc/Parse.h"

#include <charconv>
#include <cstdint>
#include <cwchar>
#include <limits>

namespace
{
bool IsWordCharacter(TCHAR Character)
{
    return FChar::IsAlpha(Character) || FChar::IsDigit(Character) || Character == L'_';
}

// Ignores letter case. Reaching the end of Where counts as a mismatch, so nothing past its
// terminator is read.
bool MatchesAt(const TCHAR* Where, const TCHAR* Match, SIZE_T MatchLength)
{
    for (SIZE_T Index = 0; Index < MatchLength; ++Index)
    {
        if (Where[Index] == 0 || FChar::ToLower(Where[Index]) != FChar::ToLower(Match[Index]))
        {
            return false;
        }
    }
    return true;
}

// The first place outside quotes where Match starts a word; null when there is none.
const TCHAR* FindWordStart(const TCHAR* Stream, const TCHAR* Match)
{
    const SIZE_T MatchLength = Match ? std::wcslen(Match) : 0;
    if (!Stream || MatchLength == 0)
    {
        return nullptr;
    }
    bool bInQuotes = false;
    for (const TCHAR* Cursor = Stream; *Cursor; ++Cursor)
    {
        // Keeps Match from being found in the tail of a longer word: "Name=" is skipped in
        // "MapName=x", where 'p' comes before it, but found in "(Name=x".
        const bool bAtBoundary = Cursor == Stream || !IsWordCharacter(Cursor[-1]);
        if (!bInQuotes && bAtBoundary && MatchesAt(Cursor, Match, MatchLength))
        {
            return Cursor;
        }
        if (*Cursor == L'"')
        {
            bInQuotes = !bInQuotes;
        }
    }
    return nullptr;
}

// A quoted value runs to the next quote or the end of the text and loses its quotes. An unquoted
// one ends at whitespace: from 1,Y=2 it reads "1" when bShouldStopOnSeparator is set and "1,Y=2"
// when it is not.
FString ReadValue(const TCHAR* Cursor, bool bShouldStopOnSeparator)
{
    FString Result;
    if (*Cursor == L'"')
    {
        for (++Cursor; *Cursor && *Cursor != L'"'; ++Cursor)
        {
            Result.AppendChar(*Cursor);
        }
        return Result;
    }
    for (; *Cursor && !FChar::IsWhitespace(*Cursor); ++Cursor)
    {
        if (bShouldStopOnSeparator && (*Cursor == L',' || *Cursor == L')'))
        {
            break;
        }
        Result.AppendChar(*Cursor);
    }
    return Result;
}

// Parses as int64, then checks the range of IntegerType: for uint32, 4294967295 is accepted and -1
// refused. OutValue is written only on success, so a caller's default survives a missing or bad
// value.
template <typename IntegerType>
bool ReadInteger(const TCHAR* Stream, const TCHAR* Match, IntegerType& OutValue)
{
    FString Text;
    int64 Parsed = 0;
    if (!FParse::Value(Stream, Match, Text) || !FParse::ToNumber(Text, Parsed) ||
        Parsed < static_cast<int64>(std::numeric_limits<IntegerType>::min()) ||
        Parsed > static_cast<int64>(std::numeric_limits<IntegerType>::max()))
    {
        return false;
    }
    OutValue = static_cast<IntegerType>(Parsed);
    return true;
}

// The digits as plain ASCII; false when the text holds anything that cannot be part of a number.
bool ToAsciiNumber(const FString& Text, std::string& Out)
{
    const FString Trimmed = Text.TrimStartAndEnd();
    Out.clear();
    for (const TCHAR Character : Trimmed)
    {
        // Keeps the narrowing cast below exact. ASCII letters still pass and are left for
        // from_chars to refuse.
        if (static_cast<uint32>(Character) >= 128)
        {
            return false;
        }
        Out.push_back(static_cast<char>(Character));
    }
    // from_chars takes no leading '+'.
    if (!Out.empty() && Out[0] == '+')
    {
        Out.erase(0, 1);
    }
    return !Out.empty();
}
} // namespace

// The switch has to be a whole token outside quotes: "log" is found in "-log -x" but not in
// "-logfile", "-log=1" or "--log".
bool FParse::Param(const TCHAR* Stream, const TCHAR* Param)
{
    if (!Stream || !Param || !*Param)
    {
        return false;
    }
    const FString Switch = FString(TEXT("-")) + Param;
    for (const TCHAR* Cursor = Stream; (Cursor = FindWordStart(Cursor, *Switch)) != nullptr; Cursor += Switch.Len())
    {
        // FindWordStart also accepts a place after punctuation, and the place its search starts
        // from, so the character before is tested again against the real start of Stream.
        const bool bStartsToken = Cursor == Stream || FChar::IsWhitespace(Cursor[-1]);
        const TCHAR After = Cursor[Switch.Len()];
        if (bStartsToken && (After == 0 || FChar::IsWhitespace(After)))
        {
            return true;
        }
    }
    return false;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator)
{
    const TCHAR* Found = FindWordStart(Stream, Match);
    if (!Found)
    {
        return false;
    }
    // The value begins right after Match, so Match carries the '=' itself: "Port=" on "Port=80"
    // gives "80". A key with nothing behind it gives an empty Value and still returns true.
    Value = ReadValue(Found + std::wcslen(Match), bShouldStopOnSeparator);
    return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, FName& Name)
{
    FString Text;
    if (!Value(Stream, Match, Text))
    {
        return false;
    }
    // An empty value gives the name None.
    Name = FName(*Text);
    return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int32& Value)
{
    return ReadInteger(Stream, Match, Value);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value)
{
    return ReadInteger(Stream, Match, Value);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, int64& Value)
{
    return ReadInteger(Stream, Match, Value);
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, float& Value)
{
    double Parsed = 0.0;
    if (!FParse::Value(Stream, Match, Parsed))
    {
        return false;
    }
    Value = static_cast<float>(Parsed);
    return true;
}

bool FParse::Value(const TCHAR* Stream, const TCHAR* Match, double& Value)
{
    FString Text;
    return FParse::Value(Stream, Match, Text) && ToNumber(Text, Value);
}

bool FParse::Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff)
{
    FString Text;
    return Value(Stream, Match, Text) && ToBool(Text, OnOff);
}

// Stream is left just behind the token, so repeated calls walk the text until one returns false.
// An empty pair of quotes is a token too: it returns true with OutToken empty.
bool FParse::Token(const TCHAR*& Stream, FString& OutToken, bool bUseEscape)
{
    OutToken.Empty();
    while (Stream && FChar::IsWhitespace(*Stream))
    {
        ++Stream;
    }
    if (!Stream || !*Stream)
    {
        return false;
    }
    if (*Stream == L'"')
    {
        for (++Stream; *Stream && *Stream != L'"'; ++Stream)
        {
            // Only an escaped quote or backslash loses its leading backslash; before other
            // characters the backslash is kept as text.
            if (bUseEscape && *Stream == L'\\' && (Stream[1] == L'"' || Stream[1] == L'\\'))
            {
                ++Stream;
            }
            OutToken.AppendChar(*Stream);
        }
        // Steps over the closing quote only if there is one, so an unclosed quote leaves Stream on
        // the terminator and not past it.
        Stream += *Stream == L'"' ? 1 : 0;
        return true;
    }
    // An unquoted token may hold a quoted part (-Map="My Track"), kept whole with its quotes.
    bool bInQuotes = false;
    for (; *Stream && (bInQuotes || !FChar::IsWhitespace(*Stream)); ++Stream)
    {
        bInQuotes = *Stream == L'"' ? !bInQuotes : bInQuotes;
        OutToken.AppendChar(*Stream);
    }
    return true;
}

bool FParse::ToNumber(const FString& Text, int64& OutValue)
{
    std::string Digits;
    if (!ToAsciiNumber(Text, Digits))
    {
        return false;
    }
    const auto Result = std::from_chars(Digits.data(), Digits.data() + Digits.size(), OutValue);
    // from_chars stops at the first character it cannot use, so the test of ptr is what refuses
    // "12abc".
    return Result.ec == std::errc() && Result.ptr == Digits.data() + Digits.size();
}

bool FParse::ToNumber(const FString& Text, double& OutValue)
{
    std::string Digits;
    if (!ToAsciiNumber(Text, Digits))
    {
        return false;
    }
    const auto Result = std::from_chars(Digits.data(), Digits.data() + Digits.size(), OutValue);
    return Result.ec == std::errc() && Result.ptr == Digits.data() + Digits.size();
}

// OutValue is left alone when the word is in neither list.
bool FParse::ToBool(const FString& Text, bool& OutValue)
{
    const FString Word = Text.TrimStartAndEnd();
    for (const TCHAR* True : {TEXT("1"), TEXT("true"), TEXT("yes"), TEXT("on")})
    {
        if (Word == True)
        {
            OutValue = true;
            return true;
        }
    }
    for (const TCHAR* False : {TEXT("0"), TEXT("false"), TEXT("no"), TEXT("off")})
    {
        if (Word == False)
        {
            OutValue = false;
            return true;
        }
    }
    return false;
}
