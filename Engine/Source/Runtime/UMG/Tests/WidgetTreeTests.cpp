/*
 * Checks how a widget tree creates, lists, finds and removes widgets. Most cases start from the
 * small named tree that MakeTree builds, and compare names instead of pointers. Lookups start at
 * RootWidget, so a widget must be attached below it to be found. The last case nests one user
 * widget in another to show where a tree's walk ends.
 */
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "UMGTestHelpers.h"

#include <gtest/gtest.h>

using namespace UMGTest;

namespace
{
// A tree "Root" > ("Gauges" > ("Speed", "Fuel"), "Label").
UWidgetTree* MakeTree()
{
    UWidgetTree* Tree = NewObject<UWidgetTree>();
    UCanvasPanel* Root = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), FName(TEXT("Root")));
    UCanvasPanel* Gauges = Tree->ConstructWidget<UCanvasPanel>(UCanvasPanel::StaticClass(), FName(TEXT("Gauges")));
    // ConstructWidget creates a widget but does not attach it, so the root and the links between
    // panels and children are set by hand.
    Tree->RootWidget = Root;
    Root->AddChild(Gauges);
    Gauges->AddChild(Tree->ConstructWidget<UProgressBar>(UProgressBar::StaticClass(), FName(TEXT("Speed"))));
    Gauges->AddChild(Tree->ConstructWidget<UProgressBar>(UProgressBar::StaticClass(), FName(TEXT("Fuel"))));
    Root->AddChild(Tree->ConstructWidget<UTextBlock>(UTextBlock::StaticClass(), FName(TEXT("Label"))));
    return Tree;
}

// Keeps the order of the input, so comparing the result checks the order of a walk as well as its
// members.
TArray<FString> NamesOf(const TArray<UWidget*>& Widgets)
{
    TArray<FString> Names;
    for (const UWidget* Each : Widgets)
    {
        Names.Add(Each->GetName());
    }
    return Names;
}
} // namespace

TEST(WidgetTree, GetAllWidgetsGoesDepthFirstInChildOrder)
{
    TArray<UWidget*> Widgets;
    MakeTree()->GetAllWidgets(Widgets);

    // Speed and Fuel come before Label because Gauges is finished before its sibling is visited;
    // going level by level would put Label third.
    EXPECT_EQ(NamesOf(Widgets),
              (TArray<FString>{TEXT("Root"), TEXT("Gauges"), TEXT("Speed"), TEXT("Fuel"), TEXT("Label")}));
}

TEST(WidgetTree, FindWidgetSearchesTheWholeTreeByName)
{
    const UWidgetTree* Tree = MakeTree();
    // The lower-case "label" is deliberate: FName compares without regard to case, so it must find
    // "Label".
    for (const TCHAR* Name : {TEXT("Root"), TEXT("Gauges"), TEXT("Fuel"), TEXT("label")})
    {
        const UWidget* Found = Tree->FindWidget(FName(Name));
        ASSERT_NE(Found, nullptr) << Name;
        EXPECT_EQ(Found->GetFName(), FName(Name));
    }
    EXPECT_EQ(Tree->FindWidget(FName(TEXT("Throttle"))), nullptr);
    EXPECT_NE(Tree->FindWidget<UProgressBar>(FName(TEXT("Speed"))), nullptr);
    // The name matches but the class does not, so the typed lookup gives null instead of a wrongly
    // cast pointer.
    EXPECT_EQ(Tree->FindWidget<UImage>(FName(TEXT("Speed"))), nullptr);
}

TEST(WidgetTree, FindsNothingWithoutARoot)
{
    UWidgetTree* Tree = NewObject<UWidgetTree>();
    // The tree creates this widget, but nothing links it to a root, so neither the search nor the
    // listing may report it.
    Tree->ConstructWidget<UImage>(UImage::StaticClass(), FName(TEXT("Loose")));
    TArray<UWidget*> Widgets;
    Tree->GetAllWidgets(Widgets);

    EXPECT_EQ(Tree->FindWidget(FName(TEXT("Loose"))), nullptr);
    EXPECT_TRUE(Widgets.IsEmpty());
}

TEST(WidgetTree, RemoveWidgetTakesItOutOfItsPanelOrTheRoot)
{
    UWidgetTree* Tree = MakeTree();
    UWidget* Fuel = Tree->FindWidget(FName(TEXT("Fuel")));

    EXPECT_TRUE(Tree->RemoveWidget(Fuel));
    EXPECT_FALSE(Tree->RemoveWidget(Fuel));
    EXPECT_EQ(Tree->FindWidget(FName(TEXT("Fuel"))), nullptr);

    // The root has no panel to be taken from; removing it means clearing RootWidget.
    EXPECT_TRUE(Tree->RemoveWidget(Tree->RootWidget));
    EXPECT_EQ(Tree->RootWidget, nullptr);
}

TEST(WidgetTree, ConstructWidgetRefusesClassesThatAreNotTOrAbstract)
{
    UWidgetTree* Tree = NewObject<UWidgetTree>();
    FLogCapture Log;

    // Three separate reasons to refuse: a widget class that is not the requested T, a class that
    // is no widget at all, and a widget class that is abstract.
    EXPECT_EQ(Tree->ConstructWidget<UProgressBar>(UImage::StaticClass()), nullptr);
    EXPECT_EQ(Tree->ConstructWidget<UWidget>(UPackage::StaticClass()), nullptr);
    EXPECT_EQ(Tree->ConstructWidget<UWidget>(UPanelWidget::StaticClass()), nullptr);
    // Without arguments the class is T itself, and the new widget has the tree as its outer.
    UImage* Image = Tree->ConstructWidget<UImage>();
    ASSERT_NE(Image, nullptr);
    EXPECT_EQ(Image->GetOuter(), Tree);
}

TEST(WidgetTree, UserWidgetsInsideAreInitialisedAndTheirTreesNotEntered)
{
    // This class has to exist first, because the dashboard's tree below names it by its path.
    MakeWidgetClass(TEXT("Gauge_W"), TEXT(R"J({ "Type": "WidgetBlueprint",
        "ParentClass": "/Script/UMGTests.TestHUDWidget",
        "WidgetTree": { "Class": "CanvasPanel", "Name": "GaugeRoot", "Children": [
            { "Class": "ProgressBar", "Name": "SpeedBar" } ] } })J"));
    UUserWidget* Dashboard = CreateWidget(nullptr, MakeWidgetClass(TEXT("Dashboard_W"), TEXT(R"J({
        "Type": "WidgetBlueprint",
        "WidgetTree": { "Class": "CanvasPanel", "Name": "Root", "Children": [
            { "Class": "/Game/Tests/Gauge_W.Gauge_W_C", "Name": "Gauge",
              "Properties": { "MaxSpeed": 120 } } ] } })J")));
    ASSERT_NE(Dashboard, nullptr);

    TArray<UWidget*> Widgets;
    Dashboard->WidgetTree->GetAllWidgets(Widgets);
    const UTestHUDWidget* Gauge = Dashboard->WidgetTree->FindWidget<UTestHUDWidget>(FName(TEXT("Gauge")));

    // GaugeRoot and SpeedBar are absent because they belong to the gauge's own tree; the walk
    // lists a user widget but does not go inside it.
    EXPECT_EQ(NamesOf(Widgets), (TArray<FString>{TEXT("Root"), TEXT("Gauge")}));
    ASSERT_NE(Gauge, nullptr);
    EXPECT_TRUE(Gauge->IsInitialized());
    // A bound SpeedBar shows that the gauge's inner tree was built too, and a MaxSpeed of 120 that
    // the dashboard's property reached this instance.
    EXPECT_NE(Gauge->SpeedBar, nullptr);
    EXPECT_EQ(Gauge->MaxSpeed, 120.0f);
}
