/*
 * Holds an object and a function name, and looks the function up at each use, not at binding.
 * Binding therefore accepts a name that does not exist, and calling such a delegate does nothing.
 */
#include "UObject/ScriptDelegates.h"

void FScriptDelegate::BindUFunction(UObject* InObject, const FName& InFunctionName)
{
    Object = InObject;
    FunctionName = InFunctionName;
}

void FScriptDelegate::Unbind()
{
    Object.Reset();
    FunctionName = NAME_None;
}

bool FScriptDelegate::IsBound() const
{
    return FindBoundFunction() != nullptr;
}

UFunction* FScriptDelegate::FindBoundFunction() const
{
    UObject* Bound = Object.Get();
    return Bound && !FunctionName.IsNone() ? Bound->FindFunction(FunctionName) : nullptr;
}

void FScriptDelegate::ProcessDelegate(void* Parms) const
{
    if (UFunction* Function = FindBoundFunction())
    {
        Object.Get()->ProcessEvent(Function, Parms);
    }
}
