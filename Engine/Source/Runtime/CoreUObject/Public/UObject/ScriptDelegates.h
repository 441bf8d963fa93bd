// Dynamic delegates: an object and the name of one of its reflected functions, called through
// the reflection system. Binding by name lets content and code bind the same way, and a
// delegate whose object is gone is simply unbound.
#pragma once

#include "UObject/Class.h"
#include "UObject/WeakObjectPtr.h"

class FScriptDelegate
{
public:
    void BindUFunction(UObject* InObject, const FName& InFunctionName);
    void Unbind();
    // Bound, the object lives and it has a function of that name.
    bool IsBound() const;
    UObject* GetUObject() const { return Object.Get(); }
    FName GetFunctionName() const { return FunctionName; }
    // Calls the function with a parameter block laid out as the function says.
    void ProcessDelegate(void* Parms) const;
    UFunction* FindBoundFunction() const;

private:
    TWeakObjectPtr<UObject> Object;
    FName FunctionName;
};

// A delegate taking no parameters and giving one value.
template <typename RetValType>
class TDynamicDelegateRetVal : public FScriptDelegate
{
public:
    // The function's result; a default value when unbound or when the function's result is not
    // of this type.
    RetValType Execute() const
    {
        UFunction* Function = FindBoundFunction();
        FProperty* Return = Function ? Function->GetReturnProperty() : nullptr;
        if (!Return || Return->GetSize() != int32(sizeof(RetValType)))
        {
            return RetValType();
        }
        TArray<uint8> Parms;
        Parms.SetNumZeroed(Function->GetPropertiesSize());
        for (FProperty* Property : Function->GetOwnProperties())
        {
            Property->InitializeValue(Property->ContainerPtrToValuePtr(Parms.GetData()));
        }
        ProcessDelegate(Parms.GetData());
        RetValType Result = *Return->ContainerPtrToValuePtr<RetValType>(Parms.GetData());
        for (FProperty* Property : Function->GetOwnProperties())
        {
            Property->DestroyValue(Property->ContainerPtrToValuePtr(Parms.GetData()));
        }
        return Result;
    }
};

#define DECLARE_DYNAMIC_DELEGATE_RetVal(RetValType, DelegateName)                                          \
    class DelegateName : public TDynamicDelegateRetVal<RetValType>                                          \
    {                                                                                                       \
    };
