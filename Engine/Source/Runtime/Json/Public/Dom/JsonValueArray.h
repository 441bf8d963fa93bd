/*
 * Array kind of FJsonValue, which owns its list of shared elements; the other conversions keep the
 * base class's failing defaults.
 */
#pragma once

#include "Dom/JsonValue.h"

class FJsonValueArray : public FJsonValue
{
public:
    explicit FJsonValueArray(const TArray<TSharedPtr<FJsonValue>>& InValue) : FJsonValue(EJson::Array), Value(InValue)
    {
    }
    /* Takes over the caller's list, sparing a copy when FJsonTreeBuilder closes an array. */
    explicit FJsonValueArray(TArray<TSharedPtr<FJsonValue>>&& InValue)
        : FJsonValue(EJson::Array), Value(std::move(InValue))
    {
    }

    bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const override;

private:
    TArray<TSharedPtr<FJsonValue>> Value;
};
