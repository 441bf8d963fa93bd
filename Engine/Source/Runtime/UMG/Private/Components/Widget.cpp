/*
 * Base of the widgets: its place in a panel, known through Slot, and a visibility kept in two
 * copies that SynchronizeProperties brings together.
 */
#include "Components/Widget.h"

#include "Components/PanelSlot.h"
#include "Components/PanelWidget.h"
#include "UMGReflection.h"

IMPLEMENT_CLASS(UWidget, nullptr, CLASS_Abstract)
{
    REFLECT_PROPERTY(Slot, CPF_None);
    REFLECT_ENUM_PROPERTY(Visibility, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(RenderOpacity, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bIsEnabled, CPF_Edit | CPF_BlueprintVisible);
}

UWidget::UWidget() = default;

void UWidget::SetVisibility(ESlateVisibility InVisibility)
{
    Visibility = InVisibility;
    // Both copies are set, so the change counts at once; a value written straight into Visibility,
    // as from a layout, waits for SynchronizeProperties.
    SynchronizedVisibility = InVisibility;
}

UPanelWidget* UWidget::GetParent() const
{
    // Null for a widget in no panel, such as a tree's root.
    return Slot ? Slot->Parent : nullptr;
}

void UWidget::RemoveFromParent()
{
    if (UPanelWidget* Parent = GetParent())
    {
        Parent->RemoveChild(this);
    }
}

void UWidget::SynchronizeProperties()
{
    SynchronizedVisibility = Visibility;
}
