// TJsonReader: the text of one JSON document, waiting for FJsonSerializer::Deserialize.
//
// The text is kept as UTF-8, the form the parser reads. CharType only names the character type
// the text came in as, so code written for the engine's readers compiles unchanged.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"

#include <string>
#include <utility>

template <class CharType = TCHAR>
class TJsonReader
{
public:
    explicit TJsonReader(std::string InUtf8Text) : Utf8Text(std::move(InUtf8Text)) {}

    const std::string& GetUtf8Text() const { return Utf8Text; }
    // Why the last Deserialize failed; empty after a success.
    const FString& GetErrorMessage() const { return ErrorMessage; }
    void SetErrorMessage(const FString& InErrorMessage) { ErrorMessage = InErrorMessage; }

private:
    std::string Utf8Text;
    FString ErrorMessage;
};

// Code written for the engine takes the factory from this header.
#include "Serialization/JsonReaderFactory.h"
