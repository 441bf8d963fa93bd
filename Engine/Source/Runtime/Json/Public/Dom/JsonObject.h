// FJsonObject: the fields of a JSON object, in the order they were added.
//
// Field names ignore letter case, as FString keys of a TMap do: "Speed" finds "speed". Getters
// never fail: a missing field reads as a JSON null, so its value is the As* fallback of FJsonValue.
#pragma once

#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "CoreTypes.h"
#include "Dom/JsonValue.h"
#include "Templates/SharedPointer.h"

class FJsonObject
{
public:
    TMap<FString, TSharedPtr<FJsonValue>> Values;

    // The field if it has the kind asked for (EJson::None: any kind), else a new null value.
    template <EJson JsonType>
    TSharedPtr<FJsonValue> GetField(const FString& FieldName) const
    {
        return GetFieldOfType(FieldName, JsonType);
    }
    // The field, or null when there is none.
    TSharedPtr<FJsonValue> TryGetField(const FString& FieldName) const;
    bool HasField(const FString& FieldName) const;
    template <EJson JsonType>
    bool HasTypedField(const FString& FieldName) const
    {
        const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
        return Field.IsValid() && Field->Type == JsonType;
    }
    void SetField(const FString& FieldName, const TSharedPtr<FJsonValue>& Value);
    void RemoveField(const FString& FieldName);

    void SetStringField(const FString& FieldName, const FString& Value);
    void SetNumberField(const FString& FieldName, double Value);
    void SetBoolField(const FString& FieldName, bool Value);
    void SetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>& Value);
    void SetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>& Value);

    FString GetStringField(const FString& FieldName) const;
    double GetNumberField(const FString& FieldName) const;
    bool GetBoolField(const FString& FieldName) const;
    const TSharedPtr<FJsonObject>& GetObjectField(const FString& FieldName) const;
    const TArray<TSharedPtr<FJsonValue>>& GetArrayField(const FString& FieldName) const;

    // False, leaving the output alone, when the field is missing or only gives a fallback.
    bool TryGetStringField(const FString& FieldName, FString& OutString) const;
    bool TryGetNumberField(const FString& FieldName, double& OutNumber) const;
    bool TryGetBoolField(const FString& FieldName, bool& OutBool) const;
    bool TryGetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>*& OutObject) const;
    bool TryGetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>*& OutArray) const;

private:
    TSharedPtr<FJsonValue> GetFieldOfType(const FString& FieldName, EJson JsonType) const;
    // The field, or a shared null value that stands in for a missing one.
    const FJsonValue& FieldOrNull(const FString& FieldName) const;
};
