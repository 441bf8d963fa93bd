// UPanelWidget: a widget that lays out child widgets, each through a slot of the panel's slot
// class. A widget is the child of at most one panel: adding it to another moves it.
#pragma once

#include "Components/Widget.h"

class UPanelSlot;

UCLASS(Abstract)
class UPanelWidget : public UWidget
{
    GENERATED_BODY(UPanelWidget, UWidget)

public:
    UPanelWidget();

    // The new slot, made inside this panel; null for a null widget, for this panel or one of its
    // parents (a loop), or when the panel takes only one child and has it.
    UPanelSlot* AddChild(UWidget* Content);
    // False when the widget is not a child of this panel.
    bool RemoveChild(UWidget* Content);
    bool RemoveChildAt(int32 Index);
    void ClearChildren();

    int32 GetChildrenCount() const { return Slots.Num(); }
    // Null for an index out of range.
    UWidget* GetChildAt(int32 Index) const;
    int32 GetChildIndex(const UWidget* Content) const;
    bool HasChild(const UWidget* Content) const { return GetChildIndex(Content) != INDEX_NONE; }
    TArray<UWidget*> GetAllChildren() const;
    const TArray<UPanelSlot*>& GetSlots() const { return Slots; }
    bool CanHaveMultipleChildren() const { return bCanHaveMultipleChildren; }

    void SynchronizeProperties() override;
    // Slots are held in an array, which the property system cannot reflect.
    void AddReferencedObjects(FReferenceCollector& Collector) override;

protected:
    // The slot class of this panel; a subclass with its own layout data returns its own.
    virtual UClass* GetSlotClass() const;

    // In child order.
    TArray<UPanelSlot*> Slots;
    bool bCanHaveMultipleChildren = true;

private:
    bool IsSelfOrParent(const UWidget* Widget) const;
};
