/*
 * Turns a layout template into live widgets, depth first: BuildWidget makes a widget and sets its
 * properties, then AddChildren calls BuildWidget for each child and attaches the result. Values
 * are found through FPropertyPath and read from text straight into the object. A failure is passed
 * to Warn, and the work goes on with the next value or child.
 */
#include "Blueprint/WidgetTreeBuilder.h"

#include "Blueprint/PropertyPath.h"
#include "Blueprint/WidgetBlueprintGeneratedClass.h"
#include "Blueprint/WidgetTree.h"
#include "Components/PanelSlot.h"
#include "Components/PanelWidget.h"
#include "Components/Widget.h"
#include "Engine/AssetLoader.h"

FWidgetTreeBuilder::FWidgetTreeBuilder(const UWidgetBlueprintGeneratedClass& InLayoutClass, UWidgetTree& InTree)
    : LayoutClass(InLayoutClass), Tree(InTree)
{
}

UWidget* FWidgetTreeBuilder::BuildWidget(const FWidgetTemplate& Template)
{
    UClass* WidgetClass = FindWidgetClass(Template);
    UWidget* Widget = WidgetClass ? Tree.ConstructWidget<UWidget>(WidgetClass, Template.Name) : nullptr;
    // Covers both a class that was not found or is abstract and a construction that failed.
    // Children are not tried, as there is nothing to hold them.
    if (!Widget)
    {
        Warn(Template, FString::Printf(TEXT("class %s cannot be made; the widget is left out"), *Template.ClassName));
        return nullptr;
    }
    ApplyValues(*Widget, Template, Template.Properties, TEXT("property"));
    AddChildren(*Widget, Template);
    return Widget;
}

UClass* FWidgetTreeBuilder::FindWidgetClass(const FWidgetTemplate& Template) const
{
    if (Template.ClassName.IsEmpty())
    {
        return nullptr;
    }
    // A short name is a class of this module ("ProgressBar"); a path names any widget class.
    const FString Path =
        Template.ClassName.Contains(TEXT("/")) ? Template.ClassName : TEXT("/Script/UMG.") + Template.ClassName;
    // "ProgressBar" is looked up as "/Script/UMG.ProgressBar"; a name with a slash is used as it
    // stands.
    UClass* Class = FAssetLoader::LoadClassAsset(UWidget::StaticClass(), *Path);
    // Checked here, so that the object system does not say it again for every instance.
    return Class && !Class->HasAnyClassFlags(CLASS_Abstract) ? Class : nullptr;
}

void FWidgetTreeBuilder::AddChildren(UWidget& Widget, const FWidgetTemplate& Template)
{
    UPanelWidget* Panel = Cast<UPanelWidget>(&Widget);
    // Past this check Panel can be null only when there are no children, so the loop below never
    // uses a null Panel.
    if (!Panel && Template.Children.Num() > 0)
    {
        Warn(Template, TEXT("is not a panel; its children are left out"));
        return;
    }
    for (const FWidgetTemplate& ChildTemplate : Template.Children)
    {
        // The child comes back with its own children already attached, so if the panel refuses it
        // the whole branch is left out.
        UWidget* Child = BuildWidget(ChildTemplate);
        UPanelSlot* Slot = Child ? Panel->AddChild(Child) : nullptr;
        if (Slot)
        {
            // Slot values must wait for AddChild, which creates the slot, and its class depends on
            // the panel: "Anchors" is found on a canvas slot but not on a plain UPanelSlot.
            ApplyValues(*Slot, ChildTemplate, ChildTemplate.SlotProperties, TEXT("slot property"));
        }
        else if (Child)
        {
            Warn(ChildTemplate, TEXT("does not fit in its panel; the widget is left out"));
        }
    }
}

void FWidgetTreeBuilder::ApplyValues(UObject& Target, const FWidgetTemplate& Template,
                                     const TArray<TPair<FName, FString>>& Values, const TCHAR* What)
{
    for (const TPair<FName, FString>& Value : Values)
    {
        ApplyValue(Target, Template, Value, What);
    }
}

void FWidgetTreeBuilder::ApplyValue(UObject& Target, const FWidgetTemplate& Template,
                                    const TPair<FName, FString>& Value, const TCHAR* What)
{
    const FString Name = Value.Key.ToString();
    FPropertyPath::FValue Found;
    // The object's actual class is searched, so properties of derived widget and slot classes are
    // found too.
    if (!FPropertyPath::Find(*Target.GetClass(), &Target, Name, Found))
    {
        Warn(Template, FString::Printf(TEXT("%s has no %s %s; the value is ignored"), *Target.GetClass()->GetName(),
                                       What, *Name));
    }
    else if (!Found.Property->ImportText(*Value.Value, Found.Data))
    {
        // Reached when the property exists but its text is not valid for its type, such as a word
        // given for a number.
        Warn(Template, FString::Printf(TEXT("%s %s=\"%s\" does not read; it is left as constructed"), What, *Name,
                                       *Value.Value));
    }
}

void FWidgetTreeBuilder::Warn(const FWidgetTemplate& Template, const FString& Problem) const
{
    // The message names the widget but not the instance, which lets WarnOnce recognise the same
    // problem in the next instance.
    LayoutClass.WarnOnce(FString::Printf(TEXT("widget %s: %s"), *Template.Name.ToString(), *Problem));
}
