// UWidgetTree: the widgets of one user widget (its outer), under one root widget. Widgets made
// by ConstructWidget live inside the tree; the collector keeps those reachable from the root
// (through panel slots) or from a property of the user widget.
#pragma once

#include "CoreUObject.h"

class UWidget;

UCLASS()
class UWidgetTree : public UObject
{
    GENERATED_BODY(UWidgetTree, UObject)

public:
    UWidgetTree();

    UPROPERTY()
    UWidget* RootWidget = nullptr;

    // The widget of that object name under the root, the root included; null when none is.
    UWidget* FindWidget(const FName& Name) const;
    template <typename T>
    T* FindWidget(const FName& Name) const
    {
        return Cast<T>(FindWidget(Name));
    }
    // The root first, then depth first through each panel's children in child order. The trees
    // of user widgets placed inside are their own and not entered.
    void GetAllWidgets(TArray<UWidget*>& Widgets) const;
    // Takes the widget out of its panel, or out of the root; false when it is in neither.
    bool RemoveWidget(UWidget* Widget);

    // A new widget of the class inside this tree, a user widget already initialised. Null for a
    // class that is not T (or a subclass), or is abstract.
    template <typename T>
    T* ConstructWidget(UClass* WidgetClass = T::StaticClass(), FName WidgetName = NAME_None)
    {
        if (!WidgetClass || !WidgetClass->IsChildOf(T::StaticClass()))
        {
            return nullptr;
        }
        return static_cast<T*>(ConstructWidgetOfClass(WidgetClass, WidgetName));
    }
    UWidget* ConstructWidgetOfClass(UClass* WidgetClass, FName WidgetName);

private:
    static void AddWithChildren(UWidget* Widget, TArray<UWidget*>& Widgets);
};
