/*
 * Boolean kind of FJsonValue, which also converts to text and number; array and object requests
 * keep the base class's failure.
 */
#pragma once

#include "Dom/JsonValue.h"

class FJsonValueBoolean : public FJsonValue
{
public:
    explicit FJsonValueBoolean(bool InValue) : FJsonValue(EJson::Boolean), Value(InValue) {}

    bool TryGetString(FString& OutString) const override;
    bool TryGetNumber(double& OutNumber) const override;
    bool TryGetBool(bool& OutBool) const override;

private:
    bool Value;
};
