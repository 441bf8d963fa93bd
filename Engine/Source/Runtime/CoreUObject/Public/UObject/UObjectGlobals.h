// Making, finding, casting and collecting objects.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UObject/Object.h"

class UPackage;

// What a constructor chain runs under: the memory, class, outer, name and flags of the object
// being made. NewObject keeps a stack of them per thread, so a constructor that makes
// subobjects nests cleanly and FObjectInitializer::Get() is always the innermost one.
class FObjectInitializer
{
public:
    // InObjectIndex: the object's slot in the global object array, taken before the constructor
    // runs so that the object knows its id from its first line on.
    FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName, EObjectFlags InFlags,
                       int32 InObjectIndex = INDEX_NONE);
    ~FObjectInitializer();
    FObjectInitializer(const FObjectInitializer&) = delete;
    FObjectInitializer& operator=(const FObjectInitializer&) = delete;

    // The initializer of the constructor that is running on this thread.
    static FObjectInitializer& Get();

    UObject* GetObj() const { return Obj; }
    UClass* GetClass() const { return Class; }
    UObject* GetOuter() const { return Outer; }
    FName GetName() const { return Name; }
    EObjectFlags GetFlags() const { return Flags; }
    int32 GetObjectIndex() const { return ObjectIndex; }

    template <typename T>
    T* CreateDefaultSubobject(UObject* InOuter, FName SubobjectName) const
    {
        return InOuter->CreateDefaultSubobject<T>(SubobjectName);
    }

private:
    UObject* Obj;
    UClass* Class;
    UObject* Outer;
    FName Name;
    EObjectFlags Flags;
    int32 ObjectIndex;
};

// Makes an object of the class inside the outer (the transient package when null). A name of
// NAME_None becomes "ClassName_N". Returns null, saying so once, for an abstract class or one
// that is not a child of the expected base.
UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags);

template <typename T>
T* NewObject(UObject* Outer = nullptr, UClass* Class = nullptr, FName Name = NAME_None,
             EObjectFlags Flags = RF_NoFlags)
{
    UClass* ClassToMake = Class ? Class : T::StaticClass();
    if (!ClassToMake->IsChildOf(T::StaticClass()))
    {
        return nullptr;
    }
    return static_cast<T*>(StaticConstructObject(ClassToMake, Outer, Name, Flags));
}

// The same of T's own class (game code makes render targets this way).
template <typename T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags)
{
    return NewObject<T>(Outer, T::StaticClass(), Name, Flags);
}

UPackage* GetTransientPackage();
// Finds or makes the package of that name ("/Script/Korvane", "/Game/Maps/Circuit").
UPackage* CreatePackage(const TCHAR* PackageName);
UPackage* FindPackage(const TCHAR* PackageName);

// Finds an object by full path ("/Script/Korvane.KorvaneGameMode") when Outer is null, or by
// name inside Outer. Only objects of Class or its subclasses match.
UObject* StaticFindObject(UClass* Class, UObject* Outer, const TCHAR* Name);
template <typename T>
T* FindObject(UObject* Outer, const TCHAR* Name)
{
    return static_cast<T*>(StaticFindObject(T::StaticClass(), Outer, Name));
}
// Loading content is the Engine module's business: it installs a hook that StaticLoadObject
// calls for a path no live object has.
using FObjectLoadHook = UObject* (*)(UClass* Class, const TCHAR* Path);
void SetObjectLoadHook(FObjectLoadHook Hook);
// The object at the path (found as StaticFindObject does, else through the load hook), when it
// is of Class or a subclass; null otherwise.
UObject* StaticLoadObject(UClass* Class, UObject* Outer, const TCHAR* Path);
template <typename T>
T* LoadObject(UObject* Outer, const TCHAR* Path)
{
    return static_cast<T*>(StaticLoadObject(T::StaticClass(), Outer, Path));
}
// A class at the path that is T or derives from it; null otherwise.
template <typename T>
UClass* LoadClass(UObject* Outer, const TCHAR* Path)
{
    UClass* Class = static_cast<UClass*>(StaticLoadObject(UClass::StaticClass(), Outer, Path));
    return Class && Class->IsChildOf(T::StaticClass()) ? Class : nullptr;
}

// A data-only class made at run time (from content): an object of ClassOfClass (UClass when
// null; a subclass of UClass otherwise) with ParentClass as super class, the parent's size,
// alignment, constructor and configuration name, and the parent's inherited flags plus
// CLASS_CompiledFromBlueprint. Rooted. Its own property defaults are added with
// AddDefaultValueOverride.
UClass* NewRuntimeClass(UClass* ParentClass, UObject* Outer, FName Name, UClass* ClassOfClass = nullptr);

// Every live object of the class or a subclass, in creation order.
TArray<UObject*> GetObjectsOfClass(UClass* Class, bool bIncludeClassDefaults = false);

template <typename To>
To* Cast(UObject* Object)
{
    return Object && Object->IsA(To::StaticClass()) ? static_cast<To*>(Object) : nullptr;
}
template <typename To>
const To* Cast(const UObject* Object)
{
    return Object && Object->IsA(To::StaticClass()) ? static_cast<const To*>(Object) : nullptr;
}
template <typename To>
To* CastChecked(UObject* Object)
{
    To* Result = Cast<To>(Object);
    check(Result);
    return Result;
}

// True for a live object that is not being destroyed.
bool IsValid(const UObject* Object);

// Gathers references during a collection.
class FReferenceCollector
{
public:
    virtual ~FReferenceCollector() = default;
    virtual void AddReferencedObject(UObject* Object) = 0;
    template <typename T>
    void AddReferencedObjects(const TArray<T*>& Objects)
    {
        for (T* Object : Objects)
        {
            AddReferencedObject(Object);
        }
    }
};

// Frees every object that neither the root set nor any reachable object refers to. Objects
// with any of KeepFlags are kept as well.
void CollectGarbage(EObjectFlags KeepFlags = RF_NoFlags);

// Builds every class and record that static initialisation queued (the module's reflected
// types); safe to call again after more modules registered.
void ProcessNewlyLoadedUObjects();
// Destroys every object, rooted ones too, latest first. The engine's last step.
void StaticExit();

// Queues a reflected type at static initialisation for ProcessNewlyLoadedUObjects.
struct FCompiledInDefer
{
    FCompiledInDefer(UObject* (*InRegister)(), const TCHAR* InName);
};
