// Shared pieces of the user-interface tests: a test user widget with reflected widget
// properties and getters, log capture, JSON descriptions and a game engine with a viewport.
#pragma once

#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetBlueprintGeneratedClass.h"
#include "CoreUObject.h"
#include "Dom/JsonObject.h"
#include "Logging/LogMacros.h"
#include "Styling/SlateBrush.h"

#include <ostream>

class UImage;
class UProgressBar;
class UTextBlock;

// A native parent class as a game declares one: widget properties filled by name from the
// layout, getters that bars and images bind to, and counts of the hooks that ran.
class UTestHUDWidget : public UUserWidget
{
    GENERATED_BODY(UTestHUDWidget, UUserWidget)

public:
    UTestHUDWidget();

    UProgressBar* SpeedBar = nullptr;
    // No widget of this name in the test layouts.
    UProgressBar* FuelBar = nullptr;
    // The test layouts have a text block of this name, which is no image.
    UImage* Title = nullptr;
    UTextBlock* Caption = nullptr;

    float SpeedPercent = 0.25f;
    float MaxSpeed = 200.0f;
    FSlateBrush BadgeBrush;

    float GetSpeedPercent() const { return SpeedPercent; }
    FSlateBrush GetBadgeBrush() const { return BadgeBrush; }

    int32 InitializedCount = 0;
    int32 ConstructCount = 0;
    int32 DestructCount = 0;
    bool bSpeedBarBoundWhenInitialized = false;

protected:
    void NativeOnInitialized() override;
    void NativeConstruct() override { ++ConstructCount; }
    void NativeDestruct() override { ++DestructCount; }
};

// Collects the warnings and errors logged while it lives, instead of printing them.
class FLogCapture
{
public:
    FLogCapture();
    ~FLogCapture();
    FLogCapture(const FLogCapture&) = delete;
    FLogCapture& operator=(const FLogCapture&) = delete;

    // The captured lines holding every one of the parts.
    int32 CountContaining(std::initializer_list<const TCHAR*> Parts) const;

    TArray<FString> Warnings;
};

// GEngine with a game viewport for the life of the fixture; GEngine is null again after.
class FTestGameEngine
{
public:
    FTestGameEngine();
    ~FTestGameEngine();
    FTestGameEngine(const FTestGameEngine&) = delete;
    FTestGameEngine& operator=(const FTestGameEngine&) = delete;

    UGameViewportClient* Viewport() const;
};

// Lets test failures show texts.
inline void PrintTo(const FString& Text, std::ostream* Stream)
{
    *Stream << '"' << Text.ToUtf8() << '"';
}

namespace UMGTest
{
TSharedPtr<FJsonObject> ParseJson(const FString& Text);
// The class of a widget blueprint made by the asset factory inside "/Game/Tests/<AssetName>".
UWidgetBlueprintGeneratedClass* MakeWidgetClass(const FString& AssetName, const FString& Json);
// A layout: a canvas "Root" holding the progress bar "SpeedBar", the image "Badge" and the text
// block "Title", with the given extra JSON fields after "Type" (ParentClass, Defaults, ...).
FString HUDLayoutJson(const FString& ExtraFields = FString());
} // namespace UMGTest
