/*
 * Implements the base object: where its identity comes from, and how it answers for its path,
 * class, rooting and world. Both constructors copy class, name, outer, flags and index from an
 * FObjectInitializer, so the constructors of derived classes can already use them. Later calls
 * mostly pass on to the class, the outer or the global object array.
 */
#include "UObject/Object.h"

#include "IntrinsicClasses.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectArray.h"
#include "UObjectInternal.h"

namespace
{
void ReadInitializer(const FObjectInitializer& Initializer, UClass*& OutClass, FName& OutName, UObject*& OutOuter,
                     EObjectFlags& OutFlags, int32& OutIndex)
{
    OutClass = Initializer.GetClass();
    OutName = Initializer.GetName();
    OutOuter = Initializer.GetOuter();
    // Rooting is done by the creator once the object is registered; the flag only asks for it.
    OutFlags = Initializer.GetFlags() & ~RF_MarkAsRootSet;
    OutIndex = Initializer.GetObjectIndex();
}
} // namespace

UObject::UObject()
{
    // Without an initializer argument, the innermost one active on this thread is used; if there
    // is none, the members stay as declared.
    if (const FObjectInitializer* Initializer = UObjectInternal::FindCurrentObjectInitializer())
    {
        ReadInitializer(*Initializer, ClassPrivate, NamePrivate, OuterPrivate, ObjectFlags, InternalIndex);
    }
}

UObject::UObject(const FObjectInitializer& ObjectInitializer)
{
    ReadInitializer(ObjectInitializer, ClassPrivate, NamePrivate, OuterPrivate, ObjectFlags, InternalIndex);
}

UObject::~UObject() = default;

UClass* UObject::StaticClass()
{
    return FIntrinsicClasses::Get().Object;
}

void UObject::StaticRegisterReflection(FClassBuilder& Builder)
{
}

FString UObject::GetPathName() const
{
    if (!OuterPrivate)
    {
        return GetName();
    }
    // A subobject of a top-level object is set apart with ':' ("/Game/Maps/Circuit.Circuit:PersistentLevel").
    const UObject* OuterOfOuter = OuterPrivate->GetOuter();
    // For PersistentLevel the outer Circuit is no package but sits in one, so ':' is used. Circuit
    // itself lies directly in a package and gets '.', as does anything below PersistentLevel,
    // whose outer's outer is not a package.
    const bool bSubobjectOfTopLevel =
        !OuterPrivate->IsA<UPackage>() && OuterOfOuter && OuterOfOuter->IsA<UPackage>();
    return OuterPrivate->GetPathName() + (bSubobjectOfTopLevel ? TEXT(":") : TEXT(".")) + GetName();
}

bool UObject::IsA(const UClass* SomeBase) const
{
    return ClassPrivate && ClassPrivate->IsChildOf(SomeBase);
}

void UObject::AddToRoot()
{
    FUObjectArray::Get().SetRooted(InternalIndex, true);
}

void UObject::RemoveFromRoot()
{
    FUObjectArray::Get().SetRooted(InternalIndex, false);
}

bool UObject::IsRooted() const
{
    // The slot is compared with this object first, so an unregistered object does not report the
    // rooting of whichever object holds that index.
    return FUObjectArray::Get().GetObject(InternalIndex) == this && FUObjectArray::Get().IsRooted(InternalIndex);
}

UWorld* UObject::GetWorld() const
{
    // The question climbs the outers one by one and ends with null at an object that has none.
    return OuterPrivate ? OuterPrivate->GetWorld() : nullptr;
}

UFunction* UObject::FindFunction(FName FunctionName) const
{
    return ClassPrivate ? ClassPrivate->FindFunctionByName(FunctionName) : nullptr;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
    if (Function)
    {
        Function->Invoke(this, Parms);
    }
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectName, UClass* ReturnType)
{
    // Meant for constructors, where the subobject becomes part of every object of the class;
    // called later it still makes an owned subobject.
    const EObjectFlags Flags = RF_DefaultSubObject | (IsTemplate() ? RF_ArchetypeObject : RF_NoFlags);
    // Being the outer does not keep the subobject alive: garbage collection follows outers upward
    // only, so this object must also refer to it through a property or AddReferencedObjects.
    return StaticConstructObject(ReturnType, this, SubobjectName, Flags);
}
