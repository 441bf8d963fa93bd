// FUObjectHash: live objects by name, so finding by path costs one lookup per path element
// instead of a walk over every object.
#pragma once

#include "CoreMinimal.h"

class UClass;
class UObject;

class FUObjectHash
{
public:
    static FUObjectHash& Get();

    void AddObject(UObject* Object);
    void RemoveObject(UObject* Object);
    // Every live object of that name, in any outer; null when there is none.
    const TArray<UObject*>* FindObjectsNamed(FName Name) const { return ObjectsByName.Find(Name); }
    // The object of that name directly inside the outer (null: a package) whose class is
    // Class or a subclass of it.
    UObject* FindObjectInOuter(const UClass* Class, const UObject* Outer, FName Name) const;
    void Empty() { ObjectsByName.Empty(); }

private:
    TMap<FName, TArray<UObject*>> ObjectsByName;
};
