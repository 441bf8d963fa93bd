/*
 * Converts verbosity levels to names and back through one table indexed by level, so the table's
 * order must match the enum values.
 */
#include "Logging/LogVerbosity.h"

#include "Containers/UnrealString.h"

namespace
{
constexpr const TCHAR* Names[] = {TEXT("NoLogging"), TEXT("Fatal"), TEXT("Error"),   TEXT("Warning"),
                                  TEXT("Display"),   TEXT("Log"),   TEXT("Verbose"), TEXT("VeryVerbose")};
} // namespace

const TCHAR* ELogVerbosity::ToString(Type Verbosity)
{
    return Verbosity <= VeryVerbose ? Names[Verbosity] : TEXT("Unknown");
}

ELogVerbosity::Type ELogVerbosity::FromString(const TCHAR* Name)
{
    const FString Wanted(Name);
    for (uint8 Index = 0; Index <= VeryVerbose; ++Index)
    {
        if (Wanted == Names[Index])
        {
            return static_cast<Type>(Index);
        }
    }
    // "All" is an alias for the highest level. An unknown name gives NoLogging, just as the name
    // "NoLogging" does.
    return Wanted == TEXT("All") ? VeryVerbose : NoLogging;
}
