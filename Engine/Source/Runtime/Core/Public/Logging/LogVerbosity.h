// ELogVerbosity: how important a log line is, most important first. A category shows lines at
// or above its verbosity (a lower value): a Warning category shows Fatal, Error and Warning.
#pragma once

#include "CoreTypes.h"

namespace ELogVerbosity
{
enum Type : uint8
{
    NoLogging = 0,
    Fatal,
    Error,
    Warning,
    Display,
    Log,
    Verbose,
    VeryVerbose,
    All = VeryVerbose,
};

// "Fatal", "Error", ... as written in log lines and on the command line.
const TCHAR* ToString(Type Verbosity);
// Reads a name in any letter case; NoLogging when it is not one.
Type FromString(const TCHAR* Name);
} // namespace ELogVerbosity
