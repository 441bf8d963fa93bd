// The sedan's driving: its input bindings, the throttle and steering it passes on, the two views,
// the head-mounted display reset and the switches the driver flips.
#include "Components/CameraComponent.h"
#include "Components/InputComponent.h"
#include "Components/TextRenderComponent.h"
#include "Engine/Engine.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "KorvaneGameMode.h"
#include "KorvanePawn.h"
#include "KorvaneTestWorld.h"
#include "TestTrackingSystem.h"
#include "WheeledVehicleMovementComponent.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// Drives the pawn of a running world in two ways: by calling its methods directly, or by sending
// keys to the player's input and ticking the world. The pawn writes throttle and steering both to
// its vehicle state and to the movement component, so most tests compare the two.
class PawnDrivingTest : public ::testing::Test
{
protected:
    FKorvaneTestWorld World{FKorvaneTestWorld::ContentGameModeClass()};
    AKorvanePawn* Pawn = World.Pawn();
    UWheeledVehicleMovementComponent* Movement = Pawn->GetVehicleMovementComponent();

    // The value in the vehicle state. It must stay equal to the movement component's input, which
    // is read through Movement.
    float Throttle() const { return Pawn->VehicleState->Throttle; }
    float Steering() const { return Pawn->VehicleState->Steering; }

    // A key of the project's input settings, pressed, released or moved, as the player does it.
    void Press(const TCHAR* Key) { PlayerInput()->InputKey(FKey(Key), IE_Pressed, 1.0f); }
    // A key event is only stored here; the bindings run at the next World.Tick, so a test must
    // tick before it looks at the result.
    void Release(const TCHAR* Key) { PlayerInput()->InputKey(FKey(Key), IE_Released, 0.0f); }
    void Move(const TCHAR* Key, float Value) { PlayerInput()->InputKey(FKey(Key), IE_Axis, Value); }
    // The input is reached through the pawn's controller, so the key helpers work only while the
    // pawn is possessed.
    UPlayerInput* PlayerInput() const { return Cast<APlayerController>(Pawn->GetController())->PlayerInput; }
};

// A pawn whose tracking system is the test's, removed again at the end.
class PawnWithTrackingTest : public PawnDrivingTest
{
protected:
    // Runs after the fixture's fields are built, so the world and the pawn start without a
    // tracking system and get one only now.
    void SetUp() override
    {
        Tracking = MakeShared<FTestTrackingSystem, ESPMode::ThreadSafe>();
        GEngine->XRSystem = Tracking;
    }
    // GEngine outlives the fixture, and a tracking system left in it would reach the tests that
    // expect none.
    void TearDown() override { GEngine->XRSystem.Reset(); }
    // Keeps the test's own type, so the recorded ResetYaws can be read without a cast from the
    // engine's pointer.
    TSharedPtr<FTestTrackingSystem, ESPMode::ThreadSafe> Tracking;
};
} // namespace

TEST_F(PawnDrivingTest, BindsTheTenInputsOnPossession)
{
    UInputComponent* Input = Pawn->GetInputComponent();
    ASSERT_NE(Input, nullptr);
    TArray<FName> Axes;
    for (const FInputAxisBinding& Binding : Input->AxisBindings)
    {
        Axes.Add(Binding.AxisName);
    }
    // Array equality also compares the order, so this fixes the order of binding as well as the
    // names. The four axes and the six actions below make the ten.
    const TArray<FName> ExpectedAxes = {"MoveForward", "MoveRight", "LookUp", "LookRight"};
    EXPECT_EQ(Axes, ExpectedAxes);
    TArray<FString> Actions;
    for (int32 Index = 0; Index < Input->GetNumActionBindings(); ++Index)
    {
        const FInputActionBinding& Binding = Input->GetActionBinding(Index);
        // The suffix tells press from release. Handbrake is bound to both, because it holds only
        // while the key is down; the others act once on the press.
        Actions.Add(Binding.GetActionName().ToString() + (Binding.KeyEvent == IE_Pressed ? TEXT("+") : TEXT("-")));
    }
    const TArray<FString> ExpectedActions = {TEXT("Handbrake+"), TEXT("Handbrake-"), TEXT("SwitchCamera+"),
                                             TEXT("ResetVR+"), TEXT("ToggleRecording+"), TEXT("ToggleRemote+")};
    EXPECT_EQ(Actions, ExpectedActions);
}

TEST_F(PawnDrivingTest, ThrottleAddsATwentiethOfTheAxisEachFrameWithinTheLimits)
{
    struct FCase
    {
        float Start;
        float Axis;
        int32 Frames;
        float Expected;
    };
    // Each frame adds the axis value divided by 20 and then limits the sum to -1 and 1. So 0.4
    // with axis 0.5 gives 0.4 + 0.025 = 0.425, and 0.99 + 0.025 stops at 1. Twenty-five full
    // frames would reach 1.25 but stay at 1, forty backwards frames go from 1 to -1, and a zero
    // axis keeps 0.3 instead of letting it fall.
    const FCase Cases[] = {
        {0.0f, 1.0f, 20, 1.0f},   {0.0f, 1.0f, 25, 1.0f},     {1.0f, -1.0f, 40, -1.0f},
        {0.3f, 0.0f, 5, 0.3f},    {0.99f, 0.5f, 1, 1.0f},      {0.4f, 0.5f, 1, 0.425f},
        {-0.2f, -0.5f, 2, -0.25f},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Start << " + " << Case.Frames << " x " << Case.Axis);
        Pawn->SetThrottle(Case.Start);
        for (int32 Frame = 0; Frame < Case.Frames; ++Frame)
        {
            Pawn->MoveForward(Case.Axis);
        }
        // Adding 0.05 up to forty times gathers rounding error, so the comparison allows a few
        // units in the last place.
        EXPECT_FLOAT_EQ(Throttle(), Case.Expected);
        EXPECT_FLOAT_EQ(Movement->GetThrottleInput(), Case.Expected);
    }
}

TEST_F(PawnDrivingTest, SteeringFollowsTheAxisAndTheRemoteValuesAreLimited)
{
    // Unlike the throttle, steering takes the axis value itself: 1.7 is cut to 1 at once, and a
    // zero axis centres the wheels in a single call.
    Pawn->MoveRight(1.7f);
    EXPECT_EQ(Steering(), 1.0f);
    EXPECT_EQ(Movement->GetSteeringInput(), 1.0f);
    Pawn->MoveRight(0.0f);
    EXPECT_EQ(Steering(), 0.0f);

    struct FCase
    {
        float Value;
        float Expected;
    };
    // NaN has to come out as the upper limit, so that it reaches neither the state nor the
    // movement. This depends on how the limiting is written: std::clamp, for one, would hand NaN
    // back unchanged.
    const FCase Cases[] = {{2.5f, 1.0f}, {-3.0f, -1.0f}, {0.25f, 0.25f}, {std::nanf(""), 1.0f}, {-INFINITY, -1.0f}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Value);
        Pawn->SetThrottle(Case.Value);
        Pawn->SetSteer(Case.Value);
        EXPECT_EQ(Throttle(), Case.Expected);
        EXPECT_EQ(Movement->GetThrottleInput(), Case.Expected);
        EXPECT_EQ(Steering(), Case.Expected);
        EXPECT_EQ(Movement->GetSteeringInput(), Case.Expected);
    }
}

TEST_F(PawnDrivingTest, RemoteControlTakesTheAxesButNotTheHandbrake)
{
    Pawn->SetThrottle(0.4f);
    Pawn->SetSteer(-0.3f);
    // The setters above stand for the remote side. From here on the axis calls must be ignored;
    // otherwise the throttle would go from 0.4 to 0.45 and the steering from -0.3 to 1.
    World.GameMode()->bRemoteControl = true;
    Pawn->MoveForward(1.0f);
    Pawn->MoveRight(1.0f);
    EXPECT_FLOAT_EQ(Throttle(), 0.4f);
    EXPECT_FLOAT_EQ(Movement->GetThrottleInput(), 0.4f);
    EXPECT_FLOAT_EQ(Steering(), -0.3f);
    EXPECT_FLOAT_EQ(Movement->GetSteeringInput(), -0.3f);

    // The handbrake is sent as a key, so the binding itself is shown to work under remote control.
    // It is checked in both the movement and the state, pressed and released.
    Press(TEXT("SpaceBar"));
    World.Tick();
    EXPECT_TRUE(Movement->GetHandbrakeInput());
    EXPECT_TRUE(Pawn->VehicleState->bHandbrake);
    Release(TEXT("SpaceBar"));
    World.Tick();
    EXPECT_FALSE(Movement->GetHandbrakeInput());
    EXPECT_FALSE(Pawn->VehicleState->bHandbrake);
}

TEST_F(PawnDrivingTest, KeysDriveThroughTheProjectInputSettings)
{
    Press(TEXT("W"));
    World.Tick(4);
    // W held for four ticks adds 4 * 0.05 = 0.2, which also shows that the axis is applied once a
    // tick.
    EXPECT_FLOAT_EQ(Throttle(), 0.2f);
    Release(TEXT("W"));
    Press(TEXT("D"));
    World.Tick();
    // With W released the axis is zero and adds nothing, so the throttle stays where it was.
    // Steering, by contrast, returns to zero when D is released.
    EXPECT_FLOAT_EQ(Throttle(), 0.2f);
    EXPECT_EQ(Steering(), 1.0f);
    Release(TEXT("D"));
    World.Tick();
    EXPECT_EQ(Steering(), 0.0f);
}

TEST_F(PawnDrivingTest, SwitchingTheViewSwapsCamerasAndDashboardTexts)
{
    EXPECT_FALSE(Pawn->bInCarCameraActive);
    EXPECT_TRUE(Pawn->GetCamera()->IsActive());
    EXPECT_FALSE(Pawn->GetInternalCamera()->IsActive());

    Press(TEXT("Tab"));
    World.Tick();
    EXPECT_TRUE(Pawn->bInCarCameraActive);
    EXPECT_FALSE(Pawn->GetCamera()->IsActive());
    EXPECT_TRUE(Pawn->GetInternalCamera()->IsActive());
    // The dashboard texts are shown only from inside the car.
    EXPECT_TRUE(Pawn->GetInCarSpeed()->IsVisible());
    EXPECT_TRUE(Pawn->GetInCarGear()->IsVisible());

    // Asked for the view it already has, it does nothing at all.
    Pawn->GetCamera()->Activate(false);
    // The chase camera was switched on by hand as a marker. Applying the in-car view again would
    // switch it off, so finding it still active proves the call returned early.
    Pawn->EnableIncarView(true, false);
    EXPECT_TRUE(Pawn->GetCamera()->IsActive());

    // The release changes nothing by itself, since the view is bound to the press. It makes the
    // next press a fresh one, and that press switches back to the chase view.
    Release(TEXT("Tab"));
    Press(TEXT("Tab"));
    World.Tick();
    EXPECT_FALSE(Pawn->bInCarCameraActive);
    EXPECT_TRUE(Pawn->GetCamera()->IsActive());
    EXPECT_FALSE(Pawn->GetInternalCamera()->IsActive());
    EXPECT_FALSE(Pawn->GetInCarSpeed()->IsVisible());

    // Forced, the current view is applied again.
    Pawn->GetCamera()->Deactivate();
    // The second argument skips the check for an unchanged view. The chase camera, switched off by
    // hand just before, comes back on although the view was already the chase view.
    Pawn->EnableIncarView(false, true);
    EXPECT_TRUE(Pawn->GetCamera()->IsActive());
}

TEST_F(PawnDrivingTest, WithoutATrackingSystemTheResetChangesNothing)
{
    const FVector Start = Pawn->GetInternalCamera()->GetRelativeLocation();
    // Camera and control rotation are moved away from their starting values first, so a reset that
    // did anything would be seen below.
    Pawn->GetInternalCamera()->SetRelativeLocation(Start + FVector(5.0f, 0.0f, 0.0f));
    Pawn->GetController()->SetControlRotation(FRotator(10.0f, 20.0f, 0.0f));
    Press(TEXT("R"));
    World.Tick();
    EXPECT_EQ(Pawn->GetInternalCamera()->GetRelativeLocation(), Start + FVector(5.0f, 0.0f, 0.0f));
    EXPECT_EQ(Pawn->GetController()->GetControlRotation(), FRotator(10.0f, 20.0f, 0.0f));
}

TEST_F(PawnWithTrackingTest, EnteringTheInCarViewResetsTheTrackingCameraAndControlRotation)
{
    UCameraComponent* InCar = Pawn->GetInternalCamera();
    // Every value the reset could touch gets a non-zero number, so what it changes and what it
    // leaves can be told apart.
    InCar->SetRelativeLocationAndRotation(FVector(1.0f, 2.0f, 3.0f), FRotator(4.0f, 5.0f, 0.0f));
    Pawn->GetController()->SetControlRotation(FRotator(10.0f, 20.0f, 0.0f));
    Pawn->OnToggleCamera();
    ASSERT_EQ(Tracking->ResetYaws.Num(), 1);
    // The tracking origin is reset once, with a yaw of zero.
    EXPECT_EQ(Tracking->ResetYaws[0], 0.0f);
    EXPECT_EQ(InCar->GetRelativeLocation(), Pawn->InternalCameraLocation);
    // Only the camera's location goes back to InternalCameraLocation; its relative rotation is
    // kept.
    EXPECT_EQ(InCar->GetRelativeRotation(), FRotator(4.0f, 5.0f, 0.0f));
    EXPECT_EQ(Pawn->GetController()->GetControlRotation(), FRotator::ZeroRotator);

    // Back to the chase view: no reset.
    Pawn->OnToggleCamera();
    // The count stays at 1 because only entering the in-car view resets.
    EXPECT_EQ(Tracking->ResetYaws.Num(), 1);
}

TEST_F(PawnWithTrackingTest, AResetWithoutAControllerStillResetsTrackingAndCamera)
{
    AController* Controller = Pawn->GetController();
    Controller->UnPossess();
    ASSERT_EQ(Pawn->GetController(), nullptr);
    Pawn->GetInternalCamera()->SetRelativeLocation(FVector(9.0f, 9.0f, 9.0f));
    // Without a controller there is no control rotation to clear, and that step must be skipped
    // without dropping the other two.
    Pawn->OnResetVR();
    EXPECT_EQ(Tracking->ResetYaws.Num(), 1);
    EXPECT_EQ(Pawn->GetInternalCamera()->GetRelativeLocation(), Pawn->InternalCameraLocation);
}

TEST_F(PawnDrivingTest, TogglesFlipTheGameModeSwitches)
{
    AKorvaneGameMode* GameMode = World.GameMode();
    // The starting value is read instead of assumed, so the test holds whichever way recording is
    // set by default. Two presses must bring it back.
    const bool bRecording = GameMode->bRecordVehicleState;
    Press(TEXT("F9"));
    World.Tick();
    EXPECT_NE(GameMode->bRecordVehicleState, bRecording);
    Release(TEXT("F9"));
    Press(TEXT("F9"));
    World.Tick();
    EXPECT_EQ(GameMode->bRecordVehicleState, bRecording);

    EXPECT_FALSE(Pawn->GetRemoteControlled());
    // Called directly and not through a key, so no tick is needed before the result is read.
    Pawn->OnToggleRemote();
    EXPECT_TRUE(Pawn->GetRemoteControlled());
}
