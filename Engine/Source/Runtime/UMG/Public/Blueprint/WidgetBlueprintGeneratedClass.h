// UWidgetBlueprintGeneratedClass: the class a widget blueprint asset makes at run time, a
// subclass of its parent user-widget class that adds a layout. Every instance builds its widget
// tree from that layout when it is initialised. A class without a layout of its own uses the
// nearest one of its super classes.
#pragma once

#include "Blueprint/WidgetTemplate.h"
#include "CoreUObject.h"

class UWidgetTree;

UCLASS()
class UWidgetBlueprintGeneratedClass : public UClass
{
    GENERATED_BODY(UWidgetBlueprintGeneratedClass, UClass)

public:
    UWidgetBlueprintGeneratedClass();

    // The template of the layout's root widget; null for a class without a layout of its own.
    const FWidgetTemplate* GetLayout() const { return bHasLayout ? &Layout : nullptr; }
    void SetLayout(const FWidgetTemplate& RootWidget);

    // The nearest class of the chain, Class itself first, that has a layout; null when none has.
    static const UWidgetBlueprintGeneratedClass* FindLayoutClass(const UClass* Class);

    // Makes the layout's widgets inside the tree and sets the root. A problem of the content (an
    // unknown class or property, a value that does not read) is said once for this class, and
    // the rest of the layout is still built.
    void BuildWidgetTree(UWidgetTree& Tree) const;

    // Says a warning about this class's content the first time only.
    void WarnOnce(const FString& Message) const;

private:
    FWidgetTemplate Layout;
    bool bHasLayout = false;
    mutable TArray<FString> GivenWarnings;
};
