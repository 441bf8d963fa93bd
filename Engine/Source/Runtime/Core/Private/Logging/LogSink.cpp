/*
 * Passes each log message to an installed capture function or, when there is none, writes it as a
 * formatted line to standard error. A single mutex-guarded state holds the capture. Fatal messages
 * take the same path before the process aborts, so a capture sees them too.
 */
#include "Logging/LogSink.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <unistd.h>

namespace
{
struct FSinkState
{
    std::mutex Mutex;
    FLogSink::FCaptureFunction Capture;
};

FSinkState& State()
{
    // Made on first use: static initialisers of other modules may log.
    static FSinkState Instance;
    return Instance;
}

void WriteToStandardError(const std::string& Line)
{
    const char* Cursor = Line.data();
    SIZE_T Remaining = Line.size();
    while (Remaining > 0)
    {
        const ssize_t Written = ::write(STDERR_FILENO, Cursor, Remaining);
        if (Written < 0 && errno == EINTR)
        {
            continue;
        }
        if (Written <= 0)
        {
            // The rest of the line is dropped and the caller is not told.
            return;
        }
        Cursor += Written;
        Remaining -= static_cast<SIZE_T>(Written);
    }
}
} // namespace

FString FLogSink::FormatLine(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message)
{
    // An error in LogCore reads "LogCore: Error: text"; at Log level the verbosity is left out,
    // giving "LogCore: text".
    FString Line = Category.GetCategoryName().ToString() + TEXT(": ");
    if (Verbosity != ELogVerbosity::Log)
    {
        Line += ELogVerbosity::ToString(Verbosity);
        Line += TEXT(": ");
    }
    return Line + Message;
}

void FLogSink::Log(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message)
{
    FSinkState& Sink = State();
    std::lock_guard<std::mutex> Lock(Sink.Mutex);
    if (Sink.Capture)
    {
        // Runs under the lock, so a capture must not log or call SetCapture: the mutex is not
        // recursive.
        Sink.Capture(Category, Verbosity, Message);
        return;
    }
    // The lock only orders captures; the single write keeps stderr lines whole on its own.
    WriteToStandardError((FormatLine(Category, Verbosity, Message) + TEXT("\n")).ToUtf8());
}

void FLogSink::LogFatal(const FLogCategoryBase& Category, const FString& Message)
{
    Log(Category, ELogVerbosity::Fatal, Message);
    std::abort();
}

void FLogSink::SetCapture(FCaptureFunction Capture)
{
    FSinkState& Sink = State();
    // Waits for a running capture to return before replacing it. An empty function switches output
    // back to standard error.
    std::lock_guard<std::mutex> Lock(Sink.Mutex);
    Sink.Capture = std::move(Capture);
}
