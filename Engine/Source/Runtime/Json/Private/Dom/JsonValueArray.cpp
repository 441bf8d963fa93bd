/*
 * Lends a pointer to the stored array, valid only while this value lives.
 */
#include "Dom/JsonValueArray.h"

bool FJsonValueArray::TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const
{
    OutArray = &Value;
    return true;
}
