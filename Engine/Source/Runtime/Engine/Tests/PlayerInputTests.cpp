// The player's input: mappings read from ini text, axis values summed from held keys and
// analog values, action handlers called per press and release in the order the keys came, the
// input stack's consumption, and the -InputEvents text that injects key events by frame.
#include "Components/InputComponent.h"
#include "GameFramework/PlayerInput.h"
#include "Logging/LogSink.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace
{
// What the listener's handlers saw, in call order.
TArray<FString> GInputCalls;

// Collects the warnings logged while it lives.
struct FWarningCapture
{
    // The capture is set through a static function and its lambda holds this object's address, so
    // the object must stay where it is until the destructor clears the capture.
    FWarningCapture()
    {
        FLogSink::SetCapture([this](const FLogCategoryBase&, ELogVerbosity::Type Verbosity, const FString& Message) {
            // More severe levels have lower values, so errors are collected too and would raise
            // the counts that the tests compare.
            if (Verbosity <= ELogVerbosity::Warning)
            {
                Warnings.Add(Message);
            }
        });
    }
    // Sets an empty capture and does not bring back an earlier one, so two of these objects must
    // not overlap in time.
    ~FWarningCapture() { FLogSink::SetCapture({}); }
    // A copy would receive no messages, as the lambda writes to the original, and its destructor
    // would end the original's capture.
    FWarningCapture(const FWarningCapture&) = delete;
    FWarningCapture& operator=(const FWarningCapture&) = delete;
    TArray<FString> Warnings;
};
} // namespace

// The handlers write to the global list instead of to the object, so a test can still read the
// calls, or their absence, after the listener has been collected.
class UInputTestListener : public UObject
{
    GENERATED_BODY(UInputTestListener, UObject)

public:
    // The value is written with two decimals, so tests compare whole calls as text, such as
    // "MoveForward 1.00".
    void MoveForward(float Value) { GInputCalls.Add(FString::Printf(TEXT("MoveForward %.2f"), Value)); }
    void HandbrakePressed() { GInputCalls.Add(TEXT("Handbrake pressed")); }
    void HandbrakeReleased() { GInputCalls.Add(TEXT("Handbrake released")); }
    void SwitchCamera() { GInputCalls.Add(TEXT("SwitchCamera")); }
    void Boost() { GInputCalls.Add(TEXT("Boost")); }
};

IMPLEMENT_CLASS(UInputTestListener, nullptr, CLASS_None)
{
}

// Adds no handler of its own: it exists so that a member function of the base class can be bound
// to an object of a derived one.
class UInputTestChildListener : public UInputTestListener
{
    GENERATED_BODY(UInputTestChildListener, UInputTestListener)
};

IMPLEMENT_CLASS(UInputTestChildListener, nullptr, CLASS_None)
{
}

// Holds one player input with a small set of mappings, one listener and one input component. A
// test binds names on the component, feeds keys with InputKey and then calls ProcessFrame, which
// turns the collected keys into axis values and handler calls.
class PlayerInputTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The list is global and outlives a test, so calls left over from the previous one are
        // dropped here.
        GInputCalls.Reset();
        PlayerInput = NewObject<UPlayerInput>();
        // The fixture holds its objects through plain pointers. Rooting keeps them alive when a
        // test collects garbage.
        PlayerInput->AddToRoot();
        Listener = NewObject<UInputTestListener>();
        Listener->AddToRoot();
        Component = NewObject<UInputComponent>();
        Component->AddToRoot();
        // MoveForward mixes keys of opposite sign with two analog triggers, one of them at scale
        // -0.5, so sums and scaling can be told apart. LookUp has the mouse to itself.
        PlayerInput->AxisMappings = {
            {FName(TEXT("MoveForward")), EKeys::W, 1.0f},
            {FName(TEXT("MoveForward")), EKeys::S, -1.0f},
            {FName(TEXT("MoveForward")), EKeys::Gamepad_RightTriggerAxis, 1.0f},
            {FName(TEXT("MoveForward")), EKeys::Gamepad_LeftTriggerAxis, -0.5f},
            {FName(TEXT("LookUp")), EKeys::MouseY, 1.0f},
        };
        // Handbrake has two keys, either of which triggers it. The third value of the Boost entry
        // demands that Shift be held.
        PlayerInput->ActionMappings = {
            {FName(TEXT("Handbrake")), EKeys::SpaceBar},
            {FName(TEXT("Handbrake")), EKeys::Gamepad_FaceButton_Bottom},
            {FName(TEXT("SwitchCamera")), EKeys::Tab},
            {FName(TEXT("Boost")), EKeys::B, true},
        };
    }
    // The roots are released before collecting, so the objects of one test are gone before the
    // next begins.
    void TearDown() override
    {
        Component->RemoveFromRoot();
        Listener->RemoveFromRoot();
        PlayerInput->RemoveFromRoot();
        CollectGarbage();
    }

    // Runs one frame of 1/60 s with Component as the whole stack. Tests that need a second
    // component call ProcessInputStack themselves.
    void ProcessFrame() { PlayerInput->ProcessInputStack({Component}, 1.0f / 60.0f); }

    UPlayerInput* PlayerInput = nullptr;
    UInputTestListener* Listener = nullptr;
    UInputComponent* Component = nullptr;
};

namespace
{
// One call of InputKey. In these cases Value is 1 for a press, 0 for a release and the reading
// itself for IE_Axis.
struct FKeyInput
{
    FKey Key;
    EInputEvent Event;
    float Value;
};

struct FAxisSumCase
{
    const char* Name;
    TArray<FKeyInput> Inputs;
    float Expected;
};
} // namespace

TEST_F(PlayerInputTest, AnAxisIsTheSumOfItsKeysTimesTheirScales)
{
    // The left trigger at 0.8 gives 0.8 * -0.5 = -0.4, and W with that trigger at 0.5 gives 1 -
    // 0.25 = 0.75. W pressed and released still gives 1, because both events come before the same
    // frame. Of two trigger readings the later 0.2 replaces 0.9, whereas mouse readings are added
    // up.
    const FAxisSumCase Cases[] = {
        {"nothing held", {}, 0.0f},
        {"W", {{EKeys::W, IE_Pressed, 1.0f}}, 1.0f},
        {"S", {{EKeys::S, IE_Pressed, 1.0f}}, -1.0f},
        {"W and S cancel", {{EKeys::W, IE_Pressed, 1.0f}, {EKeys::S, IE_Pressed, 1.0f}}, 0.0f},
        {"W pressed then released", {{EKeys::W, IE_Pressed, 1.0f}, {EKeys::W, IE_Released, 0.0f}}, 1.0f},
        {"a trigger's analog value", {{EKeys::Gamepad_RightTriggerAxis, IE_Axis, 0.5f}}, 0.5f},
        {"analog value times a scale", {{EKeys::Gamepad_LeftTriggerAxis, IE_Axis, 0.8f}}, -0.4f},
        {"a key and a trigger add", {{EKeys::W, IE_Pressed, 1.0f}, {EKeys::Gamepad_LeftTriggerAxis, IE_Axis, 0.5f}}, 0.75f},
        {"the latest analog value counts",
         {{EKeys::Gamepad_RightTriggerAxis, IE_Axis, 0.9f}, {EKeys::Gamepad_RightTriggerAxis, IE_Axis, 0.2f}},
         0.2f},
        {"a key of another axis", {{EKeys::MouseY, IE_Axis, 3.0f}}, 0.0f},
    };
    for (const FAxisSumCase& Case : Cases)
    {
        // Each case gets its own player input and bindings, since a key left held by one case
        // would add to the sum of the next.
        UPlayerInput* Fresh = NewObject<UPlayerInput>();
        Fresh->AxisMappings = PlayerInput->AxisMappings;
        UInputComponent* Bindings = NewObject<UInputComponent>();
        // Bound without a handler: the axis is still worked out and can be read with GetAxisValue.
        Bindings->BindAxis(TEXT("MoveForward"));
        for (const FKeyInput& Input : Case.Inputs)
        {
            // InputKey accepts a key it knows even when nothing bound here uses it, as with MouseY
            // in the last case.
            EXPECT_TRUE(Fresh->InputKey(Input.Key, Input.Event, Input.Value)) << Case.Name;
        }
        Fresh->ProcessInputStack({Bindings}, 1.0f / 60.0f);
        EXPECT_FLOAT_EQ(Bindings->GetAxisValue(TEXT("MoveForward")), Case.Expected) << Case.Name;
    }
}

TEST_F(PlayerInputTest, TheAxisHandlerRunsEveryFrameWithZeroWhileNothingIsHeld)
{
    Component->BindAxis(TEXT("MoveForward"), Listener, &UInputTestListener::MoveForward);
    ProcessFrame();
    PlayerInput->InputKey(EKeys::W, IE_Pressed, 1.0f);
    ProcessFrame();
    // No event arrives before this frame, so the second 1.00 comes from W still being held.
    ProcessFrame();
    PlayerInput->InputKey(EKeys::W, IE_Released, 0.0f);
    // The release came before this frame and the press belongs to an earlier one, so the axis is
    // back at zero, and the handler is still called.
    ProcessFrame();
    EXPECT_EQ(GInputCalls, TArray<FString>({TEXT("MoveForward 0.00"), TEXT("MoveForward 1.00"),
                                            TEXT("MoveForward 1.00"), TEXT("MoveForward 0.00")}));
}

TEST_F(PlayerInputTest, AKeyTappedWithinOneFrameCountsForThatFrameOnly)
{
    Component->BindAxis(TEXT("MoveForward"));
    PlayerInput->InputKey(EKeys::W, IE_Pressed, 1.0f);
    PlayerInput->InputKey(EKeys::W, IE_Released, 0.0f);
    // Both events are waiting when the frame is processed. Looking only at whether W is down now
    // would lose the tap, so a press within the frame has to count as well.
    ProcessFrame();
    EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("MoveForward")), 1.0f);
    ProcessFrame();
    EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("MoveForward")), 0.0f);
}

TEST_F(PlayerInputTest, MouseMovementAddsUpOverAFrameAndThenStops)
{
    Component->BindAxis(TEXT("LookUp"));
    PlayerInput->InputKey(EKeys::MouseY, IE_Axis, 2.0f);
    // Movements within a frame add up, 2 + 3 = 5, because each event is a distance moved. A
    // trigger reports a position, so there the latest reading wins.
    PlayerInput->InputKey(EKeys::MouseY, IE_Axis, 3.0f);
    ProcessFrame();
    EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("LookUp")), 5.0f);
    // A mouse sends no event for standing still, so its sum must be cleared after each frame or
    // the view would keep turning.
    ProcessFrame();
    EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("LookUp")), 0.0f) << "the mouse did not move this frame";
}

TEST_F(PlayerInputTest, AnAxisNotBoundReadsZero)
{
    Component->BindAxis(TEXT("MoveForward"));
    // Binding a name that has no mapping is allowed and leaves the value at zero.
    Component->BindAxis(TEXT("Unmapped"));
    PlayerInput->InputKey(EKeys::W, IE_Pressed, 1.0f);
    ProcessFrame();
    EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("LookRight")), 0.0f);
    EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("Unmapped")), 0.0f) << "bound, but no key is mapped to it";
    // Shows that W did arrive, so the two zeros above do not simply come from a frame without
    // input.
    EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("MoveForward")), 1.0f);
}

TEST_F(PlayerInputTest, ActionHandlersRunOncePerPressAndReleaseInTheOrderTheKeysCame)
{
    Component->BindAction(TEXT("Handbrake"), IE_Pressed, Listener, &UInputTestListener::HandbrakePressed);
    Component->BindAction(TEXT("Handbrake"), IE_Released, Listener, &UInputTestListener::HandbrakeReleased);
    Component->BindAction(TEXT("SwitchCamera"), IE_Pressed, Listener, &UInputTestListener::SwitchCamera);

    // The two keys overlap on purpose. Running handlers binding by binding would put both
    // Handbrake calls before SwitchCamera, while the order of arrival puts SwitchCamera between
    // them. Tab's release has no binding and adds no call.
    PlayerInput->InputKey(EKeys::SpaceBar, IE_Pressed, 1.0f);
    PlayerInput->InputKey(EKeys::Tab, IE_Pressed, 1.0f);
    PlayerInput->InputKey(EKeys::SpaceBar, IE_Released, 0.0f);
    PlayerInput->InputKey(EKeys::Tab, IE_Released, 0.0f);
    ProcessFrame();
    EXPECT_EQ(GInputCalls, TArray<FString>({TEXT("Handbrake pressed"), TEXT("SwitchCamera"), TEXT("Handbrake released")}));

    GInputCalls.Reset();
    ProcessFrame();
    EXPECT_TRUE(GInputCalls.IsEmpty()) << "events are handled once";

    PlayerInput->InputKey(EKeys::Gamepad_FaceButton_Bottom, IE_Pressed, 1.0f);
    // There is no release between the two presses, so the second is a repeat of a button already
    // down and must not call the handler again.
    PlayerInput->InputKey(EKeys::Gamepad_FaceButton_Bottom, IE_Pressed, 1.0f);
    ProcessFrame();
    EXPECT_EQ(GInputCalls, TArray<FString>({TEXT("Handbrake pressed")})) << "a press of a held key is no new press";
}

TEST_F(PlayerInputTest, AHandlerInheritedFromABaseClassBindsToTheDerivedObject)
{
    UInputTestChildListener* Child = NewObject<UInputTestChildListener>();
    // The function pointer belongs to the base class while the object is a derived one, so the
    // binding must accept the two types together.
    Component->BindAction(TEXT("SwitchCamera"), IE_Pressed, Child, &UInputTestListener::SwitchCamera);
    PlayerInput->InputKey(EKeys::Tab, IE_Pressed, 1.0f);
    ProcessFrame();
    EXPECT_EQ(GInputCalls, TArray<FString>({TEXT("SwitchCamera")}));
}

TEST_F(PlayerInputTest, AnActionWithAModifierFiresOnlyWhileTheModifierIsHeld)
{
    Component->BindAction(TEXT("Boost"), IE_Pressed, Listener, &UInputTestListener::Boost);
    PlayerInput->InputKey(EKeys::B, IE_Pressed, 1.0f);
    // B is released again so that the press further down counts as a new one.
    PlayerInput->InputKey(EKeys::B, IE_Released, 0.0f);
    ProcessFrame();
    EXPECT_TRUE(GInputCalls.IsEmpty());

    // Shift goes down before B, and the right-hand key is enough to satisfy the mapping's Shift
    // condition.
    PlayerInput->InputKey(EKeys::RightShift, IE_Pressed, 1.0f);
    PlayerInput->InputKey(EKeys::B, IE_Pressed, 1.0f);
    ProcessFrame();
    EXPECT_EQ(GInputCalls, TArray<FString>({TEXT("Boost")}));
}

TEST_F(PlayerInputTest, AComponentHigherInTheStackHidesTheKeysItConsumes)
{
    UInputComponent* Upper = NewObject<UInputComponent>();
    // Upper is known only to this local pointer and is not one of the objects the fixture roots,
    // so it is rooted here and released at the end.
    Upper->AddToRoot();
    Upper->BindAxis(TEXT("MoveForward"));
    // BindAction returns the binding itself, so consumption can be switched off for this one
    // action. The axis binding above keeps the default, which consumes its keys.
    Upper->BindAction(TEXT("Handbrake"), IE_Pressed, Listener, &UInputTestListener::HandbrakePressed).bConsumeInput =
        false;
    Component->BindAxis(TEXT("MoveForward"));
    Component->BindAction(TEXT("Handbrake"), IE_Pressed, Listener, &UInputTestListener::HandbrakePressed);

    PlayerInput->InputKey(EKeys::W, IE_Pressed, 1.0f);
    PlayerInput->InputKey(EKeys::SpaceBar, IE_Pressed, 1.0f);
    // The last entry of the stack is the top one and sees the keys first. Upper therefore takes W,
    // and Component's MoveForward stays at 0 although W is held.
    PlayerInput->ProcessInputStack({Component, Upper}, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Upper->GetAxisValue(TEXT("MoveForward")), 1.0f);
    EXPECT_FLOAT_EQ(Component->GetAxisValue(TEXT("MoveForward")), 0.0f) << "consumed above";
    // Both components bind HandbrakePressed on the same listener, so one press of the space bar is
    // recorded once for each.
    EXPECT_EQ(GInputCalls.Num(), 2) << "the upper action binding lets its key through";
    Upper->RemoveFromRoot();
}

TEST_F(PlayerInputTest, AHandlerOfACollectedObjectIsNotCalled)
{
    Component->BindAction(TEXT("Handbrake"), IE_Pressed, Listener, &UInputTestListener::HandbrakePressed);
    Component->BindAxis(TEXT("MoveForward"), Listener, &UInputTestListener::MoveForward);
    // The root was all that kept the listener alive: the two bindings do not hold on to it, so the
    // collection removes it.
    Listener->RemoveFromRoot();
    CollectGarbage();
    PlayerInput->InputKey(EKeys::SpaceBar, IE_Pressed, 1.0f);
    ProcessFrame();
    EXPECT_TRUE(GInputCalls.IsEmpty());
    // The binding keeps its place in the component after its object has gone; only its delegate
    // becomes unbound.
    EXPECT_FALSE(Component->GetActionBinding(0).ActionDelegate.IsBound());
    // TearDown calls RemoveFromRoot on Listener, which still points at the collected object, so a
    // new rooted one has to take its place.
    Listener = NewObject<UInputTestListener>();
    Listener->AddToRoot();
}

TEST_F(PlayerInputTest, UnknownKeysAreRefused)
{
    EXPECT_FALSE(PlayerInput->InputKey(FKey(TEXT("Banana")), IE_Pressed, 1.0f));
    EXPECT_FALSE(PlayerInput->InputKey(EKeys::Invalid, IE_Pressed, 1.0f));
    // A refused press leaves no trace: the key does not read as held afterwards.
    EXPECT_FALSE(PlayerInput->IsPressed(FKey(TEXT("Banana"))));
}

namespace
{
// Rows with a malformed text stop after bValid. Their remaining fields take default values, which
// the test does not look at.
struct FAxisMappingCase
{
    const TCHAR* Text;
    bool bValid;
    const TCHAR* AxisName;
    FKey Key;
    float Scale;
};

struct FActionMappingCase
{
    const TCHAR* Text;
    bool bValid;
    const TCHAR* ActionName;
    FKey Key;
    bool bShift;
    bool bCtrl;
};
} // namespace

TEST(InputMappingTextTest, ReadsAxisMappingsAndRefusesMalformedOnes)
{
    // The fourth row shows how loose the format is: spaces, any order of fields, a name without
    // quotes, and a Scale of 1 when none is given. Refused are an unknown key, a scale that is no
    // number, a missing key or name, an empty name, missing brackets, an unclosed quote, a field
    // without a value and an empty text.
    const FAxisMappingCase Cases[] = {
        {TEXT("(AxisName=\"MoveForward\",Scale=1.000000,Key=W)"), true, TEXT("MoveForward"), EKeys::W, 1.0f},
        {TEXT("(AxisName=\"MoveForward\",Scale=-1.000000,Key=S)"), true, TEXT("MoveForward"), EKeys::S, -1.0f},
        {TEXT("(AxisName=\"MoveRight\",Scale=0.5,Key=Gamepad_LeftX)"), true, TEXT("MoveRight"), EKeys::Gamepad_LeftX,
         0.5f},
        {TEXT(" ( Key=MouseY , AxisName=LookUp ) "), true, TEXT("LookUp"), EKeys::MouseY, 1.0f},
        {TEXT("(AxisName=\"MoveForward\",Scale=1.0,Key=NoSuchKey)"), false},
        {TEXT("(AxisName=\"MoveForward\",Scale=fast,Key=W)"), false},
        {TEXT("(AxisName=\"MoveForward\",Scale=1.0)"), false},
        {TEXT("(Scale=1.0,Key=W)"), false},
        {TEXT("(AxisName=\"\",Scale=1.0,Key=W)"), false},
        {TEXT("AxisName=\"MoveForward\",Scale=1.0,Key=W"), false},
        {TEXT("(AxisName=\"MoveForward,Scale=1.0,Key=W)"), false},
        {TEXT("(AxisName=\"MoveForward\",Scale,Key=W)"), false},
        {TEXT(""), false},
    };
    for (const FAxisMappingCase& Case : Cases)
    {
        FInputAxisKeyMapping Mapping;
        EXPECT_EQ(UPlayerInput::ParseAxisMapping(Case.Text, Mapping), Case.bValid) << FString(Case.Text).ToUtf8();
        // After a refusal only the return value counts, so callers should not rely on what Mapping
        // holds then.
        if (Case.bValid)
        {
            EXPECT_EQ(Mapping.AxisName, FName(Case.AxisName));
            EXPECT_EQ(Mapping.Key, Case.Key);
            EXPECT_FLOAT_EQ(Mapping.Scale, Case.Scale);
        }
    }
}

TEST(InputMappingTextTest, ReadsActionMappingsWithTheirModifiers)
{
    // Modifiers left out are false, and True and true both count as true. A value that is neither
    // true nor false, such as maybe, refuses the whole mapping instead of falling back to false.
    const FActionMappingCase Cases[] = {
        {TEXT("(ActionName=\"Handbrake\",Key=SpaceBar)"), true, TEXT("Handbrake"), EKeys::SpaceBar, false, false},
        {TEXT("(ActionName=\"Handbrake\",Key=Gamepad_FaceButton_Bottom,bShift=False)"), true, TEXT("Handbrake"),
         EKeys::Gamepad_FaceButton_Bottom, false, false},
        {TEXT("(ActionName=\"Reset\",bShift=True,bCtrl=true,Key=R)"), true, TEXT("Reset"), EKeys::R, true, true},
        {TEXT("(ActionName=\"Reset\",Key=R,bShift=maybe)"), false},
        {TEXT("(ActionName=\"Reset\",Key=Gamepad_Nothing)"), false},
        {TEXT("(Key=R)"), false},
        {TEXT("(ActionName=\"Reset\")"), false},
    };
    for (const FActionMappingCase& Case : Cases)
    {
        FInputActionKeyMapping Mapping;
        EXPECT_EQ(UPlayerInput::ParseActionMapping(Case.Text, Mapping), Case.bValid)
            << FString(Case.Text).ToUtf8();
        if (Case.bValid)
        {
            EXPECT_EQ(Mapping.ActionName, FName(Case.ActionName));
            EXPECT_EQ(Mapping.Key, Case.Key);
            EXPECT_EQ(Mapping.bShift, Case.bShift);
            EXPECT_EQ(Mapping.bCtrl, Case.bCtrl);
        }
    }
}

namespace
{
// One folder per process: builds running the same test side by side must not share files.
std::filesystem::path TestFolder()
{
    return std::filesystem::temp_directory_path() / ("korvane-input-tests-" + std::to_string(getpid()));
}

FString WriteIniFile(const char* FileName, const char* Contents)
{
    std::filesystem::create_directories(TestFolder());
    const std::filesystem::path File = TestFolder() / FileName;
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the path is returned.
    std::ofstream(File) << Contents;
    return FString(File.string().c_str());
}
} // namespace

TEST(InputMappingFileTest, LoadsTheInputSettingsSectionAndSaysEachMalformedLine)
{
    // Of the three MoveForward lines the one with the key Nope is dropped and its neighbours stay.
    // The line for E is well formed but stands in another section, so it must be left out without
    // a warning.
    const FString File = WriteIniFile("Mappings.ini", "[/Script/Engine.InputSettings]\n"
                                                      "+AxisMappings=(AxisName=\"MoveForward\",Scale=1.000000,Key=W)\n"
                                                      "+AxisMappings=(AxisName=\"MoveForward\",Scale=-1.000000,Key=S)\n"
                                                      "+AxisMappings=(AxisName=\"MoveForward\",Scale=1.0,Key=Nope)\n"
                                                      "+ActionMappings=(ActionName=\"Handbrake\",Key=SpaceBar)\n"
                                                      "[/Script/Engine.OtherSettings]\n"
                                                      "+AxisMappings=(AxisName=\"Elsewhere\",Scale=1.0,Key=E)\n");
    UPlayerInput* PlayerInput = NewObject<UPlayerInput>();
    FWarningCapture Capture;
    PlayerInput->LoadMappings(File);
    ASSERT_EQ(PlayerInput->AxisMappings.Num(), 2);
    // The mappings keep the order of the file, so S comes second.
    EXPECT_EQ(PlayerInput->AxisMappings[1].Key, EKeys::S);
    EXPECT_FLOAT_EQ(PlayerInput->AxisMappings[1].Scale, -1.0f);
    ASSERT_EQ(PlayerInput->ActionMappings.Num(), 1);
    EXPECT_EQ(PlayerInput->ActionMappings[0].ActionName, FName(TEXT("Handbrake")));
    std::filesystem::remove_all(TestFolder());
    // One warning in all: the malformed line is reported, the line of the other section is not.
    ASSERT_EQ(Capture.Warnings.Num(), 1);
    EXPECT_TRUE(Capture.Warnings[0].Contains(TEXT("Nope")));
}

TEST(InputMappingFileTest, AMissingFileMeansNoMappingsSaidOnce)
{
    // NoSuchFolder is not created by these tests, so the file cannot be there. The path also has
    // to be one that was not loaded before in this process, or the single warning would already
    // have been given.
    const FString File = FString((TestFolder() / "NoSuchFolder" / "DefaultInput.ini").string().c_str());
    UPlayerInput* First = NewObject<UPlayerInput>();
    UPlayerInput* Second = NewObject<UPlayerInput>();
    FWarningCapture Capture;
    First->LoadMappings(File);
    Second->LoadMappings(File);
    EXPECT_TRUE(First->AxisMappings.IsEmpty());
    EXPECT_TRUE(Second->ActionMappings.IsEmpty());
    // Two separate objects load the same path, so the record of what has been said cannot belong
    // to one player input.
    EXPECT_EQ(Capture.Warnings.Num(), 1);
}

TEST(InputMappingFileTest, TheProjectMapsTheDrivingKeysWithoutClashes)
{
    UPlayerInput* PlayerInput = NewObject<UPlayerInput>();
    FWarningCapture Capture;
    // Reads the project's real settings, so an edit to that file can make this test fail without
    // any change in code.
    PlayerInput->LoadMappings(FPaths::ProjectConfigDir() + TEXT("DefaultInput.ini"));
    EXPECT_TRUE(Capture.Warnings.IsEmpty());
    struct FExpectedAxis
    {
        const TCHAR* Axis;
        FKey Key;
        float Scale;
    };
    // The list is a minimum: further axis mappings in the file are allowed, but each of these must
    // be there with its key and scale.
    const FExpectedAxis Expected[] = {
        {TEXT("MoveForward"), EKeys::W, 1.0f},
        {TEXT("MoveForward"), EKeys::S, -1.0f},
        {TEXT("MoveForward"), EKeys::Up, 1.0f},
        {TEXT("MoveForward"), EKeys::Down, -1.0f},
        {TEXT("MoveForward"), EKeys::Gamepad_RightTriggerAxis, 1.0f},
        {TEXT("MoveForward"), EKeys::Gamepad_LeftTriggerAxis, -1.0f},
        {TEXT("MoveRight"), EKeys::D, 1.0f},
        {TEXT("MoveRight"), EKeys::A, -1.0f},
        {TEXT("MoveRight"), EKeys::Right, 1.0f},
        {TEXT("MoveRight"), EKeys::Left, -1.0f},
        {TEXT("MoveRight"), EKeys::Gamepad_LeftX, 1.0f},
        {TEXT("LookUp"), EKeys::MouseY, 1.0f},
        {TEXT("LookUp"), EKeys::Gamepad_RightY, 1.0f},
        {TEXT("LookRight"), EKeys::MouseX, 1.0f},
        {TEXT("LookRight"), EKeys::Gamepad_RightX, 1.0f},
    };
    for (const FExpectedAxis& Axis : Expected)
    {
        // Scales are compared exactly, which works because 1 and -1 have exact float values.
        EXPECT_TRUE(PlayerInput->AxisMappings.ContainsByPredicate(
            [&Axis](const FInputAxisKeyMapping& Mapping)
            { return Mapping.AxisName == FName(Axis.Axis) && Mapping.Key == Axis.Key && Mapping.Scale == Axis.Scale; }))
            << FString(Axis.Axis).ToUtf8() << " " << Axis.Key.ToString().ToUtf8();
    }
    // For these actions only the name has to be mapped, to whatever key. Handbrake alone is also
    // checked for its key, further down.
    const TCHAR* const GameActions[] = {TEXT("Handbrake"), TEXT("SwitchCamera"), TEXT("ResetVR"),
                                        TEXT("ToggleRecording"), TEXT("ToggleRemote")};
    for (const TCHAR* Action : GameActions)
    {
        EXPECT_TRUE(PlayerInput->ActionMappings.ContainsByPredicate(
            [Action](const FInputActionKeyMapping& Mapping) { return Mapping.ActionName == FName(Action); }))
            << FString(Action).ToUtf8();
    }
    EXPECT_TRUE(PlayerInput->ActionMappings.ContainsByPredicate(
        [](const FInputActionKeyMapping& Mapping)
        { return Mapping.ActionName == FName(TEXT("Handbrake")) && Mapping.Key == EKeys::SpaceBar; }));
    // One key, one job: a key of two actions or of an action and an axis would do both at once.
    TArray<FKey> UsedKeys;
    for (const FInputAxisKeyMapping& Mapping : PlayerInput->AxisMappings)
    {
        // The check below is on actions only: a key that serves two axis mappings is entered once
        // and does not fail the test.
        UsedKeys.AddUnique(Mapping.Key);
    }
    for (const FInputActionKeyMapping& Mapping : PlayerInput->ActionMappings)
    {
        // Each action key is added after its check, so a second action on the same key fails too.
        // Modifiers are not considered: R and Shift+R would count as a clash.
        EXPECT_FALSE(UsedKeys.Contains(Mapping.Key)) << Mapping.Key.ToString().ToUtf8();
        UsedKeys.Add(Mapping.Key);
    }
}

namespace
{
// Expected holds the entries that survive, in the order of the text, and Warnings the number of
// messages for those that do not.
struct FInjectedCase
{
    const TCHAR* Text;
    TArray<FInjectedInputEvent> Expected;
    int32 Warnings;
};
} // namespace

TEST(InjectedInputTest, ReadsFramesKeysAndEventsAndSkipsMalformedEntries)
{
    // Events keep the order of the text and are not sorted by frame: 30, 150, 40, 90. Spaces and
    // letter case do not matter. Frames start at 1, so 0 and -3 are refused. The last part must
    // suit the key: W takes Pressed or Released but not 0.5, and a stick takes a number but not
    // Pressed. A bad entry costs one warning and spares its neighbours, as with Banana before W,
    // while an empty entry between two commas is passed over silently.
    const FInjectedCase Cases[] = {
        {TEXT("30:W:Pressed,150:W:Released,40:Gamepad_LeftX:0.5,90:Gamepad_LeftX:0"),
         {{30, EKeys::W, IE_Pressed, 0.0f},
          {150, EKeys::W, IE_Released, 0.0f},
          {40, EKeys::Gamepad_LeftX, IE_Axis, 0.5f},
          {90, EKeys::Gamepad_LeftX, IE_Axis, 0.0f}},
         0},
        {TEXT(" 1 : spacebar : pressed , 2:MouseX:-12.5"),
         {{1, EKeys::SpaceBar, IE_Pressed, 0.0f}, {2, EKeys::MouseX, IE_Axis, -12.5f}},
         0},
        {TEXT(""), {}, 0},
        {TEXT("10:Banana:Pressed,11:W:Pressed"), {{11, EKeys::W, IE_Pressed, 0.0f}}, 1},
        {TEXT("0:W:Pressed"), {}, 1},
        {TEXT("-3:W:Pressed"), {}, 1},
        {TEXT("x:W:Pressed"), {}, 1},
        {TEXT("10:W"), {}, 1},
        {TEXT("10:W:Pressed:Again"), {}, 1},
        {TEXT("10:W:Held"), {}, 1},
        {TEXT("10:W:0.5"), {}, 1},
        {TEXT("10:Gamepad_LeftX:Pressed"), {}, 1},
        {TEXT("10:Gamepad_LeftX:half"), {}, 1},
        {TEXT("5:W:Pressed,,6:W:Released"), {{5, EKeys::W, IE_Pressed, 0.0f}, {6, EKeys::W, IE_Released, 0.0f}}, 0},
    };
    for (const FInjectedCase& Case : Cases)
    {
        const std::string Name = FString(Case.Text).ToUtf8();
        // A new capture for each case starts its count at zero, and it is destroyed before the
        // next one is made.
        FWarningCapture Capture;
        const TArray<FInjectedInputEvent> Events = UPlayerInput::ParseInjectedEvents(Case.Text);
        EXPECT_EQ(Capture.Warnings.Num(), Case.Warnings) << Name;
        // Stops the test when the counts differ, since the loop below indexes both arrays with the
        // same number.
        ASSERT_EQ(Events.Num(), Case.Expected.Num()) << Name;
        for (int32 Index = 0; Index < Events.Num(); ++Index)
        {
            EXPECT_EQ(Events[Index].Frame, Case.Expected[Index].Frame) << Name;
            EXPECT_EQ(Events[Index].Key, Case.Expected[Index].Key) << Name;
            EXPECT_EQ(Events[Index].Event, Case.Expected[Index].Event) << Name;
            // Button events carry an analog value of 0, even for a press; only axis events carry
            // the number from the text.
            EXPECT_FLOAT_EQ(Events[Index].AnalogValue, Case.Expected[Index].AnalogValue) << Name;
        }
    }
}
