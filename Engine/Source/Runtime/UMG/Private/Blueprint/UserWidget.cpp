/*
 * Runs the life of a user widget: Initialize builds its widget tree once and binds matching
 * properties to the tree's widgets, and AddToViewport and RemoveFromViewport pair NativeConstruct
 * with NativeDestruct. Showing state is kept twice: bShownOnViewport records that a NativeDestruct
 * is still owed, while ViewportClient is asked whether the widget is really there.
 */
#include "Blueprint/UserWidget.h"

#include "Blueprint/WidgetBlueprintGeneratedClass.h"
#include "Blueprint/WidgetTree.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "UObject/ReflectionBuilder.h"

IMPLEMENT_CLASS(UUserWidget, nullptr, CLASS_Abstract)
{
    REFLECT_PROPERTY(WidgetTree, CPF_None);
}

UUserWidget::UUserWidget() = default;

bool UUserWidget::Initialize()
{
    if (bInitialized || IsTemplate())
    {
        return false;
    }
    // Set before any building, so a later or nested call, such as the one in AddToViewport,
    // returns false and does not build a second tree.
    bInitialized = true;
    if (!WidgetTree)
    {
        WidgetTree = NewObject<UWidgetTree>(this, UWidgetTree::StaticClass(), FName(TEXT("WidgetTree")));
    }
    if (const UWidgetBlueprintGeneratedClass* LayoutClass = UWidgetBlueprintGeneratedClass::FindLayoutClass(GetClass()))
    {
        LayoutClass->BuildWidgetTree(*WidgetTree);
    }
    // Needs the finished tree, since binding looks widgets up by name; it comes before
    // NativeOnInitialized so that the hook finds its properties bound.
    BindWidgetProperties();
    SynchronizeProperties();
    NativeOnInitialized();
    return true;
}

void UUserWidget::BindWidgetProperties()
{
    for (FProperty* Property : GetClass()->GetAllProperties())
    {
        const FObjectProperty* ObjectProperty = CastField<FObjectProperty>(Property);
        // A class property passes the object cast too, but it holds a class, not a widget.
        if (ObjectProperty && !CastField<FClassProperty>(Property))
        {
            BindWidgetProperty(*ObjectProperty);
        }
    }
}

void UUserWidget::BindWidgetProperty(const FObjectProperty& Property)
{
    UClass* PropertyClass = Property.GetPropertyClass();
    void* Value = Property.ContainerPtrToValuePtr<void>(this);
    // A property that already has a value keeps it; only null widget properties are bound.
    if (!PropertyClass || !PropertyClass->IsChildOf(UWidget::StaticClass()) || Property.GetObjectPropertyValue(Value))
    {
        return;
    }
    UWidget* Widget = WidgetTree->FindWidget(Property.GetFName());
    // A ProgressBar property named SpeedBar is bound only if the widget SpeedBar is a ProgressBar
    // or derived from it; otherwise it stays null.
    if (Widget && Widget->IsA(PropertyClass))
    {
        Property.SetObjectPropertyValue(Value, Widget);
    }
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWorld& OwningWorld, TSubclassOf<UUserWidget> UserWidgetClass,
                                               FName WidgetName)
{
    return CreateWidgetInstance(&OwningWorld, UserWidgetClass, WidgetName);
}

UUserWidget* UUserWidget::CreateWidgetInstance(UWorld* OwningWorld, TSubclassOf<UUserWidget> UserWidgetClass,
                                               FName WidgetName)
{
    UClass* WidgetClass = UserWidgetClass.Get();
    if (!WidgetClass)
    {
        return nullptr;
    }
    UObject* Outer = OwningWorld ? static_cast<UObject*>(OwningWorld) : GetTransientPackage();
    UUserWidget* Widget = NewObject<UUserWidget>(Outer, WidgetClass, WidgetName);
    if (Widget)
    {
        Widget->Initialize();
    }
    return Widget;
}

void UUserWidget::AddToViewport(int32 ZOrder)
{
    // Already showing: the call changes nothing, and a new ZOrder is not applied.
    if (IsInViewport())
    {
        return;
    }
    // Taken off elsewhere (the viewport was cleared or replaced): end that showing first, so
    // every NativeConstruct has its NativeDestruct.
    RemoveFromViewport();
    UGameViewportClient* Viewport = GEngine ? GEngine->GameViewport : nullptr;
    if (!Viewport)
    {
        return;
    }
    // A widget made by NewObject rather than CreateWidget is initialised when first shown.
    Initialize();
    Viewport->AddViewportWidgetContent(this, ZOrder);
    ViewportClient = Viewport;
    bShownOnViewport = true;
    SynchronizeProperties();
    NativeConstruct();
}

void UUserWidget::RemoveFromViewport()
{
    if (!bShownOnViewport)
    {
        return;
    }
    // Cleared before the calls below, so a RemoveFromViewport made from NativeDestruct returns at
    // once instead of ending the showing twice.
    bShownOnViewport = false;
    // The viewport may be gone by now; the removal is then skipped, but NativeDestruct still runs.
    if (UGameViewportClient* Viewport = ViewportClient.Get())
    {
        Viewport->RemoveViewportWidgetContent(this);
    }
    ViewportClient.Reset();
    NativeDestruct();
}

bool UUserWidget::IsInViewport() const
{
    const UGameViewportClient* Viewport = ViewportClient.Get();
    // Asks the viewport, not bShownOnViewport, so this turns false as soon as the viewport drops
    // the widget by itself.
    return Viewport && Viewport->HasViewportWidget(this);
}

void UUserWidget::RemoveFromParent()
{
    // A user widget can sit on the viewport or in a panel, so both are undone.
    RemoveFromViewport();
    Super::RemoveFromParent();
}

UWidget* UUserWidget::GetRootWidget() const
{
    return WidgetTree ? WidgetTree->RootWidget : nullptr;
}

UWidget* UUserWidget::GetWidgetFromName(const FName& Name) const
{
    return WidgetTree ? WidgetTree->FindWidget(Name) : nullptr;
}

void UUserWidget::SynchronizeProperties()
{
    Super::SynchronizeProperties();
    if (UWidget* Root = GetRootWidget())
    {
        Root->SynchronizeProperties();
    }
}
