// The reflection objects: UStruct (a list of properties), UScriptStruct (a plain record),
// UClass (an object class: its constructor, defaults, functions and flags) and UFunction (a
// callable member with its parameter block). All are objects themselves, rooted for the life
// of the program.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/UnrealType.h"

#include <memory>

class FObjectInitializer;

class UField : public UObject
{
public:
    static UClass* StaticClass();
    static void StaticRegisterReflection(FClassBuilder& Builder) {}
};

class UStruct : public UField
{
public:
    ~UStruct() override;
    static UClass* StaticClass();
    static void StaticRegisterReflection(FClassBuilder& Builder) {}

    UStruct* GetSuperStruct() const { return SuperStruct; }
    bool IsChildOf(const UStruct* SomeBase) const;
    int32 GetPropertiesSize() const { return PropertiesSize; }
    int32 GetMinAlignment() const { return MinAlignment; }

    // This struct's own properties in declared order; super-struct properties are not included.
    const TArray<FProperty*>& GetOwnProperties() const { return Properties; }
    // All properties: those of the super-most struct first, then in declared order.
    TArray<FProperty*> GetAllProperties() const;
    FProperty* FindPropertyByName(FName Name) const;

    // Reports every object the struct's properties hold in the given memory block.
    void AddReferencedObjectsIn(void* Data, FReferenceCollector& Collector) const;
    // Takes ownership of the property.
    void AddProperty(FProperty* Property);

    // Set up by the registration path only.
    void SetSuperStruct(UStruct* InSuperStruct) { SuperStruct = InSuperStruct; }
    void SetPropertiesSize(int32 Size, int32 Alignment)
    {
        PropertiesSize = Size;
        MinAlignment = Alignment;
    }

private:
    UStruct* SuperStruct = nullptr;
    TArray<FProperty*> Properties;
    int32 PropertiesSize = 0;
    int32 MinAlignment = 1;
};

// The native operations of a record type.
struct FCppStructOps
{
    void (*Construct)(void* Dest) = nullptr;
    void (*Destruct)(void* Dest) = nullptr;
    void (*Copy)(void* Dest, const void* Src) = nullptr;
    bool bIsPlainOldData = false;
    bool bHasZeroConstructor = false;
    bool bHasDestructor = true;
};

class UScriptStruct : public UStruct
{
public:
    static UClass* StaticClass();
    static void StaticRegisterReflection(FClassBuilder& Builder) {}

    EStructFlags StructFlags = STRUCT_NoFlags;
    const FCppStructOps& GetCppStructOps() const { return CppStructOps; }
    void SetCppStructOps(const FCppStructOps& Ops);

    // Construct to the declared defaults, destroy, and copy values of this record type.
    void InitializeStruct(void* Dest) const;
    void DestroyStruct(void* Dest) const;
    void CopyScriptStruct(void* Dest, const void* Src) const;

private:
    FCppStructOps CppStructOps;
};

using FNativeFuncPtr = void (*)(UObject* Context, void* Parms);

class UFunction : public UStruct
{
public:
    static UClass* StaticClass();
    static void StaticRegisterReflection(FClassBuilder& Builder) {}

    EFunctionFlags FunctionFlags = FUNC_None;
    bool HasAnyFunctionFlags(EFunctionFlags Flags) const { return (FunctionFlags & Flags) != 0; }
    // Parameters are this struct's properties, flagged CPF_Parm, in order; the result, if any,
    // comes last and also carries CPF_ReturnParm. The parameter block is GetPropertiesSize() long.
    int32 NumParms() const { return GetOwnProperties().Num(); }
    FProperty* GetReturnProperty() const;
    FNativeFuncPtr GetNativeFunc() const { return NativeFunc; }
    void SetNativeFunc(FNativeFuncPtr Func) { NativeFunc = Func; }

    // Calls the native function on the object with a parameter block.
    void Invoke(UObject* Object, void* Parms) const;

private:
    FNativeFuncPtr NativeFunc = nullptr;
};

using FClassConstructorType = void (*)(const FObjectInitializer& ObjectInitializer);

class UClass : public UStruct
{
public:
    static UClass* StaticClass();
    static void StaticRegisterReflection(FClassBuilder& Builder) {}

    UClass* GetSuperClass() const { return static_cast<UClass*>(GetSuperStruct()); }
    bool IsChildOf(const UClass* SomeBase) const { return UStruct::IsChildOf(SomeBase); }
    template <typename T>
    bool IsChildOf() const
    {
        return IsChildOf(T::StaticClass());
    }

    EClassFlags ClassFlags = CLASS_None;
    bool HasAnyClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) != 0; }
    bool HasAllClassFlags(EClassFlags Flags) const { return (ClassFlags & Flags) == Flags; }
    // The configuration file the class would read its configuration properties from.
    FName ClassConfigName;
    // Objects of this class may only live inside an object of this class.
    UClass* ClassWithin = nullptr;
    // Runs the constructor chain of the nearest native class in zero-filled memory.
    FClassConstructorType ClassConstructor = nullptr;

    // The class default object, made on first use.
    UObject* GetDefaultObject(bool bCreateIfNeeded = true);
    template <typename T>
    T* GetDefaultObject()
    {
        return static_cast<T*>(GetDefaultObject(true));
    }
    FName GetDefaultObjectName() const;

    // Reflected functions by name, this class's first, then its super classes'.
    UFunction* FindFunctionByName(FName Name, bool bIncludeSuper = true) const;
    void AddFunction(UFunction* Function);
    const TMap<FName, UFunction*>& GetFunctions() const { return FuncMap; }

    // Property values given as text by content (a data-only class's defaults), applied in
    // order to every new object of this class after construction, super classes' first.
    void AddDefaultValueOverride(FName PropertyName, const FString& ValueText);
    const TArray<TPair<FName, FString>>& GetDefaultValueOverrides() const { return DefaultValueOverrides; }
    // Applies this class's chain of overrides to a new object; a value that does not read is
    // said once and skipped.
    void ApplyDefaultValueOverrides(UObject* Object) const;

    // The nearest native class (this one, unless it comes from content).
    UClass* GetNativeClass();

    void AddReferencedObjects(FReferenceCollector& Collector) override;

private:
    UObject* ClassDefaultObject = nullptr;
    TMap<FName, UFunction*> FuncMap;
    TArray<TPair<FName, FString>> DefaultValueOverrides;
};

// The reflection objects of core value types used as reflected members (FColor, FVector, ...).
template <typename T>
struct TBaseStructure;

#define DECLARE_BASE_STRUCTURE(Type)                                                                        \
    template <>                                                                                             \
    struct TBaseStructure<Type>                                                                             \
    {                                                                                                       \
        static UScriptStruct* Get();                                                                        \
    };
DECLARE_BASE_STRUCTURE(FColor)
DECLARE_BASE_STRUCTURE(FLinearColor)
DECLARE_BASE_STRUCTURE(FVector)
DECLARE_BASE_STRUCTURE(FVector2D)
DECLARE_BASE_STRUCTURE(FRotator)
#undef DECLARE_BASE_STRUCTURE
