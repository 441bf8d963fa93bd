// FJsonSerializer: JSON text to FJsonValue trees and back.
//
// Input is outside data and is never trusted: text that is not one complete JSON document,
// broken UTF-8, or containers nested deeper than MaxDepth fail the call (false, output null)
// without exceptions and without recursion on the input's depth. A number too large for a
// double fails the parse too, rather than turning into an infinity that no JSON text can hold.
//
// Output: numbers print in the double's shortest round-trip form, integral ones with ".0"
// (256 prints "256.0"), and a float member widened to double shows its exact value (0.1f prints
// "0.10000000149011612"). NaN and infinities, which JSON has no text for, print as null. Text
// is UTF-8, non-ASCII characters unescaped. A tree deeper than MaxDepth, as a cycle of objects
// is, is refused.
#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonWriter.h"
#include "Templates/SharedPointer.h"

#include <string_view>

class FJsonSerializer
{
public:
    static constexpr int32 MaxDepth = 256;

    // Succeeds only when the document is an object.
    template <class CharType>
    static bool Deserialize(const TSharedRef<TJsonReader<CharType>>& Reader, TSharedPtr<FJsonObject>& OutObject)
    {
        TSharedPtr<FJsonValue> Value;
        OutObject.Reset();
        if (!Deserialize(Reader, Value))
        {
            return false;
        }
        if (Value->Type != EJson::Object)
        {
            Reader->SetErrorMessage(TEXT("the document is not an object"));
            return false;
        }
        OutObject = Value->AsObject();
        return true;
    }
    // Succeeds only when the document is an array.
    template <class CharType>
    static bool Deserialize(const TSharedRef<TJsonReader<CharType>>& Reader, TArray<TSharedPtr<FJsonValue>>& OutArray)
    {
        TSharedPtr<FJsonValue> Value;
        OutArray.Reset();
        if (!Deserialize(Reader, Value))
        {
            return false;
        }
        if (Value->Type != EJson::Array)
        {
            Reader->SetErrorMessage(TEXT("the document is not an array"));
            return false;
        }
        OutArray = Value->AsArray();
        return true;
    }
    // Any document, a bare string or number included.
    template <class CharType>
    static bool Deserialize(const TSharedRef<TJsonReader<CharType>>& Reader, TSharedPtr<FJsonValue>& OutValue)
    {
        FString Error;
        const bool bParsed = ParseDocument(Reader->GetUtf8Text(), OutValue, Error);
        Reader->SetErrorMessage(Error);
        return bParsed;
    }

    template <class CharType, class PrintPolicy>
    static bool Serialize(const TSharedRef<FJsonObject>& Object,
                          const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
    {
        return Write(MakeShared<FJsonValueObject>(Object.ToSharedPtr()), Writer, bCloseWriter);
    }
    template <class CharType, class PrintPolicy>
    static bool Serialize(const TArray<TSharedPtr<FJsonValue>>& Array,
                          const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
    {
        return Write(MakeShared<FJsonValueArray>(Array), Writer, bCloseWriter);
    }
    // With a non-empty identifier the value is written as the only field of an object.
    template <class CharType, class PrintPolicy>
    static bool Serialize(const TSharedPtr<FJsonValue>& Value, const FString& Identifier,
                          const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer, bool bCloseWriter = true)
    {
        if (Identifier.IsEmpty())
        {
            return Write(Value, Writer, bCloseWriter);
        }
        const TSharedRef<FJsonObject> Wrapper = MakeShared<FJsonObject>();
        Wrapper->SetField(Identifier, Value);
        return Serialize(Wrapper, Writer, bCloseWriter);
    }

private:
    static bool ParseDocument(std::string_view Utf8Text, TSharedPtr<FJsonValue>& OutValue, FString& OutError);
    static bool PrintDocument(const TSharedPtr<FJsonValue>& Value, bool bPrettyPrint, FString& OutText);

    template <class CharType, class PrintPolicy>
    static bool Write(const TSharedPtr<FJsonValue>& Value, const TSharedRef<TJsonWriter<CharType, PrintPolicy>>& Writer,
                      bool bCloseWriter)
    {
        FString Text;
        const bool bWritten = Writer->CanWrite() && PrintDocument(Value, PrintPolicy::bPrettyPrint, Text) &&
                              Writer->WriteDocument(Text);
        if (bCloseWriter)
        {
            Writer->Close();
        }
        return bWritten;
    }
};
