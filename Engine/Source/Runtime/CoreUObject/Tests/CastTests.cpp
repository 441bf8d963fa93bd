// Cast, IsA, IsChildOf and TSubclassOf over a small class tree.
#include "CoreUObject.h"
#include "CoreUObjectTestUtils.h"

#include <gtest/gtest.h>

// Builds a base class with two sibling subclasses, so that type relations can be tried upward,
// downward and sideways. Cast and IsA start from an object and go by its runtime class, IsChildOf
// compares two classes directly, and TSubclassOf applies the same relation to the class it is
// given, holding null when it fails. The tests that make an instance leave it unrooted and end
// with a collection, so it does not outlive them.
UCLASS()
class UCastTestVehicle : public UObject
{
    GENERATED_BODY(UCastTestVehicle, UObject)
};

IMPLEMENT_CLASS(UCastTestVehicle, nullptr, CLASS_None)
{
}

UCLASS()
class UCastTestCar : public UCastTestVehicle
{
    GENERATED_BODY(UCastTestCar, UCastTestVehicle)
};

IMPLEMENT_CLASS(UCastTestCar, nullptr, CLASS_None)
{
}

UCLASS()
class UCastTestTruck : public UCastTestVehicle
{
    GENERATED_BODY(UCastTestTruck, UCastTestVehicle)
};

IMPLEMENT_CLASS(UCastTestTruck, nullptr, CLASS_None)
{
}

TEST(Cast, SucceedsForTheClassAndItsBasesOnly)
{
    UCastTestCar* Car = NewObject<UCastTestCar>();
    UObject* AsObject = Car;
    EXPECT_EQ(Cast<UCastTestCar>(AsObject), Car);
    EXPECT_EQ(Cast<UCastTestVehicle>(AsObject), Car);
    EXPECT_EQ(Cast<UObject>(AsObject), Car);
    EXPECT_EQ(Cast<UCastTestTruck>(AsObject), nullptr);
    // The typed null picks the non-const overload; Cast tests the pointer before calling IsA on
    // it.
    EXPECT_EQ(Cast<UCastTestCar>(static_cast<UObject*>(nullptr)), nullptr);
    const UObject* Const = Car;
    EXPECT_EQ(Cast<UCastTestVehicle>(Const), Car);
    EXPECT_EQ(Cast<UCastTestTruck>(Const), nullptr);
    EXPECT_EQ(CastChecked<UCastTestVehicle>(AsObject), Car);
    CollectGarbage();
}

TEST(Cast, IsAAndIsChildOfWalkTheSuperChain)
{
    UClass* Vehicle = UCastTestVehicle::StaticClass();
    UClass* Car = UCastTestCar::StaticClass();
    UClass* Truck = UCastTestTruck::StaticClass();
    // The relation includes the class itself but runs one way: Car to Vehicle holds, Vehicle to
    // Car does not. Siblings and a null base give false.
    const struct
    {
        UClass* Class;
        UClass* Base;
        bool bIsChild;
    } Cases[] = {
        {Car, Car, true},
        {Car, Vehicle, true},
        {Car, UObject::StaticClass(), true},
        {Car, Truck, false},
        {Vehicle, Car, false},
        {Car, nullptr, false},
        {UClass::StaticClass(), UStruct::StaticClass(), true},
        {UStruct::StaticClass(), UClass::StaticClass(), false},
    };
    for (const auto& Case : Cases)
    {
        const FString Label = Case.Class->GetName() + TEXT(" / ") + (Case.Base ? Case.Base->GetName() : TEXT("null"));
        EXPECT_EQ(Case.Class->IsChildOf(Case.Base), Case.bIsChild) << *Label;
    }
    UObject* CarObject = NewObject<UCastTestCar>();
    EXPECT_TRUE(CarObject->IsA(Vehicle));
    EXPECT_TRUE(CarObject->IsA<UCastTestCar>());
    EXPECT_FALSE(CarObject->IsA(Truck));
    EXPECT_FALSE(CarObject->IsA(nullptr));
    // Car is itself an object whose class is UClass, so IsA asks what the class object is, while
    // IsChildOf on the next line asks what the class it describes derives from.
    EXPECT_TRUE(Car->IsA<UClass>());
    EXPECT_TRUE(Car->IsChildOf<UCastTestVehicle>());
    CollectGarbage();
}

TEST(Cast, SubclassOfHoldsOnlyClassesDerivedFromItsBase)
{
    // UObject lies above the base and UClass lies outside its branch, so both are refused and read
    // back as null, just like a null input.
    const struct
    {
        UClass* Given;
        UClass* Held;
    } Cases[] = {
        {UCastTestCar::StaticClass(), UCastTestCar::StaticClass()},
        {UCastTestVehicle::StaticClass(), UCastTestVehicle::StaticClass()},
        {UObject::StaticClass(), nullptr},
        {UClass::StaticClass(), nullptr},
        {nullptr, nullptr},
    };
    for (const auto& Case : Cases)
    {
        const TSubclassOf<UCastTestVehicle> Subclass(Case.Given);
        EXPECT_EQ(Subclass.Get(), Case.Held);
        EXPECT_EQ(*Subclass, Case.Held);
        EXPECT_EQ(static_cast<UClass*>(Subclass), Case.Held);
    }
}

TEST(Cast, SubclassOfConvertsUpwardAndGivesTheDefaultObject)
{
    const TSubclassOf<UCastTestCar> CarClass(UCastTestCar::StaticClass());
    const TSubclassOf<UCastTestVehicle> VehicleClass(CarClass);
    // Widening the wrapper's base type keeps the class held: it is still the car class, so the
    // default object below is the car's, not the vehicle's.
    EXPECT_EQ(VehicleClass.Get(), UCastTestCar::StaticClass());
    UCastTestVehicle* Default = VehicleClass.GetDefaultObject();
    ASSERT_NE(Default, nullptr);
    EXPECT_EQ(Default, UCastTestCar::StaticClass()->GetDefaultObject());
    EXPECT_EQ(TSubclassOf<UCastTestVehicle>(UObject::StaticClass()).GetDefaultObject(), nullptr);
    EXPECT_EQ(TSubclassOf<UCastTestVehicle>(nullptr).GetDefaultObject(), nullptr);
}
