/*
 * Creates the reflection objects for native classes, structs and functions. Each is made under its
 * package, or under its class for a function, and rooted so that garbage collection keeps it.
 * Layout and native hooks are filled in first, then the Register callback adds the members through
 * a builder. A super class must be constructed before its subclasses, because its config name and
 * flags are copied at this time.
 */
#include "UObject/ReflectionBuilder.h"

UClass* ReflectionInternals::ConstructNativeClass(const TCHAR* PackageName, const TCHAR* Name, UClass* SuperClass,
                                                  int32 Size, int32 Alignment, FClassConstructorType Constructor,
                                                  const TCHAR* ConfigName, EClassFlags Flags,
                                                  void (*Register)(FClassBuilder&))
{
    UClass* Class = static_cast<UClass*>(StaticConstructObject(
        UClass::StaticClass(), CreatePackage(PackageName), FName(Name), RF_Public | RF_Standalone | RF_MarkAsRootSet));
    Class->SetSuperStruct(SuperClass);
    Class->SetPropertiesSize(Size, Alignment);
    Class->ClassConstructor = Constructor;
    const bool bHasConfigName = ConfigName && *ConfigName;
    // A name given for the class wins; a null or empty one falls back to the super's, and without
    // a super to the default FName.
    Class->ClassConfigName = bHasConfigName ? FName(ConfigName) : (SuperClass ? SuperClass->ClassConfigName : FName());
    // Of the super's flags only those in CLASS_Inherit are passed down.
    Class->ClassFlags = Flags | CLASS_Native | (SuperClass ? SuperClass->ClassFlags & CLASS_Inherit : CLASS_None);
    Class->ClassWithin = UObject::StaticClass();
    if (Register)
    {
        FClassBuilder Builder(Class);
        Register(Builder);
    }
    return Class;
}

UScriptStruct* ReflectionInternals::ConstructNativeStruct(const TCHAR* PackageName, const TCHAR* Name, int32 Size,
                                                          int32 Alignment, const FCppStructOps& Ops,
                                                          void (*Register)(FStructBuilder&))
{
    UScriptStruct* Struct = static_cast<UScriptStruct*>(StaticConstructObject(
        UScriptStruct::StaticClass(), CreatePackage(PackageName), FName(Name), RF_Public | RF_MarkAsRootSet));
    Struct->SetPropertiesSize(Size, Alignment);
    Struct->SetCppStructOps(Ops);
    if (Register)
    {
        FStructBuilder Builder(Struct);
        Register(Builder);
    }
    return Struct;
}

UFunction* FClassBuilder::NewFunctionObject(const TCHAR* Name, EFunctionFlags Flags, FNativeFuncPtr Thunk,
                                            int32 ParmsSize, int32 ParmsAlignment)
{
    // The cast relies on the builder having been made for a UClass, as ConstructNativeClass does.
    UClass* Class = static_cast<UClass*>(Struct);
    UFunction* Function = static_cast<UFunction*>(
        StaticConstructObject(UFunction::StaticClass(), Class, FName(Name), RF_Public | RF_MarkAsRootSet));
    Function->FunctionFlags = Flags | FUNC_Native;
    Function->SetNativeFunc(Thunk);
    // ParmsSize must cover everything the thunk reads or writes, because Invoke allocates exactly
    // this many bytes when the caller passes no block.
    Function->SetPropertiesSize(ParmsSize, ParmsAlignment);
    Class->AddFunction(Function);
    return Function;
}
