/*
 * Finds a function's return property and runs its native code, supplying a temporary parameter
 * block when the caller passes none.
 */
#include "UObject/Class.h"

#include "IntrinsicClasses.h"

UClass* UFunction::StaticClass()
{
    return FIntrinsicClasses::Get().Function;
}

FProperty* UFunction::GetReturnProperty() const
{
    // Searched from the end, so the last property flagged CPF_ReturnParm wins; null means there is
    // none.
    const TArray<FProperty*>& Parms = GetOwnProperties();
    for (int32 Index = Parms.Num() - 1; Index >= 0; --Index)
    {
        if (Parms[Index]->HasAnyPropertyFlags(CPF_ReturnParm))
        {
            return Parms[Index];
        }
    }
    return nullptr;
}

void UFunction::Invoke(UObject* Object, void* Parms) const
{
    if (!Object || !NativeFunc)
    {
        return;
    }
    if (Parms || GetPropertiesSize() == 0)
    {
        NativeFunc(Object, Parms);
        return;
    }
    // No block given for a function that reads one: call it with default values.
    TArray<uint8> Defaults;
    Defaults.SetNumZeroed(GetPropertiesSize());
    for (FProperty* Property : GetOwnProperties())
    {
        Property->InitializeValue(Property->ContainerPtrToValuePtr(Defaults.GetData()));
    }
    NativeFunc(Object, Defaults.GetData());
    // The block belongs to this call, so a return value written into it is destroyed here and the
    // caller does not see it.
    for (FProperty* Property : GetOwnProperties())
    {
        Property->DestroyValue(Property->ContainerPtrToValuePtr(Defaults.GetData()));
    }
}
