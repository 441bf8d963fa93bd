#pragma once

#include "Dom/JsonValue.h"

class FJsonValueObject : public FJsonValue
{
public:
    explicit FJsonValueObject(TSharedPtr<FJsonObject> InValue) : FJsonValue(EJson::Object), Value(std::move(InValue)) {}

    // A value made around a null object is no object at all.
    bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const override;

private:
    TSharedPtr<FJsonObject> Value;
};
