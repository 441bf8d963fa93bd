/*
 * Files each object under its name and answers lookups by filtering that name's list on outer and
 * class, which requires an object's name to stay the same while it is listed.
 */
#include "UObjectHash.h"

#include "UObject/Class.h"

FUObjectHash& FUObjectHash::Get()
{
    static FUObjectHash Hash;
    return Hash;
}

void FUObjectHash::AddObject(UObject* Object)
{
    ObjectsByName.FindOrAdd(Object->GetFName()).Add(Object);
}

void FUObjectHash::RemoveObject(UObject* Object)
{
    TArray<UObject*>* Named = ObjectsByName.Find(Object->GetFName());
    if (!Named)
    {
        return;
    }
    const int32 Index = Named->Find(Object);
    if (Index != INDEX_NONE)
    {
        // The last entry fills the gap, so a list does not keep the order of insertion.
        Named->RemoveAtSwap(Index);
    }
    // Dropping the empty list makes FindObjectsNamed return null for a name no longer in use.
    if (Named->IsEmpty())
    {
        ObjectsByName.Remove(Object->GetFName());
    }
}

UObject* FUObjectHash::FindObjectInOuter(const UClass* Class, const UObject* Outer, FName Name) const
{
    const TArray<UObject*>* Named = FindObjectsNamed(Name);
    if (!Named)
    {
        return nullptr;
    }
    for (UObject* Object : *Named)
    {
        if (Object->GetOuter() == Outer && !Object->HasAnyFlags(RF_BeginDestroyed) &&
            (!Class || Object->IsA(Class)))
        {
            return Object;
        }
    }
    return nullptr;
}
