/*
 * Converts reflected structs to JSON and back by walking a struct's properties and choosing a
 * conversion from each property's class. Writing runs from UStructToJsonObject through
 * UPropertyToJsonValue, and a nested struct re-enters UStructToJsonObject. Reading mirrors this
 * from JsonObjectToUStruct through JsonValueToUProperty and ReadValue, with ReadStruct closing the
 * loop. The check and skip flags are passed down unchanged, so they also filter the members of
 * nested structs. No state is kept between calls.
 */
#include "JsonObjectConverter.h"

#include "Policies/CondensedJsonPrintPolicy.h"
#include "Policies/PrettyJsonPrintPolicy.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"
#include "UObject/Class.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <cmath>
#include <limits>

namespace
{
// A CheckFlags of 0 accepts every property; otherwise sharing one flag with it is enough.
// SkipFlags wins over CheckFlags: one shared flag rejects the property even if the check matched.
bool ShouldConvert(const FProperty& Property, int64 CheckFlags, int64 SkipFlags)
{
    const EPropertyFlags Check = static_cast<EPropertyFlags>(CheckFlags);
    const EPropertyFlags Skip = static_cast<EPropertyFlags>(SkipFlags);
    return (Check == 0 || Property.HasAnyPropertyFlags(Check)) && !Property.HasAnyPropertyFlags(Skip);
}

// Casting a double outside int64's range, or NaN, is undefined; outside data must not reach it.
int64 ToInt64(double Value)
{
    // This is 2^63, which a double holds exactly, while int64's maximum of 2^63 - 1 has no exact
    // double. So the upper test must be >=, and the lower one a plain <, because -2^63 itself
    // still fits.
    constexpr double Limit = 9223372036854775808.0;
    if (std::isnan(Value))
    {
        return 0;
    }
    if (Value >= Limit)
    {
        return std::numeric_limits<int64>::max();
    }
    if (Value < -Limit)
    {
        return std::numeric_limits<int64>::min();
    }
    // The fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int64>(Value);
}

// Like the C library's atoll: leading spaces, a sign, then digits up to the first other
// character; saturates instead of overflowing.
int64 ParseLeadingInteger(const FString& Text)
{
    int32 Index = 0;
    while (Index < Text.Len() && FChar::IsWhitespace(Text[Index]))
    {
        ++Index;
    }
    // The sign is noted before it is skipped. Just one is consumed, so "--5" stops at the second
    // '-' and gives 0.
    const bool bNegative = Index < Text.Len() && Text[Index] == TEXT('-');
    if (Index < Text.Len() && (Text[Index] == TEXT('-') || Text[Index] == TEXT('+')))
    {
        ++Index;
    }
    // Accumulated as a negative number, whose range reaches one further than the positive one.
    int64 Magnitude = 0;
    constexpr int64 Lowest = std::numeric_limits<int64>::min();
    for (; Index < Text.Len() && FChar::IsDigit(Text[Index]); ++Index)
    {
        const int64 Digit = Text[Index] - TEXT('0');
        // Tested before the multiplication, which could otherwise overflow. For a digit 8 the
        // bound is -922337203685477580, so the text "-9223372036854775808" still ends exactly at
        // Lowest. With a last digit 9 the bound is -922337203685477579, the accumulated value lies
        // below it, and the limit is returned.
        if (Magnitude < (Lowest + Digit) / 10)
        {
            return bNegative ? Lowest : std::numeric_limits<int64>::max();
        }
        Magnitude = Magnitude * 10 - Digit;
    }
    if (bNegative)
    {
        return Magnitude;
    }
    // Lowest has no positive counterpart in int64, so negating it would overflow;
    // "9223372036854775808" gives the maximum instead. Text without digits arrives here as 0.
    return Magnitude == Lowest ? std::numeric_limits<int64>::max() : -Magnitude;
}

// Integer and floating-point members both end up as a double, the one number form that
// FJsonValueNumber stores.
TSharedPtr<FJsonValue> NumberToJsonValue(const FNumericProperty& Property, const void* Value)
{
    const double Number = Property.IsFloatingPoint() ? Property.GetFloatingPointPropertyValue(Value)
                                                     : static_cast<double>(Property.GetSignedIntPropertyValue(Value));
    return MakeShared<FJsonValueNumber>(Number);
}

// A reference is written as the object's path name, not its contents, and ReadObject looks that
// path up again. An unset reference becomes a JSON null.
TSharedPtr<FJsonValue> ObjectToJsonValue(const FObjectPropertyBase& Property, const void* Value)
{
    const UObject* Object = Property.GetObjectPropertyValue(Value);
    if (!Object)
    {
        return MakeShared<FJsonValueNull>();
    }
    return MakeShared<FJsonValueString>(Object->GetPathName());
}

// A struct none of whose members pass the filters still gives a field, holding an empty object.
TSharedPtr<FJsonValue> StructToJsonValue(const FStructProperty& Property, const void* Value, int64 CheckFlags,
                                         int64 SkipFlags)
{
    const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
    FJsonObjectConverter::UStructToJsonObject(Property.GetStruct(), Value, Object, CheckFlags, SkipFlags);
    return MakeShared<FJsonValueObject>(Object.ToSharedPtr());
}

// Kinds that have no number read as 0 through the As* fallbacks. Text is treated differently by
// target: "12abc" gives 12 for an integer member, but 0 for a floating-point one, where the whole
// text must parse.
void ReadNumber(const FJsonValue& JsonValue, const FNumericProperty& Property, void* OutValue)
{
    if (Property.IsFloatingPoint())
    {
        Property.SetFloatingPointPropertyValue(OutValue, JsonValue.AsNumber());
    }
    else if (JsonValue.Type == EJson::String)
    {
        // Read from the text itself: a double would round integers past 2^53.
        Property.SetIntPropertyValue(OutValue, ParseLeadingInteger(JsonValue.AsString()));
    }
    else
    {
        Property.SetIntPropertyValue(OutValue, ToInt64(JsonValue.AsNumber()));
    }
}

// A JSON array stands for a member's first element, as it would for a fixed-size C array.
bool ReadNumberOrFirstElement(const FJsonValue& JsonValue, const FNumericProperty& Property, void* OutValue)
{
    if (JsonValue.Type != EJson::Array)
    {
        ReadNumber(JsonValue, Property, OutValue);
        return true;
    }
    const TArray<TSharedPtr<FJsonValue>>& Elements = JsonValue.AsArray();
    // Without a first element the member keeps its value. Only one level is unwrapped: for [[5]]
    // ReadNumber receives the inner array and writes 0.
    if (Elements.IsEmpty() || !Elements[0].IsValid())
    {
        return false;
    }
    ReadNumber(*Elements[0], Property, OutValue);
    return true;
}

// StaticFindObject finds objects already in memory and loads nothing. If the path matches none of
// the property's class, the member keeps its current reference.
bool ReadObject(const FJsonValue& JsonValue, const FObjectPropertyBase& Property, void* OutValue)
{
    if (JsonValue.Type != EJson::String)
    {
        return false;
    }
    UObject* Found = StaticFindObject(Property.GetPropertyClass(), nullptr, *JsonValue.AsString());
    if (!Found)
    {
        return false;
    }
    Property.SetObjectPropertyValue(OutValue, Found);
    return true;
}

// Fills the nested struct in place, so members that the JSON object does not name keep their
// values. Any JSON kind other than an object is refused before anything is written.
bool ReadStruct(const FJsonValue& JsonValue, const FStructProperty& Property, void* OutValue, int64 CheckFlags,
                int64 SkipFlags)
{
    const TSharedPtr<FJsonObject>* Object = nullptr;
    if (!JsonValue.TryGetObject(Object) || !Object->IsValid())
    {
        return false;
    }
    return FJsonObjectConverter::JsonObjectToUStruct(Object->ToSharedRef(), Property.GetStruct(), OutValue, CheckFlags,
                                                     SkipFlags);
}

// Returns false with nothing written for a property class that has no branch here. Bool, string,
// name and text members accept every JSON kind through the As* fallbacks, so a JSON object read
// into a string member leaves it empty and still returns true.
bool ReadValue(const FJsonValue& JsonValue, const FProperty& Property, void* OutValue, int64 CheckFlags,
               int64 SkipFlags)
{
    if (const FNumericProperty* Numeric = CastField<FNumericProperty>(&Property))
    {
        return ReadNumberOrFirstElement(JsonValue, *Numeric, OutValue);
    }
    if (const FBoolProperty* Bool = CastField<FBoolProperty>(&Property))
    {
        Bool->SetPropertyValue(OutValue, JsonValue.AsBool());
        return true;
    }
    if (const FStrProperty* Str = CastField<FStrProperty>(&Property))
    {
        Str->SetPropertyValue(OutValue, JsonValue.AsString());
        return true;
    }
    if (const FNameProperty* Name = CastField<FNameProperty>(&Property))
    {
        Name->SetPropertyValue(OutValue, FName(JsonValue.AsString()));
        return true;
    }
    if (const FTextProperty* Text = CastField<FTextProperty>(&Property))
    {
        Text->SetPropertyValue(OutValue, FText::FromString(JsonValue.AsString()));
        return true;
    }
    if (const FStructProperty* Struct = CastField<FStructProperty>(&Property))
    {
        return ReadStruct(JsonValue, *Struct, OutValue, CheckFlags, SkipFlags);
    }
    if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(&Property))
    {
        return ReadObject(JsonValue, *Object, OutValue);
    }
    return false;
}
} // namespace

// Turns "PlayerID" into "playerId". The first letter is lowered before the replacement, so a
// leading "ID" no longer matches and "ID" becomes "iD". Only letter case may change here:
// JsonObjectToUStruct looks fields up by the plain property name and relies on the map ignoring
// case.
FString FJsonObjectConverter::StandardizeCase(const FString& StringIn)
{
    FString Result = StringIn;
    if (!Result.IsEmpty() && Result[0] >= TEXT('A') && Result[0] <= TEXT('Z'))
    {
        Result[0] = static_cast<TCHAR>(Result[0] - TEXT('A') + TEXT('a'));
    }
    Result.ReplaceInline(TEXT("ID"), TEXT("Id"), ESearchCase::CaseSensitive);
    return Result;
}

// Adds to the object it is given without clearing it, so fields already there under other names
// remain. A null definition or struct returns false before anything is added.
bool FJsonObjectConverter::UStructToJsonObject(const UStruct* StructDefinition, const void* Struct,
                                               TSharedRef<FJsonObject> OutJsonObject, int64 CheckFlags,
                                               int64 SkipFlags)
{
    if (!StructDefinition || !Struct)
    {
        return false;
    }
    for (const FProperty* Property : StructDefinition->GetAllProperties())
    {
        // Deprecated and transient properties are left out whatever CheckFlags asks for. Reading
        // has no such rule and fills them if the field is present and the flags allow it.
        if (Property->HasAnyPropertyFlags(CPF_Deprecated | CPF_Transient) ||
            !ShouldConvert(*Property, CheckFlags, SkipFlags))
        {
            continue;
        }
        TSharedPtr<FJsonValue> Value =
            UPropertyToJsonValue(Property, Property->ContainerPtrToValuePtr<void>(Struct), CheckFlags, SkipFlags);
        // A null pointer means the property's class has no JSON form, and the field is omitted. An
        // unset object reference differs: it yields a valid FJsonValueNull and is written.
        if (Value.IsValid())
        {
            OutJsonObject->SetField(StandardizeCase(Property->GetName()), Value);
        }
    }
    return true;
}

// Reports failure as a null pointer, so callers can tell it from a struct that converted to an
// empty object.
TSharedPtr<FJsonObject> FJsonObjectConverter::UStructToJsonObject(const UStruct* StructDefinition, const void* Struct,
                                                                  int64 CheckFlags, int64 SkipFlags)
{
    const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
    if (!UStructToJsonObject(StructDefinition, Struct, Object, CheckFlags, SkipFlags))
    {
        return nullptr;
    }
    return Object.ToSharedPtr();
}

bool FJsonObjectConverter::UStructToJsonObjectString(const UStruct* StructDefinition, const void* Struct,
                                                     FString& OutJsonString, int64 CheckFlags, int64 SkipFlags,
                                                     int32 Indent, bool bPrettyPrint)
{
    const TSharedPtr<FJsonObject> Object = UStructToJsonObject(StructDefinition, Struct, CheckFlags, SkipFlags);
    // Leaving here, before a writer is created, keeps OutJsonString unchanged when the struct or
    // its definition is null.
    if (!Object.IsValid())
    {
        return false;
    }
    if (bPrettyPrint)
    {
        return FJsonSerializer::Serialize(Object.ToSharedRef(), TJsonWriterFactory<>::Create(&OutJsonString));
    }
    return FJsonSerializer::Serialize(
        Object.ToSharedRef(), TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&OutJsonString));
}

// Walks the struct's properties rather than the JSON fields, so fields that match no property are
// ignored, and a property with no field keeps its value. False means only that the definition or
// the target was null.
bool FJsonObjectConverter::JsonObjectToUStruct(const TSharedRef<FJsonObject>& JsonObject,
                                               const UStruct* StructDefinition, void* OutStruct, int64 CheckFlags,
                                               int64 SkipFlags)
{
    if (!StructDefinition || !OutStruct)
    {
        return false;
    }
    for (const FProperty* Property : StructDefinition->GetAllProperties())
    {
        if (!ShouldConvert(*Property, CheckFlags, SkipFlags))
        {
            continue;
        }
        // The map's keys ignore letter case, so "steer" and "STEER" both find Steer.
        const TSharedPtr<FJsonValue>* Field = JsonObject->Values.Find(Property->GetName());
        if (Field)
        {
            // The result is not consulted: one member that cannot be converted neither stops the
            // others nor changes the return value.
            JsonValueToUProperty(*Field, Property, Property->ContainerPtrToValuePtr<void>(OutStruct), CheckFlags,
                                 SkipFlags);
        }
    }
    return true;
}

// The text is parsed in full before the struct is touched, so malformed JSON leaves OutStruct as
// it was.
bool FJsonObjectConverter::JsonObjectStringToUStruct(const FString& JsonString, const UStruct* StructDefinition,
                                                     void* OutStruct, int64 CheckFlags, int64 SkipFlags)
{
    TSharedPtr<FJsonObject> Object;
    if (!FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(JsonString), Object))
    {
        return false;
    }
    return JsonObjectToUStruct(Object.ToSharedRef(), StructDefinition, OutStruct, CheckFlags, SkipFlags);
}

// The writing counterpart of ReadValue, with the same property classes. A class added to one needs
// a branch in the other, or its values will not survive a round trip. Value must point at the
// member itself, not at the struct holding it.
TSharedPtr<FJsonValue> FJsonObjectConverter::UPropertyToJsonValue(const FProperty* Property, const void* Value,
                                                                  int64 CheckFlags, int64 SkipFlags)
{
    if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
    {
        return NumberToJsonValue(*Numeric, Value);
    }
    if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
    {
        return MakeShared<FJsonValueBoolean>(Bool->GetPropertyValue(Value));
    }
    if (const FStrProperty* Str = CastField<FStrProperty>(Property))
    {
        return MakeShared<FJsonValueString>(Str->GetPropertyValue(Value));
    }
    if (const FNameProperty* Name = CastField<FNameProperty>(Property))
    {
        return MakeShared<FJsonValueString>(Name->GetPropertyValue(Value).ToString());
    }
    if (const FTextProperty* Text = CastField<FTextProperty>(Property))
    {
        return MakeShared<FJsonValueString>(Text->GetPropertyValue(Value).ToString());
    }
    if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
    {
        return StructToJsonValue(*Struct, Value, CheckFlags, SkipFlags);
    }
    if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property))
    {
        return ObjectToJsonValue(*Object, Value);
    }
    return nullptr;
}

bool FJsonObjectConverter::JsonValueToUProperty(const TSharedPtr<FJsonValue>& JsonValue, const FProperty* Property,
                                                void* OutValue, int64 CheckFlags, int64 SkipFlags)
{
    // A JSON null is treated like a missing field: the member is left alone, not reset.
    if (!JsonValue.IsValid() || JsonValue->IsNull() || !Property || !OutValue)
    {
        return false;
    }
    return ReadValue(*JsonValue, *Property, OutValue, CheckFlags, SkipFlags);
}
