// The low-level steps of an object's life, shared by NewObject, the bootstrap of the core
// classes, the garbage collector and StaticExit.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"

class FObjectInitializer;

namespace UObjectInternal
{
// Zero-filled memory for one object: its constructor chain relies on the fill for members
// that have no initialiser.
void* AllocateObjectMemory(int32 Size, int32 Alignment);
// Registers the memory as an object and runs the constructor in it under an initializer. The
// class need not be built yet (the core classes are made in memory reserved beforehand).
UObject* ConstructObjectInMemory(void* Memory, UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags,
                                 FClassConstructorType Constructor);
// Runs the destructor, frees the memory and empties the object's slot and name entry.
void DestroyObject(UObject* Object);
// Forgets the per-class counters of generated names (after every object is gone).
void ResetUniqueNames();

// The initializer of the innermost constructor running on this thread, or null.
const FObjectInitializer* FindCurrentObjectInitializer();
} // namespace UObjectInternal
