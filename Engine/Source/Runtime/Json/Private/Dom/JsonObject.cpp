/*
 * Keeps a JSON object's fields by name in the Values map and converts them on the way in and out.
 * The typed setters wrap their argument in the matching FJsonValue class and store it through
 * SetField. The typed getters, plain and Try alike, look the name up through FieldOrNull, which
 * stands a JSON null in for a missing field, and leave the conversion to the value found. A lookup
 * therefore needs no null check before the value is asked. TryGetField is the exception: it can
 * hand back an empty pointer.
 */
#include "Dom/JsonObject.h"

TSharedPtr<FJsonValue> FJsonObject::TryGetField(const FString& FieldName) const
{
    // The result is empty both for an absent name and for a name stored with an empty pointer. A
    // JSON null is a value, so it comes back as a valid pointer.
    const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
    return Field ? *Field : TSharedPtr<FJsonValue>();
}

bool FJsonObject::HasField(const FString& FieldName) const
{
    const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
    // A field holding JSON null counts as present; one stored with an empty pointer does not.
    return Field && Field->IsValid();
}

void FJsonObject::SetField(const FString& FieldName, const TSharedPtr<FJsonValue>& Value)
{
    // Adding under a name already in the map replaces its value, so a name holds one value at a
    // time.
    Values.Add(FieldName, Value);
}

void FJsonObject::RemoveField(const FString& FieldName)
{
    Values.Remove(FieldName);
}

void FJsonObject::SetStringField(const FString& FieldName, const FString& Value)
{
    SetField(FieldName, MakeShared<FJsonValueString>(Value));
}

void FJsonObject::SetNumberField(const FString& FieldName, double Value)
{
    SetField(FieldName, MakeShared<FJsonValueNumber>(Value));
}

void FJsonObject::SetBoolField(const FString& FieldName, bool Value)
{
    SetField(FieldName, MakeShared<FJsonValueBoolean>(Value));
}

void FJsonObject::SetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>& Value)
{
    // An empty pointer is stored as JSON null, so the field still exists: HasField gives true
    // while GetObjectField gives a null pointer.
    if (Value.IsValid())
    {
        SetField(FieldName, MakeShared<FJsonValueObject>(Value));
    }
    else
    {
        SetField(FieldName, MakeShared<FJsonValueNull>());
    }
}

void FJsonObject::SetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>& Value)
{
    SetField(FieldName, MakeShared<FJsonValueArray>(Value));
}

FString FJsonObject::GetStringField(const FString& FieldName) const
{
    return FieldOrNull(FieldName).AsString();
}

double FJsonObject::GetNumberField(const FString& FieldName) const
{
    return FieldOrNull(FieldName).AsNumber();
}

bool FJsonObject::GetBoolField(const FString& FieldName) const
{
    return FieldOrNull(FieldName).AsBool();
}

const TSharedPtr<FJsonObject>& FJsonObject::GetObjectField(const FString& FieldName) const
{
    // Unlike FJsonValue::AsObject, a missing or non-object field stays null here, so callers
    // can tell it from an empty one.
    static const TSharedPtr<FJsonObject> NullObject;
    const TSharedPtr<FJsonObject>* Result = nullptr;
    // The function returns a reference, so the fallback has to be a static object; a local one
    // would be gone by the time the caller read it.
    return FieldOrNull(FieldName).TryGetObject(Result) ? *Result : NullObject;
}

const TArray<TSharedPtr<FJsonValue>>& FJsonObject::GetArrayField(const FString& FieldName) const
{
    return FieldOrNull(FieldName).AsArray();
}

bool FJsonObject::TryGetStringField(const FString& FieldName, FString& OutString) const
{
    return FieldOrNull(FieldName).TryGetString(OutString);
}

bool FJsonObject::TryGetNumberField(const FString& FieldName, double& OutNumber) const
{
    return FieldOrNull(FieldName).TryGetNumber(OutNumber);
}

bool FJsonObject::TryGetBoolField(const FString& FieldName, bool& OutBool) const
{
    return FieldOrNull(FieldName).TryGetBool(OutBool);
}

bool FJsonObject::TryGetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>*& OutObject) const
{
    return FieldOrNull(FieldName).TryGetObject(OutObject);
}

bool FJsonObject::TryGetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>*& OutArray) const
{
    return FieldOrNull(FieldName).TryGetArray(OutArray);
}

// The result is never an empty pointer: a missing field or one of another type gives a new JSON
// null. Nothing is converted, so asking for EJson::Number on a string field gives null even if the
// string reads "5". EJson::None accepts every type.
TSharedPtr<FJsonValue> FJsonObject::GetFieldOfType(const FString& FieldName, EJson JsonType) const
{
    const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
    if (Field.IsValid() && (JsonType == EJson::None || Field->Type == JsonType))
    {
        return Field;
    }
    return MakeShared<FJsonValueNull>();
}

// The reference points into the stored value, so it must not be used after the field is replaced
// or removed; the getters here use it at once.
const FJsonValue& FJsonObject::FieldOrNull(const FString& FieldName) const
{
    // A plain object, not a shared pointer: reading it touches no reference count, so threads
    // that read different objects never race on it.
    static const FJsonValueNull NullValue;
    const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
    if (Field && Field->IsValid())
    {
        // Two steps: from the map's slot to the shared pointer, then to the value itself, without
        // copying the pointer.
        return **Field;
    }
    return NullValue;
}
