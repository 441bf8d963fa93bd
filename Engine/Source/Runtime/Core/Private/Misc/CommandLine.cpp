#include "Misc/CommandLine.h"

#include <mutex>

namespace
{
struct FCommandLineState
{
    std::mutex Mutex;
    FString Line;
};

FCommandLineState& State()
{
    static FCommandLineState Instance;
    return Instance;
}

bool HasWhitespace(const FString& Text)
{
    for (const TCHAR Character : Text)
    {
        if (FChar::IsWhitespace(Character))
        {
            return true;
        }
    }
    return false;
}
} // namespace

const TCHAR* FCommandLine::Get()
{
    std::lock_guard<std::mutex> Lock(State().Mutex);
    return *State().Line;
}

void FCommandLine::Set(const TCHAR* NewCommandLine)
{
    std::lock_guard<std::mutex> Lock(State().Mutex);
    State().Line = FString(NewCommandLine);
}

void FCommandLine::Append(const TCHAR* AppendString)
{
    std::lock_guard<std::mutex> Lock(State().Mutex);
    State().Line += AppendString;
}

FString FCommandLine::QuoteArgument(const FString& Argument)
{
    if (!HasWhitespace(Argument) || Argument.Contains(TEXT("\"")))
    {
        return Argument;
    }
    int32 Equals = INDEX_NONE;
    if (Argument.FindChar(L'=', Equals))
    {
        return Argument.Left(Equals + 1) + TEXT("\"") + Argument.Mid(Equals + 1) + TEXT("\"");
    }
    return TEXT("\"") + Argument + TEXT("\"");
}

void FCommandLine::SetFromArgs(int32 ArgC, const ANSICHAR* const* ArgV)
{
    FString Line;
    for (int32 Index = 1; Index < ArgC; ++Index)
    {
        if (Index > 1)
        {
            Line.AppendChar(L' ');
        }
        Line += QuoteArgument(FString(ArgV[Index]));
    }
    Set(*Line);
}
