/*
 * Owns the widgets of one user widget, reached from RootWidget through the panels. Lookups walk
 * that structure afresh, so a widget that was made but never attached is not found.
 */
#include "Blueprint/WidgetTree.h"

#include "Blueprint/UserWidget.h"
#include "Components/PanelWidget.h"
#include "Components/Widget.h"
#include "UObject/ReflectionBuilder.h"

IMPLEMENT_CLASS(UWidgetTree, nullptr, CLASS_None)
{
    REFLECT_PROPERTY(RootWidget, CPF_None);
}

UWidgetTree::UWidgetTree() = default;

UWidget* UWidgetTree::FindWidget(const FName& Name) const
{
    TArray<UWidget*> Widgets;
    GetAllWidgets(Widgets);
    // Parents come before their children and siblings in slot order, so of two widgets with one
    // name the first in that order is returned.
    UWidget* const* Found = Widgets.FindByPredicate([Name](const UWidget* Each) { return Each->GetFName() == Name; });
    return Found ? *Found : nullptr;
}

void UWidgetTree::GetAllWidgets(TArray<UWidget*>& Widgets) const
{
    Widgets.Reset();
    if (RootWidget)
    {
        AddWithChildren(RootWidget, Widgets);
    }
}

bool UWidgetTree::RemoveWidget(UWidget* Widget)
{
    if (!Widget)
    {
        return false;
    }
    if (Widget == RootWidget)
    {
        // The root has no slot in a panel of this tree to remove; its children stay attached to
        // it.
        RootWidget = nullptr;
        return true;
    }
    UPanelWidget* Parent = Widget->GetParent();
    return Parent && Parent->RemoveChild(Widget);
}

UWidget* UWidgetTree::ConstructWidgetOfClass(UClass* WidgetClass, FName WidgetName)
{
    UWidget* Widget = NewObject<UWidget>(this, WidgetClass, WidgetName);
    if (UUserWidget* UserWidget = Cast<UUserWidget>(Widget))
    {
        // A nested user widget builds its own tree here, before its properties are set and it is
        // added to a panel.
        UserWidget->Initialize();
    }
    return Widget;
}

void UWidgetTree::AddWithChildren(UWidget* Widget, TArray<UWidget*>& Widgets)
{
    Widgets.Add(Widget);
    if (const UPanelWidget* Panel = Cast<UPanelWidget>(Widget))
    {
        for (UWidget* Child : Panel->GetAllChildren())
        {
            AddWithChildren(Child, Widgets);
        }
    }
}
