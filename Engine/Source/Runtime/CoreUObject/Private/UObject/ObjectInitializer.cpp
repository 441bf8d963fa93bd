/*
 * Tracks which object is being constructed on each thread. An FObjectInitializer pushes itself
 * when made and pops itself when destroyed, so the top entry describes the innermost construction.
 */
#include "UObject/UObjectGlobals.h"

#include "UObjectInternal.h"

#include <vector>

namespace
{
// Per thread: a constructor that makes subobjects pushes theirs on top of its own.
thread_local std::vector<FObjectInitializer*> GInitializerStack;
} // namespace

FObjectInitializer::FObjectInitializer(UObject* InObj, UClass* InClass, UObject* InOuter, FName InName,
                                       EObjectFlags InFlags, int32 InObjectIndex)
    : Obj(InObj), Class(InClass), Outer(InOuter), Name(InName), Flags(InFlags), ObjectIndex(InObjectIndex)
{
    GInitializerStack.push_back(this);
}

FObjectInitializer::~FObjectInitializer()
{
    // Initializers must end in the reverse order of their creation.
    check(!GInitializerStack.empty() && GInitializerStack.back() == this);
    GInitializerStack.pop_back();
}

FObjectInitializer& FObjectInitializer::Get()
{
    check(!GInitializerStack.empty());
    return *GInitializerStack.back();
}

const FObjectInitializer* UObjectInternal::FindCurrentObjectInitializer()
{
    // Unlike Get, this accepts an empty stack, which the default UObject constructor relies on.
    return GInitializerStack.empty() ? nullptr : GInitializerStack.back();
}
