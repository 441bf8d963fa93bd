// The sedan's frame: the speed and gear texts, the dashboard, the head look, and which front
// cameras get render targets, run and are read for which switch.
#include "Components/CameraComponent.h"
#include "Components/InputComponent.h"
#include "Components/SceneCaptureComponent2D.h"
#include "Components/TextRenderComponent.h"
#include "Engine/Engine.h"
#include "Engine/TextureRenderTarget2D.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "KorvaneGameMode.h"
#include "KorvanePawn.h"
#include "KorvaneTestWorld.h"
#include "TestTrackingSystem.h"
#include "WheeledVehicleMovementComponent.h"

#include <gtest/gtest.h>

namespace
{
// What the movement component reports, set by the test: the simulation's own fields, reached
// through a derived class that makes them public.
struct FMovementReadings : UWheeledVehicleMovementComponent
{
    using UWheeledVehicleMovementComponent::CurrentGear;
    using UWheeledVehicleMovementComponent::ForwardSpeed;
};

// The members initialise in declaration order, and that order matters: Pawn is read from World,
// and Movement from Pawn. googletest builds a new fixture for each test, so switches and render
// targets don't carry over from one test to the next.
class PawnTickTest : public ::testing::Test
{
protected:
    FKorvaneTestWorld World{FKorvaneTestWorld::ContentGameModeClass()};
    AKorvanePawn* Pawn = World.Pawn();
    UWheeledVehicleMovementComponent* Movement = Pawn->GetVehicleMovementComponent();

    // A member pointer named through the derived struct still has the base class's type, because
    // the using-declarations only re-expose the base members. It can therefore be applied to the
    // real component without a cast, and no FMovementReadings object is ever created.
    void SetReadings(float ForwardSpeed, int32 Gear)
    {
        Movement->*(&FMovementReadings::ForwardSpeed) = ForwardSpeed;
        Movement->*(&FMovementReadings::CurrentGear) = Gear;
    }
    // The pawn's own tick, with the simulation's readings as the test set them.
    void TickPawn() { Pawn->Tick(1.0f / 30.0f); }

    bool IsActive(USceneCaptureComponent2D* Capture) const { return Capture->IsActive(); }
};
} // namespace

TEST_F(PawnTickTest, SpeedAndGearTextsFollowTheMovement)
{
    struct FCase
    {
        float ForwardSpeed;
        int32 Gear;
        float Speed;
        const TCHAR* SpeedText;
        const TCHAR* GearText;
        bool bReverse;
    };
    // Speed is the reading times 0.036, which turns centimetres per second into km/h. The texts
    // drop the sign and the fraction: 2500 * 0.036f comes out in float just below 90 and shows as
    // 89, and 100000 gives 3599 for the same reason. Rounding to the nearest number would break
    // both rows. Gear -1 shows as R, 0 as N, and a positive gear as its number.
    const FCase Cases[] = {
        {2500.0f, 3, 2500.0f * 0.036f, TEXT("89 km/h"), TEXT("3"), false},
        {-1000.0f, -1, -36.0f, TEXT("36 km/h"), TEXT("R"), true},
        {0.0f, 0, 0.0f, TEXT("0 km/h"), TEXT("N"), false},
        {100000.0f, 5, 100000.0f * 0.036f, TEXT("3599 km/h"), TEXT("5"), false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.SpeedText);
        SetReadings(Case.ForwardSpeed, Case.Gear);
        TickPawn();
        // Exact float equality works here because the expected values are the same
        // single-precision product. The state keeps the sign, -36 in reverse, while the text shows
        // 36.
        EXPECT_EQ(Pawn->VehicleState->Speed, Case.Speed);
        EXPECT_EQ(Pawn->VehicleState->Gear, Case.Gear);
        EXPECT_EQ(Pawn->SpeedDisplayString.ToString(), FString(Case.SpeedText));
        EXPECT_EQ(Pawn->GearDisplayString.ToString(), FString(Case.GearText));
        EXPECT_EQ(Pawn->bInReverseGear, Case.bReverse);
        EXPECT_EQ(Pawn->GetInCarSpeed()->Text.ToString(), FString(Case.SpeedText));
        EXPECT_EQ(Pawn->GetInCarGear()->Text.ToString(), FString(Case.GearText));
        EXPECT_EQ(Pawn->GetInCarGear()->TextRenderColor,
                  Case.bReverse ? Pawn->GearDisplayReverseColor : Pawn->GearDisplayColor);
    }
}

// The first tick writes 36 km/h and gear 2 everywhere. After the player leaves, the second tick
// still updates the pawn's own string to 72 km/h, but the text components in the car keep the old
// values.
TEST_F(PawnTickTest, DashboardTextsStayWhenNoPlayerDrives)
{
    SetReadings(1000.0f, 2);
    TickPawn();
    // From here on World.Pawn() would return null, as it goes through the player. The pointer
    // stored in the fixture still reaches the car.
    Pawn->GetController()->UnPossess();
    SetReadings(2000.0f, 3);
    TickPawn();
    EXPECT_EQ(Pawn->SpeedDisplayString.ToString(), FString(TEXT("72 km/h")));
    EXPECT_EQ(Pawn->GetInCarSpeed()->Text.ToString(), FString(TEXT("36 km/h")));
    EXPECT_EQ(Pawn->GetInCarGear()->Text.ToString(), FString(TEXT("2")));
}

// Neither switch is set here, so the test also relies on a new game mode starting with both off.
TEST_F(PawnTickTest, WithBothSwitchesOffNoCameraRunsAndTheStateStillGoesOut)
{
    // The count is compared with itself after three frames rather than with a fixed size, so the
    // check doesn't depend on how the buffers were set up.
    const int32 PixelsBefore = Pawn->VehicleState->FrontCenterPixels->Num();
    World.Tick(3);
    EXPECT_EQ(Pawn->GetFrontLeftRenderTarget(), nullptr);
    EXPECT_EQ(Pawn->GetFrontCenterRenderTarget(), nullptr);
    EXPECT_EQ(Pawn->GetFrontRightRenderTarget(), nullptr);
    EXPECT_FALSE(IsActive(Pawn->GetFrontLeftSceneCapture()));
    EXPECT_FALSE(IsActive(Pawn->GetFrontCenterSceneCapture()));
    EXPECT_FALSE(IsActive(Pawn->GetFrontRightSceneCapture()));
    EXPECT_EQ(Pawn->VehicleState->FrontCenterPixels->Num(), PixelsBefore);
    // The readings are set after the world ticks, which also run the movement component and could
    // replace them. The result is read through the game mode: 500 * 0.036 = 18 must arrive there
    // even though no camera runs.
    SetReadings(500.0f, 1);
    TickPawn();
    EXPECT_EQ(World.GameMode()->VehicleState->Speed, 18.0f);
}

// The stages build on each other: remote control alone, then recording as well, then both off,
// then recording alone. Later stages compare against the targets made in earlier ones, so they
// can't be reordered.
TEST_F(PawnTickTest, CamerasFollowTheSwitches)
{
    AKorvaneGameMode* GameMode = World.GameMode();
    GameMode->bRemoteControl = true;
    TickPawn();
    EXPECT_EQ(Pawn->GetFrontLeftRenderTarget(), nullptr);
    UTextureRenderTarget2D* Centre = Pawn->GetFrontCenterRenderTarget();
    // This must stop the test on failure, because the next lines read through the pointer.
    ASSERT_NE(Centre, nullptr);
    EXPECT_EQ(Centre->SizeX, 256);
    EXPECT_EQ(Centre->SizeY, 256);
    EXPECT_EQ(Centre->ClearColor, FLinearColor(0.0f, 0.0f, 0.0f, 255.0f));
    EXPECT_FLOAT_EQ(Centre->TargetGamma, 1.2f);
    EXPECT_TRUE(Centre->bForceLinearGamma);
    EXPECT_EQ(Pawn->GetFrontCenterSceneCapture()->TextureTarget, Centre);
    EXPECT_TRUE(IsActive(Pawn->GetFrontCenterSceneCapture()));
    EXPECT_FALSE(IsActive(Pawn->GetFrontLeftSceneCapture()));

    // Recording needs the two side cameras as well. The centre target must be the same object as
    // before, so adding a switch doesn't recreate what already exists.
    GameMode->bRecordVehicleState = true;
    TickPawn();
    EXPECT_NE(Pawn->GetFrontLeftRenderTarget(), nullptr);
    EXPECT_NE(Pawn->GetFrontRightRenderTarget(), nullptr);
    EXPECT_EQ(Pawn->GetFrontCenterRenderTarget(), Centre);
    for (USceneCaptureComponent2D* Capture : {Pawn->GetFrontLeftSceneCapture(), Pawn->GetFrontCenterSceneCapture(),
                                              Pawn->GetFrontRightSceneCapture()})
    {
        EXPECT_TRUE(IsActive(Capture));
    }
    for (const auto& Pixels : {Pawn->VehicleState->FrontLeftPixels, Pawn->VehicleState->FrontCenterPixels,
                               Pawn->VehicleState->FrontRightPixels})
    {
        ASSERT_EQ(Pixels->Num(), 256 * 256);
        // The two predicates belong together. "No pixel with another alpha" would also hold for an
        // empty array, so the first check demands at least one opaque pixel.
        EXPECT_TRUE(Pixels->ContainsByPredicate([](const FColor& Pixel) { return Pixel.A == 255; }));
        EXPECT_FALSE(Pixels->ContainsByPredicate([](const FColor& Pixel) { return Pixel.A != 255; }));
    }

    // Kept to show that switching off stops the captures but leaves their targets in place. When
    // recording returns, pointer equality proves that the left and centre targets were reused.
    UTextureRenderTarget2D* Left = Pawn->GetFrontLeftRenderTarget();
    GameMode->bRecordVehicleState = false;
    GameMode->bRemoteControl = false;
    TickPawn();
    for (USceneCaptureComponent2D* Capture : {Pawn->GetFrontLeftSceneCapture(), Pawn->GetFrontCenterSceneCapture(),
                                              Pawn->GetFrontRightSceneCapture()})
    {
        EXPECT_FALSE(IsActive(Capture));
    }
    GameMode->bRecordVehicleState = true;
    TickPawn();
    EXPECT_EQ(Pawn->GetFrontLeftRenderTarget(), Left);
    EXPECT_EQ(Pawn->GetFrontCenterRenderTarget(), Centre);
}

// The same mouse movement is sent in four situations: chase view, in-car view, head tracking
// allowed, and stereo without head tracking. It turns the camera in the second one only.
TEST_F(PawnTickTest, LookAxesTurnTheInCarCameraOnlyWithoutHeadTracking)
{
    UPlayerInput* Input = Cast<APlayerController>(Pawn->GetController())->PlayerInput;
    UCameraComponent* InCar = Pawn->GetInternalCamera();
    const FRotator Start = InCar->GetRelativeRotation();
    // The axis value is injected again before each frame. Without fresh input, an unchanged
    // rotation would prove nothing.
    Input->InputKey(FKey(TEXT("MouseX")), IE_Axis, 2.0f);
    World.Tick();
    EXPECT_EQ(InCar->GetRelativeRotation(), Start) << "the chase view has no head look";

    // The same input now has an effect, so the view was what held the camera still before. An axis
    // value of 2 adds 2 degrees of yaw, and 1 adds 1 degree of pitch.
    Pawn->EnableIncarView(true, false);
    Input->InputKey(FKey(TEXT("MouseX")), IE_Axis, 2.0f);
    Input->InputKey(FKey(TEXT("MouseY")), IE_Axis, 1.0f);
    World.Tick();
    const FRotator Turned = InCar->GetRelativeRotation();
    EXPECT_FLOAT_EQ(Turned.Yaw, Start.Yaw + 2.0f);
    EXPECT_FLOAT_EQ(Turned.Pitch, Start.Pitch + 1.0f);
    EXPECT_FLOAT_EQ(Turned.Roll, Start.Roll);

    // The test and the engine share this object, so its answers can be changed after it is
    // installed.
    auto Tracking = MakeShared<FTestTrackingSystem, ESPMode::ThreadSafe>();
    GEngine->XRSystem = Tracking;
    Input->InputKey(FKey(TEXT("MouseX")), IE_Axis, 2.0f);
    World.Tick();
    EXPECT_EQ(InCar->GetRelativeRotation(), Turned) << "tracking turns the camera itself";
    // Head tracking is turned off so that stereo alone must be enough to block the look axes.
    Tracking->bHeadTrackingAllowed = false;
    Tracking->bStereoEnabled = true;
    Input->InputKey(FKey(TEXT("MouseX")), IE_Axis, 2.0f);
    World.Tick();
    EXPECT_EQ(InCar->GetRelativeRotation(), Turned) << "stereo under an XR system";
    // GEngine outlives the test. A display left installed would make later worlds start in the
    // in-car view.
    GEngine->XRSystem.Reset();
}

TEST(KorvanePawnBeginPlay, StartsInTheInCarViewExactlyWithAHeadMountedDisplay)
{
    auto Tracking = MakeShared<FTestTrackingSystem, ESPMode::ThreadSafe>();
    // The display has to be in place before the world is built, because the world's constructor
    // already begins play and the pawn chooses its view then.
    GEngine->XRSystem = Tracking;
    {
        // The inner scope destroys this world before the second one is made, since both use the
        // same global viewport, config folder setting and object name.
        FKorvaneTestWorld World(FKorvaneTestWorld::ContentGameModeClass());
        EXPECT_TRUE(World.Pawn()->bInCarCameraActive);
        EXPECT_TRUE(World.Pawn()->GetInternalCamera()->IsActive());
        EXPECT_FALSE(World.Pawn()->GetCamera()->IsActive());
    }
    GEngine->XRSystem.Reset();
    FKorvaneTestWorld World(FKorvaneTestWorld::ContentGameModeClass());
    EXPECT_FALSE(World.Pawn()->bInCarCameraActive);
    EXPECT_TRUE(World.Pawn()->GetCamera()->IsActive());
    EXPECT_FALSE(World.Pawn()->GetInCarSpeed()->IsVisible());
}
