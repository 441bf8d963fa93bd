/*
 * Creates, finds and destroys objects while keeping the object table and the name hash in step.
 * StaticConstructObject checks the class, settles outer and name, and passes zeroed memory to
 * ConstructObjectInMemory, which takes a table slot, runs the constructor and lists the object by
 * name; DestroyObject undoes those steps. Finding resolves a path one name at a time through the
 * hash, and loading falls back on an installed hook. Registrations queued by FCompiledInDefer wait
 * until ProcessNewlyLoadedUObjects runs them in queue order.
 */
#include "UObject/UObjectGlobals.h"

#include "CoreUObjectLog.h"
#include "UObject/Package.h"
#include "UObjectArray.h"
#include "UObjectHash.h"
#include "UObjectInternal.h"

#include <cstdlib>
#include <cstring>

namespace
{
struct FCompiledInRegistration
{
    UObject* (*Register)();
    const TCHAR* Name;
};

// Built on first use: the queue is filled from static initialisers in any translation unit,
// whose order across units is unspecified.
TArray<FCompiledInRegistration>& CompiledInQueue()
{
    static TArray<FCompiledInRegistration> Queue;
    return Queue;
}
// Index of the next queue entry to run; entries stay in the queue afterwards, so this is what
// keeps them from running twice.
int32 GNumCompiledInProcessed = 0;

FObjectLoadHook GObjectLoadHook = nullptr;

TMap<const UClass*, int32>& UniqueNameCounters()
{
    static TMap<const UClass*, int32> Counters;
    return Counters;
}

// "ClassName_N", N counting per class, skipping names already taken inside the outer.
FName MakeUniqueObjectName(UObject* Outer, const UClass* Class)
{
    // Held by reference, so each attempt advances the stored count. With the count at 0 and Foo_0
    // already in the outer, the loop tries Foo_0, returns Foo_1 and leaves 2 for the next call,
    // whatever outer that call names.
    int32& Counter = UniqueNameCounters().FindOrAdd(Class);
    for (;;)
    {
        const FName Candidate(FString::Printf(TEXT("%s_%d"), *Class->GetName(), Counter++));
        if (!FUObjectHash::Get().FindObjectInOuter(nullptr, Outer, Candidate))
        {
            return Candidate;
        }
    }
}

UObject* OutermostOf(UObject* Object)
{
    while (Object && Object->GetOuter())
    {
        Object = Object->GetOuter();
    }
    return Object;
}

bool CanConstruct(const UClass* Class, EObjectFlags Flags)
{
    if (!Class)
    {
        UE_LOG(LogUObjectGlobals, Warning, TEXT("NewObject: no class given"));
        return false;
    }
    // A class default object of an abstract class is allowed: it holds the defaults subclasses
    // and TSubclassOf read.
    if (Class->HasAnyClassFlags(CLASS_Abstract) && !(Flags & RF_ClassDefaultObject))
    {
        UE_LOG(LogUObjectGlobals, Warning, TEXT("NewObject: class %s is abstract"), *Class->GetName());
        return false;
    }
    // The size starts at 0 until the class is set up, so this also refuses a class whose layout
    // has not been filled in.
    if (!Class->ClassConstructor || Class->GetPropertiesSize() < int32(sizeof(UObject)))
    {
        UE_LOG(LogUObjectGlobals, Warning, TEXT("NewObject: class %s cannot be constructed"), *Class->GetName());
        return false;
    }
    return true;
}

// Splits "Package.Object:Sub.Sub" at its separators.
TArray<FString> SplitPath(const FString& Path)
{
    TArray<FString> Parts;
    FString Current;
    // Both separators are treated alike and empty parts are kept: "A.B:C" gives A, B, C, while
    // "A..B" gives A, an empty part and B, which FindByParts then rejects.
    for (const TCHAR Character : Path)
    {
        if (Character == L'.' || Character == L':')
        {
            Parts.Add(Current);
            Current.Empty();
        }
        else
        {
            Current += Character;
        }
    }
    Parts.Add(Current);
    return Parts;
}

UObject* FindByParts(UClass* Class, UObject* Outer, const TArray<FString>& Parts)
{
    for (int32 Index = 0; Index < Parts.Num(); ++Index)
    {
        if (Parts[Index].IsEmpty())
        {
            return nullptr;
        }
        const bool bLast = Index == Parts.Num() - 1;
        // Each object found becomes the outer for the next name. Class restricts just the last
        // part, since the objects on the way there may be of other classes.
        Outer = FUObjectHash::Get().FindObjectInOuter(bLast ? Class : nullptr, Outer, FName(Parts[Index]));
        if (!Outer)
        {
            return nullptr;
        }
    }
    return Outer;
}
} // namespace

void* UObjectInternal::AllocateObjectMemory(int32 Size, int32 Alignment)
{
    // The alignment is raised to at least that of max_align_t. With Align 16, a size of 50 is
    // rounded up to (50 + 15) / 16 * 16 = 64 bytes, and the fill covers the padding too.
    const SIZE_T Align = SIZE_T(Alignment) > alignof(std::max_align_t) ? SIZE_T(Alignment) : alignof(std::max_align_t);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const SIZE_T Bytes = (SIZE_T(Size) + Align - 1) / Align * Align;
    void* Memory = std::aligned_alloc(Align, Bytes);
    check(Memory);
    std::memset(Memory, 0, Bytes);
    return Memory;
}

UObject* UObjectInternal::ConstructObjectInMemory(void* Memory, UClass* Class, UObject* Outer, FName Name,
                                                  EObjectFlags Flags, FClassConstructorType Constructor)
{
    UObject* Object = static_cast<UObject*>(Memory);
    // The slot is taken before construction because the initializer needs its index. Until the
    // constructor has run, the table therefore points at an object that is not finished.
    const int32 Index = FUObjectArray::Get().AddObject(Object);
    {
        // The inner scope ends the initializer's life before the object is listed by name or
        // rooted.
        FObjectInitializer Initializer(Object, Class, Outer, Name, Flags, Index);
        Constructor(Initializer);
    }
    FUObjectHash::Get().AddObject(Object);
    if (Flags & RF_MarkAsRootSet)
    {
        Object->AddToRoot();
    }
    return Object;
}

void UObjectInternal::DestroyObject(UObject* Object)
{
    // The index is read and the hash entry removed first, because both need the object's members,
    // which are gone after the destructor. The memory came from aligned_alloc, so it is released
    // with free and not delete.
    const int32 Index = Object->GetUniqueID();
    FUObjectHash::Get().RemoveObject(Object);
    Object->SetFlags(RF_FinishDestroyed);
    Object->~UObject();
    FUObjectArray::Get().RemoveObject(Index);
    std::free(Object);
}

void UObjectInternal::ResetUniqueNames()
{
    // Numbering starts again from 0 for each class.
    UniqueNameCounters().Empty();
}

UObject* StaticConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags)
{
    if (!CanConstruct(Class, Flags))
    {
        return nullptr;
    }
    // For a class default object the caller's outer and name are ignored: it goes into the
    // outermost object that holds its class, under the class's default object name.
    if (Flags & RF_ClassDefaultObject)
    {
        Outer = OutermostOf(Class);
        Name = Class->GetDefaultObjectName();
    }
    // Packages are the outermost objects; everything else lives in one.
    if (!Outer && !Class->IsChildOf(UPackage::StaticClass()))
    {
        Outer = GetTransientPackage();
    }
    // The name is generated after the outer is settled, since it has to be unused inside that
    // outer.
    if (Name.IsNone())
    {
        Name = MakeUniqueObjectName(Outer, Class);
    }
    void* Memory = UObjectInternal::AllocateObjectMemory(Class->GetPropertiesSize(), Class->GetMinAlignment());
    UObject* Object = UObjectInternal::ConstructObjectInMemory(Memory, Class, Outer, Name, Flags, Class->ClassConstructor);
    // Overrides go in after the native constructor, so they replace its defaults, and before
    // PostInitProperties, so that call sees the final values.
    Class->ApplyDefaultValueOverrides(Object);
    Object->PostInitProperties();
    return Object;
}

UObject* StaticFindObject(UClass* Class, UObject* Outer, const TCHAR* Name)
{
    if (!Name || !*Name)
    {
        return nullptr;
    }
    // With an outer given, the whole name is a path relative to it and no package is looked up.
    if (Outer)
    {
        return FindByParts(Class, Outer, SplitPath(Name));
    }
    // A full path: the package name runs up to the first '.'; package names hold none.
    FString PackageName;
    FString ObjectPath;
    // "Pack.Map:Level" splits into package "Pack" and path "Map:Level", which is then resolved as
    // Map inside Pack and Level inside Map. Text without a '.' names an outermost object.
    if (!FString(Name).Split(TEXT("."), &PackageName, &ObjectPath))
    {
        return FUObjectHash::Get().FindObjectInOuter(Class, nullptr, FName(Name));
    }
    UObject* Package = FUObjectHash::Get().FindObjectInOuter(UPackage::StaticClass(), nullptr, FName(PackageName));
    return Package ? FindByParts(Class, Package, SplitPath(ObjectPath)) : nullptr;
}

void SetObjectLoadHook(FObjectLoadHook Hook)
{
    GObjectLoadHook = Hook;
}

UObject* StaticLoadObject(UClass* Class, UObject* Outer, const TCHAR* Path)
{
    UObject* Found = StaticFindObject(Class, Outer, Path);
    if (!Found && GObjectLoadHook && Path && *Path)
    {
        Found = GObjectLoadHook(Class, Path);
    }
    // The class is checked here again because the hook's result has not been through the lookup's
    // filter; an object of another class comes back as null.
    return Found && (!Class || Found->IsA(Class)) ? Found : nullptr;
}

TArray<UObject*> GetObjectsOfClass(UClass* Class, bool bIncludeClassDefaults)
{
    TArray<UObject*> Result;
    // The loop runs over a separate array of pointers in creation order, so results come out
    // earliest made first.
    for (UObject* Object : FUObjectArray::Get().GetObjectsInCreationOrder())
    {
        if (IsValid(Object) && Object->IsA(Class) &&
            (bIncludeClassDefaults || !Object->HasAnyFlags(RF_ClassDefaultObject)))
        {
            Result.Add(Object);
        }
    }
    return Result;
}

bool IsValid(const UObject* Object)
{
    return Object && !Object->HasAnyFlags(RF_BeginDestroyed | RF_FinishDestroyed);
}

UClass* NewRuntimeClass(UClass* ParentClass, UObject* Outer, FName Name, UClass* ClassOfClass)
{
    UClass* ClassClass = ClassOfClass ? ClassOfClass : UClass::StaticClass();
    if (!ParentClass || !ClassClass->IsChildOf(UClass::StaticClass()))
    {
        UE_LOG(LogUObjectGlobals, Warning, TEXT("NewRuntimeClass %s: needs a parent class and a class of classes"),
               *Name.ToString());
        return nullptr;
    }
    // RF_MarkAsRootSet roots the class as it is constructed. Its super struct, size and
    // constructor are still unset at this point, so no instance can be made until the lines below
    // have run.
    UClass* Class = static_cast<UClass*>(StaticConstructObject(ClassClass, Outer, Name, RF_Public | RF_MarkAsRootSet));
    if (!Class)
    {
        return nullptr;
    }
    Class->SetSuperStruct(ParentClass);
    // Instances are the parent's native object with different defaults.
    Class->SetPropertiesSize(ParentClass->GetPropertiesSize(), ParentClass->GetMinAlignment());
    Class->ClassConstructor = ParentClass->ClassConstructor;
    // Parent flags outside CLASS_Inherit are dropped, so a trait meant for the parent alone does
    // not pass down.
    Class->ClassFlags = (ParentClass->ClassFlags & CLASS_Inherit) | CLASS_CompiledFromBlueprint;
    Class->ClassConfigName = ParentClass->ClassConfigName;
    Class->ClassWithin = ParentClass->ClassWithin;
    return Class;
}

FCompiledInDefer::FCompiledInDefer(UObject* (*InRegister)(), const TCHAR* InName)
{
    CompiledInQueue().Add({InRegister, InName});
}

void ProcessNewlyLoadedUObjects()
{
    // By index, not by iterator: a registration may load more modules and queue more.
    while (GNumCompiledInProcessed < CompiledInQueue().Num())
    {
        // The entry is copied and the index advanced before the call. Register may grow the queue
        // and move its storage, and a nested call to this function must continue with the next
        // entry instead of running this one again.
        const FCompiledInRegistration Registration = CompiledInQueue()[GNumCompiledInProcessed++];
        Registration.Register();
    }
}
