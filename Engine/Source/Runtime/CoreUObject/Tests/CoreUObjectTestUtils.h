// What the object system's tests share: readable failure messages for engine strings, and a
// capture of logged warnings.
#pragma once

#include "CoreMinimal.h"

#include <ostream>

inline void PrintTo(const FString& Text, std::ostream* Stream)
{
    *Stream << '"' << Text.ToUtf8() << '"';
}

inline void PrintTo(const FName& Name, std::ostream* Stream)
{
    *Stream << Name.ToString().ToUtf8();
}

// Collects the warnings logged while it lives, instead of printing them.
class FLogCapture
{
public:
    FLogCapture()
    {
        FLogSink::SetCapture([this](const FLogCategoryBase&, ELogVerbosity::Type Verbosity, const FString& Message) {
            if (Verbosity <= ELogVerbosity::Warning)
            {
                Warnings.Add(Message);
            }
        });
    }
    ~FLogCapture() { FLogSink::SetCapture({}); }
    FLogCapture(const FLogCapture&) = delete;
    FLogCapture& operator=(const FLogCapture&) = delete;

    TArray<FString> Warnings;
};
