/*
 * Makes the shared writer that FJsonSerializer::Serialize takes; it keeps only a pointer to the
 * caller's string, which must outlive every write.
 */
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Serialization/JsonWriter.h"
#include "Templates/SharedPointer.h"

template <class CharType = TCHAR, class PrintPolicy = TPrettyJsonPrintPolicy<CharType>>
class TJsonWriterFactory
{
public:
    static TSharedRef<TJsonWriter<CharType, PrintPolicy>> Create(FString* Out)
    {
        return MakeShared<TJsonWriter<CharType, PrintPolicy>>(Out);
    }
};
