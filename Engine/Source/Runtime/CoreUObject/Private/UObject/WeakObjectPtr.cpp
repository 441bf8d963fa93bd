#include "UObject/WeakObjectPtr.h"

#include "UObjectArray.h"

FWeakObjectPtr::FWeakObjectPtr(const UObject* Object)
{
    const FUObjectArray& Array = FUObjectArray::Get();
    if (Object && Array.GetObject(Object->GetUniqueID()) == Object)
    {
        ObjectIndex = Object->GetUniqueID();
        ObjectSerialNumber = Array.GetSerialNumber(ObjectIndex);
    }
}

UObject* FWeakObjectPtr::Get() const
{
    const FUObjectArray& Array = FUObjectArray::Get();
    UObject* Object = Array.GetObject(ObjectIndex);
    // A slot whose serial moved on holds a later object; one being destroyed reads as gone.
    if (!Object || Array.GetSerialNumber(ObjectIndex) != ObjectSerialNumber ||
        Object->HasAnyFlags(RF_BeginDestroyed))
    {
        return nullptr;
    }
    return Object;
}
