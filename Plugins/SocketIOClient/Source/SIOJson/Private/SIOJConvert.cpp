#include "SIOJConvert.h"

#include "HAL/PlatformFileManager.h"
#include "JsonObjectConverter.h"
#include "Misc/FileHelper.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"
#include "UObject/Class.h"
#include "UObject/ReflectionBuilder.h"

#include <string_view>

IMPLEMENT_CLASS(USIOJConvert, TEXT("Engine"), CLASS_None)
{
}

namespace
{
TSharedPtr<FJsonObject> ParseObject(const TSharedRef<TJsonReader<>>& Reader)
{
    TSharedPtr<FJsonObject> Object;
    if (!FJsonSerializer::Deserialize(Reader, Object))
    {
        return nullptr;
    }
    return Object;
}
} // namespace

bool USIOJConvert::JsonFileToUStruct(const FString& FilePath, UStruct* Struct, void* StructPtr, bool IsBlueprintStruct)
{
    // Regular files only: opening a named pipe would wait for a writer that may never come.
    TArray<uint8> Bytes;
    if (!FPlatformFileManager::Get().GetPlatformFile().FileExists(*FilePath) ||
        !FFileHelper::LoadFileToArray(Bytes, *FilePath, MaxJsonFileSize))
    {
        return false;
    }
    // The bytes go to the parser undecoded, so broken UTF-8 fails the read instead of being
    // replaced on the way.
    const std::string_view Text(reinterpret_cast<const char*>(Bytes.GetData()), static_cast<SIZE_T>(Bytes.Num()));
    return JsonObjectToUStruct(ParseObject(TJsonReaderFactory<>::CreateFromUtf8(Text)), Struct, StructPtr,
                               IsBlueprintStruct);
}

bool USIOJConvert::JsonObjectToUStruct(TSharedPtr<FJsonObject> JsonObject, UStruct* Struct, void* StructPtr,
                                       bool IsBlueprintStruct)
{
    // Records defined in content carry decorated member names that would need undoing here;
    // natively declared records, the only kind this engine has, do not, so the flag changes nothing.
    if (!JsonObject.IsValid())
    {
        return false;
    }
    return FJsonObjectConverter::JsonObjectToUStruct(JsonObject.ToSharedRef(), Struct, StructPtr, 0, 0);
}

TSharedPtr<FJsonObject> USIOJConvert::ToJsonObject(UStruct* Struct, void* StructPtr, bool IsBlueprintStruct)
{
    return FJsonObjectConverter::UStructToJsonObject(Struct, StructPtr, 0, 0);
}

FString USIOJConvert::ToJsonString(const TSharedPtr<FJsonObject>& JsonObject)
{
    FString Text;
    if (JsonObject.IsValid())
    {
        FJsonSerializer::Serialize(JsonObject.ToSharedRef(),
                                   TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text));
    }
    return Text;
}

TSharedPtr<FJsonObject> USIOJConvert::ToJsonObject(const FString& JsonString)
{
    return ParseObject(TJsonReaderFactory<>::Create(JsonString));
}

TSharedPtr<FJsonValue> USIOJConvert::JsonStringToJsonValue(const FString& JsonString)
{
    TSharedPtr<FJsonValue> Value;
    if (!FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(JsonString), Value))
    {
        return nullptr;
    }
    return Value;
}
