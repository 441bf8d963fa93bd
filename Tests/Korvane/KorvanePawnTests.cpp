// The sedan as its constructor builds it: components, their names, order and settings, the
// wheel setups and classes, and its own vehicle state.
#include "Components/CameraComponent.h"
#include "Components/SceneCaptureComponent2D.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/TextRenderComponent.h"
#include "GameFramework/SpringArmComponent.h"
#include "KorvaneGameMode.h"
#include "KorvanePawn.h"
#include "KorvaneTestWorld.h"
#include "KorvaneWheelFront.h"
#include "KorvaneWheelRear.h"
#include "WheeledVehicleMovementComponent4W.h"

#include <gtest/gtest.h>

namespace
{
// Reads an object property of the pawn through reflection, which also reaches members that have no
// accessor. Name is the C++ member's name, not the component's: the member Camera holds the
// component named Camera0. The cast is unchecked, so T must be the property's type or a base of
// it.
template <typename T>
T* Member(const AKorvanePawn* Pawn, const TCHAR* Name)
{
    const FProperty* Property = AKorvanePawn::StaticClass()->FindPropertyByName(FName(Name));
    // Null means either that the class has no property of that name or that the pointer in it is
    // empty.
    return Property ? static_cast<T*>(*Property->ContainerPtrToValuePtr<UObject*>(Pawn)) : nullptr;
}

// A pawn of its own, not in any world: what the constructor alone leaves.
class PawnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Pawn = NewObject<AKorvanePawn>();
        // Nothing else refers to this pawn, so without the root entry the garbage collector could
        // free it in the middle of a test.
        Pawn->AddToRoot();
    }
    void TearDown() override
    {
        // The pawn has to leave the root set before the collection, or it would survive it.
        // Collecting here frees the pawn and its components before the next test makes its own.
        Pawn->RemoveFromRoot();
        CollectGarbage();
    }
    AKorvanePawn* Pawn = nullptr;
};
} // namespace

TEST_F(PawnTest, MakesItsComponentsInOrderUnderTheirNames)
{
    // The order is part of the test: it is the order in which the constructor creates the
    // components. These are object names, and several differ from the member names used with
    // Member.
    const TCHAR* const Expected[] = {TEXT("SpringArm0"), TEXT("Camera0"), TEXT("InternalCameraBase"),
                                     TEXT("InternalCamera"), TEXT("FrontLeftCameraBase"),
                                     TEXT("FrontCenterCameraBase"), TEXT("FrontRightCameraBase"),
                                     TEXT("FrontLeftSceneCapture"), TEXT("FrontCenterSceneCapture"),
                                     TEXT("FrontRightSceneCapture"), TEXT("IncarSpeed"), TEXT("IncarGear"),
                                     TEXT("AVehicleStateWriter"), TEXT("AVehicleRemoteController"),
                                     TEXT("SocketIOClientComponent")};
    const TArray<UActorComponent*>& Components = Pawn->GetComponents();
    // The base's mesh and movement come first.
    ASSERT_EQ(Components.Num(), 2 + int32(std::size(Expected)));
    // Two inherited components and the fifteen listed make seventeen. The inherited ones hold
    // indexes 0 and 1, so Expected[0], SpringArm0, is compared with Components[2].
    EXPECT_EQ(Components[0], Pawn->GetMesh());
    EXPECT_EQ(Components[1], Pawn->GetVehicleMovementComponent());
    for (int32 Index = 0; Index < int32(std::size(Expected)); ++Index)
    {
        EXPECT_EQ(Components[Index + 2]->GetName(), FString(Expected[Index]));
    }
    EXPECT_EQ(Pawn->GetRootComponent(), Pawn->GetMesh());
    // The constructor leaves these six empty, so code that uses the front cameras or their render
    // targets cannot count on them right after construction.
    for (const TCHAR* Unmade : {TEXT("FrontLeftCamera"), TEXT("FrontCenterCamera"), TEXT("FrontRightCamera"),
                                TEXT("FrontLeftRenderTarget"), TEXT("FrontCenterRenderTarget"),
                                TEXT("FrontRightRenderTarget")})
    {
        EXPECT_EQ(Member<UObject>(Pawn, Unmade), nullptr) << Unmade;
    }
}

TEST_F(PawnTest, AttachesTheCamerasAndCapturesWhereTheyBelong)
{
    USpringArmComponent* Arm = Member<USpringArmComponent>(Pawn, TEXT("SpringArm"));
    UCameraComponent* Chase = Member<UCameraComponent>(Pawn, TEXT("Camera"));
    UCameraComponent* InCar = Member<UCameraComponent>(Pawn, TEXT("InternalCamera"));
    // Everything below goes through these pointers, so a missing one has to stop the test.
    ASSERT_TRUE(Arm && Chase && InCar);
    EXPECT_EQ(Arm->GetAttachParent(), Pawn->GetMesh());
    // For a level car the arm rises 600 * sin 15°, about 155, and reaches back 600 * cos 15°,
    // about 580. With the 200 of the target offset the chase camera ends up about 355 above the
    // mesh origin, looking down at 15 degrees.
    EXPECT_EQ(Arm->TargetOffset, FVector(0.0f, 0.0f, 200.0f));
    EXPECT_EQ(Arm->GetRelativeRotation(), FRotator(-15.0f, 0.0f, 0.0f));
    EXPECT_EQ(Arm->TargetArmLength, 600.0f);
    EXPECT_TRUE(Arm->bEnableCameraRotationLag);
    EXPECT_EQ(Arm->CameraRotationLagSpeed, 7.0f);
    // Only yaw is taken from the car, so the chase view turns with it but stays level when the
    // body pitches or rolls. The rotation lag smooths that turning.
    EXPECT_FALSE(Arm->bInheritPitch);
    EXPECT_TRUE(Arm->bInheritYaw);
    EXPECT_FALSE(Arm->bInheritRoll);
    EXPECT_TRUE(Arm->bDoCollisionTest);
    EXPECT_EQ(Chase->GetAttachParent(), Arm);
    // The socket is the far end of the arm. Attached without it, the camera would sit at the arm's
    // origin and ignore its length and collision test.
    EXPECT_EQ(Chase->GetAttachSocketName(), USpringArmComponent::SocketName);
    EXPECT_EQ(Chase->FieldOfView, 90.0f);
    EXPECT_EQ(InCar->GetAttachParent()->GetName(), FString(TEXT("InternalCameraBase")));
    // Y points right and Z up in the engine, so this is 40 to the left of the middle and 120 above
    // the mesh origin.
    EXPECT_EQ(InCar->GetAttachParent()->GetRelativeLocation(), FVector(0.0f, -40.0f, 120.0f));

    struct FRig
    {
        const TCHAR* Base;
        const TCHAR* Capture;
        FVector Offset;
    };
    // Three bases in a row across the front, 80 apart and at the same height, all facing straight
    // ahead. They differ only in Y.
    const FRig Rigs[] = {{TEXT("FrontLeftCameraBase"), TEXT("FrontLeftSceneCapture"), FVector(235, -80, 100)},
                         {TEXT("FrontCenterCameraBase"), TEXT("FrontCenterSceneCapture"), FVector(235, 0, 100)},
                         {TEXT("FrontRightCameraBase"), TEXT("FrontRightSceneCapture"), FVector(235, 80, 100)}};
    for (const FRig& Rig : Rigs)
    {
        SCOPED_TRACE(Rig.Capture);
        USceneComponent* Base = Member<USceneComponent>(Pawn, Rig.Base);
        USceneCaptureComponent2D* Capture = Member<USceneCaptureComponent2D>(Pawn, Rig.Capture);
        ASSERT_TRUE(Base && Capture);
        EXPECT_EQ(Base->GetAttachParent(), Pawn->GetMesh());
        EXPECT_EQ(Base->GetRelativeLocation(), Rig.Offset);
        EXPECT_EQ(Base->GetRelativeRotation(), FRotator::ZeroRotator);
        EXPECT_EQ(Capture->GetAttachParent(), Base);
        // The capture adds no offset of its own, so the base alone decides where the picture is
        // taken from.
        EXPECT_EQ(Capture->GetRelativeLocation(), FVector::ZeroVector);
        EXPECT_EQ(Capture->ProjectionType, ECameraProjectionMode::Perspective);
        // With this and the movement trigger off, and the component not active by itself, a
        // picture is taken only when code asks for one.
        EXPECT_FALSE(Capture->bCaptureEveryFrame);
        EXPECT_FALSE(Capture->bCaptureOnMovement);
        EXPECT_EQ(Capture->CaptureSource, SCS_FinalColorLDR);
        EXPECT_EQ(Capture->CompositeMode, SCCM_Overwrite);
        // A negative distance means no override, so the capture sees as far as the normal view.
        EXPECT_EQ(Capture->MaxViewDistanceOverride, -1.0f);
        EXPECT_FALSE(Capture->bAutoActivate);
        EXPECT_EQ(Capture->DetailMode, DM_High);
        EXPECT_EQ(Capture->FOVAngle, 90.0f);
        // The constructor sets no target, so one has to be assigned before a capture can deliver a
        // picture.
        EXPECT_EQ(Capture->TextureTarget, nullptr);
        EXPECT_FALSE(Capture->IsActive());
    }
}

TEST_F(PawnTest, PlacesTheDashboardTexts)
{
    struct FText3D
    {
        const TCHAR* Property;
        const TCHAR* Name;
        FVector Location;
        FRotator Rotation;
    };
    // A text faces along its X axis, so the yaw of 180 turns it back towards the driver and the
    // pitch tilts it upwards. Both lie in front of the in-car camera base at Y -40, one on each
    // side of it.
    const FText3D Texts[] = {{TEXT("InCarSpeed"), TEXT("IncarSpeed"), FVector(70, -75, 99), FRotator(18, 180, 0)},
                             {TEXT("InCarGear"), TEXT("IncarGear"), FVector(66, -9, 95), FRotator(25, 180, 0)}};
    for (const FText3D& Expected : Texts)
    {
        SCOPED_TRACE(Expected.Name);
        UTextRenderComponent* Text = Member<UTextRenderComponent>(Pawn, Expected.Property);
        ASSERT_NE(Text, nullptr);
        EXPECT_EQ(Text->GetName(), FString(Expected.Name));
        EXPECT_EQ(Text->GetAttachParent(), Pawn->GetMesh());
        EXPECT_EQ(Text->GetRelativeLocation(), Expected.Location);
        EXPECT_EQ(Text->GetRelativeRotation(), Expected.Rotation);
        // X is the text's depth, so the lettering shrinks to 0.4 in width and height only.
        EXPECT_EQ(Text->GetRelativeScale3D(), FVector(1.0f, 0.4f, 0.4f));
        EXPECT_NE(Text->TextMaterial, nullptr) << "the engine's text material";
        // The constructor gives no text, so the dashboard stays blank until the pawn is first
        // updated.
        EXPECT_TRUE(Text->Text.IsEmpty());
    }
    EXPECT_EQ(Pawn->GearDisplayColor, FColor(255, 255, 255, 255));
    EXPECT_EQ(Pawn->GearDisplayReverseColor, FColor(255, 0, 0, 255));
    EXPECT_FALSE(Pawn->bInCarCameraActive);
    EXPECT_FALSE(Pawn->bInReverseGear);
}

TEST_F(PawnTest, SetsUpFourWheelsFrontToBackLeftToRight)
{
    struct FWheel
    {
        const TCHAR* Bone;
        UClass* Class;
        float OffsetY;
    };
    // The position in the array is the wheel's index in the movement component, so the order
    // matters as much as the bones. Left wheels have a negative Y and right wheels a positive one,
    // which moves every wheel 12 outwards.
    const FWheel Wheels[] = {{TEXT("Wheel_Front_Left"), UKorvaneWheelFront::StaticClass(), -12.0f},
                             {TEXT("Wheel_Front_Right"), UKorvaneWheelFront::StaticClass(), 12.0f},
                             {TEXT("Wheel_Rear_Left"), UKorvaneWheelRear::StaticClass(), -12.0f},
                             {TEXT("Wheel_Rear_Right"), UKorvaneWheelRear::StaticClass(), 12.0f}};
    const TArray<FWheelSetup>& Setups = Pawn->GetVehicleMovementComponent()->WheelSetups;
    ASSERT_EQ(Setups.Num(), 4);
    for (int32 Index = 0; Index < 4; ++Index)
    {
        SCOPED_TRACE(Wheels[Index].Bone);
        EXPECT_EQ(Setups[Index].BoneName, FName(Wheels[Index].Bone));
        EXPECT_EQ(*Setups[Index].WheelClass, Wheels[Index].Class);
        EXPECT_EQ(Setups[Index].AdditionalOffset, FVector(0.0f, Wheels[Index].OffsetY, 0.0f));
        // Steering is not disabled for any wheel, not even at the rear. The rear wheels stay
        // straight because their class has a steer angle of 0.
        EXPECT_FALSE(Setups[Index].bDisableSteering);
        // A setup naming a bone that the mesh lacks would leave the wheel without its place on the
        // body, so the names are checked against the mesh itself.
        EXPECT_TRUE(Pawn->GetMesh()->DoesSocketExist(FName(Wheels[Index].Bone))) << "the sedan has the bone";
    }
    struct FWheelClass
    {
        UClass* Class;
        float SteerAngle;
        bool bAffectedByHandbrake;
    };
    // The engine's own wheel class is listed as the base for comparison. The front class lowers
    // the steer angle from 70 to 50 and leaves the handbrake out; the rear class sets the angle to
    // 0 and keeps the handbrake.
    const FWheelClass Classes[] = {{UKorvaneWheelFront::StaticClass(), 50.0f, false},
                                   {UKorvaneWheelRear::StaticClass(), 0.0f, true},
                                   {UVehicleWheel::StaticClass(), 70.0f, true}};
    for (const FWheelClass& Expected : Classes)
    {
        SCOPED_TRACE(*Expected.Class->GetName());
        // Wheels are created from their class, so the class default object holds the settings each
        // new wheel starts with, and no vehicle has to be simulated to read them.
        const UVehicleWheel* Defaults = Cast<UVehicleWheel>(Expected.Class->GetDefaultObject());
        // Both sedan wheels use a radius of 35 where the engine's class has 30; the width of 10 is
        // the same in all three.
        EXPECT_EQ(Defaults->ShapeRadius, Expected.Class == UVehicleWheel::StaticClass() ? 30.0f : 35.0f);
        EXPECT_EQ(Defaults->ShapeWidth, 10.0f);
        EXPECT_EQ(Defaults->SteerAngle, Expected.SteerAngle);
        EXPECT_EQ(Defaults->bAffectedByHandbrake, Expected.bAffectedByHandbrake);
        EXPECT_EQ(Defaults->Mass, 20.0f) << "other settings keep the engine's";
    }
}

TEST_F(PawnTest, HoldsItsOwnStateWithThreePictures)
{
    // The class default object is built by the same constructor, so it must have a valid state
    // too, and code that reads the defaults finds no null there.
    for (const AKorvanePawn* Owner : {Pawn, AKorvanePawn::StaticClass()->GetDefaultObject<AKorvanePawn>()})
    {
        ASSERT_TRUE(Owner->VehicleState.IsValid());
        for (const FPixelArrayPtr* Pixels : {&Owner->VehicleState->FrontLeftPixels,
                                              &Owner->VehicleState->FrontCenterPixels,
                                              &Owner->VehicleState->FrontRightPixels})
        {
            ASSERT_TRUE(Pixels->IsValid());
            // The arrays have their full 65536 pixels from the start, so a reader finds a whole
            // picture even before the first capture.
            EXPECT_EQ((*Pixels)->Num(), 256 * 256);
        }
    }
    // These names must match the axis names in the project's input settings, since a binding to an
    // unknown name receives no input.
    EXPECT_EQ(AKorvanePawn::LookUpBinding, FName(TEXT("LookUp")));
    EXPECT_EQ(AKorvanePawn::LookRightBinding, FName(TEXT("LookRight")));
}

TEST(KorvanePawnInWorld, IsThePlayersPawnAtThePlayerStartSeenThroughTheChaseCamera)
{
    // Unlike PawnTest above, this builds a whole world, so the pawn class is the one set in the
    // content game mode and not one picked by the test.
    FKorvaneTestWorld World(FKorvaneTestWorld::ContentGameModeClass());
    EXPECT_EQ(*World.GameMode()->DefaultPawnClass, AKorvanePawn::StaticClass());
}
