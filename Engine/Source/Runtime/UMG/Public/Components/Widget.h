// UWidget: the base of every user-interface element. A widget is plain state that a renderer
// reads (its visibility, opacity, layout slot and whatever its class shows); nothing here draws.
//
// Written properties reach what the renderer reads through SynchronizeProperties, as they reach
// the on-screen widget in the engine whose vocabulary this mirrors: a direct write of Visibility
// takes effect with the next synchronisation, while SetVisibility takes effect at once.
#pragma once

#include "CoreUObject.h"
#include "Components/SlateWrapperTypes.h"
#include "Styling/SlateBrush.h"
#include "UObject/ScriptDelegates.h"

class UPanelSlot;
class UPanelWidget;

// Value bindings: a widget property whose delegate is bound shows the bound function's result.
DECLARE_DYNAMIC_DELEGATE_RetVal(float, FGetFloat)
DECLARE_DYNAMIC_DELEGATE_RetVal(FSlateBrush, FGetSlateBrush)

UCLASS(Abstract)
class UWidget : public UObject
{
    GENERATED_BODY(UWidget, UObject)

public:
    UWidget();

    // Where this widget sits in its parent panel; null for a root widget.
    UPROPERTY()
    UPanelSlot* Slot = nullptr;

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    ESlateVisibility Visibility = ESlateVisibility::Visible;
    // 0 (transparent) .. 1 (opaque), applied to the widget and its children.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float RenderOpacity = 1.0f;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool bIsEnabled = true;

    ESlateVisibility GetVisibility() const { return Visibility; }
    virtual void SetVisibility(ESlateVisibility InVisibility);
    // The visibility as of the last synchronisation (or SetVisibility): what a renderer shows.
    ESlateVisibility GetSynchronizedVisibility() const { return SynchronizedVisibility; }
    // Whether the widget is shown, by its synchronised visibility.
    bool IsVisible() const { return IsVisibilityShown(SynchronizedVisibility); }

    float GetRenderOpacity() const { return RenderOpacity; }
    void SetRenderOpacity(float InOpacity) { RenderOpacity = InOpacity; }
    bool GetIsEnabled() const { return bIsEnabled; }
    void SetIsEnabled(bool bInIsEnabled) { bIsEnabled = bInIsEnabled; }

    // The panel this widget is a child of, or null.
    UPanelWidget* GetParent() const;
    virtual void RemoveFromParent();

    // Pushes the written properties into what a renderer reads. Panels pass it on to their
    // children.
    virtual void SynchronizeProperties();

private:
    ESlateVisibility SynchronizedVisibility = ESlateVisibility::Visible;
};
