/*
 * Initializes, destroys and copies struct values in memory the caller owns. Each operation uses
 * the native function from SetCppStructOps when there is one and otherwise goes property by
 * property, so a struct may mix both ways.
 */
#include "UObject/Class.h"

#include "IntrinsicClasses.h"

#include <cstring>

UClass* UScriptStruct::StaticClass()
{
    return FIntrinsicClasses::Get().ScriptStruct;
}

void UScriptStruct::SetCppStructOps(const FCppStructOps& Ops)
{
    CppStructOps = Ops;
    // Flags are only added, so a second call with other operations does not clear those set by the
    // first.
    StructFlags = StructFlags | STRUCT_Native;
    if (Ops.bIsPlainOldData)
    {
        StructFlags = StructFlags | STRUCT_IsPlainOldData;
    }
    if (!Ops.bHasDestructor)
    {
        StructFlags = StructFlags | STRUCT_NoDestructor;
    }
    if (Ops.bHasZeroConstructor)
    {
        StructFlags = StructFlags | STRUCT_ZeroConstructor;
    }
}

void UScriptStruct::InitializeStruct(void* Dest) const
{
    if (CppStructOps.Construct)
    {
        CppStructOps.Construct(Dest);
        return;
    }
    // Zeroing first gives bytes that no property covers a known value.
    std::memset(Dest, 0, SIZE_T(GetPropertiesSize()));
    for (FProperty* Property : GetAllProperties())
    {
        Property->InitializeValue(Property->ContainerPtrToValuePtr(Dest));
    }
}

void UScriptStruct::DestroyStruct(void* Dest) const
{
    if (CppStructOps.Destruct)
    {
        CppStructOps.Destruct(Dest);
        return;
    }
    for (FProperty* Property : GetAllProperties())
    {
        Property->DestroyValue(Property->ContainerPtrToValuePtr(Dest));
    }
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src) const
{
    if (CppStructOps.Copy)
    {
        CppStructOps.Copy(Dest, Src);
        return;
    }
    // Bytes outside the reflected properties are not copied and keep their old content in Dest.
    for (FProperty* Property : GetAllProperties())
    {
        Property->CopyCompleteValue(Property->ContainerPtrToValuePtr(Dest), Property->ContainerPtrToValuePtr(Src));
    }
}
