#include "Dom/JsonValue.h"

#include "Dom/JsonObject.h"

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

TSharedPtr<FJsonObject> FJsonValue::AsObject() const
{
    // A fresh empty object each time, never a shared one: a caller may fill what it is given.
    const TSharedPtr<FJsonObject>* Result = nullptr;
    return TryGetObject(Result) ? *Result : MakeShared<FJsonObject>();
}
