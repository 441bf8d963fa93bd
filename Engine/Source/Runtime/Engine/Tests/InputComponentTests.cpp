// A pawn's input component in a world: made and set up when a player controller possesses the
// pawn, dropped when it is unpossessed, driven by the player's keys before any actor ticks, and
// silent for handlers of destroyed actors.
#include "Components/InputComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "RenderTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// Every AInputTestPawn appends to this one log in call order, so it shows both what ran and in
// which order. It lives outside the pawns and would carry over between tests, so SetUp empties it,
// and tests that step several frames empty it between them.
TArray<FString> GPawnEvents;

int32 CountEvents(const TCHAR* Event)
{
    int32 Count = 0;
    for (const FString& Seen : GPawnEvents)
    {
        Count += Seen == Event ? 1 : 0;
    }
    return Count;
}
} // namespace

class AInputTestPawn : public APawn
{
    GENERATED_BODY(AInputTestPawn, APawn)

public:
    // Ticking has to be switched on, or Tick would not run and the log could not show whether
    // input came before it.
    AInputTestPawn() { PrimaryActorTick.bCanEverTick = true; }

    // Binds the two axes in different ways: MoveForward calls a handler, while LookUp has none and
    // is read back by name in Tick. The count and the pointer let the tests check how often setup
    // ran and for which component.
    void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override
    {
        ++SetupCount;
        SetupComponent = PlayerInputComponent;
        PlayerInputComponent->BindAxis("MoveForward", this, &AInputTestPawn::MoveForward);
        // Without a handler, the binding only makes the component keep a value for the axis, which
        // GetAxisValue returns.
        PlayerInputComponent->BindAxis("LookUp");
        PlayerInputComponent->BindAction("Handbrake", IE_Pressed, this, &AInputTestPawn::OnHandbrakePressed);
    }
    // The null check matters because an unpossessed pawn has no input component but still ticks
    // with the world. The logged value is the one input processing left for this frame, so a tick
    // that ran before input would log a stale LookUp.
    void Tick(float DeltaSeconds) override
    {
        if (InputComponent)
        {
            GPawnEvents.Add(FString::Printf(TEXT("Tick LookUp %.1f"), InputComponent->GetAxisValue(LookUpBinding)));
        }
    }
    void MoveForward(float Value) { GPawnEvents.Add(FString::Printf(TEXT("MoveForward %.1f"), Value)); }
    void OnHandbrakePressed() { GPawnEvents.Add(TEXT("Handbrake")); }

    UInputComponent* GetPawnInputComponent() const { return InputComponent; }

    static const FName LookUpBinding;
    int32 SetupCount = 0;
    // Kept only to compare addresses. It does not keep the component alive: after an unpossess and
    // a collection the old component is gone, even though this pointer still holds its address.
    UInputComponent* SetupComponent = nullptr;
};

const FName AInputTestPawn::LookUpBinding(TEXT("LookUp"));

IMPLEMENT_CLASS(AInputTestPawn, nullptr, CLASS_None)
{
}

class AInputTestGameMode : public AGameModeBase
{
    GENERATED_BODY(AInputTestGameMode, AGameModeBase)

public:
    // The player is given a pawn of this class at the start of play, which is what lets the
    // fixture cast the player's pawn to AInputTestPawn.
    AInputTestGameMode() : AGameModeBase(FObjectInitializer::Get()) { DefaultPawnClass = AInputTestPawn::StaticClass(); }
};

IMPLEMENT_CLASS(AInputTestGameMode, nullptr, CLASS_None)
{
}

// Runs a small world up to the point where the player already possesses an AInputTestPawn. Each
// test therefore starts with one setup call made and the input component in place.
class InputComponentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        GPawnEvents.Reset();
        World = NewObject<UWorld>(nullptr, UWorld::StaticClass(), FName(TEXT("InputTestWorld")));
        // Rooting keeps the world, and what it refers to, through the CollectGarbage calls that
        // tests make midway.
        World->AddToRoot();
        // The game mode has to be chosen before BeginPlay; the player controller and its pawn are
        // looked up only after both calls.
        World->InitializeActorsForPlay(TEXT("/Game/Maps/Test"), TEXT(""), AInputTestGameMode::StaticClass());
        World->BeginPlay();
        Player = World->GetFirstPlayerController();
        ASSERT_NE(Player, nullptr);
        Pawn = Cast<AInputTestPawn>(Player->GetPawn());
        ASSERT_NE(Pawn, nullptr);
        ASSERT_NE(Player->PlayerInput, nullptr);
        // The mappings are set after the pawn has bound its names, so bindings and keys meet by
        // name when input is processed. A scale of 1.0 passes the key's value on unchanged: MouseY
        // at 2.5 gives LookUp 2.5.
        Player->PlayerInput->AxisMappings = {{FName(TEXT("MoveForward")), EKeys::W, 1.0f},
                                             {FName(TEXT("LookUp")), EKeys::MouseY, 1.0f}};
        Player->PlayerInput->ActionMappings = {{FName(TEXT("Handbrake")), EKeys::SpaceBar}};
    }
    void TearDown() override
    {
        // Play ends while the world is still rooted. Only then is the root dropped, so that the
        // collection can free the world before the next test makes its own.
        World->EndPlay(EEndPlayReason::Quit);
        World->RemoveFromRoot();
        CollectGarbage();
    }

    UWorld* World = nullptr;
    APlayerController* Player = nullptr;
    AInputTestPawn* Pawn = nullptr;
};

TEST_F(InputComponentTest, PossessionMakesARegisteredInputComponentAndSetsItUpOnce)
{
    UInputComponent* Component = Pawn->GetPawnInputComponent();
    ASSERT_NE(Component, nullptr);
    EXPECT_EQ(Pawn->SetupCount, 1);
    EXPECT_EQ(Pawn->SetupComponent, Component);
    EXPECT_EQ(Pawn->GetInputComponent(), Component);
    EXPECT_EQ(Component->GetOwner(), Pawn);
    EXPECT_EQ(Component->GetName(), TEXT("PawnInputComponent0"));
    EXPECT_TRUE(Component->IsRegistered());
    EXPECT_TRUE(Pawn->GetComponents().Contains(Component));
    EXPECT_EQ(Component->AxisBindings.Num(), 2);
    EXPECT_EQ(Component->GetNumActionBindings(), 1);

    // Counting setup calls shows that possessing the same pawn again does not bind a second time,
    // which would make each handler run twice per event.
    Player->Possess(Pawn);
    EXPECT_EQ(Pawn->SetupCount, 1) << "possessing the pawn it has changes nothing";
}

TEST_F(InputComponentTest, UnpossessingDropsTheInputComponent)
{
    UInputComponent* Component = Pawn->GetPawnInputComponent();
    // The weak pointer does not hold the component, so it can tell whether anything else still
    // does. The raw pointer is used only up to the collection below.
    const FWeakObjectPtr WeakComponent(Component);
    Player->UnPossess();
    EXPECT_EQ(Pawn->GetPawnInputComponent(), nullptr);
    EXPECT_FALSE(Pawn->GetComponents().Contains(Component));
    EXPECT_FALSE(Component->IsRegistered());
    CollectGarbage();
    EXPECT_FALSE(WeakComponent.IsValid());

    // The key still goes to the player, but there is no pawn component to receive it. The same
    // tick also runs the pawn's Tick without an input component.
    Player->InputKey(EKeys::SpaceBar, IE_Pressed, 1.0f);
    World->Tick(0.1f);
    EXPECT_FALSE(GPawnEvents.Contains(TEXT("Handbrake"))) << "an unpossessed pawn hears no keys";

    Player->Possess(Pawn);
    // The pawn itself lived on, so its count goes from 1 to 2: a fresh component is made and set
    // up for the new possession.
    EXPECT_EQ(Pawn->SetupCount, 2);
    EXPECT_NE(Pawn->GetPawnInputComponent(), nullptr);
}

TEST_F(InputComponentTest, ThePlayersInputIsProcessedBeforeAnyActorTicks)
{
    Player->InputKey(EKeys::W, IE_Pressed, 1.0f);
    Player->InputKey(EKeys::MouseY, IE_Axis, 2.5f);
    Player->InputKey(EKeys::SpaceBar, IE_Pressed, 1.0f);
    World->Tick(0.1f);
    // The action comes first although W was pressed before the space bar, so the order is by kind
    // of binding, not by arrival. LookUp has no handler and shows up only in the Tick line.
    EXPECT_EQ(GPawnEvents, TArray<FString>({TEXT("Handbrake"), TEXT("MoveForward 1.0"), TEXT("Tick LookUp 2.5")}));

    GPawnEvents.Reset();
    World->Tick(0.1f);
    // No new events arrive. W is still held, so MoveForward stays at 1.0; mouse movement counts
    // for one frame only, so LookUp falls to 0.0; and the held space bar does not fire its press
    // again.
    EXPECT_EQ(GPawnEvents, TArray<FString>({TEXT("MoveForward 1.0"), TEXT("Tick LookUp 0.0")}));
}

TEST_F(InputComponentTest, AHandlerOfADestroyedActorIsNotCalled)
{
    AInputTestPawn* Other = Cast<AInputTestPawn>(World->SpawnActor(AInputTestPawn::StaticClass()));
    ASSERT_NE(Other, nullptr);
    UInputComponent* Component = Pawn->GetPawnInputComponent();
    // The second pawn's handler sits on the possessed pawn's component, so one press would reach
    // both. Both write the same text, so a count of 2 here would mean that the destroyed pawn was
    // called.
    Component->BindAction("Handbrake", IE_Pressed, Other, &AInputTestPawn::OnHandbrakePressed);
    Other->Destroy();

    Player->InputKey(EKeys::SpaceBar, IE_Pressed, 1.0f);
    World->Tick(0.1f);
    EXPECT_EQ(CountEvents(TEXT("Handbrake")), 1) << "the possessed pawn's handler runs, the destroyed one's does not";

    // The first press tested an actor that was destroyed but not yet collected; from here on its
    // object is gone and the binding must notice that too.
    CollectGarbage();
    // The release comes first so that the next event is a new press. The log is not reset, so the
    // expected count is the earlier 1 plus 1.
    Player->InputKey(EKeys::SpaceBar, IE_Released, 0.0f);
    Player->InputKey(EKeys::SpaceBar, IE_Pressed, 1.0f);
    World->Tick(0.1f);
    EXPECT_EQ(CountEvents(TEXT("Handbrake")), 2) << "and once collected, still only the living one";
}

TEST(InputKeyTest, KeysAreKnownByTheEngineNamesAndKinds)
{
    EXPECT_EQ(FKey(TEXT("SpaceBar")), EKeys::SpaceBar);
    EXPECT_EQ(FKey("gamepad_leftx"), EKeys::Gamepad_LeftX) << "names ignore letter case";
    EXPECT_EQ(EKeys::Gamepad_FaceButton_Bottom.ToString(), TEXT("Gamepad_FaceButton_Bottom"));
    EXPECT_FALSE(FKey(TEXT("Banana")).IsValid());
    EXPECT_FALSE(EKeys::Invalid.IsValid());

    EXPECT_FALSE(EKeys::W.IsAxis1D());
    // A trigger is an axis without being a mouse axis, whereas MouseX is both.
    EXPECT_TRUE(EKeys::Gamepad_RightTriggerAxis.IsAxis1D());
    EXPECT_FALSE(EKeys::Gamepad_RightTriggerAxis.IsMouseAxis());
    EXPECT_TRUE(EKeys::MouseX.IsMouseAxis());
    EXPECT_TRUE(EKeys::MouseX.IsAxis1D());
    EXPECT_TRUE(EKeys::Gamepad_Special_Left.IsGamepadKey());
    EXPECT_FALSE(EKeys::F10.IsGamepadKey());

    // Collects the names seen so far to show that no two keys share one. FName comparison ignores
    // case, so names differing only in case would be caught as well.
    TArray<FName> Names;
    for (const FKey& Key : EKeys::GetAllKeys())
    {
        EXPECT_TRUE(Key.IsValid()) << Key.ToString().ToUtf8();
        EXPECT_FALSE(Names.Contains(Key.GetFName())) << Key.ToString().ToUtf8();
        Names.Add(Key.GetFName());
    }
}

TEST(InjectedInputEngineTest, TheEngineFeedsInjectedEventsToThePlayerAtTheStartOfTheirFrame)
{
    RenderTestHelpers::FScopedTestEngine Engine(false);
    EXPECT_FALSE(Engine.Engine->InputKey(EKeys::W, IE_Pressed, 1.0f)) << "no world, no player";
    ASSERT_TRUE(Engine.Engine->LoadMap(TEXT("/Game/Maps/TestStartMap"), AInputTestGameMode::StaticClass()));
    APlayerController* Player = Engine.Engine->GetGameWorld()->GetFirstPlayerController();
    ASSERT_NE(Player, nullptr);
    Player->PlayerInput->AxisMappings = {{FName(TEXT("MoveForward")), EKeys::Gamepad_RightTriggerAxis, 1.0f}};
    Player->PlayerInput->ActionMappings = {{FName(TEXT("Handbrake")), EKeys::SpaceBar}};
    // Each entry is frame, key, then an event or an axis value. The list is not in frame order:
    // the release for frame 2 stands after the entry for frame 3.
    Engine.Engine->SetInjectedInput(
        UPlayerInput::ParseInjectedEvents(TEXT("2:SpaceBar:Pressed,3:Gamepad_RightTriggerAxis:0.5,2:SpaceBar:Released")));

    GPawnEvents.Reset();
    TArray<FString> EventsByFrame;
    for (int32 Frame = 1; Frame <= 4; ++Frame)
    {
        // Feeding comes before the tick, so an event takes effect in its own frame. The log is
        // then joined into one line per frame and emptied.
        Engine.Engine->FeedInjectedInput(Frame);
        Engine.Engine->Tick(0.1f);
        EventsByFrame.Add(FString::Join(GPawnEvents, TEXT(", ")));
        GPawnEvents.Reset();
    }
    // The axis handler runs even at 0.0. Press and release both fall in frame 2 and still give one
    // Handbrake. The trigger keeps 0.5 in frame 4 without a new event, unlike mouse movement.
    // LookUp has no mapping here and stays at 0.0.
    EXPECT_EQ(EventsByFrame, TArray<FString>({TEXT("MoveForward 0.0, Tick LookUp 0.0"),
                                              TEXT("Handbrake, MoveForward 0.0, Tick LookUp 0.0"),
                                              TEXT("MoveForward 0.5, Tick LookUp 0.0"),
                                              TEXT("MoveForward 0.5, Tick LookUp 0.0")}));
    Engine.Engine->UnloadWorld();
}
