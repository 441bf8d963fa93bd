/*
 * Checks how JSON descriptions become widget classes and how those classes build their instances.
 * The factory tests look at the class: its name, parent, defaults and the text forms of JSON
 * values. The layout tests go one step further, create widgets from the class and compare the
 * tree, slots and property values with the description. Descriptions with mistakes are covered
 * too: a log capture counts the warnings, and what is valid in the same description must still be
 * applied.
 */
#include "Blueprint/WidgetBlueprintFactory.h"
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "UMGTestHelpers.h"

#include <gtest/gtest.h>

#include <functional>

using namespace UMGTest;

namespace
{
// The closing comma lets HUDLayoutJson, or a "Defaults" field as in one test below, follow
// directly.
const TCHAR* const TestHUDParent = TEXT(R"J("ParentClass": "/Script/UMGTests.TestHUDWidget",)J");

UTestHUDWidget* CreateTestHUD(UClass* Class)
{
    return CreateWidget<UTestHUDWidget>(nullptr, Class);
}

// A layout of one root widget of the class with the given "Properties" fields.
FString SingleWidgetJson(const TCHAR* ClassName, const TCHAR* Properties)
{
    // Properties is pasted between the braces as it is, so it holds bare fields such as "Percent":
    // 0.75 without braces of its own.
    return FString::Printf(TEXT(R"J({ "Type": "WidgetBlueprint", "WidgetTree": { "Class": "%s", "Name": "Only",
                                     "Properties": { %s } } })J"),
                           ClassName, Properties);
}
} // namespace

TEST(WidgetBlueprintFactory, MakesAClassNamedAfterTheAssetInsideItsPackage)
{
    UWidgetBlueprintGeneratedClass* Class = MakeWidgetClass(TEXT("Named_W"), HUDLayoutJson(TestHUDParent));

    ASSERT_NE(Class, nullptr);
    EXPECT_EQ(Class->GetName(), TEXT("Named_W_C"));
    EXPECT_EQ(Class->GetSuperClass(), UTestHUDWidget::StaticClass());
    // The class lives in the package named after the asset and carries the asset name with "_C"
    // added, which is the path other descriptions use to name it as their parent.
    EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Game/Tests/Named_W.Named_W_C")), Class);
    EXPECT_NE(Class->GetLayout(), nullptr);
}

TEST(WidgetBlueprintFactory, ParentClassDefaultsToUserWidget)
{
    UWidgetBlueprintGeneratedClass* Class = MakeWidgetClass(TEXT("NoParent_W"), HUDLayoutJson());
    ASSERT_NE(Class, nullptr);
    EXPECT_EQ(Class->GetSuperClass(), UUserWidget::StaticClass());

    UUserWidget* Widget = CreateWidget(nullptr, Class);
    ASSERT_NE(Widget, nullptr);
    EXPECT_NE(Widget->GetWidgetFromName(FName(TEXT("SpeedBar"))), nullptr);
}

TEST(WidgetBlueprintFactory, RefusesAParentThatIsNoUserWidget)
{
    // The first is a real widget class but no user widget, the second does not exist. Both have to
    // give null and one warning that names the asset and the parent.
    for (const TCHAR* Parent : {TEXT("/Script/UMG.ProgressBar"), TEXT("/Script/UMG.NoSuchWidget")})
    {
        FLogCapture Log;
        const FString Json =
            FString::Printf(TEXT(R"J({ "Type": "WidgetBlueprint", "ParentClass": "%s" })J"), Parent);

        EXPECT_EQ(MakeWidgetClass(TEXT("BadParent_W"), Json), nullptr) << Parent;
        EXPECT_EQ(Log.CountContaining({TEXT("BadParent_W"), Parent}), 1) << Parent;
    }
}

TEST(WidgetBlueprintFactory, DefaultsOverrideTheParentsClassDefaults)
{
    UWidgetBlueprintGeneratedClass* Class = MakeWidgetClass(
        TEXT("Defaults_W"),
        HUDLayoutJson(FString(TestHUDParent) + TEXT(R"J("Defaults": { "MaxSpeed": 150, "SpeedPercent": "0.6" },)J")));

    UTestHUDWidget* Widget = CreateTestHUD(Class);

    ASSERT_NE(Widget, nullptr);
    EXPECT_EQ(Widget->MaxSpeed, 150.0f);
    EXPECT_EQ(Widget->SpeedPercent, 0.6f);
}

TEST(WidgetBlueprintLayout, InstanceTreeHoldsTheLayoutsWidgetsInOrder)
{
    struct FExpected
    {
        const TCHAR* Name;
        UClass* Class;
    };
    // The order expected from GetAllWidgets: the root first, then its children as the description
    // lists them.
    const FExpected Expected[] = {
        {TEXT("Root"), UCanvasPanel::StaticClass()},
        {TEXT("SpeedBar"), UProgressBar::StaticClass()},
        {TEXT("Badge"), UImage::StaticClass()},
        {TEXT("Title"), UTextBlock::StaticClass()},
    };
    UTestHUDWidget* Widget = CreateTestHUD(MakeWidgetClass(TEXT("Order_W"), HUDLayoutJson(TestHUDParent)));
    ASSERT_NE(Widget, nullptr);

    TArray<UWidget*> Widgets;
    Widget->WidgetTree->GetAllWidgets(Widgets);

    ASSERT_EQ(Widgets.Num(), 4);
    for (int32 Index = 0; Index < Widgets.Num(); ++Index)
    {
        EXPECT_EQ(Widgets[Index]->GetName(), Expected[Index].Name);
        EXPECT_EQ(Widgets[Index]->GetClass(), Expected[Index].Class);
        EXPECT_EQ(Widgets[Index]->GetOuter(), Widget->WidgetTree);
        // Only the root has no parent; the three others sit directly in it.
        EXPECT_EQ(Widgets[Index]->GetParent(), Index == 0 ? nullptr : Widgets[0]);
    }
    EXPECT_EQ(Widget->GetRootWidget(), Widgets[0]);
}

TEST(WidgetBlueprintLayout, SlotPropertiesLayOutTheChildInItsPanel)
{
    UTestHUDWidget* Widget = CreateTestHUD(MakeWidgetClass(TEXT("Slots_W"), HUDLayoutJson(TestHUDParent)));
    ASSERT_NE(Widget, nullptr);

    const UCanvasPanelSlot* BarSlot = Cast<UCanvasPanelSlot>(Widget->GetWidgetFromName(FName(TEXT("SpeedBar")))->Slot);
    const UCanvasPanelSlot* BadgeSlot = Cast<UCanvasPanelSlot>(Widget->GetWidgetFromName(FName(TEXT("Badge")))->Slot);

    ASSERT_NE(BarSlot, nullptr);
    ASSERT_NE(BadgeSlot, nullptr);
    // The anchors take the minimum first and then the maximum, so this is the point X=0, Y=1 given
    // twice in the layout.
    EXPECT_EQ(BarSlot->GetAnchors(), FAnchors(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(BarSlot->GetOffsets(), FMargin(20.0f, -80.0f, 300.0f, 24.0f));
    EXPECT_EQ(BarSlot->GetAlignment(), FVector2D(0.0f, 1.0f));
    // The bar's slot does not mention bAutoSize and the badge's slot gives no offsets, so this
    // line and the last one check that left-out values keep their defaults.
    EXPECT_FALSE(BarSlot->GetAutoSize());
    EXPECT_EQ(BadgeSlot->GetZOrder(), 3);
    EXPECT_TRUE(BadgeSlot->GetAutoSize());
    EXPECT_EQ(BadgeSlot->GetOffsets(), FMargin());
}

TEST(WidgetBlueprintLayout, PropertiesSetTheWidgetsValues)
{
    UTestHUDWidget* Widget = CreateTestHUD(MakeWidgetClass(TEXT("Values_W"), HUDLayoutJson(TestHUDParent)));
    ASSERT_NE(Widget, nullptr);

    const UProgressBar* Bar = Widget->WidgetTree->FindWidget<UProgressBar>(FName(TEXT("SpeedBar")));
    // Looked up in the tree, because the Title property is a UImage pointer and stays null for
    // this text block.
    const UTextBlock* Title = Widget->WidgetTree->FindWidget<UTextBlock>(FName(TEXT("Title")));

    ASSERT_NE(Bar, nullptr);
    ASSERT_NE(Title, nullptr);
    EXPECT_EQ(Bar->GetFillColorAndOpacity(), FLinearColor(0.1f, 0.8f, 0.2f, 1.0f));
    EXPECT_EQ(Bar->GetBarFillType(), EProgressBarFillType::RightToLeft);
    EXPECT_EQ(Bar->GetPercent(), 0.5f);
    EXPECT_EQ(Title->GetText().ToString(), TEXT("Lap 1"));
    // The layout writes this as "Font.Size", a dotted name that reaches into the font struct and
    // sets one member.
    EXPECT_EQ(Title->GetFont().Size, 18);
    // The layout gives the number 1, which is Center.
    EXPECT_EQ(Title->GetJustification(), ETextJustify::Center);
}

TEST(WidgetBlueprintLayout, ValuesReadInEveryJsonForm)
{
    // One widget of ClassName is built with the given fields, and Check then reads the value back
    // from it.
    struct FCase
    {
        const TCHAR* ClassName;
        const TCHAR* Properties;
        std::function<void(UWidget*)> Check;
    };
    // The cases cover plain numbers, enums given as numbers, booleans, structs as text, structs as
    // JSON objects and dotted names into a struct. "ImageSize" on an image is a special one: its
    // value is expected inside the brush.
    const FCase Cases[] = {
        {TEXT("ProgressBar"), TEXT(R"J("Percent": 0.75)J"),
         [](UWidget* W) { EXPECT_EQ(Cast<UProgressBar>(W)->Percent, 0.75f); }},
        {TEXT("ProgressBar"), TEXT(R"J("BarFillType": 4)J"),
         [](UWidget* W) { EXPECT_EQ(Cast<UProgressBar>(W)->BarFillType, EProgressBarFillType::BottomToTop); }},
        {TEXT("ProgressBar"), TEXT(R"J("bIsEnabled": false)J"), [](UWidget* W) { EXPECT_FALSE(W->GetIsEnabled()); }},
        {TEXT("ProgressBar"), TEXT(R"J("FillColorAndOpacity": "(R=1,G=0.5,B=0,A=0.25)")J"),
         [](UWidget* W) {
             EXPECT_EQ(Cast<UProgressBar>(W)->FillColorAndOpacity, FLinearColor(1.0f, 0.5f, 0.0f, 0.25f));
         }},
        {TEXT("ProgressBar"), TEXT(R"J("Visibility": 2)J"),
         [](UWidget* W) { EXPECT_EQ(W->GetSynchronizedVisibility(), ESlateVisibility::Hidden); }},
        {TEXT("Image"), TEXT(R"J("Brush": { "ImageSize": { "X": 64, "Y": 48 }, "DrawAs": 1 })J"),
         [](UWidget* W) {
             EXPECT_EQ(Cast<UImage>(W)->Brush.ImageSize, FVector2D(64.0f, 48.0f));
             EXPECT_EQ(Cast<UImage>(W)->Brush.DrawAs, ESlateBrushDrawType::Box);
         }},
        {TEXT("Image"), TEXT(R"J("Brush.TintColor": "(SpecifiedColor=(R=0,G=0,B=1,A=1))")J"),
         [](UWidget* W) { EXPECT_EQ(Cast<UImage>(W)->Brush.TintColor.GetSpecifiedColor(), FLinearColor::Blue); }},
        {TEXT("Image"), TEXT(R"J("ImageSize": "(X=8,Y=9)")J"),
         [](UWidget* W) { EXPECT_EQ(Cast<UImage>(W)->Brush.ImageSize, FVector2D(8.0f, 9.0f)); }},
        {TEXT("TextBlock"), TEXT(R"J("Font": { "TypefaceFontName": "Bold, Italic", "Size": 30 })J"),
         [](UWidget* W) {
             // The comma inside the name must not split the value when the JSON object is turned
             // into struct text.
             EXPECT_EQ(Cast<UTextBlock>(W)->Font.TypefaceFontName, FName(TEXT("Bold, Italic")));
             EXPECT_EQ(Cast<UTextBlock>(W)->Font.Size, 30);
         }},
        {TEXT("TextBlock"), TEXT(R"J("Text": "Gear (auto), 3")J"),
         [](UWidget* W) { EXPECT_EQ(Cast<UTextBlock>(W)->Text.ToString(), TEXT("Gear (auto), 3")); }},
    };
    int32 CaseIndex = 0;
    for (const FCase& Case : Cases)
    {
        // Made before the class, so it sees warnings from reading the description as well as from
        // building the widget, and anew for each case.
        FLogCapture Log;
        // Gives each case a class of its own: Forms0_W, Forms1_W and so on.
        const FString AssetName = FString::Printf(TEXT("Forms%d_W"), CaseIndex++);
        UClass* Class = MakeWidgetClass(AssetName, SingleWidgetJson(Case.ClassName, Case.Properties));
        UUserWidget* Widget = CreateWidget(nullptr, Class);
        ASSERT_NE(Widget, nullptr) << Case.Properties;
        ASSERT_NE(Widget->GetRootWidget(), nullptr) << Case.Properties;

        // The checks are lambdas that do not know their case, so the trace adds the properties to
        // any failure inside them.
        SCOPED_TRACE(Case.Properties);
        Case.Check(Widget->GetRootWidget());
        EXPECT_TRUE(Log.Warnings.IsEmpty());
    }
}

TEST(WidgetBlueprintLayout, BadValuesAreSaidOnceAndTheRestStillApplies)
{
    UWidgetBlueprintGeneratedClass* Class = MakeWidgetClass(TEXT("BadValues_W"), TEXT(R"J(
        { "Type": "WidgetBlueprint", "WidgetTree": { "Class": "CanvasPanel", "Name": "Root", "Children": [
            { "Class": "ProgressBar", "Name": "SpeedBar",
              "Slot": { "NoSuchSlotValue": 1, "ZOrder": 7 },
              "Properties": { "NoSuchProperty": "1", "Percent": "fast",
                              "FillColorAndOpacity": "(R=1,G=0,B=0,A=1)" } } ] } })J"));
    // Starts after the class is made, so only what building the instances says is counted.
    FLogCapture Log;

    UUserWidget* First = CreateWidget(nullptr, Class);
    // A second instance meets the same three mistakes again, yet each may be reported only once
    // for the class.
    UUserWidget* Second = CreateWidget(nullptr, Class);

    for (const TCHAR* Property : {TEXT("NoSuchProperty"), TEXT("Percent"), TEXT("NoSuchSlotValue")})
    {
        EXPECT_EQ(Log.CountContaining({TEXT("BadValues_W"), TEXT("SpeedBar"), Property}), 1) << Property;
    }
    EXPECT_EQ(Log.Warnings.Num(), 3);
    for (UUserWidget* Widget : {First, Second})
    {
        const UProgressBar* Bar = Widget->WidgetTree->FindWidget<UProgressBar>(FName(TEXT("SpeedBar")));
        ASSERT_NE(Bar, nullptr);
        // "fast" is no number, so Percent stays at its default of 0. The colour comes after it in
        // the description and ZOrder after the unknown slot value, which shows that a bad value
        // does not stop the ones behind it.
        EXPECT_EQ(Bar->Percent, 0.0f);
        EXPECT_EQ(Bar->FillColorAndOpacity, FLinearColor::Red);
        EXPECT_EQ(Cast<UCanvasPanelSlot>(Bar->Slot)->GetZOrder(), 7);
    }
}

TEST(WidgetBlueprintLayout, WidgetsThatCannotBeMadeAreLeftOutWithTheirChildren)
{
    // Starts before the class is made, so warnings from reading and from building both count.
    FLogCapture Log;
    UWidgetBlueprintGeneratedClass* Class = MakeWidgetClass(TEXT("LeftOut_W"), TEXT(R"J(
        { "Type": "WidgetBlueprint", "WidgetTree": { "Class": "CanvasPanel", "Name": "Root", "Children": [
            { "Class": "Speedometer", "Name": "Dial", "Children": [ { "Class": "Image", "Name": "Needle" } ] },
            { "Class": "PanelWidget", "Name": "Abstract" },
            { "Name": "Classless" },
            { "Class": "Image", "Name": "Picture", "Children": [ { "Class": "Image", "Name": "Orphan" } ] },
            { "Class": "TextBlock", "Name": "Kept" } ] } })J"));

    UUserWidget* Widget = CreateWidget(nullptr, Class);
    // Builds the tree a second time only to show that the warnings are not repeated.
    CreateWidget(nullptr, Class);

    TArray<UWidget*> Widgets;
    Widget->WidgetTree->GetAllWidgets(Widgets);
    TArray<FString> Names;
    for (const UWidget* Each : Widgets)
    {
        Names.Add(Each->GetName());
    }
    // "Dial" has an unknown class and takes "Needle" with it, "Abstract" cannot be instantiated
    // and "Classless" names no class. "Picture" itself is fine, but an image holds no children, so
    // only "Orphan" is dropped.
    EXPECT_EQ(Names, (TArray<FString>{TEXT("Root"), TEXT("Picture"), TEXT("Kept")}));
    // "Picture" is in this list for its dropped child although the widget is kept.
    for (const TCHAR* Name : {TEXT("Dial"), TEXT("Abstract"), TEXT("Picture")})
    {
        EXPECT_EQ(Log.CountContaining({TEXT("LeftOut_W"), Name}), 1) << Name;
    }
}

TEST(WidgetBlueprintLayout, ReadingTheAssetSaysClasslessWidgets)
{
    FLogCapture Log;
    MakeWidgetClass(TEXT("Classless_W"), TEXT(R"J(
        { "Type": "WidgetBlueprint",
          "WidgetTree": { "Class": "CanvasPanel", "Children": [ { "Name": "Nameless" } ] } })J"));

    // No widget is created here, so the warning has to come from reading the description.
    EXPECT_EQ(Log.CountContaining({TEXT("Classless_W"), TEXT("Nameless")}), 1);
}

TEST(WidgetBlueprintLayout, EveryInstanceBuildsItsOwnWidgets)
{
    UWidgetBlueprintGeneratedClass* Class = MakeWidgetClass(TEXT("Instances_W"), HUDLayoutJson(TestHUDParent));
    UTestHUDWidget* First = CreateTestHUD(Class);
    UTestHUDWidget* Second = CreateTestHUD(Class);
    ASSERT_NE(First->SpeedBar, nullptr);
    ASSERT_NE(Second->SpeedBar, nullptr);

    // Changes one instance only; the other must still show the 0.5 from the layout.
    First->SpeedBar->SetPercent(0.9f);

    EXPECT_NE(First->SpeedBar, Second->SpeedBar);
    EXPECT_EQ(Second->SpeedBar->GetPercent(), 0.5f);
    EXPECT_EQ(Second->SpeedBar->GetOuter(), Second->WidgetTree);
}

TEST(WidgetBlueprintLayout, ASubclassWithoutLayoutUsesItsParentsLayout)
{
    // The returned class is not needed here, but it has to exist before the next two descriptions
    // name it by path as their parent.
    MakeWidgetClass(TEXT("Base_W"), HUDLayoutJson(TestHUDParent));
    UWidgetBlueprintGeneratedClass* Derived = MakeWidgetClass(
        TEXT("Derived_W"), TEXT(R"J({ "Type": "WidgetBlueprint", "ParentClass": "/Game/Tests/Base_W.Base_W_C",
                                     "Defaults": { "MaxSpeed": 90 } })J"));
    // Brings a layout of its own, which replaces the parent's as a whole and is not merged with
    // it.
    UWidgetBlueprintGeneratedClass* Replaced = MakeWidgetClass(
        TEXT("Replaced_W"), TEXT(R"J({ "Type": "WidgetBlueprint", "ParentClass": "/Game/Tests/Base_W.Base_W_C",
                                      "WidgetTree": { "Class": "TextBlock", "Name": "Caption" } })J"));
    ASSERT_NE(Derived, nullptr);
    ASSERT_NE(Replaced, nullptr);

    UTestHUDWidget* FromDerived = CreateTestHUD(Derived);
    UTestHUDWidget* FromReplaced = CreateTestHUD(Replaced);

    EXPECT_EQ(FromDerived->MaxSpeed, 90.0f);
    ASSERT_NE(FromDerived->SpeedBar, nullptr);
    EXPECT_EQ(FromDerived->SpeedBar->GetPercent(), 0.5f);
    // The new layout holds no "SpeedBar", so the property inherited from the native class finds
    // nothing to bind, while Caption binds to the root itself.
    EXPECT_EQ(FromReplaced->SpeedBar, nullptr);
    ASSERT_NE(FromReplaced->Caption, nullptr);
    EXPECT_EQ(FromReplaced->GetRootWidget(), FromReplaced->Caption);
}

TEST(WidgetBlueprintFactory, ValueToTextGivesThePropertyTextForms)
{
    struct FCase
    {
        const TCHAR* Json;
        const TCHAR* Expected;
    };
    // Text at the top level stays as it is and whole numbers get no decimals. Inside a struct a
    // string is quoted only where it needs to be: "a,b" holds the separator and gets quotes, "ab"
    // does not.
    const FCase Cases[] = {
        {TEXT(R"J("as is")J"), TEXT("as is")},
        {TEXT("12"), TEXT("12")},
        {TEXT("-0.25"), TEXT("-0.25")},
        {TEXT("true"), TEXT("true")},
        {TEXT(R"J({ "X": 1, "Y": -2.5 })J"), TEXT("(X=1,Y=-2.5)")},
        {TEXT(R"J({ "Min": { "X": 0 }, "Name": "a,b", "Plain": "ab" })J"),
         TEXT(R"J((Min=(X=0),Name="a,b",Plain=ab))J")},
    };
    for (const FCase& Case : Cases)
    {
        // ParseJson only gives objects, so the value under test is wrapped in one and taken out
        // again by its field name.
        const TSharedPtr<FJsonObject> Holder = ParseJson(TEXT(R"J({ "Value": )J") + FString(Case.Json) + TEXT(" }"));
        ASSERT_TRUE(Holder.IsValid()) << Case.Json;
        FString Text;
        EXPECT_TRUE(FWidgetBlueprintFactory::ValueToText(*Holder->TryGetField(TEXT("Value")), Text)) << Case.Json;
        EXPECT_EQ(Text, Case.Expected) << Case.Json;
    }
    // Null and arrays have no property text form, so the conversion has to return false for them.
    for (const TCHAR* Json : {TEXT("null"), TEXT("[1, 2]")})
    {
        const TSharedPtr<FJsonObject> Holder = ParseJson(TEXT(R"J({ "Value": )J") + FString(Json) + TEXT(" }"));
        FString Text;
        EXPECT_FALSE(FWidgetBlueprintFactory::ValueToText(*Holder->TryGetField(TEXT("Value")), Text)) << Json;
    }
}
