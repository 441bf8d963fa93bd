/*
 * Resolves a name to a property and the address of its value. Each recursive call of Find peels
 * one record off a dotted path and moves Container to that record's data, until the last part goes
 * to FindOwn and then FindInRecords.
 */
#include "Blueprint/PropertyPath.h"

bool FPropertyPath::Find(const UStruct& Struct, void* Container, const FString& Name, FValue& Out)
{
    FString Head;
    FString Rest;
    if (Name.Split(TEXT("."), &Head, &Rest))
    {
        const FStructProperty* Record = CastField<FStructProperty>(Struct.FindPropertyByName(FName(Head)));
        // "LayoutData.Anchors" goes on as "Anchors" inside LayoutData; a Head that is missing or
        // no record ends the search.
        return Record && Find(*Record->GetStruct(), Record->ContainerPtrToValuePtr<void>(Container), Rest, Out);
    }
    return FindOwn(Struct, Container, FName(Name), Out) || FindInRecords(Struct, Container, FName(Name), Out);
}

bool FPropertyPath::FindOwn(const UStruct& Struct, void* Container, FName Name, FValue& Out)
{
    FProperty* Property = Name.IsNone() ? nullptr : Struct.FindPropertyByName(Name);
    if (!Property)
    {
        return false;
    }
    // Data points into Container, so it is good only while that object or record lives.
    Out = {Property, Property->ContainerPtrToValuePtr<void>(Container)};
    return true;
}

bool FPropertyPath::FindInRecords(const UStruct& Struct, void* Container, FName Name, FValue& Out)
{
    for (FProperty* Property : Struct.GetAllProperties())
    {
        const FStructProperty* Record = CastField<FStructProperty>(Property);
        if (Record && FindOwn(*Record->GetStruct(), Record->ContainerPtrToValuePtr<void>(Container), Name, Out))
        {
            return true;
        }
    }
    return false;
}
