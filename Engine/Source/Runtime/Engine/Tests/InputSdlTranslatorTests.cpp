// SDL's events as the player's key events: keys by their engine names with repeats dropped,
// mouse movement with y upwards, and game-controller sticks and triggers scaled to the engine's
// ranges with a dead zone.
#include "SdlInputTranslator.h"

#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerInput.h"
#include "RenderTestHelpers.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace
{
// One call of the translator's callback, stored so that tests can check the order and content of
// what was sent.
struct FSeenKeyEvent
{
    FKey Key;
    EInputEvent Event;
    float Value;
};

class InputSdlTranslatorTest : public ::testing::Test
{
protected:
    // The callback appends to Seen, which is constructed after the translator, so it must not run
    // before the fixture is complete. The tests call HandleEvent only from their bodies.
    FSdlInputTranslator Translator{[this](const FKey& Key, EInputEvent Event, float Value)
                                   { Seen.Add({Key, Event, Value}); }};
    TArray<FSeenKeyEvent> Seen;
};

// Builds a keyboard event with all other fields zero. A Repeat other than 0 marks a key-down that
// the system generated because the key is being held.
SDL_Event KeyEvent(Uint32 Type, SDL_Keycode Keycode, Uint8 Repeat)
{
    SDL_Event Event = {};
    Event.type = Type;
    Event.key.keysym.sym = Keycode;
    Event.key.repeat = Repeat;
    return Event;
}
} // namespace

TEST_F(InputSdlTranslatorTest, KeysPressAndReleaseOnceWhateverTheRepeats)
{
    // Four events go in and two come out: the first key-down and the key-up.
    Translator.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_w, 0));
    Translator.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_w, 1));
    Translator.HandleEvent(KeyEvent(SDL_KEYUP, SDLK_w, 0));
    Translator.HandleEvent(KeyEvent(SDL_KEYDOWN, SDLK_PRINTSCREEN, 0));
    ASSERT_EQ(Seen.Num(), 2) << "the repeat and the key without an engine name say nothing";
    EXPECT_EQ(Seen[0].Key, EKeys::W);
    EXPECT_EQ(Seen[0].Event, IE_Pressed);
    EXPECT_EQ(Seen[1].Key, EKeys::W);
    EXPECT_EQ(Seen[1].Event, IE_Released);
}

TEST_F(InputSdlTranslatorTest, MouseMovementIsPositiveRightAndUp)
{
    SDL_Event Event = {};
    Event.type = SDL_MOUSEMOTION;
    // One SDL motion event becomes two key events, X first and then Y. A movement of 4 right and 3
    // down gives 4 and -3.
    Event.motion.xrel = 4;
    Event.motion.yrel = 3;
    Translator.HandleEvent(Event);
    ASSERT_EQ(Seen.Num(), 2);
    EXPECT_EQ(Seen[0].Key, EKeys::MouseX);
    EXPECT_FLOAT_EQ(Seen[0].Value, 4.0f);
    EXPECT_EQ(Seen[1].Key, EKeys::MouseY);
    EXPECT_FLOAT_EQ(Seen[1].Value, -3.0f) << "SDL counts y downwards";
    EXPECT_EQ(Seen[1].Event, IE_Axis);
}

TEST_F(InputSdlTranslatorTest, ControllerEventsBecomeGamepadKeys)
{
    SDL_Event Axis = {};
    Axis.type = SDL_CONTROLLERAXISMOTION;
    Axis.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    // 32767 is the largest value of SDL's signed 16-bit axis and has to come out as exactly full
    // travel, 1.0.
    Axis.caxis.value = 32767;
    Translator.HandleEvent(Axis);
    SDL_Event Button = {};
    Button.type = SDL_CONTROLLERBUTTONDOWN;
    Button.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    Translator.HandleEvent(Button);
    ASSERT_EQ(Seen.Num(), 2);
    EXPECT_EQ(Seen[0].Key, EKeys::Gamepad_RightTriggerAxis);
    EXPECT_FLOAT_EQ(Seen[0].Value, 1.0f);
    EXPECT_EQ(Seen[1].Key, EKeys::Gamepad_FaceButton_Bottom);
    EXPECT_EQ(Seen[1].Event, IE_Pressed);
}

TEST(InputSdlKeyNamesTest, SdlCodesMapToTheEngineKeys)
{
    struct FKeyCase
    {
        SDL_Keycode Keycode;
        FKey Expected;
    };
    // The last row shows that a keycode without an engine key gives EKeys::Invalid, which is how
    // HandleEvent's silence about that key can be told apart from a wrong mapping.
    const FKeyCase Keys[] = {
        {SDLK_a, EKeys::A},          {SDLK_z, EKeys::Z},       {SDLK_0, EKeys::Zero},    {SDLK_9, EKeys::Nine},
        {SDLK_F1, EKeys::F1},        {SDLK_F9, EKeys::F9},     {SDLK_F10, EKeys::F10},   {SDLK_F12, EKeys::F12},
        {SDLK_SPACE, EKeys::SpaceBar}, {SDLK_TAB, EKeys::Tab}, {SDLK_RETURN, EKeys::Enter},
        {SDLK_ESCAPE, EKeys::Escape}, {SDLK_UP, EKeys::Up},    {SDLK_LEFT, EKeys::Left}, {SDLK_LSHIFT, EKeys::LeftShift},
        {SDLK_PRINTSCREEN, EKeys::Invalid},
    };
    for (const FKeyCase& Case : Keys)
    {
        EXPECT_EQ(FSdlInputTranslator::KeyFromKeycode(Case.Keycode), Case.Expected) << Case.Keycode;
    }
    EXPECT_EQ(FSdlInputTranslator::KeyFromControllerButton(SDL_CONTROLLER_BUTTON_Y), EKeys::Gamepad_FaceButton_Top);
    EXPECT_EQ(FSdlInputTranslator::KeyFromControllerButton(SDL_CONTROLLER_BUTTON_BACK), EKeys::Gamepad_Special_Left);
    EXPECT_EQ(FSdlInputTranslator::KeyFromControllerButton(SDL_CONTROLLER_BUTTON_START), EKeys::Gamepad_Special_Right);
    EXPECT_EQ(FSdlInputTranslator::KeyFromControllerAxis(SDL_CONTROLLER_AXIS_LEFTY), EKeys::Gamepad_LeftY);
    EXPECT_EQ(FSdlInputTranslator::KeyFromControllerAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT),
              EKeys::Gamepad_LeftTriggerAxis);
}

// The expected values fit a linear ramp that starts at the edge of the dead zone, not at zero, so
// there is no jump on leaving it. Sticks: with an edge near 3277, (18022 - 3277) / (32767 - 3277)
// is 0.5. Triggers have a smaller edge near 1638: (17202 - 1638) / (32767 - 1638) is 0.5. Raw 2000
// on a stick and 1000 on a trigger lie inside and give 0.
TEST(InputSdlAxisTest, SticksAndTriggersAreScaledWithADeadZone)
{
    struct FAxisCase
    {
        SDL_GameControllerAxis Axis;
        int32 Raw;
        float Expected;
    };
    // The Y rows have their sign turned, so that pushing a stick up, which SDL reports as
    // negative, is positive: LEFTY at -32768 gives 1.0. The negative end reaches one step further
    // than the positive one, yet both have to land on full travel.
    const FAxisCase Cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 0, 0.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, 1.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, -1.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, 2000, 0.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, -2000, 0.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, 18022, 0.5f},
        {SDL_CONTROLLER_AXIS_RIGHTX, -18022, -0.5f},
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, 1.0f},
        {SDL_CONTROLLER_AXIS_RIGHTY, 32767, -1.0f},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0, 0.0f},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, 1.0f},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1000, 0.0f},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 17202, 0.5f},
    };
    for (const FAxisCase& Case : Cases)
    {
        // The half-way raw values are whole numbers and only come close to 0.5, hence the
        // tolerance.
        EXPECT_NEAR(FSdlInputTranslator::NormalizeControllerAxis(Case.Axis, Case.Raw), Case.Expected, 1e-3f)
            << Case.Axis << " " << Case.Raw;
    }
}

// With a window, the engine listens to SDL's events itself: a key SDL reports reaches the
// player's pawn on the next frame. Headless there are no SDL events, so this needs a display.
TEST(InputWindowTest, AKeyTheWindowReportsReachesThePlayersPawn)
{
    RenderTestHelpers::FScopedTestEngine Engine(false);
    FRendererSettings Settings;
    Settings.Width = 64;
    Settings.Height = 64;
    Engine.Engine->SetRenderer(FRenderer::Create(Settings));
    // Both a missing renderer and a headless one mean that there is no window. The test is then
    // skipped, unless the environment variable says that a window was expected, in which case the
    // assertion fails and returns before the skip.
    if (!Engine.Renderer() || Engine.Renderer()->IsHeadless())
    {
        // The run under a virtual display (see CMakeLists.txt) must have its window.
        ASSERT_EQ(std::getenv("KORVANE_EXPECT_WINDOW"), nullptr) << "no window under the virtual display";
        GTEST_SKIP() << "no display to open a window on";
    }
    ASSERT_TRUE(Engine.Engine->LoadMap(TEXT("/Game/Maps/TestStartMap"), AGameModeBase::StaticClass()));
    APlayerController* Player = Engine.Engine->GetGameWorld()->GetFirstPlayerController();
    ASSERT_NE(Player, nullptr);
    Player->PlayerInput->AxisMappings = {{FName(TEXT("MoveForward")), EKeys::W, 1.0f}};
    ASSERT_NE(Player->GetPawn(), nullptr);
    UInputComponent* Bindings = Player->GetPawn()->GetInputComponent();
    ASSERT_NE(Bindings, nullptr) << "made when the player possessed the pawn";
    // The plain game mode's pawn is not this test's own, so the axis is bound from outside. It
    // needs no handler, because the value is read back with GetAxisValue.
    Bindings->BindAxis(TEXT("MoveForward"));

    SDL_Event Event = KeyEvent(SDL_KEYDOWN, SDLK_w, 0);
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on error.
    ASSERT_EQ(SDL_PushEvent(&Event), 1);
    // Polling takes the event from SDL's queue and hands it to the player; the tick then turns the
    // key into the axis value. With the two swapped, the axis would still read 0 after this one
    // tick.
    Engine.Renderer()->PollWindowEvents();
    Engine.Engine->Tick(0.1f);
    EXPECT_FLOAT_EQ(Bindings->GetAxisValue(TEXT("MoveForward")), 1.0f);
    Engine.Engine->UnloadWorld();
}
