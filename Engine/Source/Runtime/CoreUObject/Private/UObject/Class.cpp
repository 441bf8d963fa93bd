/*
 * Gives UClass its default object, its function lookup and its default values held as text.
 * AddDefaultValueOverride stores name and text; ApplyDefaultValueOverrides later parses them into
 * an object, walking the class chain from the root down. Lookups by name go the other way, from
 * the class up through its supers.
 */
#include "UObject/Class.h"

#include "CoreUObjectLog.h"
#include "IntrinsicClasses.h"
#include "UObject/UObjectGlobals.h"

#include <set>
#include <utility>

namespace
{
// Overrides that did not read, by class and property: each is said once, not for every object.
bool FirstFailureOf(const UClass* Class, FName PropertyName)
{
    static std::set<std::pair<const UClass*, uint32>> Reported;
    // insert reports true only when the pair was not there yet, which makes this both the test and
    // the record.
    return Reported.insert({Class, PropertyName.GetComparisonIndex()}).second;
}

void ApplyOverridesOf(const UClass* Class, UObject* Object)
{
    for (const TPair<FName, FString>& Override : Class->GetDefaultValueOverrides())
    {
        FProperty* Property = Class->FindPropertyByName(Override.Key);
        // An unknown property counts as not read, and the && keeps ImportText from being called
        // through null.
        const bool bRead =
            Property && Property->ImportText(*Override.Value, Property->ContainerPtrToValuePtr(Object));
        // bRead is tested first, so a successful read never marks the pair as reported.
        if (!bRead && FirstFailureOf(Class, Override.Key))
        {
            UE_LOG(LogClass, Warning, TEXT("%s: default %s=\"%s\" does not read; the value is left as constructed"),
                   *Class->GetName(), *Override.Key.ToString(), *Override.Value);
        }
    }
}
} // namespace

UClass* UClass::StaticClass()
{
    return FIntrinsicClasses::Get().Class;
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded)
{
    // Built on first demand and kept. With bCreateIfNeeded false the result may be null.
    if (!ClassDefaultObject && bCreateIfNeeded)
    {
        ClassDefaultObject = StaticConstructObject(this, nullptr, GetDefaultObjectName(),
                                                   RF_ClassDefaultObject | RF_Public | RF_MarkAsRootSet);
    }
    return ClassDefaultObject;
}

FName UClass::GetDefaultObjectName() const
{
    return FName(FString(TEXT("Default__")) + GetName());
}

UFunction* UClass::FindFunctionByName(FName Name, bool bIncludeSuper) const
{
    // The nearest class wins, so a subclass function hides one of the same name above it. Without
    // bIncludeSuper the loop ends after this class.
    for (const UClass* Class = this; Class; Class = bIncludeSuper ? Class->GetSuperClass() : nullptr)
    {
        if (UFunction* const* Found = Class->FuncMap.Find(Name))
        {
            return *Found;
        }
    }
    return nullptr;
}

void UClass::AddFunction(UFunction* Function)
{
    if (Function)
    {
        FuncMap.Add(Function->GetFName(), Function);
    }
}

void UClass::AddDefaultValueOverride(FName PropertyName, const FString& ValueText)
{
    // The text is not checked here; a bad name or value shows up when the overrides are applied.
    DefaultValueOverrides.Add({PropertyName, ValueText});
}

void UClass::ApplyDefaultValueOverrides(UObject* Object) const
{
    TArray<const UClass*> Chain;
    for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
    {
        Chain.Add(Class);
    }
    // Super-most first, so that a subclass's value for the same property wins.
    for (int32 Index = Chain.Num() - 1; Index >= 0; --Index)
    {
        ApplyOverridesOf(Chain[Index], Object);
    }
}

UClass* UClass::GetNativeClass()
{
    // A native class returns itself; null means the chain holds no native class.
    UClass* Class = this;
    while (Class && !Class->HasAnyClassFlags(CLASS_Native))
    {
        Class = Class->GetSuperClass();
    }
    return Class;
}

void UClass::AddReferencedObjects(FReferenceCollector& Collector)
{
    UStruct::AddReferencedObjects(Collector);
    Collector.AddReferencedObject(ClassDefaultObject);
    Collector.AddReferencedObject(GetSuperClass());
    Collector.AddReferencedObject(ClassWithin);
    // The map's pointers are reported one by one, as are the class pointers above, so that the
    // collector learns of each object this class refers to.
    for (const TPair<FName, UFunction*>& Function : FuncMap)
    {
        Collector.AddReferencedObject(Function.Value);
    }
}
