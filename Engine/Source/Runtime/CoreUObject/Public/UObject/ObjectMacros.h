// Flags of objects, classes, records, properties and functions, and the declaration macros.
//
// The flag values are the engine's public ones, so the names and numbers read as users know them.
// Registration is written by hand next to each class (see ReflectionBuilder.h); UCLASS, USTRUCT,
// UPROPERTY and UFUNCTION are kept as markers that show the reflected surface in the header.
#pragma once

#include "CoreTypes.h"

#include <type_traits>

// Writes out the bitwise operators a scoped enum lacks, each by way of its underlying integer
// type. Use it at namespace scope after the enum is defined; it needs no semicolon. With Flags 5
// and Contains 6 the shared bits are 4, so EnumHasAnyFlags is true and EnumHasAllFlags is false.
// An empty Contains gives the opposite pair: Any is false, All is true.
#define ENUM_CLASS_FLAGS(Enum)                                                                              \
    inline constexpr Enum operator|(Enum A, Enum B)                                                         \
    {                                                                                                       \
        return Enum(std::underlying_type_t<Enum>(A) | std::underlying_type_t<Enum>(B));                     \
    }                                                                                                       \
    inline constexpr Enum operator&(Enum A, Enum B)                                                         \
    {                                                                                                       \
        return Enum(std::underlying_type_t<Enum>(A) & std::underlying_type_t<Enum>(B));                     \
    }                                                                                                       \
    inline constexpr Enum operator~(Enum A) { return Enum(~std::underlying_type_t<Enum>(A)); }            \
    inline Enum& operator|=(Enum& A, Enum B) { return A = A | B; }                                          \
    inline Enum& operator&=(Enum& A, Enum B) { return A = A & B; }                                          \
    inline constexpr bool EnumHasAnyFlags(Enum Flags, Enum Contains)                                        \
    {                                                                                                       \
        return (std::underlying_type_t<Enum>(Flags) & std::underlying_type_t<Enum>(Contains)) != 0;         \
    }                                                                                                       \
    inline constexpr bool EnumHasAllFlags(Enum Flags, Enum Contains)                                        \
    {                                                                                                       \
        return (std::underlying_type_t<Enum>(Flags) & std::underlying_type_t<Enum>(Contains)) ==            \
               std::underlying_type_t<Enum>(Contains);                                                      \
    }

// Each value is a single bit, so flags combine without disturbing one another. The list is not in
// numeric order (RF_DefaultSubObject, 0x00040000, comes before RF_BeginDestroyed, 0x00008000), so
// compare a new value with the whole list. The enum is unscoped, which lets a masked result be
// compared with 0 directly, as UObject::HasAnyFlags does.
enum EObjectFlags : uint32
{
    RF_NoFlags = 0x00000000,
    RF_Public = 0x00000001,
    RF_Standalone = 0x00000002,
    RF_Transactional = 0x00000008,
    RF_ClassDefaultObject = 0x00000010,
    RF_ArchetypeObject = 0x00000020,
    RF_Transient = 0x00000040,
    RF_MarkAsRootSet = 0x00000080,
    RF_DefaultSubObject = 0x00040000,
    RF_BeginDestroyed = 0x00008000,
    RF_FinishDestroyed = 0x00010000,
};
// The built-in operator on two of these values yields a plain integer, which does not convert back
// to the enum by itself. Without this overload UObject::SetFlags could not assign its result to
// ObjectFlags.
inline constexpr EObjectFlags operator|(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) | uint32(B)); }
inline constexpr EObjectFlags operator&(EObjectFlags A, EObjectFlags B) { return EObjectFlags(uint32(A) & uint32(B)); }
// The result also has the bits set that no flag uses, so it is a mask for operator& and not a set
// of flags. UObject::ClearFlags uses it that way: clearing RF_ClassDefaultObject masks with
// 0xFFFFFFEF and leaves every other bit as it was. The fixed uint32 type makes such a value valid
// for the enum.
inline constexpr EObjectFlags operator~(EObjectFlags A) { return EObjectFlags(~uint32(A)); }

// CLASS_Inherit, the last entry, is a mask and comes to 0x0000020E. A super class flagged
// CLASS_Abstract and CLASS_Config (0x5) hands on only 0x4 through it, so being abstract stays with
// the class that says so. Inside the braces the entries still count as uint32, which is why the
// mask can be built before operator| is declared.
enum EClassFlags : uint32
{
    CLASS_None = 0x00000000u,
    CLASS_Abstract = 0x00000001u,
    CLASS_DefaultConfig = 0x00000002u,
    CLASS_Config = 0x00000004u,
    CLASS_Transient = 0x00000008u,
    CLASS_Native = 0x00000080u,
    CLASS_NotPlaceable = 0x00000200u,
    CLASS_RequiredAPI = 0x00000100u,
    CLASS_CompiledFromBlueprint = 0x00040000u,
    CLASS_MinimalAPI = 0x00080000u,
    CLASS_Constructed = 0x00200000u,
    CLASS_Intrinsic = 0x10000000u,
    // What a subclass takes over from its super class.
    CLASS_Inherit = CLASS_Transient | CLASS_DefaultConfig | CLASS_Config | CLASS_NotPlaceable,
};
// There is no operator~ for class flags: ~CLASS_Config is a plain uint32 and has to be cast to
// EClassFlags before it can be used with the operator& below.
inline constexpr EClassFlags operator|(EClassFlags A, EClassFlags B) { return EClassFlags(uint32(A) | uint32(B)); }
inline constexpr EClassFlags operator&(EClassFlags A, EClassFlags B) { return EClassFlags(uint32(A) & uint32(B)); }

enum EStructFlags : uint32
{
    STRUCT_NoFlags = 0x00000000,
    STRUCT_Native = 0x00000001,
    STRUCT_ZeroConstructor = 0x00000004,
    STRUCT_NoDestructor = 0x00000008,
    STRUCT_IsPlainOldData = 0x00000010,
};
// Only joining is overloaded. Masking two struct flags still compiles but gives a uint32, good for
// a test against 0 and not for assigning back to an EStructFlags.
inline constexpr EStructFlags operator|(EStructFlags A, EStructFlags B) { return EStructFlags(uint32(A) | uint32(B)); }

using EPropertyFlags = uint64;
// Property flags are constants of a plain uint64 alias and not an enum, so |= and & work without
// overloads, as in ComputedFlags. The price is that the compiler accepts any integer here, class
// or function flags included.
constexpr EPropertyFlags CPF_None = 0;
constexpr EPropertyFlags CPF_Edit = 0x0000000000000001ull;
constexpr EPropertyFlags CPF_ConstParm = 0x0000000000000002ull;
constexpr EPropertyFlags CPF_BlueprintVisible = 0x0000000000000004ull;
constexpr EPropertyFlags CPF_ExportObject = 0x0000000000000008ull;
constexpr EPropertyFlags CPF_BlueprintReadOnly = 0x0000000000000010ull;
constexpr EPropertyFlags CPF_Net = 0x0000000000000020ull;
constexpr EPropertyFlags CPF_EditFixedSize = 0x0000000000000040ull;
// Marks a property that describes a slot of a function's parameter block. AddParmProperties gives
// it to each argument, and FClassBuilder::Function gives it to the result as well.
constexpr EPropertyFlags CPF_Parm = 0x0000000000000080ull;
constexpr EPropertyFlags CPF_OutParm = 0x0000000000000100ull;
constexpr EPropertyFlags CPF_ZeroConstructor = 0x0000000000000200ull;
// Tells the result apart from the arguments. FClassBuilder::Function sets it together with
// CPF_Parm and CPF_OutParm, 0x580 in all, so a test for CPF_Parm alone also finds the result.
constexpr EPropertyFlags CPF_ReturnParm = 0x0000000000000400ull;
constexpr EPropertyFlags CPF_DisableEditOnTemplate = 0x0000000000000800ull;
constexpr EPropertyFlags CPF_Transient = 0x0000000000002000ull;
constexpr EPropertyFlags CPF_Config = 0x0000000000004000ull;
constexpr EPropertyFlags CPF_DisableEditOnInstance = 0x0000000000010000ull;
constexpr EPropertyFlags CPF_EditConst = 0x0000000000020000ull;
constexpr EPropertyFlags CPF_GlobalConfig = 0x0000000000040000ull;
constexpr EPropertyFlags CPF_InstancedReference = 0x0000000000080000ull;
constexpr EPropertyFlags CPF_DuplicateTransient = 0x0000000000200000ull;
constexpr EPropertyFlags CPF_SaveGame = 0x0000000001000000ull;
constexpr EPropertyFlags CPF_NoClear = 0x0000000002000000ull;
constexpr EPropertyFlags CPF_ReferenceParm = 0x0000000008000000ull;
constexpr EPropertyFlags CPF_BlueprintAssignable = 0x0000000010000000ull;
constexpr EPropertyFlags CPF_Deprecated = 0x0000000020000000ull;
// ComputedFlags sets this from the member's C++ type, and then CPF_NoDestructor with it. Since
// computed flags are only added, giving it by hand for a type that is not plain data would not be
// taken back.
constexpr EPropertyFlags CPF_IsPlainOldData = 0x0000000040000000ull;
constexpr EPropertyFlags CPF_RepSkip = 0x0000000080000000ull;
// From here on the values no longer fit in 32 bits. Keep property flags in an EPropertyFlags:
// stored in a uint32, this one would become 0 without any error.
constexpr EPropertyFlags CPF_RepNotify = 0x0000000100000000ull;
constexpr EPropertyFlags CPF_Interp = 0x0000000200000000ull;
constexpr EPropertyFlags CPF_NonTransactional = 0x0000000400000000ull;
constexpr EPropertyFlags CPF_EditorOnly = 0x0000000800000000ull;
constexpr EPropertyFlags CPF_NoDestructor = 0x0000001000000000ull;
constexpr EPropertyFlags CPF_AutoWeak = 0x0000004000000000ull;
constexpr EPropertyFlags CPF_ContainsInstancedReference = 0x0000008000000000ull;
constexpr EPropertyFlags CPF_AssetRegistrySearchable = 0x0000010000000000ull;
constexpr EPropertyFlags CPF_SimpleDisplay = 0x0000020000000000ull;
constexpr EPropertyFlags CPF_AdvancedDisplay = 0x0000040000000000ull;
constexpr EPropertyFlags CPF_Protected = 0x0000080000000000ull;
constexpr EPropertyFlags CPF_BlueprintCallable = 0x0000100000000000ull;
constexpr EPropertyFlags CPF_BlueprintAuthorityOnly = 0x0000200000000000ull;
constexpr EPropertyFlags CPF_TextExportTransient = 0x0000400000000000ull;
constexpr EPropertyFlags CPF_NonPIEDuplicateTransient = 0x0000800000000000ull;
constexpr EPropertyFlags CPF_ExposeOnSpawn = 0x0001000000000000ull;
constexpr EPropertyFlags CPF_PersistentInstance = 0x0002000000000000ull;
constexpr EPropertyFlags CPF_UObjectWrapper = 0x0004000000000000ull;
constexpr EPropertyFlags CPF_HasGetValueTypeHash = 0x0008000000000000ull;
// The three access flags are separate bits given by hand in the registration block. Nothing in the
// builder derives them from the member's real C++ access, so change both together.
constexpr EPropertyFlags CPF_NativeAccessSpecifierPublic = 0x0010000000000000ull;
constexpr EPropertyFlags CPF_NativeAccessSpecifierProtected = 0x0020000000000000ull;
constexpr EPropertyFlags CPF_NativeAccessSpecifierPrivate = 0x0040000000000000ull;
constexpr EPropertyFlags CPF_SkipSerialization = 0x0080000000000000ull;

// FClassBuilder::Function hands these on as given and derives none from the signature. A const
// member function, for one, has its const dropped by TFunctionTraits, so FUNC_Const has to be
// written in the registration block.
enum EFunctionFlags : uint32
{
    FUNC_None = 0x00000000,
    FUNC_Final = 0x00000001,
    FUNC_BlueprintAuthorityOnly = 0x00000004,
    FUNC_Native = 0x00000400,
    FUNC_Static = 0x00002000,
    FUNC_Public = 0x00020000,
    FUNC_Private = 0x00040000,
    FUNC_Protected = 0x00080000,
    FUNC_HasOutParms = 0x00400000,
    FUNC_BlueprintCallable = 0x04000000,
    FUNC_BlueprintEvent = 0x08000000,
    FUNC_BlueprintPure = 0x10000000,
    FUNC_Const = 0x40000000,
};
inline constexpr EFunctionFlags operator|(EFunctionFlags A, EFunctionFlags B)
{
    return EFunctionFlags(uint32(A) | uint32(B));
}

// Markers only: registration is the IMPLEMENT_CLASS / IMPLEMENT_STRUCT block in the source file.
#define UCLASS(...)
#define USTRUCT(...)
// The text in the parentheses is discarded by the preprocessor, so a misspelt specifier raises no
// error and has no effect. What counts is the flags given to REFLECT_PROPERTY, and a member marked
// here but missing from the block is not registered.
#define UPROPERTY(...)
#define UFUNCTION(...)
#define UENUM(...)
#define UMETA(...)

// Forward declarations are enough because the macros below use these types only through pointers
// and references. Headers with reflected types therefore need not include the builder.
class UClass;
class UScriptStruct;
class FClassBuilder;
class FStructBuilder;

// Declares what the registration block of a class defines. Leaves the access at private, as the
// engine's generated body does.
#define GENERATED_BODY(TClass, TSuperClass)                                                                 \
public:                                                                                                     \
    using Super = TSuperClass;                                                                              \
    using ThisClass = TClass;                                                                               \
    using ReflectedType = TClass;                                                                       \
    static UClass* StaticClass();                                                                           \
    static void StaticRegisterReflection(FClassBuilder& Builder);                                           \
                                                                                                            \
private:

// Declares the reflection object of a record. Leaves the access at public.
#define GENERATED_STRUCT_BODY(TStruct)                                                                      \
public:                                                                                                     \
    using ThisStruct = TStruct;                                                                             \
    using ReflectedType = TStruct;                                                                      \
    static UScriptStruct* StaticStruct();                                                                   \
    static void StaticRegisterReflection(FStructBuilder& Builder);
