/*
 * Lends a pointer to the held object instead of copying the shared pointer.
 */
#include "Dom/JsonValueObject.h"

bool FJsonValueObject::TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const
{
    if (!Value.IsValid())
    {
        return false;
    }
    OutObject = &Value;
    return true;
}
