// Classes, records and functions as their registration blocks describe them.
#include "CoreUObject.h"
#include "CoreUObjectTestUtils.h"

#include <gtest/gtest.h>

#include <cstddef>

// Checks that the class, record and function descriptions built from registration blocks agree
// with the C++ types behind them. The tests read those descriptions through the reflection calls
// and compare them with sizeof, offsetof and the flags passed in the blocks. One base class
// carries the properties and functions; its subclasses show what is inherited and what is not.
// Later tests go beyond descriptions and call functions through ProcessEvent, which works on a raw
// parameter block laid out as the function describes. The last test runs the queue of deferred
// registrations.
USTRUCT()
struct FRegTestStats
{
    GENERATED_STRUCT_BODY(FRegTestStats)

    int32 Laps = 0;
    float BestLap = 0.0f;
    FString Driver;
};

IMPLEMENT_STRUCT(FRegTestStats)
{
    REFLECT_PROPERTY(Laps, CPF_Edit);
    REFLECT_PROPERTY(BestLap, CPF_Edit);
    REFLECT_PROPERTY(Driver, CPF_Edit);
}

// Holds one member for each property kind under test. The kind, offset and size of each are
// compared with a table further down, so a member added here needs both a REFLECT_PROPERTY line
// and a table row.
UCLASS(config = Game, transient, MinimalAPI)
class URegTestBase : public UObject
{
    GENERATED_BODY(URegTestBase, UObject)

public:
    int32 Count;
    float Speed;
    bool bEnabled;
    uint8 Gear;
    int64 Odometer;
    double Precise;
    FString Label;
    FName Tag;
    FText Title;
    UObject* Target;
    TSubclassOf<URegTestBase> TargetClass;
    FColor Tint;
    FVector Position;
    FRegTestStats Stats;

    int32 AddLaps(int32 First, int32 Second) { return First + Second; }
    void SetLabel(const FString& NewLabel) { Label = NewLabel; }
    FRegTestStats GetStats() const { return Stats; }
};

IMPLEMENT_CLASS(URegTestBase, TEXT("Game"), CLASS_Config | CLASS_Transient | CLASS_MinimalAPI)
{
    // The order of these lines is the order of GetOwnProperties(). The tests use it by index: the
    // kind table expects it row by row, and the subclass test takes entry 0 to be Count.
    REFLECT_PROPERTY(Count, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(Speed, CPF_Edit);
    REFLECT_PROPERTY(bEnabled, CPF_Config);
    REFLECT_PROPERTY(Gear, CPF_None);
    REFLECT_PROPERTY(Odometer, CPF_None);
    REFLECT_PROPERTY(Precise, CPF_None);
    REFLECT_PROPERTY(Label, CPF_Edit);
    REFLECT_PROPERTY(Tag, CPF_None);
    REFLECT_PROPERTY(Title, CPF_None);
    REFLECT_PROPERTY(Target, CPF_Transient);
    REFLECT_PROPERTY(TargetClass, CPF_None);
    REFLECT_PROPERTY(Tint, CPF_None);
    REFLECT_PROPERTY(Position, CPF_None);
    REFLECT_PROPERTY(Stats, CPF_None);
    // Parameter names are passed as text because C++ keeps none at run time. They go in
    // declaration order, so First describes the first argument.
    REFLECT_FUNCTION(AddLaps, FUNC_Public | FUNC_BlueprintCallable, TEXT("First"), TEXT("Second"));
    REFLECT_FUNCTION(SetLabel, FUNC_Public, TEXT("NewLabel"));
    REFLECT_FUNCTION(GetStats, FUNC_Public | FUNC_Const);
}

// Adds no members, flags or config name, so whatever the tests find on it beyond the native flag
// came from its base.
UCLASS()
class URegTestChild : public URegTestBase
{
    GENERATED_BODY(URegTestChild, URegTestBase)
};

IMPLEMENT_CLASS(URegTestChild, nullptr, CLASS_None)
{
}

// Names its own config file, to show that a given name wins over the inherited Game.
UCLASS(config = Input)
class URegTestOwnConfig : public URegTestBase
{
    GENERATED_BODY(URegTestOwnConfig, URegTestBase)
};

IMPLEMENT_CLASS(URegTestOwnConfig, TEXT("Input"), CLASS_None)
{
}

// Never named in code before the test that finds it by path.
UCLASS()
class URegTestUntouched : public UObject
{
    GENERATED_BODY(URegTestUntouched, UObject)
};

IMPLEMENT_CLASS(URegTestUntouched, nullptr, CLASS_None)
{
}

namespace
{
// Counts how often the queued callback below has run. The last test expects exactly one run.
int32 GCountingRegistrationRuns = 0;
// Constructed during static initialisation, which only queues the callback. It returns null
// because it builds no object; its single effect is the count.
FCompiledInDefer GCountingRegistration(
    []() -> UObject* {
        ++GCountingRegistrationRuns;
        return nullptr;
    },
    TEXT("Counting"));

// Holds functions instead of class pointers, so a class is fetched only when its row is checked.
// Super is null for UObject, the root of the hierarchy, and has to be tested before it is called.
struct FIntrinsicCase
{
    UClass* (*Class)();
    const TCHAR* Name;
    UClass* (*Super)();
};
} // namespace

TEST(Registration, NativeClassIsNamedWithoutPrefixInsideItsModulePackage)
{
    UClass* Class = URegTestBase::StaticClass();
    // The U prefix belongs to the C++ name only. Joined to the module's package with a dot, the
    // short name gives /Script/CoreUObjectTests.RegTestBase.
    EXPECT_EQ(Class->GetName(), TEXT("RegTestBase"));
    EXPECT_EQ(Class->GetOuter()->GetName(), TEXT("/Script/CoreUObjectTests"));
    EXPECT_TRUE(Class->GetOuter()->IsA<UPackage>());
    EXPECT_EQ(Class->GetPathName(), TEXT("/Script/CoreUObjectTests.RegTestBase"));
    // A class is itself an object, and its class is UClass. The super class is a separate
    // relation, checked on the next line.
    EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
    EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());
    EXPECT_EQ(Class->GetPropertiesSize(), int32(sizeof(URegTestBase)));
    EXPECT_EQ(Class->GetMinAlignment(), int32(alignof(URegTestBase)));
    EXPECT_TRUE(Class->IsRooted());
    EXPECT_TRUE(Class->GetOuter()->IsRooted());
    EXPECT_EQ(StaticFindObject(UClass::StaticClass(), nullptr, TEXT("/Script/CoreUObjectTests.RegTestBase")), Class);
}

TEST(Registration, IntrinsicClassesFormTheCoreHierarchy)
{
    const FIntrinsicCase Cases[] = {
        {&UObject::StaticClass, TEXT("Object"), nullptr},
        {&UField::StaticClass, TEXT("Field"), &UObject::StaticClass},
        {&UStruct::StaticClass, TEXT("Struct"), &UField::StaticClass},
        {&UScriptStruct::StaticClass, TEXT("ScriptStruct"), &UStruct::StaticClass},
        {&UFunction::StaticClass, TEXT("Function"), &UStruct::StaticClass},
        {&UClass::StaticClass, TEXT("Class"), &UStruct::StaticClass},
        {&UPackage::StaticClass, TEXT("Package"), &UObject::StaticClass},
    };
    for (const FIntrinsicCase& Case : Cases)
    {
        UClass* Class = Case.Class();
        SCOPED_TRACE(FString(Case.Name).ToUtf8());
        EXPECT_EQ(Class->GetName(), Case.Name);
        EXPECT_EQ(Class->GetPathName(), FString(TEXT("/Script/CoreUObject.")) + Case.Name);
        // A conditional call, because the UObject row has no super function to call.
        EXPECT_EQ(Class->GetSuperClass(), Case.Super ? Case.Super() : nullptr);
        EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
        EXPECT_EQ(Class->ClassConfigName, FName(TEXT("Engine")));
        EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_Native));
        EXPECT_TRUE(Class->IsRooted());
        EXPECT_EQ(StaticFindObject(UClass::StaticClass(), nullptr, *Class->GetPathName()), Class);
    }
    // The chain of classes ends in a loop: UClass describes itself.
    EXPECT_EQ(UClass::StaticClass()->GetClass(), UClass::StaticClass());
    EXPECT_EQ(UObject::StaticClass()->GetOuter(), FindPackage(TEXT("/Script/CoreUObject")));
}

TEST(Registration, ConfigNameIsGivenOrInheritedFromTheSuperClass)
{
    // A null name in IMPLEMENT_CLASS means the super class's name is used. URegTestChild therefore
    // gets Game from its base, and URegTestUntouched gets Engine from UObject.
    const struct
    {
        UClass* Class;
        const TCHAR* ConfigName;
    } Cases[] = {
        {UObject::StaticClass(), TEXT("Engine")},
        {URegTestBase::StaticClass(), TEXT("Game")},
        {URegTestChild::StaticClass(), TEXT("Game")},
        {URegTestOwnConfig::StaticClass(), TEXT("Input")},
        {URegTestUntouched::StaticClass(), TEXT("Engine")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Case.Class->ClassConfigName, FName(Case.ConfigName)) << *Case.Class->GetName();
    }
}

TEST(Registration, SubclassInheritsOnlyTheInheritableClassFlags)
{
    UClass* Base = URegTestBase::StaticClass();
    UClass* Child = URegTestChild::StaticClass();
    // CLASS_Native is not among the flags in the base's block; registration adds it.
    EXPECT_TRUE(Base->HasAllClassFlags(CLASS_Config | CLASS_Transient | CLASS_MinimalAPI | CLASS_Native));
    // The child passes CLASS_None, so Config and Transient reach it through its base. MinimalAPI
    // must stay behind, as the next check shows.
    EXPECT_TRUE(Child->HasAllClassFlags(CLASS_Config | CLASS_Transient | CLASS_Native));
    EXPECT_FALSE(Child->HasAnyClassFlags(CLASS_MinimalAPI));
    EXPECT_FALSE(URegTestUntouched::StaticClass()->HasAnyClassFlags(CLASS_Config | CLASS_Transient));
    EXPECT_EQ(Child->ClassWithin, UObject::StaticClass());
}

TEST(Registration, PropertyKindFollowsTheMemberType)
{
    // Rows stand in registration order and are matched by index. Offsets and sizes come from the
    // compiler, so they hold whatever padding the platform uses.
    const struct
    {
        const TCHAR* Name;
        const TCHAR* CppType;
        SIZE_T Offset;
        SIZE_T Size;
    } Cases[] = {
        {TEXT("Count"), TEXT("int32"), offsetof(URegTestBase, Count), sizeof(int32)},
        {TEXT("Speed"), TEXT("float"), offsetof(URegTestBase, Speed), sizeof(float)},
        {TEXT("bEnabled"), TEXT("bool"), offsetof(URegTestBase, bEnabled), sizeof(bool)},
        {TEXT("Gear"), TEXT("uint8"), offsetof(URegTestBase, Gear), sizeof(uint8)},
        {TEXT("Odometer"), TEXT("int64"), offsetof(URegTestBase, Odometer), sizeof(int64)},
        {TEXT("Precise"), TEXT("double"), offsetof(URegTestBase, Precise), sizeof(double)},
        {TEXT("Label"), TEXT("FString"), offsetof(URegTestBase, Label), sizeof(FString)},
        {TEXT("Tag"), TEXT("FName"), offsetof(URegTestBase, Tag), sizeof(FName)},
        {TEXT("Title"), TEXT("FText"), offsetof(URegTestBase, Title), sizeof(FText)},
        {TEXT("Target"), TEXT("UObject*"), offsetof(URegTestBase, Target), sizeof(UObject*)},
        {TEXT("TargetClass"), TEXT("TSubclassOf<URegTestBase>"), offsetof(URegTestBase, TargetClass),
         sizeof(TSubclassOf<URegTestBase>)},
        {TEXT("Tint"), TEXT("FColor"), offsetof(URegTestBase, Tint), sizeof(FColor)},
        {TEXT("Position"), TEXT("FVector"), offsetof(URegTestBase, Position), sizeof(FVector)},
        {TEXT("Stats"), TEXT("FRegTestStats"), offsetof(URegTestBase, Stats), sizeof(FRegTestStats)},
    };
    const TArray<FProperty*>& Properties = URegTestBase::StaticClass()->GetOwnProperties();
    // Guards the loop, which uses one index for both lists.
    ASSERT_EQ(Properties.Num(), int32(std::size(Cases)));
    for (int32 Index = 0; Index < Properties.Num(); ++Index)
    {
        SCOPED_TRACE(Cases[Index].Name);
        EXPECT_EQ(Properties[Index]->GetName(), Cases[Index].Name);
        EXPECT_EQ(Properties[Index]->GetCPPType(), Cases[Index].CppType);
        EXPECT_EQ(Properties[Index]->GetOffset_ForInternal(), int32(Cases[Index].Offset));
        EXPECT_EQ(Properties[Index]->GetSize(), int32(Cases[Index].Size));
    }
}

TEST(Registration, PropertyClassesMatchTheirKind)
{
    UClass* Class = URegTestBase::StaticClass();
    EXPECT_NE(CastField<FNumericProperty>(Class->FindPropertyByName(TEXT("Gear"))), nullptr);
    EXPECT_TRUE(CastField<FFloatProperty>(Class->FindPropertyByName(TEXT("Speed")))->IsFloatingPoint());
    EXPECT_TRUE(CastField<FIntProperty>(Class->FindPropertyByName(TEXT("Count")))->IsInteger());
    EXPECT_EQ(CastField<FObjectProperty>(Class->FindPropertyByName(TEXT("Target")))->GetPropertyClass(),
              UObject::StaticClass());
    // A class property is an object property whose values are classes, so its property class is
    // UClass. The narrower bound from TSubclassOf is kept apart as the meta class.
    const FClassProperty* ClassProperty = CastField<FClassProperty>(Class->FindPropertyByName(TEXT("TargetClass")));
    ASSERT_NE(ClassProperty, nullptr);
    EXPECT_EQ(ClassProperty->GetMetaClass(), URegTestBase::StaticClass());
    EXPECT_EQ(ClassProperty->GetPropertyClass(), UClass::StaticClass());
    const FStructProperty* Tint = CastField<FStructProperty>(Class->FindPropertyByName(TEXT("Tint")));
    ASSERT_NE(Tint, nullptr);
    EXPECT_EQ(Tint->GetStruct(), TBaseStructure<FColor>::Get());
    EXPECT_EQ(CastField<FStructProperty>(Class->FindPropertyByName(TEXT("Stats")))->GetStruct(),
              FRegTestStats::StaticStruct());
}

TEST(Registration, PropertyFlagsAreTheGivenOnesPlusThoseOfTheType)
{
    // What the simplest members bring along by type alone: they can be copied as bytes, need no
    // destructor and start out as zeroes.
    const EPropertyFlags Plain = CPF_IsPlainOldData | CPF_NoDestructor | CPF_ZeroConstructor;
    // Each row lists flags that must all be present and flags of which none may be, with CPF_None
    // where there is nothing to check. The three type flags are independent: a string may start as
    // zeroes but needs a destructor, while a colour copies as bytes but is not marked as
    // zero-constructed. Stats has none of them, since it contains a string.
    const struct
    {
        const TCHAR* Name;
        EPropertyFlags Has;
        EPropertyFlags HasNot;
    } Cases[] = {
        {TEXT("Count"), CPF_Edit | CPF_BlueprintVisible | Plain | CPF_HasGetValueTypeHash, CPF_Config},
        {TEXT("bEnabled"), CPF_Config | Plain, CPF_Edit},
        {TEXT("Label"), CPF_Edit | CPF_ZeroConstructor, CPF_IsPlainOldData | CPF_NoDestructor},
        {TEXT("Tag"), CPF_ZeroConstructor | CPF_IsPlainOldData, CPF_Edit},
        {TEXT("Title"), CPF_None, CPF_IsPlainOldData | CPF_ZeroConstructor | CPF_NoDestructor},
        {TEXT("Target"), CPF_Transient | Plain, CPF_None},
        {TEXT("TargetClass"), Plain, CPF_None},
        {TEXT("Tint"), CPF_IsPlainOldData | CPF_NoDestructor, CPF_ZeroConstructor},
        {TEXT("Stats"), CPF_None, CPF_IsPlainOldData | CPF_NoDestructor | CPF_ZeroConstructor},
    };
    for (const auto& Case : Cases)
    {
        const FProperty* Property = URegTestBase::StaticClass()->FindPropertyByName(Case.Name);
        ASSERT_NE(Property, nullptr) << *FString(Case.Name);
        EXPECT_TRUE(Property->HasAllPropertyFlags(Case.Has)) << *FString(Case.Name);
        EXPECT_FALSE(Property->HasAnyPropertyFlags(Case.HasNot)) << *FString(Case.Name);
    }
}

TEST(Registration, SubclassSeesSuperPropertiesButOwnsNone)
{
    UClass* Child = URegTestChild::StaticClass();
    EXPECT_TRUE(Child->GetOwnProperties().IsEmpty());
    // Inherited properties are the same objects as in the base, not copies, so the two lists
    // compare equal.
    EXPECT_EQ(Child->GetAllProperties(), URegTestBase::StaticClass()->GetOwnProperties());
    // The lower-case spelling finds Count, so lookup ignores case.
    EXPECT_EQ(Child->FindPropertyByName(TEXT("count")), URegTestBase::StaticClass()->GetOwnProperties()[0]);
    EXPECT_EQ(Child->FindPropertyByName(TEXT("Missing")), nullptr);
}

TEST(Registration, RecordIsRegisteredWithItsMembersAndNativeOperations)
{
    UScriptStruct* Struct = FRegTestStats::StaticStruct();
    EXPECT_EQ(Struct->GetName(), TEXT("RegTestStats"));
    EXPECT_EQ(Struct->GetPathName(), TEXT("/Script/CoreUObjectTests.RegTestStats"));
    EXPECT_EQ(Struct->GetClass(), UScriptStruct::StaticClass());
    EXPECT_EQ(Struct->GetPropertiesSize(), int32(sizeof(FRegTestStats)));
    EXPECT_TRUE(Struct->IsRooted());
    EXPECT_TRUE(Struct->StructFlags & STRUCT_Native);
    // The Driver string rules out plain copying, even though the other two members are numbers.
    EXPECT_FALSE(Struct->StructFlags & STRUCT_IsPlainOldData);
    ASSERT_EQ(Struct->GetOwnProperties().Num(), 3);
    EXPECT_EQ(Struct->GetOwnProperties()[2]->GetOffset_ForInternal(), int32(offsetof(FRegTestStats, Driver)));

    FRegTestStats Source;
    Source.Laps = 12;
    Source.Driver = TEXT("Ayrton");
    FRegTestStats Copy;
    // Both records are constructed before the call. The copy has to go through the record's own
    // assignment, because copying bytes would leave two strings sharing one buffer.
    Struct->CopyScriptStruct(&Copy, &Source);
    EXPECT_EQ(Copy.Laps, 12);
    EXPECT_EQ(Copy.Driver, TEXT("Ayrton"));
}

TEST(Registration, FunctionIsFoundByNameAlongTheSuperChain)
{
    UFunction* Function = URegTestBase::StaticClass()->FindFunctionByName(TEXT("AddLaps"));
    ASSERT_NE(Function, nullptr);
    EXPECT_EQ(Function->GetOuter(), URegTestBase::StaticClass());
    EXPECT_EQ(Function->GetClass(), UFunction::StaticClass());
    EXPECT_TRUE(Function->IsRooted());
    // The child yields the very function object its base owns. Passing false on the next line
    // limits the search to the child's own functions, and it has none.
    EXPECT_EQ(URegTestChild::StaticClass()->FindFunctionByName(TEXT("AddLaps")), Function);
    EXPECT_EQ(URegTestChild::StaticClass()->FindFunctionByName(TEXT("AddLaps"), false), nullptr);
    EXPECT_EQ(NewObject<URegTestChild>()->FindFunction(TEXT("addlaps")), Function);
    EXPECT_EQ(URegTestBase::StaticClass()->FindFunctionByName(TEXT("Missing")), nullptr);
    CollectGarbage();
}

TEST(Registration, FunctionParametersAreDescribedInOrderWithTheResultLast)
{
    UFunction* Function = URegTestBase::StaticClass()->FindFunctionByName(TEXT("AddLaps"));
    ASSERT_NE(Function, nullptr);
    EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Native));
    EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_BlueprintCallable));
    // Two arguments plus the result, which is described as a parameter too.
    ASSERT_EQ(Function->NumParms(), 3);
    const TArray<FProperty*>& Parms = Function->GetOwnProperties();
    EXPECT_EQ(Parms[0]->GetName(), TEXT("First"));
    EXPECT_EQ(Parms[1]->GetName(), TEXT("Second"));
    EXPECT_EQ(Parms[2]->GetName(), TEXT("ReturnValue"));
    EXPECT_TRUE(Parms[0]->HasAnyPropertyFlags(CPF_Parm));
    EXPECT_FALSE(Parms[0]->HasAnyPropertyFlags(CPF_ReturnParm));
    // The result is told apart by its flags: it is a parameter, an output and the return value at
    // once, while a plain argument has only the first of these.
    EXPECT_TRUE(Parms[2]->HasAllPropertyFlags(CPF_Parm | CPF_OutParm | CPF_ReturnParm));
    EXPECT_EQ(Function->GetReturnProperty(), Parms[2]);
    // Three int32 values in a row need no padding, so the parameter block is 3 * 4 = 12 bytes.
    EXPECT_EQ(Function->GetPropertiesSize(), int32(3 * sizeof(int32)));
}

TEST(Registration, ProcessEventPassesParametersAndReturnsTheResult)
{
    URegTestBase* Object = NewObject<URegTestBase>();
    // ProcessEvent receives only an untyped pointer, so this struct must match the function's
    // parameter order and layout exactly, with the result last. AddLaps reads 40 and 2 from it and
    // 42 is written back into ReturnValue.
    struct
    {
        int32 First;
        int32 Second;
        int32 ReturnValue;
    } Parms{40, 2, 0};
    Object->ProcessEvent(Object->FindFunction(TEXT("AddLaps")), &Parms);
    EXPECT_EQ(Parms.ReturnValue, 42);

    // SetLabel has one parameter and no result, so the string alone is the whole parameter block.
    // The parameter is declared as a const reference, yet the block holds the string itself.
    FString NewLabel = TEXT("Pole position");
    Object->ProcessEvent(Object->FindFunction(TEXT("SetLabel")), &NewLabel);
    EXPECT_EQ(Object->Label, TEXT("Pole position"));
    CollectGarbage();
}

TEST(Registration, ConstGetterReturnsARecordByValue)
{
    URegTestBase* Object = NewObject<URegTestBase>();
    // Values other than the defaults, so a result that was never filled in cannot pass.
    Object->Stats.Laps = 57;
    Object->Stats.Driver = TEXT("Jim");
    UFunction* Function = Object->FindFunction(TEXT("GetStats"));
    ASSERT_NE(Function, nullptr);
    EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Const));
    FProperty* Return = Function->GetReturnProperty();
    ASSERT_NE(Return, nullptr);
    EXPECT_EQ(CastField<FStructProperty>(Return)->GetStruct(), FRegTestStats::StaticStruct());

    TArray<uint8> Parms;
    // The block is sized from the function's description instead of a matching C++ struct, which
    // is how a caller that knows the function only by reflection has to do it.
    Parms.SetNumZeroed(Function->GetPropertiesSize());
    // Zeroed bytes are not yet a record. The result holds a string, so it is constructed in place
    // before the call assigns to it.
    Return->InitializeValue(Return->ContainerPtrToValuePtr(Parms.GetData()));
    Object->ProcessEvent(Function, Parms.GetData());
    // A reference into the byte array, so it must not be used after DestroyValue below.
    const FRegTestStats& Result = *Return->ContainerPtrToValuePtr<FRegTestStats>(Parms.GetData());
    EXPECT_EQ(Result.Laps, 57);
    EXPECT_EQ(Result.Driver, TEXT("Jim"));
    // The array sees only bytes and will not run the record's destructor, so the string inside has
    // to be released here.
    Return->DestroyValue(Return->ContainerPtrToValuePtr(Parms.GetData()));
    CollectGarbage();
}

TEST(Registration, QueuedRegistrationsRunOnceAndBuildClassesNotYetNamed)
{
    ProcessNewlyLoadedUObjects();
    // The second call must find nothing left to run. If the queue were not emptied, the counter
    // would reach 2.
    ProcessNewlyLoadedUObjects();
    EXPECT_EQ(GCountingRegistrationRuns, 1);
    // Finds the class by path alone, and then checks that StaticClass() gives the same object and
    // not a second one.
    UObject* Found = StaticFindObject(UClass::StaticClass(), nullptr, TEXT("/Script/CoreUObjectTests.RegTestUntouched"));
    ASSERT_NE(Found, nullptr);
    EXPECT_EQ(Found, URegTestUntouched::StaticClass());
    EXPECT_NE(StaticFindObject(UScriptStruct::StaticClass(), nullptr, TEXT("/Script/CoreUObject.Color")), nullptr);
}
