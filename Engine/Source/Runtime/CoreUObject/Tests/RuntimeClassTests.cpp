// Data-only classes made at run time: a native parent's object with defaults given as text.
#include "CoreUObject.h"
#include "CoreUObjectTestUtils.h"

#include <gtest/gtest.h>

// Native parent of the run-time classes below. Its constructor values, 200, 1.0 and "Plain", are
// what an instance keeps wherever no override applies.
UCLASS(config = Game, MinimalAPI)
class URtTestCar : public UObject
{
    GENERATED_BODY(URtTestCar, UObject)

public:
    URtTestCar() : TopSpeed(200), Grip(1.0f), Livery(TEXT("Plain")) {}

    // Copies TopSpeed at the moment this hook runs, so a test can tell whether the overrides were
    // written before it (250) or only afterwards (200).
    void PostInitProperties() override { TopSpeedAtPostInit = TopSpeed; }

    int32 TopSpeed;
    float Grip;
    FString Livery;
    TSubclassOf<URtTestCar> Rival;
    int32 TopSpeedAtPostInit;
};

// CLASS_Config and CLASS_MinimalAPI are both set so that the first test can show one flag passing
// to a run-time class and the other staying behind.
IMPLEMENT_CLASS(URtTestCar, TEXT("Game"), CLASS_Config | CLASS_MinimalAPI)
{
    // An override names its property as text, so the fields the tests override have to be
    // reflected here.
    REFLECT_PROPERTY(TopSpeed, CPF_Edit);
    REFLECT_PROPERTY(Grip, CPF_Edit);
    REFLECT_PROPERTY(Livery, CPF_Edit);
    REFLECT_PROPERTY(Rival, CPF_Edit);
}

// The class of classes a widget-like content type would use.
UCLASS()
class URtTestGeneratedClass : public UClass
{
    GENERATED_BODY(URtTestGeneratedClass, UClass)

public:
    // No constructor here sets this, yet the last test expects 0 in a newly made class object.
    int32 Revision;
};

IMPLEMENT_CLASS(URtTestGeneratedClass, nullptr, CLASS_None)
{
}

namespace
{
// Each test makes its own package, so tests run in one process do not find each other's classes.
UClass* MakeRaceCarClass(const TCHAR* PackageName)
{
    UClass* Class = NewRuntimeClass(URtTestCar::StaticClass(), CreatePackage(PackageName), TEXT("RaceCar_C"));
    Class->AddDefaultValueOverride(TEXT("TopSpeed"), TEXT("250"));
    // The inner quotes belong to the text form: they keep the comma inside one string, and the
    // value reads back as Blue, White without them.
    Class->AddDefaultValueOverride(TEXT("Livery"), TEXT("\"Blue, White\""));
    return Class;
}
} // namespace

TEST(RuntimeClass, TakesLayoutConstructorAndInheritableFlagsFromItsParent)
{
    UClass* Parent = URtTestCar::StaticClass();
    UClass* Class = MakeRaceCarClass(TEXT("/Game/Cars/RaceCar"));
    ASSERT_NE(Class, nullptr);
    // Without a class type argument the new class is an object of plain UClass; the last test
    // passes a type of its own.
    EXPECT_EQ(Class->GetClass(), UClass::StaticClass());
    EXPECT_EQ(Class->GetPathName(), TEXT("/Game/Cars/RaceCar.RaceCar_C"));
    EXPECT_EQ(Class->GetSuperClass(), Parent);
    // The run-time class adds no properties, so size and alignment match and the parent's
    // constructor can build its instances.
    EXPECT_EQ(Class->GetPropertiesSize(), Parent->GetPropertiesSize());
    EXPECT_EQ(Class->GetMinAlignment(), Parent->GetMinAlignment());
    EXPECT_EQ(Class->ClassConstructor, Parent->ClassConstructor);
    EXPECT_EQ(Class->ClassConfigName, FName(TEXT("Game")));
    EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Config | CLASS_CompiledFromBlueprint));
    EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Native | CLASS_MinimalAPI));
    // The run-time class lacks CLASS_Native, so the search goes on to the parent.
    EXPECT_EQ(Class->GetNativeClass(), Parent);
    // Being rooted, the class outlives CollectGarbage, which is why each test needs a package name
    // of its own.
    EXPECT_TRUE(Class->IsRooted());
    EXPECT_EQ(LoadClass<URtTestCar>(nullptr, TEXT("/Game/Cars/RaceCar.RaceCar_C")), Class);
    // The type argument asks what the loaded class derives from, not what kind of object it is:
    // RaceCar_C is a UClass object but not a subclass of UClass, so the result is null.
    EXPECT_EQ(LoadClass<UClass>(nullptr, TEXT("/Game/Cars/RaceCar.RaceCar_C")), nullptr);
}

TEST(RuntimeClass, InstancesRunTheNativeConstructorThenTheOverrides)
{
    UClass* Class = MakeRaceCarClass(TEXT("/Game/Cars/Instanced"));
    URtTestCar* Car = NewObject<URtTestCar>(nullptr, Class);
    ASSERT_NE(Car, nullptr);
    EXPECT_EQ(Car->GetClass(), Class);
    EXPECT_TRUE(Car->IsA<URtTestCar>());
    EXPECT_EQ(Car->TopSpeed, 250);
    EXPECT_EQ(Car->Livery, TEXT("Blue, White"));
    EXPECT_EQ(Car->Grip, 1.0f);
    // The overrides must land after the constructor sets 200 and before PostInitProperties, or
    // this copy would not be 250.
    EXPECT_EQ(Car->TopSpeedAtPostInit, 250);
    // The overrides belong to the run-time class, so an instance of the native parent still starts
    // at 200.
    EXPECT_EQ(NewObject<URtTestCar>()->TopSpeed, 200);

    URtTestCar* Default = Class->GetDefaultObject<URtTestCar>();
    EXPECT_EQ(Default->TopSpeed, 250);
    // The default object sits in the class's package, under the class name with Default__ in
    // front.
    EXPECT_EQ(Default->GetPathName(), TEXT("/Game/Cars/Instanced.Default__RaceCar_C"));
    CollectGarbage();
}

// TopSpeed goes from 200 in the constructor to 250 from RaceCar_C and then 300 from Special_C, so
// parents have to be applied first. Livery is set only by RaceCar_C and comes through unchanged.
TEST(RuntimeClass, SubclassOverridesWinOverTheirSuperClasses)
{
    UClass* RaceCar = MakeRaceCarClass(TEXT("/Game/Cars/Base"));
    UClass* Special = NewRuntimeClass(RaceCar, CreatePackage(TEXT("/Game/Cars/Special")), TEXT("Special_C"));
    Special->AddDefaultValueOverride(TEXT("TopSpeed"), TEXT("300"));
    // A class reference is written as the path of the class, which MakeRaceCarClass has already
    // created above.
    Special->AddDefaultValueOverride(TEXT("Rival"), TEXT("/Game/Cars/Base.RaceCar_C"));
    URtTestCar* Car = NewObject<URtTestCar>(nullptr, Special);
    EXPECT_EQ(Car->TopSpeed, 300);
    EXPECT_EQ(Car->Livery, TEXT("Blue, White"));
    EXPECT_EQ(Car->Rival.Get(), RaceCar);
    EXPECT_EQ(Special->GetNativeClass(), URtTestCar::StaticClass());
    EXPECT_TRUE(Special->IsChildOf(RaceCar));
    CollectGarbage();
}

TEST(RuntimeClass, OverrideThatDoesNotReadIsSaidOnceAndLeavesTheValue)
{
    UClass* Class = NewRuntimeClass(URtTestCar::StaticClass(), CreatePackage(TEXT("/Game/Cars/Broken")),
                                    TEXT("Broken_C"));
    Class->AddDefaultValueOverride(TEXT("Grip"), TEXT("fast"));
    Class->AddDefaultValueOverride(TEXT("NoSuchProperty"), TEXT("1"));
    Class->AddDefaultValueOverride(TEXT("TopSpeed"), TEXT("180"));
    FLogCapture Log;
    URtTestCar* First = NewObject<URtTestCar>(nullptr, Class);
    // One warning each for the unreadable Grip value and the unknown property; the valid TopSpeed
    // override after them still applies.
    EXPECT_EQ(Log.Warnings.Num(), 2);
    URtTestCar* Second = NewObject<URtTestCar>(nullptr, Class);
    // The second instance skips the same two overrides without repeating the warnings.
    EXPECT_EQ(Log.Warnings.Num(), 2);
    // Stops the test here if nothing was logged, since the next line reads the first entry.
    ASSERT_GE(Log.Warnings.Num(), 1);
    EXPECT_TRUE(Log.Warnings[0].Contains(TEXT("Grip")));
    EXPECT_EQ(First->Grip, 1.0f);
    EXPECT_EQ(Second->Grip, 1.0f);
    EXPECT_EQ(Second->TopSpeed, 180);
    CollectGarbage();
}

TEST(RuntimeClass, MayBeAnObjectOfASubclassOfUClass)
{
    UClass* Class = NewRuntimeClass(URtTestCar::StaticClass(), CreatePackage(TEXT("/Game/UI/Hud")), TEXT("Hud_C"),
                                    URtTestGeneratedClass::StaticClass());
    ASSERT_NE(Class, nullptr);
    URtTestGeneratedClass* Generated = Cast<URtTestGeneratedClass>(Class);
    ASSERT_NE(Generated, nullptr);
    EXPECT_EQ(Generated->Revision, 0);
    EXPECT_EQ(Class->GetSuperClass(), URtTestCar::StaticClass());
    URtTestCar* Car = NewObject<URtTestCar>(nullptr, Class);
    ASSERT_NE(Car, nullptr);
    // This class has no overrides, so the constructor's value stands.
    EXPECT_EQ(Car->TopSpeed, 200);

    FLogCapture Log;
    // The class type must itself derive from UClass, and the parent must not be null. Each refused
    // call returns null and logs one warning, which makes the two counted below.
    EXPECT_EQ(NewRuntimeClass(URtTestCar::StaticClass(), nullptr, TEXT("NotAClass_C"), URtTestCar::StaticClass()),
              nullptr);
    EXPECT_EQ(NewRuntimeClass(nullptr, nullptr, TEXT("NoParent_C")), nullptr);
    EXPECT_EQ(Log.Warnings.Num(), 2);
    CollectGarbage();
}
