/*
 * Translates SDL events into engine key events and passes them to one sink. HandleEvent picks the
 * translation by event type: the KeyFrom functions map SDL codes to engine keys, and codes without
 * a key are dropped. Controller axis values also pass through NormalizeControllerAxis and its dead
 * zone. Controllers are opened and closed by SDL's added and removed events and kept by instance
 * id, and closing one also sends neutral values for its inputs.
 */
#include "Input/SdlInputTranslator.h"

#include <SDL.h>

#include <cmath>

DEFINE_LOG_CATEGORY_STATIC(LogSdlInput, Log, All);

namespace
{
// Fractions of a stick's or a trigger's travel read as rest: worn sticks do not centre exactly.
constexpr float StickDeadZone = 0.1f;
constexpr float TriggerDeadZone = 0.05f;

// Values within the dead zone become 0, and the rest is rescaled so that output rises from 0 at
// its edge instead of jumping. With a zone of 0.1, an input of 0.55 gives (0.55 - 0.1) / 0.9 =
// 0.5. The sign is put back at the end, and the cap at 1 catches a raw -32768, which divides to
// slightly below -1.
float ApplyDeadZone(float Value, float DeadZone)
{
    const float Magnitude = std::fabs(Value);
    if (Magnitude <= DeadZone)
    {
        return 0.0f;
    }
    const float Stretched = (Magnitude - DeadZone) / (1.0f - DeadZone);
    return std::copysign(Stretched < 1.0f ? Stretched : 1.0f, Value);
}

// The buttons released when a controller goes away. It must hold the same buttons as
// KeyFromControllerButton: one mapped there but not listed here would stay pressed after a
// disconnect.
constexpr int32 ControllerButtons[] = {
    SDL_CONTROLLER_BUTTON_A,         SDL_CONTROLLER_BUTTON_B,          SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,         SDL_CONTROLLER_BUTTON_BACK,       SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_LEFTSTICK, SDL_CONTROLLER_BUTTON_RIGHTSTICK, SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};
} // namespace

// A failure here only turns controllers off; keyboard and mouse events are still translated.
FSdlInputTranslator::FSdlInputTranslator(FKeyEventSink InSink) : Sink(std::move(InSink))
{
    bSubsystemUp = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!bSubsystemUp)
    {
        UE_LOG(LogSdlInput, Warning, TEXT("No game controllers: %hs"), SDL_GetError());
    }
}

// Controllers are closed before the subsystem they belong to is shut down. The quit is skipped if
// the start failed, since SDL counts starts and quits of a subsystem and they must pair up.
FSdlInputTranslator::~FSdlInputTranslator()
{
    for (const TPair<int32, SDL_GameController*>& Pair : Controllers)
    {
        SDL_GameControllerClose(Pair.Value);
    }
    Controllers.Empty();
    if (bSubsystemUp)
    {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

// One SDL event can lead to no sink call, one, or several: mouse motion sends an event for each
// direction, and a removed controller sends one for every axis and button.
void FSdlInputTranslator::HandleEvent(const SDL_Event& Event)
{
    switch (Event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    {
        // The keycode follows the user's keyboard layout, not the key's physical position.
        const FKey Key = KeyFromKeycode(Event.key.keysym.sym);
        // A held key's repeats are not presses: actions fire once per press.
        if (Key.IsValid() && !Event.key.repeat)
        {
            Sink(Key, Event.type == SDL_KEYDOWN ? IE_Pressed : IE_Released, Event.type == SDL_KEYDOWN ? 1.0f : 0.0f);
        }
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    {
        const FKey Key = KeyFromMouseButton(Event.button.button);
        if (Key.IsValid())
        {
            const bool bDown = Event.type == SDL_MOUSEBUTTONDOWN;
            Sink(Key, bDown ? IE_Pressed : IE_Released, bDown ? 1.0f : 0.0f);
        }
        break;
    }
    case SDL_MOUSEMOTION:
        // In pixels; SDL counts y downwards, the engine's MouseY is positive upwards.
        Sink(EKeys::MouseX, IE_Axis, float(Event.motion.xrel));
        Sink(EKeys::MouseY, IE_Axis, -float(Event.motion.yrel));
        break;
    case SDL_CONTROLLERAXISMOTION:
    {
        // The raw axis number is used twice, here to choose the key and below to choose the
        // scaling and sign.
        const FKey Key = KeyFromControllerAxis(Event.caxis.axis);
        if (Key.IsValid())
        {
            Sink(Key, IE_Axis, NormalizeControllerAxis(Event.caxis.axis, Event.caxis.value));
        }
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    {
        const FKey Key = KeyFromControllerButton(Event.cbutton.button);
        if (Key.IsValid())
        {
            const bool bDown = Event.type == SDL_CONTROLLERBUTTONDOWN;
            Sink(Key, bDown ? IE_Pressed : IE_Released, bDown ? 1.0f : 0.0f);
        }
        break;
    }
    case SDL_CONTROLLERDEVICEADDED:
        // In an added event "which" is a device index, but in a removed event it is an instance
        // id. The two numbers are not interchangeable.
        OpenController(Event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseController(Event.cdevice.which);
        break;
    default:
        break;
    }
}

// Takes a device index, which can change as devices come and go, and stores the controller under
// its instance id, which stays the same while it is connected.
void FSdlInputTranslator::OpenController(int32 DeviceIndex)
{
    if (!bSubsystemUp)
    {
        return;
    }
    // SDL hands back the same controller if it is already open, and raises its open count.
    SDL_GameController* Controller = SDL_GameControllerOpen(DeviceIndex);
    if (!Controller)
    {
        UE_LOG(LogSdlInput, Warning, TEXT("Cannot open game controller %d: %hs"), DeviceIndex, SDL_GetError());
        return;
    }
    const int32 InstanceId = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(Controller));
    if (Controllers.Contains(InstanceId))
    {
        // SDL counts opens of one device; keep one.
        SDL_GameControllerClose(Controller);
        return;
    }
    Controllers.Add(InstanceId, Controller);
    UE_LOG(LogSdlInput, Display, TEXT("Game controller connected: %hs"), SDL_GameControllerName(Controller));
}

void FSdlInputTranslator::CloseController(int32 InstanceId)
{
    // An id that was never opened, or was already closed, is ignored and sends no events.
    SDL_GameController** Found = Controllers.Find(InstanceId);
    if (!Found)
    {
        return;
    }
    // The name must be read before the close, which may free the controller.
    UE_LOG(LogSdlInput, Display, TEXT("Game controller disconnected: %hs"), SDL_GameControllerName(*Found));
    SDL_GameControllerClose(*Found);
    Controllers.Remove(InstanceId);
    // A pad pulled out mid-turn must not leave its stick or trigger held.
    for (int32 Axis = 0; Axis < SDL_CONTROLLER_AXIS_MAX; ++Axis)
    {
        // Sent for every axis whether or not it was in use, since no record of held inputs is kept
        // here.
        Sink(KeyFromControllerAxis(Axis), IE_Axis, 0.0f);
    }
    for (int32 Button : ControllerButtons)
    {
        Sink(KeyFromControllerButton(Button), IE_Released, 0.0f);
    }
}

// Letters, digits and function keys are found by their offset in SDL's consecutive codes, the
// others by the switch. Anything else gives EKeys::Invalid, which HandleEvent drops.
FKey FSdlInputTranslator::KeyFromKeycode(int32 Keycode)
{
    if (Keycode >= SDLK_a && Keycode <= SDLK_z)
    {
        // Builds the key from its name: SDLK_c is 2 after SDLK_a, so it gives "C". The text must
        // match a name in the engine's key list for the key to be valid.
        return FKey(FString::Chr(TCHAR(L'A' + (Keycode - SDLK_a))));
    }
    // The order matters, as the distance from SDLK_0 is the index: SDLK_7 picks the eighth entry,
    // Seven.
    static const FKey Digits[] = {EKeys::Zero, EKeys::One, EKeys::Two,   EKeys::Three, EKeys::Four,
                                  EKeys::Five, EKeys::Six, EKeys::Seven, EKeys::Eight, EKeys::Nine};
    if (Keycode >= SDLK_0 && Keycode <= SDLK_9)
    {
        return Digits[Keycode - SDLK_0];
    }
    static const FKey FunctionKeys[] = {EKeys::F1, EKeys::F2, EKeys::F3, EKeys::F4,  EKeys::F5,  EKeys::F6,
                                        EKeys::F7, EKeys::F8, EKeys::F9, EKeys::F10, EKeys::F11, EKeys::F12};
    // F13 and above have codes outside this range and end up as Invalid.
    if (Keycode >= SDLK_F1 && Keycode <= SDLK_F12)
    {
        return FunctionKeys[Keycode - SDLK_F1];
    }
    switch (Keycode)
    {
    case SDLK_SPACE: return EKeys::SpaceBar;
    case SDLK_RETURN:
    // The keypad's Enter is not told apart from the main one.
    case SDLK_KP_ENTER: return EKeys::Enter;
    case SDLK_TAB: return EKeys::Tab;
    case SDLK_ESCAPE: return EKeys::Escape;
    case SDLK_BACKSPACE: return EKeys::BackSpace;
    case SDLK_UP: return EKeys::Up;
    case SDLK_DOWN: return EKeys::Down;
    case SDLK_LEFT: return EKeys::Left;
    case SDLK_RIGHT: return EKeys::Right;
    case SDLK_LSHIFT: return EKeys::LeftShift;
    case SDLK_RSHIFT: return EKeys::RightShift;
    case SDLK_LCTRL: return EKeys::LeftControl;
    case SDLK_RCTRL: return EKeys::RightControl;
    case SDLK_LALT: return EKeys::LeftAlt;
    case SDLK_RALT: return EKeys::RightAlt;
    case SDLK_LGUI: return EKeys::LeftCommand;
    case SDLK_RGUI: return EKeys::RightCommand;
    default: return EKeys::Invalid;
    }
}

// Extra buttons, such as the side buttons of a mouse, have no key here and are dropped.
FKey FSdlInputTranslator::KeyFromMouseButton(int32 Button)
{
    switch (Button)
    {
    case SDL_BUTTON_LEFT: return EKeys::LeftMouseButton;
    case SDL_BUTTON_RIGHT: return EKeys::RightMouseButton;
    case SDL_BUTTON_MIDDLE: return EKeys::MiddleMouseButton;
    default: return EKeys::Invalid;
    }
}

FKey FSdlInputTranslator::KeyFromControllerButton(int32 Button)
{
    // SDL names buttons by their place on an Xbox-style pad, as the engine's face buttons do.
    switch (Button)
    {
    case SDL_CONTROLLER_BUTTON_A: return EKeys::Gamepad_FaceButton_Bottom;
    case SDL_CONTROLLER_BUTTON_B: return EKeys::Gamepad_FaceButton_Right;
    case SDL_CONTROLLER_BUTTON_X: return EKeys::Gamepad_FaceButton_Left;
    case SDL_CONTROLLER_BUTTON_Y: return EKeys::Gamepad_FaceButton_Top;
    case SDL_CONTROLLER_BUTTON_BACK: return EKeys::Gamepad_Special_Left;
    case SDL_CONTROLLER_BUTTON_START: return EKeys::Gamepad_Special_Right;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return EKeys::Gamepad_LeftThumbstick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return EKeys::Gamepad_RightThumbstick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return EKeys::Gamepad_LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return EKeys::Gamepad_RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return EKeys::Gamepad_DPad_Up;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return EKeys::Gamepad_DPad_Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return EKeys::Gamepad_DPad_Left;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return EKeys::Gamepad_DPad_Right;
    default: return EKeys::Invalid;
    }
}

// Triggers are axes in SDL, not buttons, so they are mapped here and send analogue values only.
FKey FSdlInputTranslator::KeyFromControllerAxis(int32 Axis)
{
    switch (Axis)
    {
    case SDL_CONTROLLER_AXIS_LEFTX: return EKeys::Gamepad_LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY: return EKeys::Gamepad_LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX: return EKeys::Gamepad_RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY: return EKeys::Gamepad_RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT: return EKeys::Gamepad_LeftTriggerAxis;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return EKeys::Gamepad_RightTriggerAxis;
    default: return EKeys::Invalid;
    }
}

// Divides by 32767, applies the dead zone and flips the vertical axes so that up is positive. A
// left stick pushed fully up reads -32768, which is capped to -1 and returned as 1. A trigger at
// 16384 is about 0.5, which becomes (0.5 - 0.05) / 0.95, about 0.47.
float FSdlInputTranslator::NormalizeControllerAxis(int32 Axis, int32 RawValue)
{
    // SDL reports sticks in [-32768, 32767] with y downwards, triggers in [0, 32767].
    const float Value = float(RawValue) / float(SDL_JOYSTICK_AXIS_MAX);
    switch (Axis)
    {
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    // A negative trigger value is read as 0, because the dead zone keeps signs and would let it
    // through.
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: return ApplyDeadZone(Value < 0.0f ? 0.0f : Value, TriggerDeadZone);
    case SDL_CONTROLLER_AXIS_LEFTY:
    case SDL_CONTROLLER_AXIS_RIGHTY: return -ApplyDeadZone(Value, StickDeadZone);
    default: return ApplyDeadZone(Value, StickDeadZone);
    }
}
