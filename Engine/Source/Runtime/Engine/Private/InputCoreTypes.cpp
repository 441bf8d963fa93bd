/*
 * Defines the engine's keys and answers what kind of key a name stands for. One macro list is
 * expanded three times: into the EKeys constants, into a table from name to flags, and into the
 * array of all keys, so the three cannot drift apart. The FKey queries look up the key's name in
 * the flag table, and a name that is not there fails all of them.
 */
#include "InputCoreTypes.h"

namespace
{
// Bits that combine into a key's kind. A combined kind contains its parts, so a test for Axis also
// accepts MouseAxis and GamepadAxis.
enum EKeyFlags : uint8
{
    Digital = 0,
    Axis = 1 << 0,
    // The shift binds tighter than the or, so this is 1 | 2 = 3.
    MouseAxis = Axis | 1 << 1,
    Gamepad = 1 << 2,
    GamepadAxis = Axis | Gamepad,
};

// The one list of keys: each entry defines EKeys::Name, spelled as its name, and its kind.
#define KORVANE_EACH_KEY(KEY)                                                                                          \
    KEY(A, Digital) KEY(B, Digital) KEY(C, Digital) KEY(D, Digital) KEY(E, Digital) KEY(F, Digital)                    \
    KEY(G, Digital) KEY(H, Digital) KEY(I, Digital) KEY(J, Digital) KEY(K, Digital) KEY(L, Digital)                    \
    KEY(M, Digital) KEY(N, Digital) KEY(O, Digital) KEY(P, Digital) KEY(Q, Digital) KEY(R, Digital)                    \
    KEY(S, Digital) KEY(T, Digital) KEY(U, Digital) KEY(V, Digital) KEY(W, Digital) KEY(X, Digital)                    \
    KEY(Y, Digital) KEY(Z, Digital)                                                                                    \
    KEY(Zero, Digital) KEY(One, Digital) KEY(Two, Digital) KEY(Three, Digital) KEY(Four, Digital)                      \
    KEY(Five, Digital) KEY(Six, Digital) KEY(Seven, Digital) KEY(Eight, Digital) KEY(Nine, Digital)                    \
    KEY(F1, Digital) KEY(F2, Digital) KEY(F3, Digital) KEY(F4, Digital) KEY(F5, Digital) KEY(F6, Digital)              \
    KEY(F7, Digital) KEY(F8, Digital) KEY(F9, Digital) KEY(F10, Digital) KEY(F11, Digital) KEY(F12, Digital)           \
    KEY(SpaceBar, Digital) KEY(Enter, Digital) KEY(Tab, Digital) KEY(Escape, Digital) KEY(BackSpace, Digital)          \
    KEY(Up, Digital) KEY(Down, Digital) KEY(Left, Digital) KEY(Right, Digital)                                         \
    KEY(LeftShift, Digital) KEY(RightShift, Digital) KEY(LeftControl, Digital) KEY(RightControl, Digital)              \
    KEY(LeftAlt, Digital) KEY(RightAlt, Digital) KEY(LeftCommand, Digital) KEY(RightCommand, Digital)                  \
    KEY(MouseX, MouseAxis) KEY(MouseY, MouseAxis)                                                                      \
    KEY(LeftMouseButton, Digital) KEY(RightMouseButton, Digital) KEY(MiddleMouseButton, Digital)                       \
    KEY(Gamepad_LeftX, GamepadAxis) KEY(Gamepad_LeftY, GamepadAxis)                                                    \
    KEY(Gamepad_RightX, GamepadAxis) KEY(Gamepad_RightY, GamepadAxis)                                                  \
    KEY(Gamepad_LeftTriggerAxis, GamepadAxis) KEY(Gamepad_RightTriggerAxis, GamepadAxis)                               \
    KEY(Gamepad_FaceButton_Bottom, Gamepad) KEY(Gamepad_FaceButton_Right, Gamepad)                                     \
    KEY(Gamepad_FaceButton_Left, Gamepad) KEY(Gamepad_FaceButton_Top, Gamepad)                                         \
    KEY(Gamepad_Special_Left, Gamepad) KEY(Gamepad_Special_Right, Gamepad)                                             \
    KEY(Gamepad_LeftShoulder, Gamepad) KEY(Gamepad_RightShoulder, Gamepad)                                             \
    KEY(Gamepad_LeftThumbstick, Gamepad) KEY(Gamepad_RightThumbstick, Gamepad)                                         \
    KEY(Gamepad_DPad_Up, Gamepad) KEY(Gamepad_DPad_Down, Gamepad)                                                      \
    KEY(Gamepad_DPad_Left, Gamepad) KEY(Gamepad_DPad_Right, Gamepad)

// Built on first use, after every EKeys member of this file is made.
const TMap<FName, uint8>& KeyFlagsByName()
{
    // Filled once by the lambda; C++ makes this first initialisation happen once even if several
    // threads arrive together.
    static const TMap<FName, uint8> FlagsByName = []
    {
        TMap<FName, uint8> Table;
#define KORVANE_ADD_KEY_FLAGS(Name, Flags) Table.Add(FName(TEXT(#Name)), uint8(Flags));
        KORVANE_EACH_KEY(KORVANE_ADD_KEY_FLAGS)
#undef KORVANE_ADD_KEY_FLAGS
        return Table;
    }();
    return FlagsByName;
}

// Every asked-for bit must be present, not just one. Gamepad_LeftX holds 5 (Axis 1 and Gamepad 4),
// so it passes for Axis and for Gamepad, but not for MouseAxis: 5 & 3 is 1, not 3. Unlisted names
// give false.
bool HasFlags(FName KeyName, uint8 Flags)
{
    const uint8* Found = KeyFlagsByName().Find(KeyName);
    return Found && (*Found & Flags) == Flags;
}
} // namespace

// Made apart from the list, so GetAllKeys does not return it.
const FKey EKeys::Invalid;
#define KORVANE_DEFINE_KEY(Name, Flags) const FKey EKeys::Name(TEXT(#Name));
// Adding a key to the list also needs a matching member declared in EKeys, or this expansion does
// not compile.
KORVANE_EACH_KEY(KORVANE_DEFINE_KEY)
#undef KORVANE_DEFINE_KEY

const TArray<FKey>& EKeys::GetAllKeys()
{
    // Copies the constants in list order on the first call, so that call must come after they have
    // been constructed.
    static const TArray<FKey> AllKeys = {
#define KORVANE_LIST_KEY(Name, Flags) EKeys::Name,
        KORVANE_EACH_KEY(KORVANE_LIST_KEY)
#undef KORVANE_LIST_KEY
    };
    return AllKeys;
}

// Having a name is not enough: a key made from text that is not in the list is invalid.
bool FKey::IsValid() const
{
    return !KeyName.IsNone() && KeyFlagsByName().Contains(KeyName);
}

// True for mouse movement as well as for controller sticks and triggers.
bool FKey::IsAxis1D() const
{
    return HasFlags(KeyName, Axis);
}

bool FKey::IsMouseAxis() const
{
    return HasFlags(KeyName, MouseAxis);
}

// Covers controller buttons and axes alike, as both carry the Gamepad bit.
bool FKey::IsGamepadKey() const
{
    return HasFlags(KeyName, Gamepad);
}
