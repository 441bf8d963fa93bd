// UPlayerInput: one player's keys. It holds the axis and action mappings of the project's
// input settings (Config/DefaultInput.ini), takes key events as they come (from SDL, or injected
// with -InputEvents or InputKey) and, once a frame before any actor ticks, turns them into axis
// values and action calls on the input stack.
#pragma once

#include "Components/InputComponent.h"
#include "CoreUObject.h"
#include "InputCoreTypes.h"

// One key of an axis: while held (or by its analog value) it adds Scale times its value.
struct FInputAxisKeyMapping
{
    FName AxisName;
    FKey Key;
    float Scale = 1.0f;
};

// One key of an action; a mapping with modifiers fires only while they are held too.
struct FInputActionKeyMapping
{
    FName ActionName;
    FKey Key;
    bool bShift = false;
    bool bCtrl = false;
    bool bAlt = false;
    bool bCmd = false;
};

// A key event due at the start of a frame (frames counted from 1, as the engine loop counts).
struct FInjectedInputEvent
{
    int32 Frame = 0;
    FKey Key;
    // IE_Pressed, IE_Released, or IE_Axis with AnalogValue.
    EInputEvent Event = IE_Pressed;
    float AnalogValue = 0.0f;
};

class UPlayerInput : public UObject
{
    GENERATED_BODY(UPlayerInput, UObject)

public:
    UPlayerInput();

    // The input settings section of an ini file.
    static const TCHAR* const InputSettingsSection;

    TArray<FInputAxisKeyMapping> AxisMappings;
    TArray<FInputActionKeyMapping> ActionMappings;

    // Replaces the mappings with those of the file's input settings section. A missing file
    // leaves none, said once; each malformed mapping is said and skipped.
    void LoadMappings(const FString& IniFilename);
    // Reads "(AxisName="MoveForward",Scale=1.0,Key=W)"; false when a field is missing, a number
    // malformed or the key unknown.
    static bool ParseAxisMapping(const FString& Text, FInputAxisKeyMapping& OutMapping);
    // Reads "(ActionName="Handbrake",Key=SpaceBar,bShift=True)".
    static bool ParseActionMapping(const FString& Text, FInputActionKeyMapping& OutMapping);

    // Takes one key event: IE_Pressed and IE_Released change a key's state (a press of a held key
    // or the release of a free one changes nothing and is dropped); IE_Axis sets an analog key's
    // value or, for the mouse, adds to this frame's movement. False for a key EKeys does not know.
    bool InputKey(const FKey& Key, EInputEvent Event, float AnalogValue);
    // Runs the frame's input on the stack, top (last) component first: sets every axis binding's
    // value and calls its handler, calls the action handlers of the events since the last call in
    // the order they came, then forgets those events and the mouse movement. A binding with
    // bConsumeInput hides its keys from the components below it.
    void ProcessInputStack(const TArray<UInputComponent*>& InputStack, float DeltaTime);

    // The key's value for this frame: 1 or 0 for a button (1 also when it was pressed and
    // released since the last frame), the analog value, or the mouse movement so far.
    float GetKeyValue(const FKey& Key) const;
    bool IsPressed(const FKey& Key) const;
    // Sum over the axis's mapped keys of value times scale, keys in Ignored left out.
    float GetAxisValue(FName AxisName, const TArray<FKey>& IgnoredKeys = TArray<FKey>()) const;

    // Reads "30:W:Pressed,150:W:Released,40:Gamepad_LeftX:0.5": frame, key name, and Pressed,
    // Released or an analog value. A malformed entry or an unknown key is said and skipped.
    static TArray<FInjectedInputEvent> ParseInjectedEvents(const FString& Text);

private:
    struct FKeyState
    {
        bool bDown = false;
        // Pressed since the last processed frame, so a quick tap still counts for one frame.
        bool bPressedThisFrame = false;
        // An analog key's value, or the mouse movement added up since the last processed frame.
        float Value = 0.0f;
    };
    struct FKeyEvent
    {
        FKey Key;
        EInputEvent Event = IE_Pressed;
        // Modifier keys held when the event came.
        bool bShift = false;
        bool bCtrl = false;
        bool bAlt = false;
        bool bCmd = false;
    };

    // Every key mapped to the component's bindings that consume their input.
    TArray<FKey> KeysConsumedBy(const UInputComponent& Component) const;
    // The event is of a key mapped to the action, with the mapping's modifiers held.
    bool IsActionKeyEvent(FName ActionName, const FKeyEvent& KeyEvent) const;
    void ForgetFrameEvents();

    TMap<FKey, FKeyState> KeyStates;
    // Key events since the last processed frame, in the order they came.
    TArray<FKeyEvent> FrameEvents;
};
