/*
 * Keeps a panel's children as an ordered list of slots. Panel, slot and child point at one
 * another, so AddChild and RemoveChildAt change all those links together, and the other removals
 * go through RemoveChildAt.
 */
#include "Components/PanelWidget.h"

#include "Components/PanelSlot.h"
#include "UObject/ReflectionBuilder.h"

IMPLEMENT_CLASS(UPanelWidget, nullptr, CLASS_Abstract)
{
}

UPanelWidget::UPanelWidget() = default;

UPanelSlot* UPanelWidget::AddChild(UWidget* Content)
{
    // Refuses null, a second child in a single-child panel, and the panel itself or one of its
    // parents, which would close a loop and make the recursive walks endless.
    if (!Content || IsSelfOrParent(Content) || (!bCanHaveMultipleChildren && Slots.Num() > 0))
    {
        return nullptr;
    }
    // Done after the checks, so a refused widget stays where it was. Adding a present child again
    // moves it to the end: A, B, C becomes B, C, A.
    Content->RemoveFromParent();
    UPanelSlot* NewSlot = NewObject<UPanelSlot>(this, GetSlotClass());
    NewSlot->Parent = this;
    NewSlot->Content = Content;
    Content->Slot = NewSlot;
    Slots.Add(NewSlot);
    return NewSlot;
}

bool UPanelWidget::RemoveChild(UWidget* Content)
{
    // For a widget that is not a child the index is INDEX_NONE, which RemoveChildAt turns down
    // with false.
    return RemoveChildAt(GetChildIndex(Content));
}

bool UPanelWidget::RemoveChildAt(int32 Index)
{
    if (!Slots.IsValidIndex(Index))
    {
        return false;
    }
    UPanelSlot* OldSlot = Slots[Index];
    Slots.RemoveAt(Index);
    // The child's link is cleared only if it still names this slot.
    if (OldSlot->Content && OldSlot->Content->Slot == OldSlot)
    {
        OldSlot->Content->Slot = nullptr;
    }
    OldSlot->Content = nullptr;
    OldSlot->Parent = nullptr;
    return true;
}

void UPanelWidget::ClearChildren()
{
    while (Slots.Num() > 0)
    {
        // Taking the last slot each time means no others have to shift.
        RemoveChildAt(Slots.Num() - 1);
    }
}

UWidget* UPanelWidget::GetChildAt(int32 Index) const
{
    return Slots.IsValidIndex(Index) ? Slots[Index]->Content : nullptr;
}

int32 UPanelWidget::GetChildIndex(const UWidget* Content) const
{
    if (!Content)
    {
        return INDEX_NONE;
    }
    return Slots.IndexOfByPredicate([Content](const UPanelSlot* Each) { return Each->Content == Content; });
}

TArray<UWidget*> UPanelWidget::GetAllChildren() const
{
    TArray<UWidget*> Children;
    for (const UPanelSlot* Each : Slots)
    {
        Children.Add(Each->Content);
    }
    return Children;
}

void UPanelWidget::SynchronizeProperties()
{
    Super::SynchronizeProperties();
    for (UPanelSlot* Each : Slots)
    {
        if (Each->Content)
        {
            Each->Content->SynchronizeProperties();
        }
    }
}

void UPanelWidget::AddReferencedObjects(FReferenceCollector& Collector)
{
    Super::AddReferencedObjects(Collector);
    // Slots is not registered as a reflected property, so it is reported here to keep the slots
    // from being garbage collected.
    Collector.AddReferencedObjects(Slots);
}

UClass* UPanelWidget::GetSlotClass() const
{
    return UPanelSlot::StaticClass();
}

bool UPanelWidget::IsSelfOrParent(const UWidget* Widget) const
{
    // Starts at this panel and climbs through GetParent, ending at a widget without a slot.
    for (const UWidget* Each = this; Each; Each = Each->GetParent())
    {
        if (Each == Widget)
        {
            return true;
        }
    }
    return false;
}
