/*
 * Converts property values to and from text. Numbers are checked and narrowed to 8-bit text, which
 * std::from_chars then reads. Strings are quoted and unquoted with a small set of escapes. Records
 * are split by one cursor that ReadItemName and ReadItemValue move forward in turn. The Parse
 * functions in the PropertyText namespace write their output only on success, so a failed call
 * leaves the caller's value as it was.
 */
#include "PropertyText.h"

#include <charconv>
#include <cmath>
#include <string>

namespace
{
FString Trimmed(const TCHAR* Text)
{
    return FString(Text).TrimStartAndEnd();
}

// Appends the run of digits at Index to Out and returns its length; an Index at or past the end
// gives 0. In "12.5" a call at 0 returns 2 and a call at 3 returns 1.
int32 SkipDigits(const FString& Text, int32 Index, std::string& Out)
{
    int32 Count = 0;
    while (Index + Count < Text.Len() && FChar::IsDigit(Text[Index + Count]))
    {
        Out += char(Text[Index + Count]);
        ++Count;
    }
    return Count;
}

// Checks the decimal form ([sign] digits [. digits] [e [sign] digits]) and gives it as 8-bit
// text for from_chars, which reads no '+' and does not depend on the process locale.
bool ToDecimalAscii(const FString& Text, std::string& Out, bool& bOutIsWhole)
{
    // "+1.5e3" comes out as "1.5e3" and not whole, while "-7" stays "-7" and whole.
    std::string Result;
    int32 Index = 0;
    if (Index < Text.Len() && (Text[Index] == L'+' || Text[Index] == L'-'))
    {
        if (Text[Index] == L'-')
        {
            Result += '-';
        }
        ++Index;
    }
    int32 MantissaDigits = SkipDigits(Text, Index, Result);
    Index += MantissaDigits;
    bOutIsWhole = true;
    if (Index < Text.Len() && Text[Index] == L'.')
    {
        Result += '.';
        const int32 FractionDigits = SkipDigits(Text, Index + 1, Result);
        Index += 1 + FractionDigits;
        MantissaDigits += FractionDigits;
        bOutIsWhole = false;
    }
    // Digits on one side of the point are enough: ".5" and "5." pass, "." and "-" do not.
    if (MantissaDigits == 0)
    {
        return false;
    }
    if (Index < Text.Len() && (Text[Index] == L'e' || Text[Index] == L'E'))
    {
        Result += 'e';
        ++Index;
        if (Index < Text.Len() && (Text[Index] == L'+' || Text[Index] == L'-'))
        {
            Result += char(Text[Index]);
            ++Index;
        }
        const int32 ExponentDigits = SkipDigits(Text, Index, Result);
        // An exponent mark needs digits after it, so "1e" and "1e+" are refused.
        if (ExponentDigits == 0)
        {
            return false;
        }
        Index += ExponentDigits;
        bOutIsWhole = false;
    }
    // Anything left over, as in "12px", makes the whole text invalid.
    if (Index != Text.Len())
    {
        return false;
    }
    Out = Result;
    return true;
}

// Succeeds only when the value fits T and every character was used; from_chars by itself would
// take 12 out of "12x". Base matters for integers only.
template <typename T>
bool FromChars(const std::string& Ascii, T& OutValue, int Base = 10)
{
    const char* End = Ascii.data() + Ascii.size();
    std::from_chars_result Result;
    if constexpr (std::is_floating_point_v<T>)
    {
        Result = std::from_chars(Ascii.data(), End, OutValue);
    }
    else
    {
        Result = std::from_chars(Ascii.data(), End, OutValue, Base);
    }
    return Result.ec == std::errc() && Result.ptr == End;
}

// The sign is taken off before the prefix test and put back for from_chars: "-0x1F" becomes "-1F"
// and reads as -31. A bare "0x" fails.
bool ParseHexInteger(const FString& Text, int64& OutValue)
{
    const bool bNegative = Text.StartsWith(TEXT("-"));
    const FString Body = (bNegative || Text.StartsWith(TEXT("+"))) ? Text.RightChop(1) : Text;
    if (!Body.StartsWith(TEXT("0x")) || Body.Len() <= 2)
    {
        return false;
    }
    std::string Ascii = bNegative ? "-" : "";
    for (const TCHAR Character : Body.RightChop(2))
    {
        // Tested before narrowing, since a wide character could otherwise turn into a hex digit:
        // U+0141 cut to eight bits is 'A'.
        if (Character > 127)
        {
            return false;
        }
        Ascii += char(Character);
    }
    return FromChars(Ascii, OutValue, 16);
}

bool ParseDecimalInteger(const FString& Text, int64& OutValue)
{
    std::string Ascii;
    bool bIsWhole = false;
    if (!ToDecimalAscii(Text, Ascii, bIsWhole))
    {
        return false;
    }
    // Whole numbers skip the double below, which cannot hold every int64 beyond 2^53 exactly.
    if (bIsWhole)
    {
        return FromChars(Ascii, OutValue);
    }
    double Value = 0.0;
    if (!FromChars(Ascii, Value) || !std::isfinite(Value))
    {
        return false;
    }
    // Rounds toward zero: "2.9" gives 2, "-2.9" gives -2 and "1e3" gives 1000. The lower bound is
    // allowed because -2^63 is itself a valid int64.
    Value = std::trunc(Value);
    // 2^63: the first double past the int64 range; converting it or more is undefined.
    if (Value < -9223372036854775808.0 || Value >= 9223372036854775808.0)
    {
        return false;
    }
    OutValue = int64(Value);
    return true;
}

// Reads directly into T, so range is judged by the target type: "1e39" fails as a float but is
// accepted as a double.
template <typename T>
bool ParseFloatingPoint(const TCHAR* Text, T& OutValue)
{
    std::string Ascii;
    bool bIsWhole = false;
    T Value = 0;
    if (!ToDecimalAscii(Trimmed(Text), Ascii, bIsWhole) || !FromChars(Ascii, Value) || !std::isfinite(Value))
    {
        return false;
    }
    OutValue = Value;
    return true;
}

// These cases and those in Unescaped must stay in step, or text from QuoteString no longer reads
// back as the same value.
void AppendEscaped(FString& Out, TCHAR Character)
{
    switch (Character)
    {
    case L'"': Out += TEXT("\\\""); break;
    case L'\\': Out += TEXT("\\\\"); break;
    case L'\n': Out += TEXT("\\n"); break;
    case L'\t': Out += TEXT("\\t"); break;
    case L'\r': Out += TEXT("\\r"); break;
    default: Out += Character; break;
    }
}

TCHAR Unescaped(TCHAR Character)
{
    switch (Character)
    {
    case L'n': return L'\n';
    case L't': return L'\t';
    case L'r': return L'\r';
    // A quote or backslash stands for itself here, and so does any letter without a meaning of its
    // own: "\q" gives "q".
    default: return Character;
    }
}

const TCHAR* SkipWhitespace(const TCHAR* Text)
{
    while (*Text && FChar::IsWhitespace(*Text))
    {
        ++Text;
    }
    return Text;
}

// Reads up to the '=' of one "Name=Value" item.
bool ReadItemName(const TCHAR*& Cursor, FString& OutName)
{
    const TCHAR* Start = Cursor;
    // Stopping at ',' and the parentheses as well makes an item without '=' fail, as in "(A,B=1)",
    // and keeps it from swallowing the next name.
    while (*Cursor && *Cursor != L'=' && *Cursor != L',' && *Cursor != L')' && *Cursor != L'(')
    {
        ++Cursor;
    }
    if (*Cursor != L'=')
    {
        return false;
    }
    OutName = FString(Start, int32(Cursor - Start)).TrimStartAndEnd();
    ++Cursor;
    return !OutName.IsEmpty();
}

// Reads one value up to the ',' or ')' that closes it at the outer level.
bool ReadItemValue(const TCHAR*& Cursor, FString& OutValue)
{
    const TCHAR* Start = Cursor;
    // In "(Pos=(X=1,Y=2),Tag=3)" the value of Pos raises Depth to 1, passes the inner comma, falls
    // back to 0 at the inner ')' and ends at the next comma, giving "(X=1,Y=2)".
    int32 Depth = 0;
    bool bInQuotes = false;
    for (; *Cursor; ++Cursor)
    {
        const TCHAR Character = *Cursor;
        if (bInQuotes)
        {
            // Skipping the escaped character keeps \" from closing the quotes; testing Cursor[1]
            // keeps the cursor from passing the terminator.
            if (Character == L'\\' && Cursor[1])
            {
                ++Cursor;
            }
            else if (Character == L'"')
            {
                bInQuotes = false;
            }
        }
        else if (Character == L'"')
        {
            bInQuotes = true;
        }
        else if (Character == L'(')
        {
            ++Depth;
        }
        else if (Character == L')' || Character == L',')
        {
            if (Depth == 0)
            {
                break;
            }
            Depth -= Character == L')' ? 1 : 0;
        }
    }
    // The text ran out inside quotes, inside parentheses or before a closing ',' or ')'. On
    // success the cursor stays on that closing character for ParseStructItems to test.
    if (!*Cursor)
    {
        return false;
    }
    OutValue = FString(Start, int32(Cursor - Start)).TrimStartAndEnd();
    return true;
}
} // namespace

namespace PropertyText
{
bool ParseInteger(const TCHAR* Text, int64 Min, int64 Max, int64& OutValue)
{
    const FString Value = Trimmed(Text);
    int64 Parsed = 0;
    // Looks anywhere in the text so that a signed "-0x10" also takes the hexadecimal path, where
    // the position of the prefix is checked.
    const bool bHex = Value.Contains(TEXT("0x"));
    if (!(bHex ? ParseHexInteger(Value, Parsed) : ParseDecimalInteger(Value, Parsed)))
    {
        return false;
    }
    // With Min 0 and Max 255, "256" is refused, not clamped.
    if (Parsed < Min || Parsed > Max)
    {
        return false;
    }
    OutValue = Parsed;
    return true;
}

bool ParseFloat(const TCHAR* Text, float& OutValue)
{
    return ParseFloatingPoint(Text, OutValue);
}

bool ParseDouble(const TCHAR* Text, double& OutValue)
{
    return ParseFloatingPoint(Text, OutValue);
}

FString FormatInteger(int64 Value)
{
    return FString(std::to_wstring(Value));
}

FString FormatFloat(float Value)
{
    return FString::SanitizeFloat(Value);
}

FString FormatDouble(double Value)
{
    return FString::SanitizeFloat(Value);
}

bool ParseStringValue(const TCHAR* Text, FString& OutValue)
{
    const TCHAR* Cursor = SkipWhitespace(Text ? Text : TEXT(""));
    if (*Cursor != L'"')
    {
        // Taken from Text, not Cursor, so leading whitespace is kept in an unquoted value.
        OutValue = FString(Text);
        return true;
    }
    FString Result;
    for (++Cursor; *Cursor && *Cursor != L'"'; ++Cursor)
    {
        if (*Cursor == L'\\' && Cursor[1])
        {
            ++Cursor;
            Result += Unescaped(*Cursor);
        }
        else
        {
            Result += *Cursor;
        }
    }
    // Fails when the closing quote is absent or when more than whitespace follows it.
    if (*Cursor != L'"' || *SkipWhitespace(Cursor + 1))
    {
        return false;
    }
    OutValue = Result;
    return true;
}

FString QuoteString(const FString& Value)
{
    FString Result = TEXT("\"");
    for (const TCHAR Character : Value)
    {
        AppendEscaped(Result, Character);
    }
    Result += L'"';
    return Result;
}

FString ReadObjectPath(const TCHAR* Text)
{
    FString Path = Trimmed(Text);
    // The length test stops a lone quote character from counting as both the opening and the
    // closing one.
    if (Path.Len() >= 2 && Path.StartsWith(TEXT("\"")) && Path.EndsWith(TEXT("\"")))
    {
        Path = Path.Mid(1, Path.Len() - 2).TrimStartAndEnd();
    }
    int32 Quote = INDEX_NONE;
    // For "Class'Path'", 11 characters long, the first quote is at 5, so Mid(6, 4) yields "Path".
    // The last condition rejects text whose only quote is its final character.
    if (Path.EndsWith(TEXT("'")) && Path.FindChar(L'\'', Quote) && Quote < Path.Len() - 1)
    {
        Path = Path.Mid(Quote + 1, Path.Len() - Quote - 2).TrimStartAndEnd();
    }
    return Path;
}

bool ParseStructItems(const TCHAR* Text, TArray<TPair<FString, FString>>& OutItems)
{
    const TCHAR* Cursor = SkipWhitespace(Text ? Text : TEXT(""));
    if (*Cursor != L'(')
    {
        return false;
    }
    Cursor = SkipWhitespace(Cursor + 1);
    TArray<TPair<FString, FString>> Items;
    // "()" gives an empty list, and a comma before the closing parenthesis is accepted, since the
    // cursor then already stands on ')'.
    while (*Cursor != L')')
    {
        FString Name;
        FString Value;
        if (!ReadItemName(Cursor, Name) || !ReadItemValue(Cursor, Value))
        {
            return false;
        }
        Items.Add({Name, Value});
        if (*Cursor == L',')
        {
            Cursor = SkipWhitespace(Cursor + 1);
        }
    }
    if (*SkipWhitespace(Cursor + 1))
    {
        return false;
    }
    OutItems = Items;
    return true;
}
} // namespace PropertyText
