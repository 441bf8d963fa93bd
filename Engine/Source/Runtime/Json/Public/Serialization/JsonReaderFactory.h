#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Serialization/JsonReader.h"
#include "Templates/SharedPointer.h"

#include <string>
#include <string_view>

template <class CharType = TCHAR>
class TJsonReaderFactory
{
public:
    static TSharedRef<TJsonReader<CharType>> Create(const FString& JsonString)
    {
        return MakeShared<TJsonReader<CharType>>(JsonString.ToUtf8());
    }
    // Raw bytes as they came from a file or the network. Unlike an FString, whose making already
    // replaced broken UTF-8, they reach the parser as they are, so broken UTF-8 fails the parse.
    static TSharedRef<TJsonReader<CharType>> CreateFromUtf8(std::string_view Utf8Text)
    {
        return MakeShared<TJsonReader<CharType>>(std::string(Utf8Text));
    }
};
