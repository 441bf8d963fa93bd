#pragma once

#include "Dom/JsonValue.h"

class FJsonValueNumber : public FJsonValue
{
public:
    explicit FJsonValueNumber(double InValue) : FJsonValue(EJson::Number), Value(InValue) {}

    // The shortest text that reads back as the same double, with no forced fraction: 4567 gives
    // "4567", 0.5 gives "0.5".
    bool TryGetString(FString& OutString) const override;
    bool TryGetNumber(double& OutNumber) const override;
    bool TryGetBool(bool& OutBool) const override;

private:
    double Value;
};
