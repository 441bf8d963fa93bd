// FSdlInputTranslator: turns the SDL events a window pumps into the engine's key events:
// keyboard keys (key repeat ignored), mouse buttons and movement, and game controllers, which it
// opens as SDL reports them and closes when they go. It exists only with a window: headless
// there are no SDL events.
#pragma once

#include "Components/InputComponent.h"
#include "InputCoreTypes.h"

#include <functional>

union SDL_Event;
struct _SDL_GameController;

class FSdlInputTranslator
{
public:
    using FKeyEventSink = std::function<void(const FKey& Key, EInputEvent Event, float AnalogValue)>;

    // Brings up SDL's game-controller subsystem; every translated event goes to the sink.
    explicit FSdlInputTranslator(FKeyEventSink InSink);
    ~FSdlInputTranslator();
    FSdlInputTranslator(const FSdlInputTranslator&) = delete;
    FSdlInputTranslator& operator=(const FSdlInputTranslator&) = delete;

    void HandleEvent(const SDL_Event& Event);
    int32 GetOpenControllerCount() const { return Controllers.Num(); }

    // EKeys::Invalid for a key, button or axis the engine has no name for.
    static FKey KeyFromKeycode(int32 Keycode);
    static FKey KeyFromMouseButton(int32 Button);
    static FKey KeyFromControllerButton(int32 Button);
    static FKey KeyFromControllerAxis(int32 Axis);
    // A stick to [-1, 1] with up and right positive, a trigger to [0, 1]; values inside the dead
    // zone read 0 and the rest is stretched so the output still starts at 0 and ends at 1.
    static float NormalizeControllerAxis(int32 Axis, int32 RawValue);

private:
    void OpenController(int32 DeviceIndex);
    void CloseController(int32 InstanceId);

    FKeyEventSink Sink;
    // By joystick instance id, which removal events name.
    TMap<int32, _SDL_GameController*> Controllers;
    bool bSubsystemUp = false;
};
