/*
 * Answers questions about a stored string by parsing it on each call. Text that does not convert
 * gives false and leaves the output alone.
 */
#include "Dom/JsonValueString.h"

#include <charconv>
#include <string>

bool FJsonValueString::TryGetString(FString& OutString) const
{
    OutString = Value;
    return true;
}

bool FJsonValueString::TryGetNumber(double& OutNumber) const
{
    if (!Value.IsNumeric())
    {
        return false;
    }
    // from_chars is locale-independent but takes no leading '+'.
    std::string Text = Value.ToUtf8();
    // For "+2.5" parsing starts at index 1, so from_chars sees "2.5".
    const SIZE_T Start = Text[0] == '+' ? 1 : 0;
    double Parsed = 0.0;
    const auto [End, Error] = std::from_chars(Text.data() + Start, Text.data() + Text.size(), Parsed);
    // Leftover characters or a result outside double's range count as failure, not as a partial
    // number.
    if (Error != std::errc() || End != Text.data() + Text.size())
    {
        return false;
    }
    OutNumber = Parsed;
    return true;
}

bool FJsonValueString::TryGetBool(bool& OutBool) const
{
    if (Value == TEXT("true") || Value == TEXT("1"))
    {
        OutBool = true;
        return true;
    }
    if (Value == TEXT("false") || Value == TEXT("0"))
    {
        OutBool = false;
        return true;
    }
    return false;
}
