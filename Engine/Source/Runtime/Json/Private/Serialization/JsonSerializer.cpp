#include "Serialization/JsonSerializer.h"

#include "JsonTreeBuilder.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <string>
#include <string_view>

namespace
{
// Ordered, so fields print in the order the object holds them.
using FPrintJson = nlohmann::ordered_json;

bool ToPrintJson(const TSharedPtr<FJsonValue>& Value, int32 Depth, FPrintJson& Out);

bool ObjectToPrintJson(const FJsonObject& Object, int32 Depth, FPrintJson& Out)
{
    Out = FPrintJson::object();
    // Keys of a TMap are already unique, so fields go straight to the end of the list instead of
    // through the ordered map's search for an existing key, which would make printing quadratic.
    auto& Fields = static_cast<FPrintJson::object_t::Container&>(Out.get_ref<FPrintJson::object_t&>());
    Fields.reserve(static_cast<SIZE_T>(Object.Values.Num()));
    for (const auto& Pair : Object.Values)
    {
        FPrintJson Field;
        if (!ToPrintJson(Pair.Value, Depth + 1, Field))
        {
            return false;
        }
        Fields.emplace_back(Pair.Key.ToUtf8(), std::move(Field));
    }
    return true;
}

bool ArrayToPrintJson(const TArray<TSharedPtr<FJsonValue>>& Elements, int32 Depth, FPrintJson& Out)
{
    Out = FPrintJson::array();
    auto& Array = Out.get_ref<FPrintJson::array_t&>();
    Array.reserve(static_cast<SIZE_T>(Elements.Num()));
    for (const TSharedPtr<FJsonValue>& Element : Elements)
    {
        if (!ToPrintJson(Element, Depth + 1, Array.emplace_back()))
        {
            return false;
        }
    }
    return true;
}

bool ToPrintJson(const TSharedPtr<FJsonValue>& Value, int32 Depth, FPrintJson& Out)
{
    if (!Value.IsValid())
    {
        Out = nullptr;
        return true;
    }
    const bool bContainer = Value->Type == EJson::Array || Value->Type == EJson::Object;
    if (bContainer && Depth >= FJsonSerializer::MaxDepth)
    {
        return false;
    }
    switch (Value->Type)
    {
    case EJson::String:
        Out = Value->AsString().ToUtf8();
        return true;
    case EJson::Number:
        // Stored as a floating-point number whatever its value, so 256 prints as "256.0".
        Out = FPrintJson::number_float_t(Value->AsNumber());
        return true;
    case EJson::Boolean:
        Out = Value->AsBool();
        return true;
    case EJson::Array:
        return ArrayToPrintJson(Value->AsArray(), Depth, Out);
    case EJson::Object:
        if (!Value->AsObject().IsValid())
        {
            Out = nullptr;
            return true;
        }
        return ObjectToPrintJson(*Value->AsObject(), Depth, Out);
    default:
        Out = nullptr;
        return true;
    }
}
} // namespace

bool FJsonSerializer::ParseDocument(std::string_view Utf8Text, TSharedPtr<FJsonValue>& OutValue, FString& OutError)
{
    OutValue.Reset();
    // The parser takes a zero byte for the end of the text and would accept whatever follows
    // it; JSON allows none anywhere, not even inside strings.
    if (Utf8Text.find('\0') != std::string_view::npos)
    {
        OutError = TEXT("zero byte in the text");
        return false;
    }
    FJsonTreeBuilder Builder(MaxDepth);
    bool bParsed = false;
    try
    {
        bParsed = nlohmann::json::sax_parse(Utf8Text, &Builder);
    }
    catch (const std::exception& Exception)
    {
        OutError = FString(std::string_view(Exception.what()));
        return false;
    }
    if (!bParsed || !Builder.GetRoot().IsValid())
    {
        OutError = Builder.GetError().IsEmpty() ? FString(TEXT("not a JSON document")) : Builder.GetError();
        return false;
    }
    OutError.Empty();
    OutValue = Builder.GetRoot();
    return true;
}

bool FJsonSerializer::PrintDocument(const TSharedPtr<FJsonValue>& Value, bool bPrettyPrint, FString& OutText)
{
    try
    {
        FPrintJson Json;
        if (!ToPrintJson(Value, 0, Json))
        {
            return false;
        }
        const std::string Text = Json.dump(bPrettyPrint ? 1 : -1, '\t', false, FPrintJson::error_handler_t::replace);
        OutText = FString(std::string_view(Text));
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}
