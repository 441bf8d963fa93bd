// FKey and EKeys: the keys, buttons and axes input is read from, by the names the engine spells
// them with in Config/DefaultInput.ini and on the command line ("W", "SpaceBar", "MouseX",
// "Gamepad_LeftX", "Gamepad_FaceButton_Bottom").
#pragma once

#include "CoreMinimal.h"

struct FKey
{
    FKey() = default;
    // Any name makes a key; IsValid tells whether it is one EKeys knows.
    FKey(FName InKeyName) : KeyName(InKeyName) {}
    FKey(const TCHAR* InKeyName) : KeyName(InKeyName) {}
    FKey(const ANSICHAR* InKeyName) : KeyName(InKeyName) {}

    FName GetFName() const { return KeyName; }
    FString ToString() const { return KeyName.ToString(); }
    bool IsValid() const;
    // Reports a value rather than up and down: sticks, triggers and mouse movement.
    bool IsAxis1D() const;
    // Reports movement since the last event, so its values add up over a frame.
    bool IsMouseAxis() const;
    bool IsGamepadKey() const;

    friend bool operator==(const FKey& A, const FKey& B) { return A.KeyName == B.KeyName; }
    friend bool operator!=(const FKey& A, const FKey& B) { return A.KeyName != B.KeyName; }

private:
    FName KeyName;
};

inline uint32 GetTypeHash(const FKey& Key)
{
    return GetTypeHash(Key.GetFName());
}

struct EKeys
{
    static const FKey Invalid;

    static const FKey A;
    static const FKey B;
    static const FKey C;
    static const FKey D;
    static const FKey E;
    static const FKey F;
    static const FKey G;
    static const FKey H;
    static const FKey I;
    static const FKey J;
    static const FKey K;
    static const FKey L;
    static const FKey M;
    static const FKey N;
    static const FKey O;
    static const FKey P;
    static const FKey Q;
    static const FKey R;
    static const FKey S;
    static const FKey T;
    static const FKey U;
    static const FKey V;
    static const FKey W;
    static const FKey X;
    static const FKey Y;
    static const FKey Z;

    static const FKey Zero;
    static const FKey One;
    static const FKey Two;
    static const FKey Three;
    static const FKey Four;
    static const FKey Five;
    static const FKey Six;
    static const FKey Seven;
    static const FKey Eight;
    static const FKey Nine;

    static const FKey F1;
    static const FKey F2;
    static const FKey F3;
    static const FKey F4;
    static const FKey F5;
    static const FKey F6;
    static const FKey F7;
    static const FKey F8;
    static const FKey F9;
    static const FKey F10;
    static const FKey F11;
    static const FKey F12;

    static const FKey SpaceBar;
    static const FKey Enter;
    static const FKey Tab;
    static const FKey Escape;
    static const FKey BackSpace;
    static const FKey Up;
    static const FKey Down;
    static const FKey Left;
    static const FKey Right;
    static const FKey LeftShift;
    static const FKey RightShift;
    static const FKey LeftControl;
    static const FKey RightControl;
    static const FKey LeftAlt;
    static const FKey RightAlt;
    static const FKey LeftCommand;
    static const FKey RightCommand;

    static const FKey MouseX;
    static const FKey MouseY;
    static const FKey LeftMouseButton;
    static const FKey RightMouseButton;
    static const FKey MiddleMouseButton;

    static const FKey Gamepad_LeftX;
    static const FKey Gamepad_LeftY;
    static const FKey Gamepad_RightX;
    static const FKey Gamepad_RightY;
    static const FKey Gamepad_LeftTriggerAxis;
    static const FKey Gamepad_RightTriggerAxis;
    static const FKey Gamepad_FaceButton_Bottom;
    static const FKey Gamepad_FaceButton_Right;
    static const FKey Gamepad_FaceButton_Left;
    static const FKey Gamepad_FaceButton_Top;
    static const FKey Gamepad_Special_Left;
    static const FKey Gamepad_Special_Right;
    static const FKey Gamepad_LeftShoulder;
    static const FKey Gamepad_RightShoulder;
    static const FKey Gamepad_LeftThumbstick;
    static const FKey Gamepad_RightThumbstick;
    static const FKey Gamepad_DPad_Up;
    static const FKey Gamepad_DPad_Down;
    static const FKey Gamepad_DPad_Left;
    static const FKey Gamepad_DPad_Right;

    // Every key above but Invalid, in the order listed.
    static const TArray<FKey>& GetAllKeys();
};
