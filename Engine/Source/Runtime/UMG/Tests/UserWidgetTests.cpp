/*
 * Follows a user widget through its life: creation from a class, filling of its widget properties,
 * showing in the viewport, removal and garbage collection. Most tests make a class from the shared
 * layout, create a UTestHUDWidget of it and read the counters and pointers that its hooks and the
 * binding left behind. Viewport tests need an FTestGameEngine alive first, since GEngine is null
 * without one. Collection tests watch through weak pointers, because raw ones would dangle once an
 * object is freed.
 */
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/Image.h"
#include "Components/PanelSlot.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/World.h"
#include "UMGTestHelpers.h"

#include <gtest/gtest.h>

using namespace UMGTest;

namespace
{
// The parent class gives the instance the reflected properties to bind. Each test passes an asset
// name of its own, which also names the package the class is made in.
UClass* TestHUDClass(const TCHAR* AssetName)
{
    return MakeWidgetClass(AssetName, HUDLayoutJson(TEXT(R"J("ParentClass": "/Script/UMGTests.TestHUDWidget",)J")));
}

// Weak pointers to every widget of the tree, to see which ones the collector freed.
TArray<TWeakObjectPtr<UWidget>> WeakWidgetsOf(const UUserWidget& Widget)
{
    TArray<UWidget*> Widgets;
    Widget.WidgetTree->GetAllWidgets(Widgets);
    TArray<TWeakObjectPtr<UWidget>> Weak;
    for (UWidget* Each : Widgets)
    {
        Weak.Add(TWeakObjectPtr<UWidget>(Each));
    }
    return Weak;
}

int32 CountAlive(const TArray<TWeakObjectPtr<UWidget>>& Widgets)
{
    int32 Alive = 0;
    for (const TWeakObjectPtr<UWidget>& Each : Widgets)
    {
        Alive += Each.IsValid() ? 1 : 0;
    }
    return Alive;
}
} // namespace

TEST(UserWidgetInitialize, FillsNullWidgetPropertiesByNameAndClass)
{
    UTestHUDWidget* Widget = CreateWidget<UTestHUDWidget>(nullptr, TestHUDClass(TEXT("Binding_W")));
    ASSERT_NE(Widget, nullptr);

    EXPECT_EQ(Widget->SpeedBar, Widget->GetWidgetFromName(FName(TEXT("SpeedBar"))));
    EXPECT_NE(Widget->SpeedBar, nullptr);
    EXPECT_EQ(Widget->FuelBar, nullptr);
    // The tree does have a "Title", so the null property on the next line comes from the class: a
    // text block does not fit a UImage pointer.
    EXPECT_NE(Widget->GetWidgetFromName(FName(TEXT("Title"))), nullptr);
    EXPECT_EQ(Widget->Title, nullptr);
}

TEST(UserWidgetInitialize, KeepsAWidgetPropertyThatIsAlreadySet)
{
    // NewObject leaves the widget uninitialized, which gives the test room to set SpeedBar before
    // the binding runs. CreateWidget would have bound it already.
    UTestHUDWidget* Widget = NewObject<UTestHUDWidget>(nullptr, TestHUDClass(TEXT("Preset_W")));
    UProgressBar* Preset = NewObject<UProgressBar>(Widget);
    Widget->SpeedBar = Preset;

    Widget->Initialize();

    EXPECT_EQ(Widget->SpeedBar, Preset);
    // The layout still builds its own "SpeedBar" in the tree; only the property keeps pointing at
    // the preset.
    EXPECT_NE(Widget->GetWidgetFromName(FName(TEXT("SpeedBar"))), Preset);
}

TEST(UserWidgetInitialize, RunsOnceWithNativeOnInitializedAfterTheBinding)
{
    UTestHUDWidget* Widget = CreateWidget<UTestHUDWidget>(nullptr, TestHUDClass(TEXT("Once_W")));
    ASSERT_NE(Widget, nullptr);
    UWidget* Root = Widget->GetRootWidget();

    // CreateWidget has initialized the widget already, so this second call has to return false,
    // leave the root alone and not run the hook again.
    EXPECT_FALSE(Widget->Initialize());

    EXPECT_TRUE(Widget->IsInitialized());
    EXPECT_EQ(Widget->InitializedCount, 1);
    EXPECT_TRUE(Widget->bSpeedBarBoundWhenInitialized);
    EXPECT_EQ(Widget->GetRootWidget(), Root);
}

TEST(UserWidgetInitialize, NativeSubclassWithoutLayoutGetsAnEmptyTree)
{
    // Without a class argument the widget is of the native class itself, which has no layout. It
    // still gets a tree, only one without a root, and the hook still runs.
    UTestHUDWidget* Widget = CreateWidget<UTestHUDWidget>(nullptr);
    ASSERT_NE(Widget, nullptr);
    ASSERT_NE(Widget->WidgetTree, nullptr);

    EXPECT_EQ(Widget->GetRootWidget(), nullptr);
    EXPECT_EQ(Widget->InitializedCount, 1);
    EXPECT_EQ(Widget->WidgetTree->GetOuter(), Widget);
}

TEST(UserWidgetInitialize, BarOfTheLayoutShowsTheBoundGetter)
{
    UTestHUDWidget* Widget = CreateWidget<UTestHUDWidget>(nullptr, TestHUDClass(TEXT("Getter_W")));
    ASSERT_NE(Widget->SpeedBar, nullptr);
    Widget->SpeedBar->PercentDelegate.BindUFunction(Widget, FName(TEXT("GetSpeedPercent")));

    // Changed after the binding, so 0.7 can only arrive if the bar calls the getter when asked;
    // the layout itself gives the bar 0.5.
    Widget->SpeedPercent = 0.7f;

    EXPECT_EQ(Widget->SpeedBar->GetPercent(), 0.7f);
}

TEST(CreateWidget, GivesNullForAMissingOrForeignClass)
{
    // With no "ParentClass" this class derives from UUserWidget and not from UTestHUDWidget.
    UClass* PlainUserWidget = MakeWidgetClass(TEXT("Plain_W"), HUDLayoutJson());
    // Nothing is asserted on the log; the capture keeps warnings out of the test output.
    FLogCapture Log;

    EXPECT_EQ(CreateWidget<UTestHUDWidget>(nullptr, nullptr), nullptr);
    EXPECT_EQ(CreateWidget<UTestHUDWidget>(nullptr, PlainUserWidget), nullptr);
    EXPECT_EQ(CreateWidget(nullptr, UUserWidget::StaticClass()), nullptr);
    EXPECT_EQ(UUserWidget::CreateWidgetInstance(nullptr, nullptr, NAME_None), nullptr);
    // The class refused above is accepted when any user widget will do, so the earlier null came
    // from the requested type and not from a broken class.
    EXPECT_NE(CreateWidget(nullptr, PlainUserWidget), nullptr);
}

TEST(CreateWidget, WidgetBelongsToTheWorldItWasMadeFor)
{
    UWorld* World = NewObject<UWorld>();
    World->AddToRoot();

    UUserWidget* InWorld = UUserWidget::CreateWidgetInstance(*World, TestHUDClass(TEXT("World_W")), FName(TEXT("HUD")));
    UTestHUDWidget* Worldless = CreateWidget<UTestHUDWidget>(nullptr);

    ASSERT_NE(InWorld, nullptr);
    EXPECT_EQ(InWorld->GetOuter(), World);
    EXPECT_EQ(InWorld->GetWorld(), World);
    EXPECT_EQ(InWorld->GetName(), TEXT("HUD"));
    EXPECT_EQ(InWorld->GetRootWidget()->GetWorld(), World);
    EXPECT_TRUE(InWorld->IsInitialized());
    ASSERT_NE(Worldless, nullptr);
    // A widget made without an owner goes into the transient package and therefore finds no world.
    EXPECT_EQ(Worldless->GetOuter(), GetTransientPackage());
    EXPECT_EQ(Worldless->GetWorld(), nullptr);
    World->RemoveFromRoot();
}

TEST(UserWidgetViewport, AddAndRemoveRunTheHooksOnce)
{
    FTestGameEngine Engine;
    UTestHUDWidget* Widget = CreateWidget<UTestHUDWidget>(nullptr);

    Widget->AddToViewport(5);
    // The widget is already shown, so this call changes nothing: there is still one entry, its
    // order stays 5 and not 9, and NativeConstruct is not run again.
    Widget->AddToViewport(9);

    ASSERT_TRUE(Widget->IsInViewport());
    ASSERT_EQ(Engine.Viewport()->GetViewportWidgets().Num(), 1);
    EXPECT_EQ(Engine.Viewport()->GetViewportWidgets()[0].Widget, Widget);
    EXPECT_EQ(Engine.Viewport()->GetViewportWidgets()[0].ZOrder, 5);
    EXPECT_EQ(Widget->ConstructCount, 1);

    Widget->RemoveFromViewport();
    // The second removal finds the widget already gone and must not run NativeDestruct again.
    Widget->RemoveFromViewport();

    EXPECT_FALSE(Widget->IsInViewport());
    EXPECT_FALSE(Engine.Viewport()->HasViewportWidget(Widget));
    EXPECT_EQ(Widget->DestructCount, 1);
}

TEST(UserWidgetViewport, ZOrderOrdersTheViewportsWidgets)
{
    FTestGameEngine Engine;
    UTestHUDWidget* Top = CreateWidget<UTestHUDWidget>(nullptr);
    UTestHUDWidget* Bottom = CreateWidget<UTestHUDWidget>(nullptr);

    // Top is added first, so the expected order, -1 before 10, cannot come from the order of
    // adding.
    Top->AddToViewport(10);
    Bottom->AddToViewport(-1);

    ASSERT_EQ(Engine.Viewport()->GetViewportWidgets().Num(), 2);
    EXPECT_EQ(Engine.Viewport()->GetViewportWidgets()[0].Widget, Bottom);
    EXPECT_EQ(Engine.Viewport()->GetViewportWidgets()[1].Widget, Top);
}

TEST(UserWidgetViewport, WithoutAGameViewportTheWidgetIsNotShown)
{
    UTestHUDWidget* Widget = CreateWidget<UTestHUDWidget>(nullptr);
    // The test only means something without an engine. FTestGameEngine sets GEngine back to null,
    // so this holds whichever tests ran before.
    ASSERT_EQ(GEngine, nullptr);

    Widget->AddToViewport();
    // NativeConstruct never ran, so the removal has no showing to end and must not run
    // NativeDestruct.
    Widget->RemoveFromViewport();

    EXPECT_FALSE(Widget->IsInViewport());
    EXPECT_EQ(Widget->ConstructCount, 0);
    EXPECT_EQ(Widget->DestructCount, 0);
}

TEST(UserWidgetViewport, RemoveFromParentTakesItOffTheViewport)
{
    FTestGameEngine Engine;
    UTestHUDWidget* Widget = CreateWidget<UTestHUDWidget>(nullptr);
    Widget->AddToViewport();

    // The widget sits in no panel, so the call has to take it off the viewport instead.
    Widget->RemoveFromParent();

    EXPECT_FALSE(Widget->IsInViewport());
    EXPECT_EQ(Widget->DestructCount, 1);
}

TEST(UserWidgetViewport, AWidgetClearedOffTheViewportEndsThatShowingBeforeTheNext)
{
    FTestGameEngine Engine;
    UTestHUDWidget* Widget = CreateWidget<UTestHUDWidget>(nullptr);
    Widget->AddToViewport();

    // This empties the viewport without going through the widget. By the end of the second showing
    // the counts must be two constructs and one destruct, so the first showing was closed and the
    // second is still open.
    Engine.Viewport()->RemoveAllViewportWidgets();
    EXPECT_FALSE(Widget->IsInViewport());
    Widget->AddToViewport();

    EXPECT_TRUE(Widget->IsInViewport());
    EXPECT_EQ(Widget->ConstructCount, 2);
    EXPECT_EQ(Widget->DestructCount, 1);
}

TEST(UserWidgetViewport, AddingSynchronisesTheTree)
{
    FTestGameEngine Engine;
    UTestHUDWidget* Widget = CreateWidget<UTestHUDWidget>(nullptr, TestHUDClass(TEXT("Sync_W")));
    // Writes the field directly, with no setter that could pass the value on, so only the
    // synchronising done by AddToViewport can make it show up below.
    Widget->SpeedBar->Visibility = ESlateVisibility::Collapsed;

    Widget->AddToViewport();

    EXPECT_EQ(Widget->SpeedBar->GetSynchronizedVisibility(), ESlateVisibility::Collapsed);
}

TEST(UserWidgetCollection, ViewportKeepsTheWidgetAndItsTreeAlive)
{
    FTestGameEngine Engine;
    UTestHUDWidget* Widget = CreateWidget<UTestHUDWidget>(nullptr, TestHUDClass(TEXT("ViewportGC_W")));
    const TWeakObjectPtr<UUserWidget> WeakWidget(Widget);
    const TArray<TWeakObjectPtr<UWidget>> Widgets = WeakWidgetsOf(*Widget);
    Widget->AddToViewport();

    CollectGarbage();
    ASSERT_TRUE(WeakWidget.IsValid());
    // The four are the canvas "Root" and its children "SpeedBar", "Badge" and "Title".
    EXPECT_EQ(CountAlive(Widgets), 4);
    EXPECT_TRUE(Widget->SpeedBar->Slot != nullptr && IsValid(Widget->SpeedBar->Slot));

    // The viewport was all that kept the widget alive. After the next collection the raw Widget
    // pointer dangles, so only the weak pointers are read.
    Widget->RemoveFromViewport();
    CollectGarbage();
    EXPECT_FALSE(WeakWidget.IsValid());
    EXPECT_EQ(CountAlive(Widgets), 0);
}

TEST(UserWidgetCollection, RootedWidgetKeepsItsTreeButNotRemovedChildren)
{
    UTestHUDWidget* Widget = CreateWidget<UTestHUDWidget>(nullptr, TestHUDClass(TEXT("RootedGC_W")));
    Widget->AddToRoot();
    const TWeakObjectPtr<UWidget> Badge(Widget->GetWidgetFromName(FName(TEXT("Badge"))));
    const TWeakObjectPtr<UWidget> Title(Widget->GetWidgetFromName(FName(TEXT("Title"))));
    const TWeakObjectPtr<UWidget> SpeedBar(Widget->SpeedBar);
    // Once out of the panel, a widget lives on only if something else refers to it. Nothing refers
    // to "Badge", and the Title property stayed null because of its class, so both are freed;
    // SpeedBar is held by its reflected property.
    Badge->RemoveFromParent();
    Title->RemoveFromParent();
    Widget->SpeedBar->RemoveFromParent();

    CollectGarbage();

    EXPECT_FALSE(Badge.IsValid());
    EXPECT_FALSE(Title.IsValid());
    EXPECT_TRUE(SpeedBar.IsValid()) << "still held by the SpeedBar property";
    EXPECT_TRUE(IsValid(Widget->GetRootWidget()));
    Widget->RemoveFromRoot();
}
