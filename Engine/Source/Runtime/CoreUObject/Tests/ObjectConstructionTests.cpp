// NewObject, class default objects and subobjects: what an object is given before and while its
// constructor runs, and where it ends up.
#include "CoreUObject.h"
#include "CoreUObjectTestUtils.h"

#include <gtest/gtest.h>

// Checks what an object has been given by the time its constructor runs and by the time NewObject
// returns. Small classes act as probes: a car builds a wheel, the wheel builds a tyre, and the car
// copies what its initializer reports into its own fields for the tests to read afterwards. Other
// tests cover zeroed memory, names and paths, class default objects, refused classes and object
// listing. Instances outlive the test that made them until they are collected, so exact names and
// lists depend on earlier instances being gone.
UCLASS()
class UConsTestTyre : public UObject
{
    GENERATED_BODY(UConsTestTyre, UObject)

public:
    int32 Pressure;
};

IMPLEMENT_CLASS(UConsTestTyre, nullptr, CLASS_None)
{
    REFLECT_PROPERTY(Pressure, CPF_Edit);
}

UCLASS()
class UConsTestWheel : public UObject
{
    GENERATED_BODY(UConsTestWheel, UObject)

public:
    // Receives the initializer as a parameter and passes it to Super, while the car has a plain
    // constructor and fetches its own through FObjectInitializer::Get(), so both forms get
    // exercised.
    explicit UConsTestWheel(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
    {
        Tyre = ObjectInitializer.CreateDefaultSubobject<UConsTestTyre>(this, TEXT("Tyre"));
    }

    UConsTestTyre* Tyre;
};

IMPLEMENT_CLASS(UConsTestWheel, nullptr, CLASS_None)
{
    REFLECT_PROPERTY(Tyre, CPF_InstancedReference);
}

UCLASS()
class UConsTestCar : public UObject
{
    GENERATED_BODY(UConsTestCar, UObject)

public:
    // The order matters: the surroundings are recorded first, because creating the wheel runs two
    // more constructors, the wheel's and the tyre's, before control returns here.
    UConsTestCar()
    {
        const FObjectInitializer& Initializer = FObjectInitializer::Get();
        SeenObject = Initializer.GetObj();
        SeenClass = Initializer.GetClass();
        SeenOuter = Initializer.GetOuter();
        SeenName = Initializer.GetName();
        SeenFlags = Initializer.GetFlags();
        // Read from the object rather than the initializer, which shows that name and id are
        // assigned before the constructor body runs.
        NameInConstructor = GetFName();
        IdInConstructor = GetUniqueID();
        FrontWheel = CreateDefaultSubobject<UConsTestWheel>(TEXT("FrontWheel"));
        // Compares addresses: once the nested wheel and tyre are finished, Get() has to return the
        // very initializer the car started with.
        bInitializerRestored = &FObjectInitializer::Get() == &Initializer;
        // Cleared in the last step, so the true that the test expects can only have been written
        // after the constructor body.
        bPostInitRanAfterConstructor = false;
    }

    void PostInitProperties() override { bPostInitRanAfterConstructor = FrontWheel != nullptr; }

    // Members without initialisers: the engine's zero fill is their only value.
    int32 Laps;
    float Fuel;
    UObject* Passenger;
    uint8 Scratch[64];

    UConsTestWheel* FrontWheel;
    UObject* SeenObject;
    UClass* SeenClass;
    UObject* SeenOuter;
    FName SeenName;
    EObjectFlags SeenFlags;
    FName NameInConstructor;
    int32 IdInConstructor;
    bool bInitializerRestored;
    bool bPostInitRanAfterConstructor;
};

IMPLEMENT_CLASS(UConsTestCar, nullptr, CLASS_None)
{
    REFLECT_PROPERTY(FrontWheel, CPF_InstancedReference);
    REFLECT_PROPERTY(Passenger, CPF_None);
}

UCLASS()
class UConsTestNamed : public UObject
{
    GENERATED_BODY(UConsTestNamed, UObject)
};

IMPLEMENT_CLASS(UConsTestNamed, nullptr, CLASS_None)
{
}

UCLASS()
class UConsTestNamedChild : public UConsTestNamed
{
    GENERATED_BODY(UConsTestNamedChild, UConsTestNamed)
};

IMPLEMENT_CLASS(UConsTestNamedChild, nullptr, CLASS_None)
{
}

// Flagged abstract, though C++ could make one.
UCLASS(abstract)
class UConsTestFlaggedAbstract : public UObject
{
    GENERATED_BODY(UConsTestFlaggedAbstract, UObject)
};

IMPLEMENT_CLASS(UConsTestFlaggedAbstract, nullptr, CLASS_Abstract)
{
}

UCLASS(abstract)
class UConsTestPureAbstract : public UObject
{
    GENERATED_BODY(UConsTestPureAbstract, UObject)

public:
    // The pure virtual stops C++ from constructing the class at all, so unlike the class that is
    // only flagged, it cannot even have a default object.
    virtual int32 Value() const = 0;
};

IMPLEMENT_CLASS(UConsTestPureAbstract, nullptr, CLASS_Abstract)
{
}

namespace
{
// Dirties the same members that IsZero inspects, so the two must change together. The car is its
// own passenger, which gives a non-null pointer without a second object.
void Scribble(UConsTestCar* Car)
{
    Car->Laps = -1;
    Car->Fuel = 3.5f;
    Car->Passenger = Car;
    for (uint8& Byte : Car->Scratch)
    {
        Byte = 0xAB;
    }
}

bool IsZero(const UConsTestCar* Car)
{
    for (const uint8 Byte : Car->Scratch)
    {
        if (Byte != 0)
        {
            return false;
        }
    }
    return Car->Laps == 0 && Car->Fuel == 0.0f && Car->Passenger == nullptr;
}
} // namespace

TEST(ObjectConstruction, MembersWithoutInitialisersStartAtZeroEvenInReusedMemory)
{
    // A single round could pass on memory that happened to be zero. Each car is dirtied and then
    // collected, so a later round may get the same bytes back and would still find 0xAB in them if
    // they were not cleared.
    for (int32 Round = 0; Round < 3; ++Round)
    {
        UConsTestCar* Car = NewObject<UConsTestCar>();
        EXPECT_TRUE(IsZero(Car)) << "round " << Round;
        Scribble(Car);
        CollectGarbage();
    }
}

TEST(ObjectConstruction, ConstructorRunsUnderItsOwnInitializer)
{
    UPackage* Package = CreatePackage(TEXT("/Game/Construction"));
    UConsTestCar* Car = NewObject<UConsTestCar>(Package, nullptr, TEXT("Racer"), RF_Transactional);
    EXPECT_EQ(Car->SeenObject, Car);
    EXPECT_EQ(Car->SeenClass, UConsTestCar::StaticClass());
    EXPECT_EQ(Car->SeenOuter, Package);
    EXPECT_EQ(Car->SeenName, FName(TEXT("Racer")));
    // Exact equality: the initializer reports the caller's flags with nothing added.
    EXPECT_EQ(Car->SeenFlags, RF_Transactional);
    EXPECT_EQ(Car->NameInConstructor, FName(TEXT("Racer")));
    EXPECT_EQ(Car->IdInConstructor, Car->GetUniqueID());
    EXPECT_NE(Car->GetUniqueID(), INDEX_NONE);
    EXPECT_TRUE(Car->bInitializerRestored);
    EXPECT_TRUE(Car->bPostInitRanAfterConstructor);
    EXPECT_EQ(Car->GetClass(), UConsTestCar::StaticClass());
    EXPECT_TRUE(Car->HasAnyFlags(RF_Transactional));
    CollectGarbage();
}

TEST(ObjectConstruction, NestedSubobjectsBelongToTheObjectThatMadeThem)
{
    UConsTestCar* Car = NewObject<UConsTestCar>(nullptr, nullptr, TEXT("Nested"));
    UConsTestWheel* Wheel = Car->FrontWheel;
    ASSERT_NE(Wheel, nullptr);
    ASSERT_NE(Wheel->Tyre, nullptr);
    EXPECT_EQ(Wheel->GetOuter(), Car);
    EXPECT_EQ(Wheel->GetName(), TEXT("FrontWheel"));
    EXPECT_EQ(Wheel->Tyre->GetOuter(), Wheel);
    EXPECT_EQ(Wheel->Tyre->GetName(), TEXT("Tyre"));
    EXPECT_TRUE(Wheel->HasAnyFlags(RF_DefaultSubObject));
    EXPECT_TRUE(Wheel->Tyre->HasAnyFlags(RF_DefaultSubObject));
    EXPECT_FALSE(Wheel->HasAnyFlags(RF_ArchetypeObject));
    EXPECT_EQ(Car->GetOuter(), GetTransientPackage());
    // With no outer given, the car lands in the transient package. Its name follows a dot, the
    // first object below it follows a colon, and deeper ones follow dots again.
    EXPECT_EQ(Wheel->Tyre->GetPathName(), TEXT("/Engine/Transient.Nested:FrontWheel.Tyre"));
    CollectGarbage();
}

TEST(ObjectConstruction, PathNamesJoinTheOuterChain)
{
    UPackage* Package = CreatePackage(TEXT("/Game/Maps/Circuit"));
    UObject* World = NewObject<UObject>(Package, nullptr, TEXT("Circuit"));
    UObject* Level = NewObject<UObject>(World, nullptr, TEXT("PersistentLevel"));
    UObject* Road = NewObject<UObject>(Level, nullptr, TEXT("Road"));
    const struct
    {
        UObject* Object;
        const TCHAR* Path;
    } Cases[] = {
        {Package, TEXT("/Game/Maps/Circuit")},
        {World, TEXT("/Game/Maps/Circuit.Circuit")},
        {Level, TEXT("/Game/Maps/Circuit.Circuit:PersistentLevel")},
        {Road, TEXT("/Game/Maps/Circuit.Circuit:PersistentLevel.Road")},
    };
    for (const auto& Case : Cases)
    {
        EXPECT_EQ(Case.Object->GetPathName(), Case.Path);
        // The written path has to lead back to the same object. Searching as UObject lets one call
        // serve the package row as well.
        EXPECT_EQ(StaticFindObject(UObject::StaticClass(), nullptr, Case.Path), Case.Object) << *FString(Case.Path);
    }
    CollectGarbage();
}

TEST(ObjectConstruction, UnnamedObjectsAreNamedAfterTheirClassWithACounter)
{
    UConsTestNamed* First = NewObject<UConsTestNamed>();
    // Takes the name the counter would reach next, so the third object has to skip 1 and become
    // ConsTestNamed_2.
    NewObject<UConsTestNamed>(nullptr, nullptr, TEXT("ConsTestNamed_1"));
    UConsTestNamed* Third = NewObject<UConsTestNamed>();
    EXPECT_EQ(First->GetName(), TEXT("ConsTestNamed_0"));
    EXPECT_EQ(Third->GetName(), TEXT("ConsTestNamed_2"));
    EXPECT_EQ(First->GetOuter()->GetName(), TEXT("/Engine/Transient"));
    CollectGarbage();
}

TEST(ObjectConstruction, ClassDefaultObjectIsMadeOnceOnFirstUse)
{
    UClass* Class = UConsTestCar::StaticClass();
    // Holds only while nothing earlier in the process has asked for this default object, since it
    // is rooted and stays for good once made.
    EXPECT_EQ(Class->GetDefaultObject(false), nullptr);
    UConsTestCar* Default = Class->GetDefaultObject<UConsTestCar>();
    ASSERT_NE(Default, nullptr);
    EXPECT_EQ(Class->GetDefaultObject(false), Default);
    EXPECT_EQ(Class->GetDefaultObject(), Default);
    EXPECT_EQ(Default->GetName(), TEXT("Default__ConsTestCar"));
    EXPECT_EQ(Default->GetOuter(), Class->GetOuter());
    EXPECT_TRUE(Default->HasAnyFlags(RF_ClassDefaultObject));
    EXPECT_TRUE(Default->IsTemplate());
    EXPECT_TRUE(Default->IsRooted());
    EXPECT_EQ(Default->GetPathName(), TEXT("/Script/CoreUObjectTests.Default__ConsTestCar"));
    EXPECT_TRUE(Default->FrontWheel->HasAnyFlags(RF_ArchetypeObject));
    EXPECT_TRUE(Default->FrontWheel->Tyre->HasAnyFlags(RF_ArchetypeObject | RF_DefaultSubObject));
    CollectGarbage();
    EXPECT_EQ(Class->GetDefaultObject(false), Default);
    // The tyre is reached from the rooted default object through the reflected FrontWheel and Tyre
    // pointers.
    EXPECT_TRUE(IsValid(Default->FrontWheel->Tyre));
}

TEST(ObjectConstruction, AbstractClassMakesNoInstanceButMayHaveADefaultObject)
{
    FLogCapture Log;
    EXPECT_EQ(NewObject<UConsTestFlaggedAbstract>(), nullptr);
    EXPECT_EQ(Log.Warnings.Num(), 1);
    EXPECT_NE(UConsTestFlaggedAbstract::StaticClass()->GetDefaultObject(), nullptr);
    EXPECT_EQ(NewObject<UConsTestPureAbstract>(), nullptr);
    EXPECT_EQ(UConsTestPureAbstract::StaticClass()->GetDefaultObject(), nullptr);
    // Three null results, three warnings: both NewObject calls and the default object of the pure
    // abstract class. Making the flagged class's default object adds none.
    EXPECT_EQ(Log.Warnings.Num(), 3);
}

TEST(ObjectConstruction, NewObjectRefusesAClassOutsideTheRequestedBase)
{
    EXPECT_EQ(NewObject<UConsTestCar>(nullptr, UConsTestNamed::StaticClass()), nullptr);
    // The class argument decides what is built and the template argument only sets the bound, so
    // this yields a UConsTestNamed behind a UObject pointer.
    UObject* AsBase = NewObject<UObject>(nullptr, UConsTestNamed::StaticClass());
    ASSERT_NE(AsBase, nullptr);
    EXPECT_EQ(AsBase->GetClass(), UConsTestNamed::StaticClass());
    CollectGarbage();
}

TEST(ObjectConstruction, ObjectsOfAClassComeInCreationOrderWithoutTheDefaultObject)
{
    UClass* Class = UConsTestNamed::StaticClass();
    UObject* Default = Class->GetDefaultObject();
    UObject* Child = NewObject<UConsTestNamedChild>();
    UObject* Plain = NewObject<UConsTestNamed>();
    NewObject<UConsTestTyre>();
    // The child counts as an instance of its base and the tyre does not. The comparison is exact,
    // so a leftover instance from another test would break it.
    const TArray<UObject*> Expected = {Child, Plain};
    EXPECT_TRUE(GetObjectsOfClass(Class) == Expected);
    const TArray<UObject*> WithDefault = {Default, Child, Plain};
    EXPECT_TRUE(GetObjectsOfClass(Class, true) == WithDefault);
    CollectGarbage();
}
