// The wheeled vehicle's object side: its mesh is the root, a four-wheel movement with four wheel
// setups moves it, wheels carry the engine's documented defaults, and inputs are kept clamped.
#include "Components/SkeletalMeshComponent.h"
#include "VehicleWheel.h"
#include "WheeledVehicle.h"
#include "WheeledVehicleMovementComponent4W.h"

#include <gtest/gtest.h>

// The engine's vehicle is abstract, as a base for content and game vehicles.
class ATestVehicle : public AWheeledVehicle
{
    GENERATED_BODY(ATestVehicle, AWheeledVehicle)

public:
    // The base class is built from an object initializer; fetching the current one here lets the
    // test class keep a plain default constructor.
    ATestVehicle() : AWheeledVehicle(FObjectInitializer::Get()) {}
};

IMPLEMENT_CLASS(ATestVehicle, nullptr, CLASS_None)
{
}

TEST(WheeledVehicle, HasItsMeshAsRootMovedByAFourWheelMovement)
{
    // No world, outer or spawn step is involved, so everything checked below has to be in place
    // once construction is done.
    ATestVehicle* Vehicle = NewObject<ATestVehicle>();
    USkeletalMeshComponent* Mesh = Vehicle->GetMesh();
    UWheeledVehicleMovementComponent* Movement = Vehicle->GetVehicleMovementComponent();
    // Both pointers are dereferenced further down, so a null one ends the test here instead of
    // crashing it.
    ASSERT_NE(Mesh, nullptr);
    ASSERT_NE(Movement, nullptr);
    EXPECT_EQ(Vehicle->GetRootComponent(), Mesh);
    EXPECT_EQ(Mesh->GetFName(), AWheeledVehicle::VehicleMeshComponentName);
    EXPECT_EQ(Movement->GetFName(), AWheeledVehicle::VehicleMovementComponentName);
    EXPECT_EQ(AWheeledVehicle::VehicleMeshComponentName, FName(TEXT("VehicleMesh")));
    EXPECT_EQ(AWheeledVehicle::VehicleMovementComponentName, FName(TEXT("MovementComp")));
    // The getter returns the base movement type, so the concrete four-wheel class has to be asked
    // for at run time.
    EXPECT_TRUE(Movement->IsA<UWheeledVehicleMovementComponent4W>());
    EXPECT_EQ(Movement->UpdatedComponent, Mesh);
    // Array equality compares count and order: the mesh has to come first, and a third component
    // would fail the test as well.
    const TArray<UActorComponent*> Expected = {Mesh, Movement};
    EXPECT_EQ(Vehicle->GetComponents(), Expected);
    // Asserted rather than expected, because the loop below would pass without checking anything
    // if the array were empty.
    ASSERT_EQ(Movement->WheelSetups.Num(), 4);
    for (const FWheelSetup& Setup : Movement->WheelSetups)
    {
        // Compares the class itself, so a setup that names a subclass of the wheel fails too.
        EXPECT_EQ(*Setup.WheelClass, UVehicleWheel::StaticClass());
        EXPECT_EQ(Setup.BoneName, NAME_None);
        EXPECT_EQ(Setup.AdditionalOffset, FVector::ZeroVector);
        EXPECT_FALSE(Setup.bDisableSteering);
    }
    EXPECT_EQ(AWheeledVehicle::StaticClass()->GetPathName(), FString(TEXT("/Script/Engine.WheeledVehicle")));
}

TEST(VehicleWheel, CarriesTheEngineDefaults)
{
    // Reads the class default object, so the numbers are those a wheel has before any setup or
    // asset changes them.
    const UVehicleWheel* Wheel = UVehicleWheel::StaticClass()->GetDefaultObject<UVehicleWheel>();
    struct FCase
    {
        const char* Name;
        float Value;
        float Expected;
    };
    // The name is carried along only for the failure message, since one shared EXPECT_EQ would not
    // tell which default differs. The comparison is exact, with no tolerance.
    const FCase Cases[] = {{"ShapeRadius", Wheel->ShapeRadius, 30.0f},
                           {"ShapeWidth", Wheel->ShapeWidth, 10.0f},
                           {"Mass", Wheel->Mass, 20.0f},
                           {"DampingRate", Wheel->DampingRate, 0.25f},
                           {"SteerAngle", Wheel->SteerAngle, 70.0f},
                           {"MaxBrakeTorque", Wheel->MaxBrakeTorque, 1500.0f},
                           {"MaxHandBrakeTorque", Wheel->MaxHandBrakeTorque, 3000.0f},
                           {"SuspensionMaxRaise", Wheel->SuspensionMaxRaise, 10.0f},
                           {"SuspensionMaxDrop", Wheel->SuspensionMaxDrop, 10.0f},
                           {"SuspensionNaturalFrequency", Wheel->SuspensionNaturalFrequency, 7.0f},
                           {"SuspensionDampingRatio", Wheel->SuspensionDampingRatio, 1.0f}};
    for (const FCase& Case : Cases)
    {
        EXPECT_EQ(Case.Value, Case.Expected) << Case.Name;
    }
    EXPECT_TRUE(Wheel->bAffectedByHandbrake);
    EXPECT_EQ(UVehicleWheel::StaticClass()->GetPathName(), FString(TEXT("/Script/Engine.VehicleWheel")));
    // Finding the property by name shows that it is registered for reflection, which reading the
    // C++ member above cannot show.
    EXPECT_NE(UVehicleWheel::StaticClass()->FindPropertyByName(FName(TEXT("SteerAngle"))), nullptr);
}

TEST(WheeledVehicleMovement, KeepsItsInputsClamped)
{
    // One input goes to all three setters. Throttle and steering share an expected value because
    // both keep -1 to 1, while the brake keeps 0 to 1.
    struct FCase
    {
        float Input;
        float ExpectedAxis;
        float ExpectedBrake;
    };
    // 3.0 is cut to 1 everywhere; -7.0 becomes -1 on the axes but 0 on the brake; -0.25 passes
    // unchanged on the axes and is still 0 on the brake.
    const FCase Cases[] = {{0.5f, 0.5f, 0.5f}, {-0.25f, -0.25f, 0.0f}, {3.0f, 1.0f, 1.0f}, {-7.0f, -1.0f, 0.0f}};
    // One component serves all cases, so each setter also has to replace the value the case before
    // it left behind.
    UWheeledVehicleMovementComponent4W* Movement = NewObject<UWheeledVehicleMovementComponent4W>();
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Input);
        Movement->SetThrottleInput(Case.Input);
        Movement->SetSteeringInput(Case.Input);
        Movement->SetBrakeInput(Case.Input);
        EXPECT_EQ(Movement->GetThrottleInput(), Case.ExpectedAxis);
        EXPECT_EQ(Movement->GetSteeringInput(), Case.ExpectedAxis);
        EXPECT_EQ(Movement->GetBrakeInput(), Case.ExpectedBrake);
    }
    Movement->SetHandbrakeInput(true);
    EXPECT_TRUE(Movement->GetHandbrakeInput());
    // The last case left the throttle at -1 and the handbrake is now on, yet nothing has been
    // simulated: inputs alone must not change speed, gear or engine rotation.
    EXPECT_EQ(Movement->GetForwardSpeed(), 0.0f);
    EXPECT_EQ(Movement->GetCurrentGear(), 0);
    EXPECT_EQ(Movement->GetEngineRotationSpeed(), 0.0f);
    // The component was created without a vehicle or mesh and still has to report one resting
    // state per wheel.
    ASSERT_EQ(Movement->GetWheelStates().Num(), 4);
    for (const FWheelState& State : Movement->GetWheelStates())
    {
        EXPECT_EQ(State.RotationAngle, 0.0f);
        EXPECT_EQ(State.SteerAngle, 0.0f);
        EXPECT_EQ(State.SuspensionOffset, 0.0f);
    }
}
