/*
 * Converts a stored double to text, number or bool; only the text conversion can report failure,
 * and it then leaves its output untouched.
 */
#include "Dom/JsonValueNumber.h"

#include <charconv>

bool FJsonValueNumber::TryGetString(FString& OutString) const
{
    // Without a precision argument to_chars writes the shortest round-trip form.
    char Buffer[64];
    const auto [End, Error] = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
    if (Error != std::errc())
    {
        return false;
    }
    OutString = FString(std::string_view(Buffer, static_cast<SIZE_T>(End - Buffer)));
    return true;
}

bool FJsonValueNumber::TryGetNumber(double& OutNumber) const
{
    OutNumber = Value;
    return true;
}

bool FJsonValueNumber::TryGetBool(bool& OutBool) const
{
    // NaN compares unequal to 0.0, so it reads as true.
    OutBool = Value != 0.0;
    return true;
}
