// UObject: the base of every engine object.
//
// Objects are made by NewObject (UObjectGlobals.h), never by new: the engine allocates the class's
// size, zero-fills it, records class, name, outer and flags, then runs the constructor chain.
// They live in the global object array and are freed by the garbage collector once nothing
// reachable refers to them: the root set, reflected object properties, and what a class adds in
// AddReferencedObjects. An object's outer is kept alive by it.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class FReferenceCollector;
class FObjectInitializer;
class UFunction;
class UWorld;

class UObject
{
public:
    UObject();
    explicit UObject(const FObjectInitializer& ObjectInitializer);
    virtual ~UObject();
    UObject(const UObject&) = delete;
    UObject& operator=(const UObject&) = delete;

    static UClass* StaticClass();
    static void StaticRegisterReflection(FClassBuilder& Builder);

    UClass* GetClass() const { return ClassPrivate; }
    FName GetFName() const { return NamePrivate; }
    FString GetName() const { return NamePrivate.ToString(); }
    // Outer chain joined by "." (the package first), the way objects are found by path; a
    // subobject of a top-level object follows a ":" ("/Game/Maps/Circuit.Circuit:PersistentLevel").
    FString GetPathName() const;
    UObject* GetOuter() const { return OuterPrivate; }
    EObjectFlags GetFlags() const { return ObjectFlags; }
    bool HasAnyFlags(EObjectFlags Flags) const { return (ObjectFlags & Flags) != 0; }
    void SetFlags(EObjectFlags Flags) { ObjectFlags = ObjectFlags | Flags; }
    void ClearFlags(EObjectFlags Flags) { ObjectFlags = ObjectFlags & ~Flags; }
    int32 GetUniqueID() const { return InternalIndex; }

    bool IsA(const UClass* SomeBase) const;
    template <typename T>
    bool IsA() const
    {
        return IsA(T::StaticClass());
    }
    bool IsTemplate() const { return HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject); }

    // The root set keeps an object alive whatever refers to it.
    void AddToRoot();
    void RemoveFromRoot();
    bool IsRooted() const;

    // The world this object belongs to, found through the outer chain; null outside any world.
    virtual UWorld* GetWorld() const;

    // Runs after the constructor chain and after class defaults given by content are applied.
    virtual void PostInitProperties() {}
    // The first step of destruction, while every object of the same collection still exists.
    virtual void BeginDestroy() {}
    // Reports references the reflected properties do not show.
    virtual void AddReferencedObjects(FReferenceCollector& Collector) {}

    // Reflected functions, by name through this object's class.
    UFunction* FindFunction(FName FunctionName) const;
    // Calls the function with a parameter block laid out as the function's properties say.
    virtual void ProcessEvent(UFunction* Function, void* Parms);

    // Creates a subobject owned by this object while its constructor runs.
    UObject* CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType);
    template <typename T>
    T* CreateDefaultSubobject(FName SubobjectName)
    {
        return static_cast<T*>(CreateDefaultSubobject(SubobjectName, T::StaticClass()));
    }

private:
    friend class FUObjectArray;
    friend class UClass;

    // Set from the object initializer the constructor runs under (UObjectGlobals.h).
    UClass* ClassPrivate = nullptr;
    FName NamePrivate;
    UObject* OuterPrivate = nullptr;
    EObjectFlags ObjectFlags = RF_NoFlags;
    int32 InternalIndex = INDEX_NONE;
};
