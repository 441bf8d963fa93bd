// FParse: reads switches and values out of a command line or similar text.
//
// Matching ignores letter case. A match counts only at the start of a token (after whitespace,
// or after the '-' of a switch) and never inside a quoted value, so -Title="-Windowed" does not
// turn on -Windowed.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "UObject/NameTypes.h"

struct FParse
{
    // True when "-Param" stands as a whole token: FParse::Param(Line, TEXT("Windowed")).
    static bool Param(const TCHAR* Stream, const TCHAR* Param);

    // Finds Match (such as TEXT("ResX=")) and reads the value after it. A value in double
    // quotes may hold spaces and commas; otherwise it ends at whitespace, and with
    // bShouldStopOnSeparator also at ',' or ')'.
    static bool Value(const TCHAR* Stream, const TCHAR* Match, FString& Value, bool bShouldStopOnSeparator = true);
    static bool Value(const TCHAR* Stream, const TCHAR* Match, FName& Name);
    // Numbers must be whole: "ResX=12px" does not read as 12. Floats use "." whatever the locale.
    static bool Value(const TCHAR* Stream, const TCHAR* Match, int32& Value);
    static bool Value(const TCHAR* Stream, const TCHAR* Match, uint32& Value);
    static bool Value(const TCHAR* Stream, const TCHAR* Match, int64& Value);
    static bool Value(const TCHAR* Stream, const TCHAR* Match, float& Value);
    static bool Value(const TCHAR* Stream, const TCHAR* Match, double& Value);
    // "1", "true", "yes", "on" and "0", "false", "no", "off".
    static bool Bool(const TCHAR* Stream, const TCHAR* Match, bool& OnOff);
    static bool Value(const TCHAR* Stream, const TCHAR* Match, bool& OnOff) { return Bool(Stream, Match, OnOff); }

    // Reads the next whitespace-separated token (a quoted token keeps its spaces and loses the
    // quotes) and moves Stream past it. False at the end of the text.
    static bool Token(const TCHAR*& Stream, FString& OutToken, bool bUseEscape = false);

    // Reads a whole number or a "." decimal, rejecting trailing characters.
    static bool ToNumber(const FString& Text, int64& OutValue);
    static bool ToNumber(const FString& Text, double& OutValue);
    // Reads the words Bool accepts; false for anything else.
    static bool ToBool(const FString& Text, bool& OutValue);
};
