/*
 * Implements the property list and inheritance queries of reflected structs. Each struct stores
 * just its own properties and a link to its super struct, so lookups climb that chain from the
 * most derived struct. AddProperty hands a property over to the struct, whose destructor deletes
 * it.
 */
#include "UObject/Class.h"

#include "IntrinsicClasses.h"
#include "UObject/UObjectGlobals.h"

UStruct::~UStruct()
{
    for (FProperty* Property : Properties)
    {
        delete Property;
    }
}

UClass* UStruct::StaticClass()
{
    return FIntrinsicClasses::Get().Struct;
}

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
    if (!SomeBase)
    {
        return false;
    }
    // The walk starts at this struct itself, so a struct counts as a child of itself.
    for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
    {
        if (Struct == SomeBase)
        {
            return true;
        }
    }
    return false;
}

TArray<FProperty*> UStruct::GetAllProperties() const
{
    // The recursion reaches the topmost struct before anything is appended, which puts inherited
    // properties ahead of this struct's own.
    TArray<FProperty*> All = SuperStruct ? SuperStruct->GetAllProperties() : TArray<FProperty*>();
    All.Append(Properties);
    return All;
}

FProperty* UStruct::FindPropertyByName(FName Name) const
{
    // Derived structs are searched first, so a property hides an inherited one of the same name.
    for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
    {
        for (FProperty* Property : Struct->Properties)
        {
            if (Property->GetFName() == Name)
            {
                return Property;
            }
        }
    }
    return nullptr;
}

void UStruct::AddReferencedObjectsIn(void* Data, FReferenceCollector& Collector) const
{
    for (const UStruct* Struct = this; Struct; Struct = Struct->SuperStruct)
    {
        for (FProperty* Property : Struct->Properties)
        {
            if (!Property->ContainsObjectReference())
            {
                continue;
            }
            for (int32 Element = 0; Element < Property->ArrayDim; ++Element)
            {
                // Elements of a fixed array lie GetSize() bytes apart: with ArrayDim 3 and size 8
                // they start 0, 8 and 16 bytes past the first.
                uint8* Value = Property->ContainerPtrToValuePtr<uint8>(Data) + Element * Property->GetSize();
                Property->AddReferencedObjects(Value, Collector);
            }
        }
    }
}

void UStruct::AddProperty(FProperty* Property)
{
    if (Property)
    {
        Properties.Add(Property);
    }
}
