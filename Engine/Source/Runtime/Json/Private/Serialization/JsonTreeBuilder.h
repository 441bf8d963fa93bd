// Builds an FJsonValue tree from the parser's events, holding the open containers on a stack of
// its own: neither parsing nor building recurses, so the input's depth costs no call stack.
// The stack is capped at the serializer's depth limit, which also bounds the recursion of the
// finished tree's destruction and printing.
#pragma once

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Templates/SharedPointer.h"

#include <nlohmann/json.hpp>

class FJsonTreeBuilder
{
public:
    using FJson = nlohmann::json;

    explicit FJsonTreeBuilder(int32 InMaxDepth) : MaxDepth(InMaxDepth) {}

    // The finished document, or null while the text has not been read to its end.
    const TSharedPtr<FJsonValue>& GetRoot() const { return Root; }
    const FString& GetError() const { return Error; }

    // The parser's event interface; returning false stops the parse.
    bool null();
    bool boolean(bool Value);
    bool number_integer(FJson::number_integer_t Value);
    bool number_unsigned(FJson::number_unsigned_t Value);
    bool number_float(FJson::number_float_t Value, const FJson::string_t& Text);
    bool string(FJson::string_t& Value);
    bool binary(FJson::binary_t& Value);
    bool start_object(std::size_t Count);
    bool key(FJson::string_t& Value);
    bool end_object();
    bool start_array(std::size_t Count);
    bool end_array();
    bool parse_error(std::size_t Position, const std::string& LastToken, const nlohmann::detail::exception& Exception);

private:
    struct FOpenContainer
    {
        TSharedPtr<FJsonObject> Object;
        TArray<TSharedPtr<FJsonValue>> Elements;
        FString PendingKey;
    };

    bool Add(TSharedPtr<FJsonValue> Value);
    // A null object opens an array.
    bool Push(TSharedPtr<FJsonObject> Object);

    int32 MaxDepth;
    TArray<FOpenContainer> OpenContainers;
    TSharedPtr<FJsonValue> Root;
    FString Error;
};
