/*
 * Frees objects that cannot be reached from the roots, and tears everything down at exit.
 * CollectGarbage marks from the roots, lists the unmarked objects latest first and hands them to
 * DestroyObjects. StaticExit skips the marking and destroys all registered objects, then clears
 * the hash and the unique-name state.
 */
#include "UObject/UObjectGlobals.h"

#include "UObjectArray.h"
#include "UObjectHash.h"
#include "UObjectInternal.h"

#include <vector>

namespace
{
// Marks every object reachable from the roots: the root set, objects with the keep flags, and
// through them outers, classes, reflected object properties and AddReferencedObjects.
class FReachabilityMarker : public FReferenceCollector
{
public:
    // Reached gets one entry per slot as counted here, so marking relies on no slots being added
    // until it ends.
    FReachabilityMarker() : Array(FUObjectArray::Get()), Reached(size_t(Array.GetNumSlots()), false) {}

    void AddReferencedObject(UObject* Object) override
    {
        if (!Object)
        {
            return;
        }
        const int32 Index = Object->GetUniqueID();
        // An object that is not registered under its own index is skipped. The Reached test also
        // ends cycles: two objects that refer to each other are queued once each.
        if (Array.GetObject(Index) != Object || Reached[size_t(Index)])
        {
            return;
        }
        Reached[size_t(Index)] = true;
        Pending.push_back(Object);
    }

    void MarkFromRoots(EObjectFlags KeepFlags)
    {
        for (int32 Index = 0; Index < Array.GetNumSlots(); ++Index)
        {
            UObject* Object = Array.GetObject(Index);
            // With RF_NoFlags only the root set counts.
            if (Object && (Array.IsRooted(Index) || (KeepFlags != RF_NoFlags && Object->HasAnyFlags(KeepFlags))))
            {
                AddReferencedObject(Object);
            }
        }
        // An explicit stack replaces recursion, so a long chain of references cannot exhaust the
        // call stack.
        while (!Pending.empty())
        {
            UObject* Object = Pending.back();
            Pending.pop_back();
            ReportReferencesOf(Object);
        }
    }

    bool IsReached(const UObject* Object) const { return Reached[size_t(Object->GetUniqueID())]; }

private:
    void ReportReferencesOf(UObject* Object)
    {
        AddReferencedObject(Object->GetOuter());
        UClass* Class = Object->GetClass();
        AddReferencedObject(Class);
        if (Class)
        {
            Class->AddReferencedObjectsIn(Object, *this);
        }
        Object->AddReferencedObjects(*this);
    }

    FUObjectArray& Array;
    std::vector<bool> Reached;
    std::vector<UObject*> Pending;
};

// Every object is told first, while all of them still exist; then they are freed, latest
// made first, so that objects go before the classes and outers made before them.
void DestroyObjects(const TArray<UObject*>& LatestFirst)
{
    for (UObject* Object : LatestFirst)
    {
        // The flag is set before the call, so BeginDestroy is not run again for an object that has
        // already been told.
        if (!Object->HasAnyFlags(RF_BeginDestroyed))
        {
            Object->SetFlags(RF_BeginDestroyed);
            Object->BeginDestroy();
        }
    }
    for (UObject* Object : LatestFirst)
    {
        UObjectInternal::DestroyObject(Object);
    }
}

TArray<UObject*> Reversed(const TArray<UObject*>& Objects)
{
    TArray<UObject*> Result;
    Result.Reserve(Objects.Num());
    for (int32 Index = Objects.Num() - 1; Index >= 0; --Index)
    {
        Result.Add(Objects[Index]);
    }
    return Result;
}
} // namespace

void CollectGarbage(EObjectFlags KeepFlags)
{
    FReachabilityMarker Marker;
    Marker.MarkFromRoots(KeepFlags);
    TArray<UObject*> Unreached;
    // The array is read again after marking, and IsReached indexes by slot, so nothing may be
    // created in between.
    for (UObject* Object : Reversed(FUObjectArray::Get().GetObjectsInCreationOrder()))
    {
        if (!Marker.IsReached(Object))
        {
            Unreached.Add(Object);
        }
    }
    DestroyObjects(Unreached);
}

void StaticExit()
{
    DestroyObjects(Reversed(FUObjectArray::Get().GetObjectsInCreationOrder()));
    FUObjectHash::Get().Empty();
    UObjectInternal::ResetUniqueNames();
}
