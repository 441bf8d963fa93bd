/*
 * Builds the class objects for the object system's own types and the package that holds them. A
 * table gives each class its name, super, size and constructor. Build walks it twice, first to
 * make every class pointer known and then to construct and fill the objects behind them. Get keeps
 * the result for the whole run, and the StaticClass functions of these types read it.
 */
#include "IntrinsicClasses.h"

#include "UObject/Package.h"
#include "UObject/ReflectionBuilder.h"
#include "UObjectInternal.h"

namespace
{
// One table row. Member and Super are pointers to members, so a row can name a class before any
// class object exists.
struct FIntrinsicClassInfo
{
    UClass* FIntrinsicClasses::*Member;
    const TCHAR* Name;
    UClass* FIntrinsicClasses::*Super;
    int32 Size;
    int32 Alignment;
    FClassConstructorType Constructor;
};

template <typename T>
FIntrinsicClassInfo Info(UClass* FIntrinsicClasses::*Member, const TCHAR* Name, UClass* FIntrinsicClasses::*Super)
{
    return {Member, Name, Super, int32(sizeof(T)), int32(alignof(T)),
            &ReflectionInternals::ConstructObjectOfClass<T>};
}

const FIntrinsicClassInfo* ClassInfos(int32& OutCount)
{
    // Supers come before their subclasses, so each super's fields are set when a subclass
    // inherits from them.
    static const FIntrinsicClassInfo Infos[] = {
        Info<UObject>(&FIntrinsicClasses::Object, TEXT("Object"), nullptr),
        Info<UField>(&FIntrinsicClasses::Field, TEXT("Field"), &FIntrinsicClasses::Object),
        Info<UStruct>(&FIntrinsicClasses::Struct, TEXT("Struct"), &FIntrinsicClasses::Field),
        Info<UScriptStruct>(&FIntrinsicClasses::ScriptStruct, TEXT("ScriptStruct"), &FIntrinsicClasses::Struct),
        Info<UFunction>(&FIntrinsicClasses::Function, TEXT("Function"), &FIntrinsicClasses::Struct),
        Info<UClass>(&FIntrinsicClasses::Class, TEXT("Class"), &FIntrinsicClasses::Struct),
        Info<UPackage>(&FIntrinsicClasses::Package, TEXT("Package"), &FIntrinsicClasses::Object),
    };
    OutCount = int32(sizeof(Infos) / sizeof(Infos[0]));
    return Infos;
}

void FillClass(UClass* Class, const FIntrinsicClassInfo& Info, const FIntrinsicClasses& Classes)
{
    // A null member pointer marks the one class without a super, Object.
    UClass* Super = Info.Super ? Classes.*Info.Super : nullptr;
    Class->SetSuperStruct(Super);
    Class->SetPropertiesSize(Info.Size, Info.Alignment);
    Class->ClassConstructor = Info.Constructor;
    // Object gets "Engine", Field copies it from Object, Struct from Field, and so on down; this
    // reads a field of the super that must already be filled.
    Class->ClassConfigName = Super ? Super->ClassConfigName : FName(TEXT("Engine"));
    Class->ClassFlags = CLASS_Native | CLASS_Intrinsic;
    Class->ClassWithin = Classes.Object;
    // The class objects are constructed without RF_MarkAsRootSet, so they are rooted by hand,
    // which needs the index they receive during construction.
    Class->AddToRoot();
}

FIntrinsicClasses Build()
{
    int32 Count = 0;
    const FIntrinsicClassInfo* Infos = ClassInfos(Count);
    FIntrinsicClasses Classes;
    for (int32 Index = 0; Index < Count; ++Index)
    {
        // Only addresses are settled here; no UClass constructor has run on this memory yet.
        Classes.*Infos[Index].Member =
            static_cast<UClass*>(UObjectInternal::AllocateObjectMemory(int32(sizeof(UClass)), int32(alignof(UClass))));
    }
    // The package precedes the class objects because each of them takes it as outer. Its own class
    // is still unconstructed memory at this point.
    UObject* Package = UObjectInternal::ConstructObjectInMemory(
        UObjectInternal::AllocateObjectMemory(int32(sizeof(UPackage)), int32(alignof(UPackage))), Classes.Package,
        nullptr, FName(TEXT("/Script/CoreUObject")), RF_Public | RF_MarkAsRootSet,
        &ReflectionInternals::ConstructObjectOfClass<UPackage>);
    for (int32 Index = 0; Index < Count; ++Index)
    {
        UClass* Class = Classes.*Infos[Index].Member;
        UObjectInternal::ConstructObjectInMemory(Class, Classes.Class, Package, FName(Infos[Index].Name),
                                                 RF_Public | RF_Standalone,
                                                 &ReflectionInternals::ConstructObjectOfClass<UClass>);
        FillClass(Class, Infos[Index], Classes);
    }
    return Classes;
}

FCompiledInDefer GCompiledInDeferIntrinsicClasses([]() -> UObject* { return UObject::StaticClass(); },
                                                  TEXT("UObject"));
} // namespace

const FIntrinsicClasses& FIntrinsicClasses::Get()
{
    // Nothing that Build calls may come back to Get, because re-entering the initialization of a
    // function-local static is undefined.
    static const FIntrinsicClasses Classes = Build();
    return Classes;
}
