/*
 * Hands out table slots to objects, takes them back through a free list, and lists the live ones
 * by age.
 */
#include "UObjectArray.h"

FUObjectArray& FUObjectArray::Get()
{
    // Built on first use: classes may be made from static initialisers of any translation unit.
    static FUObjectArray Array;
    return Array;
}

int32 FUObjectArray::AddObject(UObject* Object)
{
    int32 Index;
    if (FreeIndices.Num() > 0)
    {
        Index = FreeIndices.Pop();
    }
    else
    {
        Index = Items.AddDefaulted();
    }
    FUObjectItem& Item = Items[Index];
    Item.Object = Object;
    Item.bRooted = false;
    Item.CreationNumber = NextCreationNumber++;
    return Index;
}

void FUObjectArray::RemoveObject(int32 Index)
{
    // Ignoring an empty slot keeps a repeated removal from listing the index as free twice, which
    // would later give one slot to two objects.
    if (!IsValidIndex(Index) || !Items[Index].Object)
    {
        return;
    }
    FUObjectItem& Item = Items[Index];
    Item.Object = nullptr;
    Item.bRooted = false;
    ++Item.SerialNumber;
    FreeIndices.Add(Index);
}

void FUObjectArray::SetRooted(int32 Index, bool bRooted)
{
    if (IsValidIndex(Index) && Items[Index].Object)
    {
        Items[Index].bRooted = bRooted;
    }
}

TArray<UObject*> FUObjectArray::GetObjectsInCreationOrder() const
{
    TArray<const FUObjectItem*> Live;
    Live.Reserve(GetNumObjects());
    for (const FUObjectItem& Item : Items)
    {
        if (Item.Object)
        {
            Live.Add(&Item);
        }
    }
    // Sorting is needed because slots are reused: if objects 0 and 1 fill slots 0 and 1, slot 0 is
    // freed and object 2 takes it, slot order gives 2, 1 but this returns 1, 2.
    Live.Sort([](const FUObjectItem* A, const FUObjectItem* B) { return A->CreationNumber < B->CreationNumber; });
    TArray<UObject*> Objects;
    Objects.Reserve(Live.Num());
    for (const FUObjectItem* Item : Live)
    {
        Objects.Add(Item->Object);
    }
    return Objects;
}
