// The text forms shared by the property kinds: numbers, optionally quoted strings, object
// paths and the "(Name=Value,...)" form of records.
#pragma once

#include "CoreMinimal.h"

namespace PropertyText
{
// A decimal number with optional sign, fraction and exponent, or a "0x" hexadecimal integer,
// with whitespace around. A fraction is dropped toward zero. False for anything else, and for
// a value outside [Min, Max].
bool ParseInteger(const TCHAR* Text, int64 Min, int64 Max, int64& OutValue);
// A decimal number with optional sign, fraction and exponent, with whitespace around; false for
// anything else (including "inf" and "nan") and for a value the type cannot hold.
bool ParseFloat(const TCHAR* Text, float& OutValue);
bool ParseDouble(const TCHAR* Text, double& OutValue);

FString FormatInteger(int64 Value);
// The shortest text that reads back as the same value, with a decimal point ("0.1", "1.0").
FString FormatFloat(float Value);
FString FormatDouble(double Value);

// A double-quoted text (with \" \\ \n \t \r escapes; only whitespace may follow it) or, when the
// text does not start with a quote, the text as it is.
bool ParseStringValue(const TCHAR* Text, FString& OutValue);
// The value in double quotes, with the characters ParseStringValue unescapes escaped.
FString QuoteString(const FString& Value);

// The object path inside the forms content writes: plain, in double quotes, or wrapped as
// Class'Path'. Whitespace around is dropped.
FString ReadObjectPath(const TCHAR* Text);

// Splits "(Name=Value,Name=Value)" into pairs. Values may hold nested parentheses and quoted
// text with commas; names and values come back without surrounding whitespace. False when the
// text is not of that form.
bool ParseStructItems(const TCHAR* Text, TArray<TPair<FString, FString>>& OutItems);
} // namespace PropertyText
