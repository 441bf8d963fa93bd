// TJsonWriter: where FJsonSerializer::Serialize puts a document's text, and how it lays it out.
//
// Each document written is appended to the target string; once closed the writer takes no more,
// as the engine's does after its last value.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Policies/PrettyJsonPrintPolicy.h"

template <class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriter
{
public:
    explicit TJsonWriter(FString* InOut) : Out(InOut) {}

    static constexpr bool IsPrettyPrint() { return PrintPolicy::bPrettyPrint; }
    bool CanWrite() const { return Out != nullptr && !bClosed; }
    // False when the writer is closed or has nowhere to write.
    bool WriteDocument(const FString& Text)
    {
        if (!CanWrite())
        {
            return false;
        }
        Out->Append(Text);
        return true;
    }
    bool Close()
    {
        bClosed = true;
        return Out != nullptr;
    }

private:
    FString* Out;
    bool bClosed = false;
};

// Code written for the engine takes the factory from this header.
#include "Serialization/JsonWriterFactory.h"
