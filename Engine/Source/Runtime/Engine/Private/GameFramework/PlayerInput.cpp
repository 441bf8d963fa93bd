/*
 * Turns raw key events into calls on bound action and axis handlers. LoadMappings reads from an
 * ini file which keys drive which named actions and axes. InputKey then records events in
 * KeyStates and, for buttons, in FrameEvents, until ProcessInputStack matches both against the
 * mappings and the components' bindings. That call also closes the frame: events and mouse
 * movement are cleared before the handlers run, while held buttons and other axes keep their
 * state. ParseInjectedEvents stands apart and reads scripted events from text.
 */
#include "GameFramework/PlayerInput.h"

#include "Misc/ConfigCacheIni.h"
#include "Misc/Parse.h"

DEFINE_LOG_CATEGORY_STATIC(LogPlayerInput, Log, All);

IMPLEMENT_CLASS(UPlayerInput, TEXT("Engine"), CLASS_Transient)
{
}

const TCHAR* const UPlayerInput::InputSettingsSection = TEXT("/Script/Engine.InputSettings");

namespace
{
using FMappingFields = TMap<FString, FString>;

// Blanks outside the quotes go, blanks inside stay. The length check keeps a lone quote mark from
// counting as both ends.
FString Unquoted(const FString& Text)
{
    const FString Trimmed = Text.TrimStartAndEnd();
    if (Trimmed.Len() >= 2 && Trimmed[0] == L'"' && Trimmed[Trimmed.Len() - 1] == L'"')
    {
        return Trimmed.Mid(1, Trimmed.Len() - 2);
    }
    return Trimmed;
}

// "(Name="Value",Other=1)" into its fields; false unless it is one parenthesised list of
// Name=Value pairs. Commas inside quotes belong to the value.
bool ReadMappingFields(const FString& Text, FMappingFields& OutFields)
{
    const FString Trimmed = Text.TrimStartAndEnd();
    if (Trimmed.Len() < 2 || Trimmed[0] != L'(' || Trimmed[Trimmed.Len() - 1] != L')')
    {
        return false;
    }
    TArray<FString> Pairs;
    FString Current;
    bool bInQuotes = false;
    // Quote marks stay in the pair until Unquoted removes them. (AxisName="A,B",Scale=-1) is cut
    // into AxisName="A,B" and Scale=-1, as its first comma lies inside quotes.
    for (TCHAR Character : Trimmed.Mid(1, Trimmed.Len() - 2))
    {
        if (Character == L'"')
        {
            bInQuotes = !bInQuotes;
        }
        if (Character == L',' && !bInQuotes)
        {
            Pairs.Add(Current);
            Current.Empty();
            continue;
        }
        Current.AppendChar(Character);
    }
    // The last pair has no comma after it. An empty list or a trailing comma adds an empty pair
    // here, which fails the Split below and rejects the whole text.
    Pairs.Add(Current);
    for (const FString& Pair : Pairs)
    {
        FString Name;
        FString Value;
        if (!Pair.Split(TEXT("="), &Name, &Value) || Name.TrimStartAndEnd().IsEmpty())
        {
            return false;
        }
        OutFields.Add(Name.TrimStartAndEnd(), Unquoted(Value));
    }
    return !bInQuotes;
}

bool ReadMappingKey(const FMappingFields& Fields, FKey& OutKey)
{
    const FString* KeyName = Fields.Find(TEXT("Key"));
    if (!KeyName || KeyName->IsEmpty())
    {
        return false;
    }
    OutKey = FKey(**KeyName);
    return OutKey.IsValid();
}

// An absent flag is false; a present one must read as a bool.
bool ReadMappingFlag(const FMappingFields& Fields, const TCHAR* Name, bool& OutFlag)
{
    const FString* Text = Fields.Find(Name);
    OutFlag = false;
    return !Text || FParse::ToBool(*Text, OutFlag);
}

// Null when the entry reads, else what is wrong with it.
const TCHAR* ReadInjectedEntry(const FString& Entry, FInjectedInputEvent& OutEvent)
{
    TArray<FString> Parts;
    Entry.ParseIntoArray(Parts, TEXT(":"), false);
    if (Parts.Num() != 3)
    {
        return TEXT("expected frame:key:Pressed, frame:key:Released or frame:key:value");
    }
    int64 Frame = 0;
    // The upper bound is the largest int32, so the cast below cannot overflow.
    if (!FParse::ToNumber(Parts[0].TrimStartAndEnd(), Frame) || Frame < 1 || Frame > 0x7fffffff)
    {
        return TEXT("the frame must be a whole number from 1");
    }
    OutEvent.Frame = int32(Frame);
    OutEvent.Key = FKey(*Parts[1].TrimStartAndEnd());
    if (!OutEvent.Key.IsValid())
    {
        return TEXT("no key has that name");
    }
    const FString What = Parts[2].TrimStartAndEnd();
    const bool bPressed = What.Equals(TEXT("Pressed"), ESearchCase::IgnoreCase);
    if (bPressed || What.Equals(TEXT("Released"), ESearchCase::IgnoreCase))
    {
        OutEvent.Event = bPressed ? IE_Pressed : IE_Released;
        // A stick or the mouse has no up and down.
        return OutEvent.Key.IsAxis1D() ? TEXT("an axis takes a value, not Pressed or Released") : nullptr;
    }
    double Value = 0.0;
    if (!FParse::ToNumber(What, Value))
    {
        return TEXT("expected Pressed, Released or a number");
    }
    if (!OutEvent.Key.IsAxis1D())
    {
        return TEXT("a button takes Pressed or Released, not a value");
    }
    OutEvent.Event = IE_Axis;
    OutEvent.AnalogValue = float(Value);
    return nullptr;
}
} // namespace

UPlayerInput::UPlayerInput()
{
}

// Replaces both mapping lists rather than adding to them. A malformed line is logged and costs
// only itself.
void UPlayerInput::LoadMappings(const FString& IniFilename)
{
    AxisMappings.Reset();
    ActionMappings.Reset();
    // Loaded once per file, so a missing one is said once however many players read it.
    if (!GConfig->IsLoaded(IniFilename) && !GConfig->LoadFile(IniFilename))
    {
        UE_LOG(LogPlayerInput, Warning, TEXT("No input settings at %s: no key is mapped"), *IniFilename);
    }
    TArray<FString> Texts;
    GConfig->GetArray(InputSettingsSection, TEXT("AxisMappings"), Texts, IniFilename);
    for (const FString& Text : Texts)
    {
        FInputAxisKeyMapping Mapping;
        if (ParseAxisMapping(Text, Mapping))
        {
            AxisMappings.Add(Mapping);
        }
        else
        {
            UE_LOG(LogPlayerInput, Warning, TEXT("%s: skipping malformed axis mapping %s"), *IniFilename, *Text);
        }
    }
    Texts.Reset();
    GConfig->GetArray(InputSettingsSection, TEXT("ActionMappings"), Texts, IniFilename);
    for (const FString& Text : Texts)
    {
        FInputActionKeyMapping Mapping;
        if (ParseActionMapping(Text, Mapping))
        {
            ActionMappings.Add(Mapping);
        }
        else
        {
            UE_LOG(LogPlayerInput, Warning, TEXT("%s: skipping malformed action mapping %s"), *IniFilename, *Text);
        }
    }
}

// Key and a non-empty AxisName are required. Scale may be absent and is then 1, but one that is
// not a number rejects the mapping. OutMapping can be partly filled on failure, so use it only
// when this returns true.
bool UPlayerInput::ParseAxisMapping(const FString& Text, FInputAxisKeyMapping& OutMapping)
{
    FMappingFields Fields;
    if (!ReadMappingFields(Text, Fields) || !ReadMappingKey(Fields, OutMapping.Key))
    {
        return false;
    }
    const FString* AxisName = Fields.Find(TEXT("AxisName"));
    if (!AxisName || AxisName->IsEmpty())
    {
        return false;
    }
    OutMapping.AxisName = FName(**AxisName);
    OutMapping.Scale = 1.0f;
    if (const FString* ScaleText = Fields.Find(TEXT("Scale")))
    {
        double Scale = 0.0;
        if (!FParse::ToNumber(*ScaleText, Scale))
        {
            return false;
        }
        OutMapping.Scale = float(Scale);
    }
    return true;
}

bool UPlayerInput::ParseActionMapping(const FString& Text, FInputActionKeyMapping& OutMapping)
{
    FMappingFields Fields;
    if (!ReadMappingFields(Text, Fields) || !ReadMappingKey(Fields, OutMapping.Key))
    {
        return false;
    }
    const FString* ActionName = Fields.Find(TEXT("ActionName"));
    if (!ActionName || ActionName->IsEmpty())
    {
        return false;
    }
    OutMapping.ActionName = FName(**ActionName);
    return ReadMappingFlag(Fields, TEXT("bShift"), OutMapping.bShift) &&
           ReadMappingFlag(Fields, TEXT("bCtrl"), OutMapping.bCtrl) &&
           ReadMappingFlag(Fields, TEXT("bAlt"), OutMapping.bAlt) && ReadMappingFlag(Fields, TEXT("bCmd"), OutMapping.bCmd);
}

// Returns false only for an invalid key. An axis event just updates the stored value; other events
// join FrameEvents, except a press of a key already down or a release of one already up, which are
// accepted and dropped.
bool UPlayerInput::InputKey(const FKey& Key, EInputEvent Event, float AnalogValue)
{
    if (!Key.IsValid())
    {
        return false;
    }
    FKeyState& State = KeyStates.FindOrAdd(Key);
    if (Event == IE_Axis)
    {
        // Mouse movement adds up until the frame is processed: 2 and then 3 give 5. Another axis
        // reports its position, so the newest value replaces the old one.
        State.Value = Key.IsMouseAxis() ? State.Value + AnalogValue : AnalogValue;
        return true;
    }
    if ((Event == IE_Pressed && State.bDown) || (Event == IE_Released && !State.bDown))
    {
        return true;
    }
    if (Event == IE_Pressed)
    {
        State.bDown = true;
        // This flag outlives a release in the same frame, so GetKeyValue still gives 1 for a tap
        // that began and ended between two ticks.
        State.bPressedThisFrame = true;
    }
    else if (Event == IE_Released)
    {
        State.bDown = false;
    }
    FKeyEvent KeyEvent;
    KeyEvent.Key = Key;
    KeyEvent.Event = Event;
    // Read after the state change above, so a modifier's own press counts it as held. Stored with
    // the event because the modifier may be up again by the time ProcessInputStack runs.
    KeyEvent.bShift = IsPressed(EKeys::LeftShift) || IsPressed(EKeys::RightShift);
    KeyEvent.bCtrl = IsPressed(EKeys::LeftControl) || IsPressed(EKeys::RightControl);
    KeyEvent.bAlt = IsPressed(EKeys::LeftAlt) || IsPressed(EKeys::RightAlt);
    KeyEvent.bCmd = IsPressed(EKeys::LeftCommand) || IsPressed(EKeys::RightCommand);
    FrameEvents.Add(KeyEvent);
    return true;
}

float UPlayerInput::GetKeyValue(const FKey& Key) const
{
    const FKeyState* State = KeyStates.Find(Key);
    if (!State)
    {
        return 0.0f;
    }
    if (Key.IsAxis1D())
    {
        return State->Value;
    }
    return State->bDown || State->bPressedThisFrame ? 1.0f : 0.0f;
}

bool UPlayerInput::IsPressed(const FKey& Key) const
{
    const FKeyState* State = KeyStates.Find(Key);
    return State && State->bDown;
}

// Sums value times scale over the keys mapped to the axis, leaving out IgnoredKeys. Two held keys
// with scales 1 and -1 cancel to 0; two with scale 1 give 2, as the sum is not clamped.
float UPlayerInput::GetAxisValue(FName AxisName, const TArray<FKey>& IgnoredKeys) const
{
    float Value = 0.0f;
    for (const FInputAxisKeyMapping& Mapping : AxisMappings)
    {
        if (Mapping.AxisName == AxisName && !IgnoredKeys.Contains(Mapping.Key))
        {
            Value += GetKeyValue(Mapping.Key) * Mapping.Scale;
        }
    }
    return Value;
}

// Goes from the component's consuming bindings through the mappings to their keys. A key counts as
// consumed even if it had no event this frame or the mapping's modifiers are not held.
TArray<FKey> UPlayerInput::KeysConsumedBy(const UInputComponent& Component) const
{
    TArray<FKey> Keys;
    for (const FInputAxisBinding& Binding : Component.AxisBindings)
    {
        for (const FInputAxisKeyMapping& Mapping : AxisMappings)
        {
            if (Binding.bConsumeInput && Mapping.AxisName == Binding.AxisName)
            {
                Keys.AddUnique(Mapping.Key);
            }
        }
    }
    for (int32 Index = 0; Index < Component.GetNumActionBindings(); ++Index)
    {
        const FInputActionBinding& Binding = Component.GetActionBinding(Index);
        for (const FInputActionKeyMapping& Mapping : ActionMappings)
        {
            if (Binding.bConsumeInput && Mapping.ActionName == Binding.ActionName)
            {
                Keys.AddUnique(Mapping.Key);
            }
        }
    }
    return Keys;
}

// Modifiers are minimum demands: a mapping with bCtrl needs Ctrl, but one without it matches
// whether Ctrl is held or not. Several fitting mappings still give a single true, so a binding is
// called once per event.
bool UPlayerInput::IsActionKeyEvent(FName ActionName, const FKeyEvent& KeyEvent) const
{
    for (const FInputActionKeyMapping& Mapping : ActionMappings)
    {
        if (Mapping.ActionName == ActionName && Mapping.Key == KeyEvent.Key && (!Mapping.bShift || KeyEvent.bShift) &&
            (!Mapping.bCtrl || KeyEvent.bCtrl) && (!Mapping.bAlt || KeyEvent.bAlt) && (!Mapping.bCmd || KeyEvent.bCmd))
        {
            return true;
        }
    }
    return false;
}

void UPlayerInput::ProcessInputStack(const TArray<UInputComponent*>& InputStack, float DeltaTime)
{
    // Top of the stack first; each component sees what the ones above it left.
    TArray<UInputComponent*> Components;
    TArray<TArray<FKey>> HiddenKeys;
    TArray<FKey> ConsumedSoFar;
    for (int32 Index = InputStack.Num() - 1; Index >= 0; --Index)
    {
        if (IsValid(InputStack[Index]))
        {
            Components.Add(InputStack[Index]);
            // Copied before this component's own keys are added, so it still sees the keys it
            // consumes itself. If the top component consumes key K, its own list is empty and the
            // list of the one below holds K. Components and HiddenKeys must grow together, as they
            // share an index.
            HiddenKeys.Add(ConsumedSoFar);
            ConsumedSoFar.Append(KeysConsumedBy(*InputStack[Index]));
        }
    }

    // Handlers run after everything is gathered, on copies: a handler may bind, unbind or
    // destroy, and must not change what this frame's other handlers see.
    TArray<FInputActionUnifiedDelegate> ActionCalls;
    // Calls are queued in the order the events arrived, then from the top component down, so a
    // press and release within one frame reach their handlers in that order.
    for (const FKeyEvent& KeyEvent : FrameEvents)
    {
        for (int32 Index = 0; Index < Components.Num(); ++Index)
        {
            if (HiddenKeys[Index].Contains(KeyEvent.Key))
            {
                continue;
            }
            for (int32 BindingIndex = 0; BindingIndex < Components[Index]->GetNumActionBindings(); ++BindingIndex)
            {
                const FInputActionBinding& Binding = Components[Index]->GetActionBinding(BindingIndex);
                if (Binding.KeyEvent == KeyEvent.Event && IsActionKeyEvent(Binding.ActionName, KeyEvent))
                {
                    ActionCalls.Add(Binding.ActionDelegate);
                }
            }
        }
    }
    TArray<TPair<FInputAxisUnifiedDelegate, float>> AxisCalls;
    for (int32 Index = 0; Index < Components.Num(); ++Index)
    {
        for (FInputAxisBinding& Binding : Components[Index]->AxisBindings)
        {
            Binding.AxisValue = GetAxisValue(Binding.AxisName, HiddenKeys[Index]);
            // Queued even when the value is 0, so an axis handler also learns that its keys were
            // let go.
            AxisCalls.Add({Binding.AxisDelegate, Binding.AxisValue});
        }
    }

    // Forgotten before the handlers run, so a key a handler feeds counts for the next frame.
    ForgetFrameEvents();
    for (const FInputActionUnifiedDelegate& Call : ActionCalls)
    {
        Call.ExecuteIfBound();
    }
    for (const TPair<FInputAxisUnifiedDelegate, float>& Call : AxisCalls)
    {
        Call.Key.ExecuteIfBound(Call.Value);
    }
}

// A mouse axis holds movement for one frame and would repeat if not set to 0. Other axes and bDown
// carry over, since they describe a state that lasts until the next event changes it.
void UPlayerInput::ForgetFrameEvents()
{
    FrameEvents.Reset();
    for (TPair<FKey, FKeyState>& Pair : KeyStates)
    {
        Pair.Value.bPressedThisFrame = false;
        if (Pair.Key.IsMouseAxis())
        {
            Pair.Value.Value = 0.0f;
        }
    }
}

// Text such as 10:SpaceBar:Pressed,12:SpaceBar:Released gives two events, for frames 10 and 12. A
// bad entry is logged and skipped while the others are kept, in the order of the text and not
// sorted by frame.
TArray<FInjectedInputEvent> UPlayerInput::ParseInjectedEvents(const FString& Text)
{
    TArray<FInjectedInputEvent> Events;
    TArray<FString> Entries;
    Text.ParseIntoArray(Entries, TEXT(","), true);
    for (const FString& Entry : Entries)
    {
        FInjectedInputEvent Event;
        if (const TCHAR* Problem = ReadInjectedEntry(Entry, Event))
        {
            UE_LOG(LogPlayerInput, Warning, TEXT("-InputEvents: skipping \"%s\": %s"), *Entry.TrimStartAndEnd(), Problem);
        }
        else
        {
            Events.Add(Event);
        }
    }
    return Events;
}
