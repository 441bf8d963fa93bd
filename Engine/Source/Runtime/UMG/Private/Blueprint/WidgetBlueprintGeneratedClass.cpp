/*
 * Holds the widget layout of a class made from content and builds it anew into the tree of each
 * user widget. FindLayoutClass chooses whose layout applies, BuildWidgetTree passes it to
 * FWidgetTreeBuilder, and content problems come back through WarnOnce.
 */
#include "Blueprint/WidgetBlueprintGeneratedClass.h"

#include "Blueprint/WidgetTree.h"
#include "Blueprint/WidgetTreeBuilder.h"
#include "UMGLog.h"

IMPLEMENT_CLASS(UWidgetBlueprintGeneratedClass, nullptr, CLASS_None)
{
}

UWidgetBlueprintGeneratedClass::UWidgetBlueprintGeneratedClass() = default;

void UWidgetBlueprintGeneratedClass::SetLayout(const FWidgetTemplate& RootWidget)
{
    Layout = RootWidget;
    bHasLayout = true;
}

const UWidgetBlueprintGeneratedClass* UWidgetBlueprintGeneratedClass::FindLayoutClass(const UClass* Class)
{
    // The nearest class with a layout wins: a class without one uses its parent's, and a layout of
    // its own replaces the parent's whole.
    for (const UClass* Each = Class; Each; Each = Each->GetSuperClass())
    {
        const UWidgetBlueprintGeneratedClass* Generated = Cast<UWidgetBlueprintGeneratedClass>(Each);
        if (Generated && Generated->bHasLayout)
        {
            return Generated;
        }
    }
    return nullptr;
}

void UWidgetBlueprintGeneratedClass::BuildWidgetTree(UWidgetTree& Tree) const
{
    if (!bHasLayout)
    {
        return;
    }
    if (Layout.SlotProperties.Num() > 0)
    {
        WarnOnce(FString::Printf(TEXT("widget %s: the root widget has no slot; its slot properties are ignored"),
                                 *Layout.Name.ToString()));
    }
    // RootWidget becomes null when the root's class cannot be made.
    Tree.RootWidget = FWidgetTreeBuilder(*this, Tree).BuildWidget(Layout);
}

void UWidgetBlueprintGeneratedClass::WarnOnce(const FString& Message) const
{
    // The full text is the key, so a thousand instances with one bad value log one line.
    if (GivenWarnings.Contains(Message))
    {
        return;
    }
    GivenWarnings.Add(Message);
    UE_LOG(LogUMG, Warning, TEXT("WidgetBlueprint %s: %s"), *GetPathName(), *Message);
}
