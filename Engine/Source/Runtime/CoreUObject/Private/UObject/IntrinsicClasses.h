// FIntrinsicClasses: the classes the object system itself is made of (Object, Field, Struct,
// ScriptStruct, Function, Class, Package), in "/Script/CoreUObject".
//
// They cannot be built through NewObject: a class object needs the class of classes, which is
// one of them, and its outer is a package, whose class is another. So their memory is reserved
// first, the package and the class objects are constructed in it, and only then are the class
// fields filled in.
#pragma once

class UClass;

struct FIntrinsicClasses
{
    UClass* Object = nullptr;
    UClass* Field = nullptr;
    UClass* Struct = nullptr;
    UClass* ScriptStruct = nullptr;
    UClass* Function = nullptr;
    UClass* Class = nullptr;
    UClass* Package = nullptr;

    // Built on first use.
    static const FIntrinsicClasses& Get();
};
