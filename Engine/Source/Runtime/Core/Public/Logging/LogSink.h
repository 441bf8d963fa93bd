// FLogSink: where UE_LOG lines go. Each line is written to standard error as
// "LogName: Warning: message" with one write(2), so lines from several threads never interleave.
// A test can capture lines instead with SetCapture.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"

#include <functional>

class FLogSink
{
public:
    using FCaptureFunction =
        std::function<void(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message)>;

    static void Log(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message);
    // Writes the line, then aborts the process.
    [[noreturn]] static void LogFatal(const FLogCategoryBase& Category, const FString& Message);
    // "LogName: Warning: message", without the newline; Log lines carry no verbosity word.
    static FString FormatLine(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message);

    // While set, lines go to Capture instead of standard error. It is called under the sink's
    // lock, one line at a time, and must not log itself. An empty function restores stderr.
    static void SetCapture(FCaptureFunction Capture);
};
