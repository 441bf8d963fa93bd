// FJsonObjectConverter: reflected records to JSON objects and back.
//
// Writing walks the record's properties in declared order, super struct's first, and names each
// field by StandardizeCase ("EngineRPM" becomes "engineRPM"). Deprecated and transient properties
// are left out. Every number, integers too, is written as a JSON number (a double).
//
// Reading never rejects a record: each property takes the field whose key matches its name in
// any letter case, a missing or null field leaves the member as it was, and a value of another
// kind is converted as leniently as FJsonValue's As* forms are:
// - numbers: a JSON number is stored (integers truncated); floating members take AsNumber() of
//   anything else; integer members take a string's leading integer ("12abc" gives 12) and
//   AsNumber() of anything else. An array stands for its first element (an empty one leaves the
//   member as it was; a nested array reads as 0).
// - strings, names and texts: AsString(), so an array or object gives the empty text.
// - bools: AsBool(). Records: read from an object, anything else leaves them as they were.
// - objects: a path name that finds an object of the property's class.
//
// CheckFlags, when non-zero, keeps only properties with any of those flags; SkipFlags drops
// properties with any of them. Both apply to reading and writing.
#pragma once

#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Templates/SharedPointer.h"
// The record overloads turn a UScriptStruct* into a UStruct*, which needs the full classes.
#include "UObject/Class.h"

class FJsonObjectConverter
{
public:
    // Lowers the first letter when it is A-Z, then spells every "ID" as "Id".
    static FString StandardizeCase(const FString& StringIn);

    static bool UStructToJsonObject(const UStruct* StructDefinition, const void* Struct,
                                    TSharedRef<FJsonObject> OutJsonObject, int64 CheckFlags = 0, int64 SkipFlags = 0);
    // Null when the record or its definition is missing.
    static TSharedPtr<FJsonObject> UStructToJsonObject(const UStruct* StructDefinition, const void* Struct,
                                                       int64 CheckFlags = 0, int64 SkipFlags = 0);
    template <typename InStructType>
    static TSharedPtr<FJsonObject> UStructToJsonObject(const InStructType& InStruct, int64 CheckFlags = 0,
                                                       int64 SkipFlags = 0)
    {
        return UStructToJsonObject(InStructType::StaticStruct(), &InStruct, CheckFlags, SkipFlags);
    }

    // Indent is taken for the engine's call shape only: output always starts at column zero.
    static bool UStructToJsonObjectString(const UStruct* StructDefinition, const void* Struct, FString& OutJsonString,
                                          int64 CheckFlags = 0, int64 SkipFlags = 0, int32 Indent = 0,
                                          bool bPrettyPrint = true);
    template <typename InStructType>
    static bool UStructToJsonObjectString(const InStructType& InStruct, FString& OutJsonString, int64 CheckFlags = 0,
                                          int64 SkipFlags = 0, int32 Indent = 0, bool bPrettyPrint = true)
    {
        return UStructToJsonObjectString(InStructType::StaticStruct(), &InStruct, OutJsonString, CheckFlags, SkipFlags,
                                          Indent, bPrettyPrint);
    }

    // False only for a missing definition or record.
    static bool JsonObjectToUStruct(const TSharedRef<FJsonObject>& JsonObject, const UStruct* StructDefinition,
                                    void* OutStruct, int64 CheckFlags = 0, int64 SkipFlags = 0);
    template <typename OutStructType>
    static bool JsonObjectToUStruct(const TSharedRef<FJsonObject>& JsonObject, OutStructType* OutStruct,
                                    int64 CheckFlags = 0, int64 SkipFlags = 0)
    {
        return JsonObjectToUStruct(JsonObject, OutStructType::StaticStruct(), OutStruct, CheckFlags, SkipFlags);
    }

    // False, leaving the record alone, when the text is not a JSON object.
    static bool JsonObjectStringToUStruct(const FString& JsonString, const UStruct* StructDefinition, void* OutStruct,
                                          int64 CheckFlags = 0, int64 SkipFlags = 0);
    template <typename OutStructType>
    static bool JsonObjectStringToUStruct(const FString& JsonString, OutStructType* OutStruct, int64 CheckFlags = 0,
                                          int64 SkipFlags = 0)
    {
        return JsonObjectStringToUStruct(JsonString, OutStructType::StaticStruct(), OutStruct, CheckFlags, SkipFlags);
    }

    // One value; Value and OutValue point at the value, not at its container. Writing gives null
    // for a property kind JSON has no form for; reading returns whether the member was set.
    static TSharedPtr<FJsonValue> UPropertyToJsonValue(const FProperty* Property, const void* Value,
                                                       int64 CheckFlags = 0, int64 SkipFlags = 0);
    static bool JsonValueToUProperty(const TSharedPtr<FJsonValue>& JsonValue, const FProperty* Property,
                                     void* OutValue, int64 CheckFlags = 0, int64 SkipFlags = 0);
};
