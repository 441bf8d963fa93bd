// FWidgetTreeBuilder: makes the widgets of one layout inside the widget tree of one new user
// widget. Content problems are said once for the layout's class (WarnOnce) and skipped: a widget
// whose class cannot be made is left out with its children, an unknown property or a value that
// does not read leaves that one value as constructed.
#pragma once

#include "CoreUObject.h"

struct FWidgetTemplate;
class UWidget;
class UWidgetBlueprintGeneratedClass;
class UWidgetTree;

class FWidgetTreeBuilder
{
public:
    FWidgetTreeBuilder(const UWidgetBlueprintGeneratedClass& InLayoutClass, UWidgetTree& InTree);

    // The template's widget with its properties and children; null when it cannot be made.
    UWidget* BuildWidget(const FWidgetTemplate& Template);

private:
    UClass* FindWidgetClass(const FWidgetTemplate& Template) const;
    void AddChildren(UWidget& Widget, const FWidgetTemplate& Template);
    void ApplyValues(UObject& Target, const FWidgetTemplate& Template, const TArray<TPair<FName, FString>>& Values,
                     const TCHAR* What);
    void ApplyValue(UObject& Target, const FWidgetTemplate& Template, const TPair<FName, FString>& Value,
                    const TCHAR* What);
    void Warn(const FWidgetTemplate& Template, const FString& Problem) const;

    const UWidgetBlueprintGeneratedClass& LayoutClass;
    UWidgetTree& Tree;
};
