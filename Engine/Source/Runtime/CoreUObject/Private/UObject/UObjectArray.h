// FUObjectArray: the table of every live object, indexed by UObject::GetUniqueID().
//
// A freed slot goes to a free list and is reused; its serial number changes on every free, so
// a weak pointer that kept (index, serial) reads null once its object is gone even when a later
// object takes the slot. Because slots are reused, index order is not creation order; each slot
// also keeps a creation number for the passes that must run latest first.
#pragma once

#include "CoreMinimal.h"

class UObject;

class FUObjectArray
{
public:
    static FUObjectArray& Get();

    // Takes a free slot (or a new one) for the object and returns its index.
    int32 AddObject(UObject* Object);
    // Empties the slot and changes its serial number.
    void RemoveObject(int32 Index);

    bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Items.Num(); }
    UObject* GetObject(int32 Index) const { return IsValidIndex(Index) ? Items[Index].Object : nullptr; }
    int32 GetSerialNumber(int32 Index) const { return IsValidIndex(Index) ? Items[Index].SerialNumber : 0; }
    bool IsRooted(int32 Index) const { return IsValidIndex(Index) && Items[Index].bRooted; }
    void SetRooted(int32 Index, bool bRooted);

    // Slots in use and free alike; GetObject is null for a free one.
    int32 GetNumSlots() const { return Items.Num(); }
    int32 GetNumObjects() const { return Items.Num() - FreeIndices.Num(); }
    // Every live object, earliest made first.
    TArray<UObject*> GetObjectsInCreationOrder() const;

private:
    struct FUObjectItem
    {
        UObject* Object = nullptr;
        // Starts at 1 so that a default weak pointer (serial 0) never matches a slot.
        int32 SerialNumber = 1;
        bool bRooted = false;
        uint64 CreationNumber = 0;
    };

    TArray<FUObjectItem> Items;
    TArray<int32> FreeIndices;
    uint64 NextCreationNumber = 0;
};
