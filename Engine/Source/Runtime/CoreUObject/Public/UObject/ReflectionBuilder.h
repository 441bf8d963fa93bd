// Registration of reflected classes and records, written by hand next to each definition:
//
//   IMPLEMENT_CLASS(AKorvaneGameMode, TEXT("Game"), CLASS_MinimalAPI)
//   {
//       REFLECT_PROPERTY(WritePath, CPF_Edit | CPF_NativeAccessSpecifierPublic);
//       REFLECT_FUNCTION(ChangeMenuWidget, FUNC_Public | FUNC_Final | FUNC_Native, TEXT("NewWidgetClass"));
//   }
//
// The block runs once, when the class object is first built. The kind of each property follows
// from the member's C++ type; its computed flags (plain data, no destructor, zero constructor)
// are added to the ones given. Classes are registered in the package "/Script/<Module>" under
// their name without the one-letter prefix, records without their "F".
#pragma once

#include "Templates/SubclassOf.h"
#include "UObject/Class.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cstddef>
#include <initializer_list>
#include <tuple>
#include <type_traits>

#ifndef UE_MODULE_NAME
#error "UE_MODULE_NAME names the module whose package the types are registered in"
#endif

namespace ReflectionInternals
{
// Recognises a TSubclassOf and gives access to the class it is limited to. Only the matching form
// has ClassType, so ask for it after value has been found true, as MakeProperty does.
template <typename T>
struct TIsSubclassOf : std::false_type {};
template <typename T>
struct TIsSubclassOf<TSubclassOf<T>> : std::true_type
{
    using ClassType = T;
};

// Becomes true when T::StaticStruct() is a valid expression. For other types, pointers and numbers
// included, the specialisation below drops out without an error and this false form is used.
template <typename T, typename = void>
struct THasStaticStruct : std::false_type {};
template <typename T>
struct THasStaticStruct<T, std::void_t<decltype(T::StaticStruct())>> : std::true_type {};

// The same test for records that have no StaticStruct of their own and are described through
// TBaseStructure instead.
template <typename T, typename = void>
struct THasBaseStructure : std::false_type {};
template <typename T>
struct THasBaseStructure<T, std::void_t<decltype(TBaseStructure<T>::Get())>> : std::true_type {};

// MakeProperty passes the address of this function, and of GetClassOf, and not their result.
// Making a property therefore does not itself build the other type, which matters when a class has
// a pointer to its own type: its StaticClass() is still running then, and entering a static's
// initialiser again is undefined behaviour.
template <typename T>
UScriptStruct* GetStructOf()
{
    if constexpr (THasStaticStruct<T>::value)
    {
        return T::StaticStruct();
    }
    else
    {
        return TBaseStructure<T>::Get();
    }
}

template <typename T>
UClass* GetClassOf()
{
    return T::StaticClass();
}

// Flags every property of the C++ type carries besides the ones given.
template <typename T>
constexpr EPropertyFlags ComputedFlags()
{
    EPropertyFlags Flags = CPF_None;
    // A type with its own copy constructor but a trivial destructor fails the first test and gets
    // CPF_NoDestructor alone. A type with a real destructor gets neither flag.
    if constexpr (std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>)
    {
        Flags |= CPF_IsPlainOldData | CPF_NoDestructor;
    }
    else if constexpr (std::is_trivially_destructible_v<T>)
    {
        Flags |= CPF_NoDestructor;
    }
    // Records and FText are not in this list, so they get neither flag, even when a record is
    // plain data. A float passes both this test and the one above and ends with
    // 0x0008001040000200.
    if constexpr (std::is_arithmetic_v<T> || std::is_pointer_v<T> || std::is_same_v<T, FString> ||
                  std::is_same_v<T, FName> || TIsSubclassOf<T>::value)
    {
        Flags |= CPF_ZeroConstructor | CPF_HasGetValueTypeHash;
    }
    // A class reference wraps its object pointer in a template, parameters included.
    if constexpr (TIsSubclassOf<T>::value)
    {
        Flags |= CPF_UObjectWrapper;
    }
    return Flags;
}

// The property object for a member of C++ type T.
template <typename T>
FProperty* MakeProperty(FName Name, int32 Offset, EPropertyFlags Flags)
{
    // The computed flags are joined to the given ones, so a registration block can add to them but
    // cannot switch one off.
    Flags |= ComputedFlags<T>();
    // The type must match exactly: an enum, a uint32 or a const member reaches the last branch and
    // stops the build. That assertion depends on T, so it fires only for a type that gets there. A
    // pointer member needs a complete pointee with a StaticClass(), because GetClassOf is
    // instantiated for it.
    if constexpr (std::is_same_v<T, bool>)
        return new FBoolProperty(Name, Offset, Flags);
    else if constexpr (std::is_same_v<T, uint8>)
        return new FByteProperty(Name, Offset, Flags);
    else if constexpr (std::is_same_v<T, int32>)
        return new FIntProperty(Name, Offset, Flags);
    else if constexpr (std::is_same_v<T, int64>)
        return new FInt64Property(Name, Offset, Flags);
    else if constexpr (std::is_same_v<T, float>)
        return new FFloatProperty(Name, Offset, Flags);
    else if constexpr (std::is_same_v<T, double>)
        return new FDoubleProperty(Name, Offset, Flags);
    else if constexpr (std::is_same_v<T, FString>)
        return new FStrProperty(Name, Offset, Flags);
    else if constexpr (std::is_same_v<T, FName>)
        return new FNameProperty(Name, Offset, Flags);
    else if constexpr (std::is_same_v<T, FText>)
        return new FTextProperty(Name, Offset, Flags);
    else if constexpr (TIsSubclassOf<T>::value)
        return new FClassProperty(Name, Offset, Flags, &GetClassOf<typename TIsSubclassOf<T>::ClassType>);
    else if constexpr (std::is_pointer_v<T>)
        return new FObjectProperty(Name, Offset, Flags, &GetClassOf<std::remove_pointer_t<T>>);
    else if constexpr (THasStaticStruct<T>::value || THasBaseStructure<T>::value)
        return new FStructProperty(Name, Offset, Flags, &GetStructOf<T>, sizeof(T), alignof(T));
    else
        static_assert(sizeof(T) == 0, "this member type cannot be reflected");
}

// Calls a member function with its arguments taken from a parameter block; the result, if
// any, is stored after the last argument.
template <typename FunctionPointerType>
struct TFunctionTraits;
// Decay strips references and const, so a const FString& argument takes up a whole FString in the
// block and not an address. Static and noexcept member functions match neither specialisation and
// cannot be reflected through this trait.
template <typename C, typename R, typename... A>
struct TFunctionTraits<R (C::*)(A...)>
{
    using ClassType = C;
    using ReturnType = R;
    using ArgTypes = std::tuple<std::decay_t<A>...>;
};
template <typename C, typename R, typename... A>
struct TFunctionTraits<R (C::*)(A...) const> : TFunctionTraits<R (C::*)(A...)>
{
};

// Offsets of each argument and of the result inside the parameter block, with its size.
struct FParmsLayout
{
    // One entry per argument in declaration order, then one for the result if there is one. Last()
    // is therefore the result's offset only for a function that returns something; with no
    // arguments and no result the array is empty.
    TArray<int32> Offsets;
    int32 Size = 0;
    // Starts at 1 so that rounding the size of an empty layout divides by 1 and not by 0.
    int32 Alignment = 1;
    void Add(int32 ElementSize, int32 ElementAlignment)
    {
        // Rounds up to the next multiple of the alignment before placing the element. A bool, a
        // double and an int32 land at 0, 8 and 16: after the bool Size is 1, and (1 + 7) / 8 * 8
        // gives 8.
        Size = (Size + ElementAlignment - 1) / ElementAlignment * ElementAlignment;
        Offsets.Add(Size);
        Size += ElementSize;
        Alignment = ElementAlignment > Alignment ? ElementAlignment : Alignment;
    }
};

// The comma fold adds the arguments strictly from left to right, which is what ties Offsets[I] to
// argument I. The result must be added after them, since callers look for it at Last().
template <typename... A>
FParmsLayout MakeParmsLayout(bool bHasReturn, int32 ReturnSize, int32 ReturnAlignment)
{
    FParmsLayout Layout;
    (Layout.Add(int32(sizeof(A)), int32(alignof(A))), ...);
    if (bHasReturn)
    {
        Layout.Add(ReturnSize, ReturnAlignment);
    }
    // Pads the end to the strictest alignment in the block. The bool, double and int32 of the
    // example end at 20 and give a block of 24 bytes.
    Layout.Size = (Layout.Size + Layout.Alignment - 1) / Layout.Alignment * Layout.Alignment;
    return Layout;
}

// The member function is a template argument, so each reflected function gets its own Invoke with
// the target built in. Invoke can therefore be stored as a plain function pointer without any
// state beside it.
template <auto Function>
struct TNativeThunk
{
    using Traits = TFunctionTraits<decltype(Function)>;
    using C = typename Traits::ClassType;
    using R = typename Traits::ReturnType;
    static constexpr bool bHasReturn = !std::is_void_v<R>;

    // The tuple pointer is always null and is never read; it is there only so that the compiler
    // can deduce the argument types. Call and AddParmProperties use the same device.
    template <typename... A>
    static FParmsLayout Layout(std::tuple<A...>*)
    {
        if constexpr (bHasReturn)
            return MakeParmsLayout<A...>(true, int32(sizeof(R)), int32(alignof(R)));
        else
            return MakeParmsLayout<A...>(false, 0, 1);
    }
    static FParmsLayout Layout() { return Layout(static_cast<typename Traits::ArgTypes*>(nullptr)); }

    template <typename... A, size_t... I>
    static void Call(UObject* Context, uint8* Parms, std::tuple<A...>*, std::index_sequence<I...>)
    {
        // Worked out on the first call of this function and kept for later ones.
        static const FParmsLayout ParmsLayout = Layout();
        // The cast is unchecked, so Context must be an object of class C. C is the class that
        // declares the member, which can be a base of the class whose block registers it.
        C* Object = static_cast<C*>(Context);
        // The result is assigned and not constructed, so its slot must already hold a valid R,
        // just as the argument slots must hold live values. Arguments are passed as references
        // into the block: a callee that takes a non-const reference changes the block itself,
        // where the caller can read the change. A function returning a reference does not compile
        // here.
        if constexpr (bHasReturn)
        {
            *reinterpret_cast<R*>(Parms + ParmsLayout.Offsets.Last()) =
                (Object->*Function)(*reinterpret_cast<A*>(Parms + ParmsLayout.Offsets[int32(I)])...);
        }
        else
        {
            (Object->*Function)(*reinterpret_cast<A*>(Parms + ParmsLayout.Offsets[int32(I)])...);
        }
    }
    // The index sequence pairs each argument type with its offset. For a function without
    // arguments or result the block is not touched, so Parms may be null.
    static void Invoke(UObject* Context, void* Parms)
    {
        using Args = typename Traits::ArgTypes;
        Call(Context, static_cast<uint8*>(Parms), static_cast<Args*>(nullptr),
             std::make_index_sequence<std::tuple_size_v<Args>>());
    }
};

// Describes the arguments in the order and at the offsets that the thunk reads. Index advances
// only after each property has been added, and the fold runs from left to right, so name, type and
// offset stay in step.
template <typename... A>
void AddParmProperties(UFunction* Function, const FParmsLayout& Layout, std::initializer_list<const TCHAR*> Names,
                       std::tuple<A...>*)
{
    // Unused when the function takes no parameters.
    [[maybe_unused]] int32 Index = 0;
    [[maybe_unused]] auto Add = [&](FProperty* Property) { Function->AddProperty(Property); };
    [[maybe_unused]] auto NameAt = [&](int32 At)
    {
        // Names that are missing become NAME_None and surplus ones are ignored. Two parameters
        // with one name given register the second as NAME_None, without an error.
        return At < int32(Names.size()) ? FName(Names.begin()[At]) : FName(NAME_None);
    };
    ((Add(MakeProperty<A>(NameAt(Index), Layout.Offsets[Index], CPF_Parm)), ++Index), ...);
}
} // namespace ReflectionInternals

class FStructBuilder
{
public:
    explicit FStructBuilder(UStruct* InStruct) : Struct(InStruct) {}

    // T cannot be deduced from the arguments and must be given, which REFLECT_PROPERTY does with
    // decltype of the member. Name and offset come from the same member there, so the three agree.
    template <typename T>
    void Property(const TCHAR* Name, SIZE_T Offset, EPropertyFlags Flags)
    {
        Struct->AddProperty(ReflectionInternals::MakeProperty<T>(FName(Name), int32(Offset), Flags));
    }

protected:
    // Not owned: the builder only fills in the type during the registration call and never frees
    // it.
    UStruct* Struct;
};

class FClassBuilder : public FStructBuilder
{
public:
    explicit FClassBuilder(UClass* InClass) : FStructBuilder(InClass) {}

    template <auto NativeFunction>
    void Function(const TCHAR* Name, EFunctionFlags Flags, std::initializer_list<const TCHAR*> ParmNames = {})
    {
        using Thunk = ReflectionInternals::TNativeThunk<NativeFunction>;
        // Computed here to describe the function and once more inside the thunk. Both come from
        // the same signature, so the offsets in the properties are the ones the call uses.
        const ReflectionInternals::FParmsLayout Layout = Thunk::Layout();
        UFunction* NewFunction = NewFunctionObject(Name, Flags, Thunk::Invoke, Layout.Size, Layout.Alignment);
        ReflectionInternals::AddParmProperties(NewFunction, Layout, ParmNames,
                                               static_cast<typename Thunk::Traits::ArgTypes*>(nullptr));
        // Added after the arguments, matching its place at the end of the block. For a void
        // function this branch is not compiled, as Offsets.Last() would then name an argument or
        // nothing at all.
        if constexpr (Thunk::bHasReturn)
        {
            NewFunction->AddProperty(ReflectionInternals::MakeProperty<typename Thunk::R>(
                FName(TEXT("ReturnValue")), Layout.Offsets.Last(), CPF_Parm | CPF_OutParm | CPF_ReturnParm));
        }
    }

private:
    UFunction* NewFunctionObject(const TCHAR* Name, EFunctionFlags Flags, FNativeFuncPtr Thunk, int32 ParmsSize,
                                 int32 ParmsAlignment);
};

namespace ReflectionInternals
{
// Builds a native class object the first time its StaticClass() is called.
UClass* ConstructNativeClass(const TCHAR* PackageName, const TCHAR* Name, UClass* SuperClass, int32 Size,
                             int32 Alignment, FClassConstructorType Constructor, const TCHAR* ConfigName,
                             EClassFlags Flags, void (*Register)(FClassBuilder&));
UScriptStruct* ConstructNativeStruct(const TCHAR* PackageName, const TCHAR* Name, int32 Size, int32 Alignment,
                                     const FCppStructOps& Ops, void (*Register)(FStructBuilder&));

template <typename T>
void ConstructObjectOfClass(const FObjectInitializer& ObjectInitializer)
{
    // Runs the C++ constructor in memory that already exists, so nothing is allocated here. A
    // constructor taking the object initializer is preferred to a default one, and a class with
    // neither does not compile. The abstract branch keeps the template valid for types that cannot
    // be created.
    if constexpr (std::is_abstract_v<T>)
    {
        checkNoEntry();
    }
    else if constexpr (std::is_constructible_v<T, const FObjectInitializer&>)
    {
        ::new (ObjectInitializer.GetObj()) T(ObjectInitializer);
    }
    else
    {
        ::new (ObjectInitializer.GetObj()) T();
    }
}

// Null for a C++ abstract class: its objects cannot be made, and NewObject says so instead of
// running a constructor that would leave the memory without a valid object.
template <typename T>
constexpr FClassConstructorType ClassConstructorOf()
{
    if constexpr (std::is_abstract_v<T>)
    {
        return nullptr;
    }
    else
    {
        return &ConstructObjectOfClass<T>;
    }
}

// Collects the operations that let code knowing only a void pointer handle a T. The lambdas
// capture nothing, and T must be default constructible and copy assignable.
template <typename T>
FCppStructOps MakeStructOps()
{
    FCppStructOps Ops;
    // Dest must be raw memory with the size and alignment of T. The parentheses matter: a record
    // without a constructor of its own has its plain members zeroed instead of left undefined.
    Ops.Construct = [](void* Dest) { ::new (Dest) T(); };
    // Ends the object's life but does not free its memory, which stays with whoever allocated it.
    Ops.Destruct = [](void* Dest) { static_cast<T*>(Dest)->~T(); };
    // This is an assignment, so Dest must already hold a constructed T. Copying into raw memory
    // needs Construct first.
    Ops.Copy = [](void* Dest, const void* Src) { *static_cast<T*>(Dest) = *static_cast<const T*>(Src); };
    Ops.bIsPlainOldData = std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>;
    Ops.bHasDestructor = !std::is_trivially_destructible_v<T>;
    // False for every record, as default member values may be other than zero and the template
    // cannot tell. A record with a float that defaults to 1 would be wrong if it were only
    // zero-filled.
    Ops.bHasZeroConstructor = false;
    return Ops;
}
} // namespace ReflectionInternals

// Relies on the joining of neighbouring string literals, so UE_MODULE_NAME must be defined with
// its quotes. Defined as "Game", it gives "/Script/Game".
#define KORVANE_PACKAGE_NAME TEXT("/Script/" UE_MODULE_NAME)
// The extra step lets arguments that are macros themselves expand before ## joins them; pasting
// directly would join their names.
#define KORVANE_CONCAT_INNER(A, B) A##B
#define KORVANE_CONCAT(A, B) KORVANE_CONCAT_INNER(A, B)

// Ends in a function header, so the braces after it become the body of StaticRegisterReflection.
// The super class's StaticClass() is an argument of the construction call, so super classes are
// built first. Adding 1 to the name skips its prefix: AKorvaneGameMode becomes KorvaneGameMode.
// The block must not call the class's own StaticClass(), whose static is still being initialised.
// TClass is pasted into a variable name, so it must be a plain name without "::".
#define IMPLEMENT_CLASS(TClass, ConfigName, Flags)                                                          \
    UClass* TClass::StaticClass()                                                                           \
    {                                                                                                       \
        static UClass* Class = ReflectionInternals::ConstructNativeClass(                                   \
            KORVANE_PACKAGE_NAME, TEXT(#TClass) + 1, TClass::Super::StaticClass(), int32(sizeof(TClass)),   \
            int32(alignof(TClass)), ReflectionInternals::ClassConstructorOf<TClass>(), ConfigName, Flags,   \
            &TClass::StaticRegisterReflection);                                                             \
        return Class;                                                                                       \
    }                                                                                                       \
    static FCompiledInDefer KORVANE_CONCAT(GCompiledInDefer_, TClass)(                                      \
        []() -> UObject* { return TClass::StaticClass(); }, TEXT(#TClass));                                 \
    void TClass::StaticRegisterReflection(FClassBuilder& Builder)

// Works like IMPLEMENT_CLASS, but no base record is passed on, and the operations from
// MakeStructOps take the place of a constructor function. The first letter is skipped here too,
// whatever it is, so a record named without its "F" would lose a letter of its real name.
#define IMPLEMENT_STRUCT(TStruct)                                                                           \
    UScriptStruct* TStruct::StaticStruct()                                                                  \
    {                                                                                                       \
        static UScriptStruct* Struct = ReflectionInternals::ConstructNativeStruct(                          \
            KORVANE_PACKAGE_NAME, TEXT(#TStruct) + 1, int32(sizeof(TStruct)), int32(alignof(TStruct)),      \
            ReflectionInternals::MakeStructOps<TStruct>(), &TStruct::StaticRegisterReflection);             \
        return Struct;                                                                                      \
    }                                                                                                       \
    static FCompiledInDefer KORVANE_CONCAT(GCompiledInDefer_, TStruct)(                                     \
        []() -> UObject* { return TStruct::StaticStruct(); }, TEXT(#TStruct));                              \
    void TStruct::StaticRegisterReflection(FStructBuilder& Builder)

// Inside a registration block: one reflected member of the class or record being registered.
#define REFLECT_PROPERTY(Member, Flags)                                                                     \
    Builder.Property<decltype(ReflectedType::Member)>(TEXT(#Member), offsetof(ReflectedType, Member), Flags)

// Inside a class's registration block: one reflected member function, with its parameter names.
#define REFLECT_FUNCTION(Member, Flags, ...)                                                                \
    Builder.Function<&ReflectedType::Member>(TEXT(#Member), Flags, {__VA_ARGS__})
