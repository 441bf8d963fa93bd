// UUserWidget: a widget made of other widgets, its widget tree, usually laid out by a widget
// blueprint asset (UWidgetBlueprintGeneratedClass) and driven by a native parent class. Made by
// CreateWidget, shown by AddToViewport.
//
// Initialize builds the tree from the class's layout, then fills each null reflected widget
// property of the class whose name is that of a widget in the tree of a fitting class: a native
// parent reflects "UProgressBar* SpeedBar;" and the layout's progress bar named SpeedBar lands in
// it. A widget of another class under that name is left alone.
#pragma once

#include "CoreUObject.h"
#include "Components/Widget.h"

class UGameViewportClient;
class UWidgetTree;
class UWorld;

UCLASS(Abstract)
class UUserWidget : public UWidget
{
    GENERATED_BODY(UUserWidget, UWidget)

public:
    UUserWidget();

    UPROPERTY()
    UWidgetTree* WidgetTree = nullptr;

    // Builds the widget tree and binds the widget properties, then runs NativeOnInitialized.
    // Runs once: true for that call, false for later ones and for class defaults.
    virtual bool Initialize();
    bool IsInitialized() const { return bInitialized; }

    // A new, initialised widget of the class inside the world (the transient package when the
    // world is null); null for a null or abstract class.
    static UUserWidget* CreateWidgetInstance(UWorld& OwningWorld, TSubclassOf<UUserWidget> UserWidgetClass,
                                             FName WidgetName);
    static UUserWidget* CreateWidgetInstance(UWorld* OwningWorld, TSubclassOf<UUserWidget> UserWidgetClass,
                                             FName WidgetName);

    // Shows the widget on the game viewport, above content of lower z-order, and runs
    // NativeConstruct. Nothing happens when it is shown already, or when there is no game
    // viewport (GEngine or its GameViewport is null): it stays not shown.
    void AddToViewport(int32 ZOrder = 0);
    // Takes the widget off the viewport and runs NativeDestruct; nothing when it is not shown.
    void RemoveFromViewport();
    bool IsInViewport() const;
    // Off the viewport as well as out of a parent panel.
    void RemoveFromParent() override;

    UWidget* GetRootWidget() const;
    UWidget* GetWidgetFromName(const FName& Name) const;

    // Also synchronises every widget of the tree.
    void SynchronizeProperties() override;

protected:
    // After Initialize built and bound the tree: the place to bind delegates and set up widgets.
    virtual void NativeOnInitialized() {}
    // When the widget is shown on the viewport.
    virtual void NativeConstruct() {}
    // When it is taken off again.
    virtual void NativeDestruct() {}

private:
    void BindWidgetProperties();
    void BindWidgetProperty(const FObjectProperty& Property);

    // The viewport this widget was added to, so it is taken off the same one.
    TWeakObjectPtr<UGameViewportClient> ViewportClient;
    // Between NativeConstruct and NativeDestruct.
    bool bShownOnViewport = false;
    bool bInitialized = false;
};

// A new, initialised user widget of the class (T's own class by default) for the world; null
// for a class that is not T or a subclass of it.
template <typename T = UUserWidget>
T* CreateWidget(UWorld* OwningWorld, TSubclassOf<UUserWidget> UserWidgetClass = T::StaticClass(),
                FName WidgetName = NAME_None)
{
    UClass* WidgetClass = UserWidgetClass.Get();
    if (!WidgetClass || !WidgetClass->IsChildOf(T::StaticClass()))
    {
        return nullptr;
    }
    return static_cast<T*>(UUserWidget::CreateWidgetInstance(OwningWorld, WidgetClass, WidgetName));
}
