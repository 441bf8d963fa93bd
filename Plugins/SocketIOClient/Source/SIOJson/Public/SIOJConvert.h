// USIOJConvert: the plugin's conversions between JSON text, JSON objects and reflected records.
//
// Record conversions follow FJsonObjectConverter, so reading is as lenient as it is there:
// a value of the wrong kind is converted, never rejected. Failures leave the record untouched.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Templates/SharedPointer.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

class UStruct;

UCLASS()
class USIOJConvert : public UObject
{
    GENERATED_BODY(USIOJConvert, UObject)

public:
    // Files larger than this are refused unread: a configuration file is a few hundred bytes.
    static constexpr int64 MaxJsonFileSize = 1024 * 1024;

    // Fills the record from a UTF-8 file holding one JSON object. A missing, unreadable or too
    // large file, empty or invalid text, or a document that is not an object returns false
    // and leaves the record as it was.
    static bool JsonFileToUStruct(const FString& FilePath, UStruct* Struct, void* StructPtr,
                                  bool IsBlueprintStruct = false);
    // False, record untouched, for a null object.
    static bool JsonObjectToUStruct(TSharedPtr<FJsonObject> JsonObject, UStruct* Struct, void* StructPtr,
                                    bool IsBlueprintStruct = false);
    static TSharedPtr<FJsonObject> ToJsonObject(UStruct* Struct, void* StructPtr, bool IsBlueprintStruct = false);

    // Condensed text; empty for a null object.
    static FString ToJsonString(const TSharedPtr<FJsonObject>& JsonObject);
    // Null unless the text is one JSON object.
    static TSharedPtr<FJsonObject> ToJsonObject(const FString& JsonString);
    // Any JSON document, a bare number or string too; null when the text is not JSON.
    static TSharedPtr<FJsonValue> JsonStringToJsonValue(const FString& JsonString);
};
