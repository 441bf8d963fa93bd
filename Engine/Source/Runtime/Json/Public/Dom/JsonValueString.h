#pragma once

#include "Dom/JsonValue.h"

class FJsonValueString : public FJsonValue
{
public:
    explicit FJsonValueString(const FString& InValue) : FJsonValue(EJson::String), Value(InValue) {}

    bool TryGetString(FString& OutString) const override;
    // Only plain decimal text ("-12.5") is a number; anything else, exponents included, is not.
    bool TryGetNumber(double& OutNumber) const override;
    // "true" and "1" are true, "false" and "0" false; letter case does not matter.
    bool TryGetBool(bool& OutBool) const override;

private:
    FString Value;
};
