/*
 * Overrides no conversion, so every As* call gives its fallback.
 */
#pragma once

#include "Dom/JsonValue.h"

class FJsonValueNull : public FJsonValue
{
public:
    FJsonValueNull() : FJsonValue(EJson::Null) {}
};
