#include "Dom/JsonValue.h"

FString FJsonValue::AsString() const
{
    FString Result;
    return TryGetString(Result) ? Result : FString();
}

double FJsonValue::AsNumber() const
{
    double Result = 0.0;
    return TryGetNumber(Result) ? Result : 0.0;
}

bool FJsonValue::AsBool() const
{
    bool Result = false;
    return TryGetBool(Result) && Result;
}

const TArray<TSharedPtr<FJsonValue>>& FJsonValue::AsArray() const
{
    static const TArray<TSharedPtr<FJsonValue>> EmptyArray;
    const TArray<TSharedPtr<FJsonValue>>* Result = nullptr;
    return TryGetArray(Result) ? *Result : EmptyArray;
}

const TSharedPtr<FJsonObject>& FJsonValue::AsObject() const
{
    static const TSharedPtr<FJsonObject> NullObject;
    const TSharedPtr<FJsonObject>* Result = nullptr;
    return TryGetObject(Result) ? *Result : NullObject;
}
