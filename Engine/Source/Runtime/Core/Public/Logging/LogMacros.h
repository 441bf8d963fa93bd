// UE_LOG and the macros that declare and define log categories.
//
//   DECLARE_LOG_CATEGORY_EXTERN(LogVehicle, Log, All);   // in a header
//   DEFINE_LOG_CATEGORY(LogVehicle);                      // in one .cpp
//   UE_LOG(LogVehicle, Warning, TEXT("Gear %d of %s"), Gear, *Name);
//
// The format is FString::Printf's. Lines more verbose than the category's compile-time limit
// are not compiled; those above its runtime verbosity are skipped before formatting. A Fatal
// line is always written, and then the process aborts.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Logging/LogCategory.h"
#include "Logging/LogSink.h"
#include "Logging/LogVerbosity.h"

#include <type_traits>

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                              \
    extern struct FLogCategory##CategoryName                                                                           \
        : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity>                    \
    {                                                                                                                  \
        FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {}                                            \
    } CategoryName

#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName

#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)                               \
    static struct FLogCategory##CategoryName                                                                           \
        : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity>                    \
    {                                                                                                                  \
        FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {}                                            \
    } CategoryName

#define UE_LOG(CategoryName, Verbosity, Format, ...)                                                                   \
    do                                                                                                                 \
    {                                                                                                                  \
        constexpr ELogVerbosity::Type UeLogVerbosity = ELogVerbosity::Verbosity;                                       \
        if constexpr (UeLogVerbosity == ELogVerbosity::Fatal)                                                          \
        {                                                                                                              \
            FLogSink::LogFatal(CategoryName, FString::Printf(Format __VA_OPT__(, ) __VA_ARGS__));                      \
        }                                                                                                              \
        else if constexpr (UeLogVerbosity <= std::decay_t<decltype(CategoryName)>::CompileTimeVerbosity)               \
        {                                                                                                              \
            if (!CategoryName.IsSuppressed(UeLogVerbosity))                                                            \
            {                                                                                                          \
                FLogSink::Log(CategoryName, UeLogVerbosity, FString::Printf(Format __VA_OPT__(, ) __VA_ARGS__));       \
            }                                                                                                          \
        }                                                                                                              \
    } while (false)

// Whether a line of this verbosity would be written now.
#define UE_LOG_ACTIVE(CategoryName, Verbosity) (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity))

// For quick, temporary lines.
DECLARE_LOG_CATEGORY_EXTERN(LogTemp, Log, All);
// Core's own messages.
DECLARE_LOG_CATEGORY_EXTERN(LogCore, Log, All);
