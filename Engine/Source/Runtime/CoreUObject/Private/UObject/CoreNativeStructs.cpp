/*
 * Describes five core math and colour structs to the reflection system, member by member. Each
 * TBaseStructure Get() builds its UScriptStruct through ConstructCoreStruct, which passes along
 * one of the Register functions to add the properties. The FCompiledInDefer globals hold lambdas
 * that call the same Get(), so a struct is built once whichever caller comes first.
 */
#include "UObject/ReflectionBuilder.h"

#include <cstddef>

namespace
{
// Shared by each property in this file, so a change here affects all five structs.
constexpr EPropertyFlags MemberFlags = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;

// Size, alignment and struct operations come from T, while Name and Register are passed
// separately. The caller must therefore pair T with the matching Register function, as the
// compiler cannot notice a mismatch.
template <typename T>
UScriptStruct* ConstructCoreStruct(const TCHAR* Name, void (*Register)(FStructBuilder&))
{
    return ReflectionInternals::ConstructNativeStruct(TEXT("/Script/CoreUObject"), Name, int32(sizeof(T)),
                                                      int32(alignof(T)), ReflectionInternals::MakeStructOps<T>(),
                                                      Register);
}

// Red first, as colours are written in text, although memory holds B, G, R, A.
void RegisterColor(FStructBuilder& Builder)
{
    // offsetof ties each property to its member, so the order of these calls is free to differ
    // from the memory layout. The property type is spelled out and has to match the member.
    Builder.Property<uint8>(TEXT("R"), offsetof(FColor, R), MemberFlags);
    Builder.Property<uint8>(TEXT("G"), offsetof(FColor, G), MemberFlags);
    Builder.Property<uint8>(TEXT("B"), offsetof(FColor, B), MemberFlags);
    Builder.Property<uint8>(TEXT("A"), offsetof(FColor, A), MemberFlags);
}

void RegisterLinearColor(FStructBuilder& Builder)
{
    Builder.Property<float>(TEXT("R"), offsetof(FLinearColor, R), MemberFlags);
    Builder.Property<float>(TEXT("G"), offsetof(FLinearColor, G), MemberFlags);
    Builder.Property<float>(TEXT("B"), offsetof(FLinearColor, B), MemberFlags);
    Builder.Property<float>(TEXT("A"), offsetof(FLinearColor, A), MemberFlags);
}

void RegisterVector(FStructBuilder& Builder)
{
    // decltype takes the property type from the member itself, so the two still agree if the
    // component type changes.
    Builder.Property<decltype(FVector::X)>(TEXT("X"), offsetof(FVector, X), MemberFlags);
    Builder.Property<decltype(FVector::Y)>(TEXT("Y"), offsetof(FVector, Y), MemberFlags);
    Builder.Property<decltype(FVector::Z)>(TEXT("Z"), offsetof(FVector, Z), MemberFlags);
}

void RegisterVector2D(FStructBuilder& Builder)
{
    Builder.Property<decltype(FVector2D::X)>(TEXT("X"), offsetof(FVector2D, X), MemberFlags);
    Builder.Property<decltype(FVector2D::Y)>(TEXT("Y"), offsetof(FVector2D, Y), MemberFlags);
}

void RegisterRotator(FStructBuilder& Builder)
{
    // Registered as Pitch, Yaw, Roll, the order in which the FRotator constructor takes its
    // arguments.
    Builder.Property<decltype(FRotator::Pitch)>(TEXT("Pitch"), offsetof(FRotator, Pitch), MemberFlags);
    Builder.Property<decltype(FRotator::Yaw)>(TEXT("Yaw"), offsetof(FRotator, Yaw), MemberFlags);
    Builder.Property<decltype(FRotator::Roll)>(TEXT("Roll"), offsetof(FRotator, Roll), MemberFlags);
}

// Passes a function rather than a finished struct, so the call to Get() is left to whoever runs
// the lambda. The name given here has the F prefix, while the struct itself is constructed as
// "Color".
FCompiledInDefer GCompiledInDeferColor([]() -> UObject* { return TBaseStructure<FColor>::Get(); }, TEXT("FColor"));
FCompiledInDefer GCompiledInDeferLinearColor([]() -> UObject* { return TBaseStructure<FLinearColor>::Get(); },
                                             TEXT("FLinearColor"));
FCompiledInDefer GCompiledInDeferVector([]() -> UObject* { return TBaseStructure<FVector>::Get(); }, TEXT("FVector"));
FCompiledInDefer GCompiledInDeferVector2D([]() -> UObject* { return TBaseStructure<FVector2D>::Get(); },
                                          TEXT("FVector2D"));
FCompiledInDefer GCompiledInDeferRotator([]() -> UObject* { return TBaseStructure<FRotator>::Get(); },
                                         TEXT("FRotator"));
} // namespace

UScriptStruct* TBaseStructure<FColor>::Get()
{
    // The local static is initialised on the first call, and C++ makes other threads wait until
    // that is done. Later calls return the same pointer, so struct types can be compared by
    // address.
    static UScriptStruct* Struct = ConstructCoreStruct<FColor>(TEXT("Color"), &RegisterColor);
    return Struct;
}

UScriptStruct* TBaseStructure<FLinearColor>::Get()
{
    static UScriptStruct* Struct = ConstructCoreStruct<FLinearColor>(TEXT("LinearColor"), &RegisterLinearColor);
    return Struct;
}

UScriptStruct* TBaseStructure<FVector>::Get()
{
    // The template argument, the name and the Register function must all mean the same struct:
    // sizeof and alignof come from the first, the member offsets from the last.
    static UScriptStruct* Struct = ConstructCoreStruct<FVector>(TEXT("Vector"), &RegisterVector);
    return Struct;
}

UScriptStruct* TBaseStructure<FVector2D>::Get()
{
    static UScriptStruct* Struct = ConstructCoreStruct<FVector2D>(TEXT("Vector2D"), &RegisterVector2D);
    return Struct;
}

UScriptStruct* TBaseStructure<FRotator>::Get()
{
    // A further struct needs the same three pieces: a Register function, a deferred global and a
    // Get() like this one.
    static UScriptStruct* Struct = ConstructCoreStruct<FRotator>(TEXT("Rotator"), &RegisterRotator);
    return Struct;
}
