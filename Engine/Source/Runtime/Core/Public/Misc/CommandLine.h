// FCommandLine: the program's arguments as one line, read with FParse.
//
// Set from argv at start (argv[0], the program, is left out). An argument holding whitespace is
// quoted so it stays one value: -Map=My Track becomes -Map="My Track".
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

class FCommandLine
{
public:
    // The pointer stays valid until the next Set or Append.
    static const TCHAR* Get();
    static void Set(const TCHAR* NewCommandLine);
    static void Append(const TCHAR* AppendString);
    // Arguments are UTF-8.
    static void SetFromArgs(int32 ArgC, const ANSICHAR* const* ArgV);
    static void SetFromArgs(int32 ArgC, ANSICHAR** ArgV)
    {
        SetFromArgs(ArgC, const_cast<const ANSICHAR* const*>(ArgV));
    }
    // Quotes one argument as SetFromArgs does.
    static FString QuoteArgument(const FString& Argument);
};
