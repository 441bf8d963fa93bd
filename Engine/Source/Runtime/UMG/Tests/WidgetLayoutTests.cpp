/*
 * Checks the arithmetic of FWidgetLayout on widgets built by hand, with nothing painted: the scale
 * for a viewport, the box a canvas gives a child, the size a widget asks for, the order in which a
 * canvas's children are painted, and the step from font points to pixels. Most tests walk a table
 * whose expected numbers are written out, and a failure prints the case it belongs to. Two helpers
 * build canvas slots and text blocks. The desired-size test also needs a fake paint context to
 * measure text and a user widget class built from JSON.
 */
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "PaintTestHelpers.h"
#include "Rendering/WidgetLayout.h"
#include "UMGTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// Sets anchors, offsets, alignment and auto-size on the new slot, so a case does not lean on the
// slot's defaults for them. Offsets mean position and size on an axis where the two anchors
// coincide, and margins on an axis where they differ.
UCanvasPanelSlot* AddToCanvas(UCanvasPanel& Canvas, UWidget* Child, const FAnchors& Anchors, const FMargin& Offsets,
                              FVector2D Alignment = FVector2D(0.0f, 0.0f), bool bAutoSize = false)
{
    UCanvasPanelSlot* Slot = Canvas.AddChildToCanvas(Child);
    Slot->SetAnchors(Anchors);
    Slot->SetOffsets(Offsets);
    Slot->SetAlignment(Alignment);
    Slot->SetAutoSize(bAutoSize);
    return Slot;
}

// The font info carries no font object, just a size in points. With the fake context, "Hello" at
// 16 pixels is expected to be 5 x 8 = 40 wide, half the pixel height per character.
UTextBlock* MakeText(const TCHAR* String, int32 PointSize)
{
    UTextBlock* Text = NewObject<UTextBlock>();
    Text->SetText(FText::FromString(String));
    Text->SetFont(FSlateFontInfo(nullptr, PointSize));
    return Text;
}
} // namespace

TEST(WidgetLayoutScale, FitsTheDesignViewIntoTheViewportBothWays)
{
    struct FCase
    {
        FVector2D Viewport;
        float Expected;
    };
    // The scale is the smaller of width / 1280 and height / 720: 2560 x 720 gives min(2, 1) = 1,
    // so the design view still fits. A side of zero or less gives 0, not a negative scale.
    const FCase Cases[] = {
        {{1280.0f, 720.0f}, 1.0f},  {{1920.0f, 1080.0f}, 1.5f}, {{640.0f, 360.0f}, 0.5f},
        {{2560.0f, 720.0f}, 1.0f},  {{1280.0f, 1440.0f}, 1.0f}, {{3840.0f, 2160.0f}, 3.0f},
        {{0.0f, 720.0f}, 0.0f},     {{1280.0f, -1.0f}, 0.0f},
    };
    for (const FCase& Case : Cases)
    {
        EXPECT_FLOAT_EQ(FWidgetLayout::GetDPIScale(Case.Viewport), Case.Expected)
            << Case.Viewport.ToString().ToUtf8();
    }
}

TEST(WidgetLayoutCanvasSlot, PlacesTheChildByAnchorsOffsetsAndAlignment)
{
    struct FCase
    {
        const char* Name;
        FAnchors Anchors;
        FMargin Offsets;
        FVector2D Alignment;
        bool bAutoSize;
        float Scale;
        FVector2D ExpectedPosition;
        FVector2D ExpectedSize;
    };
    // The parent's box is (10, 20) to (410, 220); auto-sized children want 30 x 12 pixels.
    const FCase Cases[] = {
        {"point top left: offsets are position and size", FAnchors(0.0f), FMargin(5, 6, 50, 40), {0, 0}, false, 1,
         {15, 26}, {50, 40}},
        {"point bottom right, pivot at the child's bottom right", FAnchors(1.0f), FMargin(-5, -6, 50, 40), {1, 1},
         false, 1, {355, 174}, {50, 40}},
        {"point centre, pivot at the child's centre", FAnchors(0.5f), FMargin(0, 0, 50, 40), {0.5f, 0.5f}, false, 1,
         {185, 100}, {50, 40}},
        {"stretched across: margins from the anchors, alignment ignored on that axis",
         FAnchors(0.0f, 0.0f, 1.0f, 0.0f), FMargin(5, 6, 15, 40), {0.5f, 0}, false, 1, {15, 26}, {380, 40}},
        {"stretched both ways without margins fills the parent", FAnchors(0.0f, 0.0f, 1.0f, 1.0f), FMargin(0),
         {0.5f, 0.5f}, false, 1, {10, 20}, {400, 200}},
        {"stretched between inner anchors", FAnchors(0.25f, 0.0f, 0.75f, 1.0f), FMargin(10, 10, 10, 10), {0, 0},
         false, 1, {120, 30}, {180, 180}},
        {"margins wider than the parent leave no width", FAnchors(0.0f, 0.0f, 1.0f, 0.0f),
         FMargin(300, 0, 300, 10), {0, 0}, false, 1, {310, 20}, {0, 10}},
        {"a negative size is no size", FAnchors(0.0f), FMargin(5, 6, -10, 40), {1, 0}, false, 1, {15, 26}, {0, 40}},
        {"auto size takes the desired size, pivot at the top right", FAnchors(1.0f, 0.0f), FMargin(-5, 6, 999, 999),
         {1, 0}, true, 1, {375, 26}, {30, 12}},
        {"offsets are layout units, scaled to pixels", FAnchors(0.0f), FMargin(5, 6, 50, 40), {0, 0}, false, 2,
         {20, 32}, {100, 80}},
        {"margins are scaled too", FAnchors(0.0f, 0.0f, 1.0f, 1.0f), FMargin(5, 6, 15, 4), {0, 0}, false, 2,
         {20, 32}, {360, 180}},
    };
    for (const FCase& Case : Cases)
    {
        UCanvasPanel* Canvas = NewObject<UCanvasPanel>();
        UCanvasPanelSlot* Slot = AddToCanvas(*Canvas, NewObject<UProgressBar>(), Case.Anchors, Case.Offsets,
                                             Case.Alignment, Case.bAutoSize);
        // The parent's box is already in pixels, so the scale applies to the slot's offsets and
        // not to this size: stretched at scale 2 with side margins 5 and 15, the width is 400 - (5
        // + 15) x 2 = 360.
        const FWidgetGeometry Parent{FVector2D(10.0f, 20.0f), FVector2D(400.0f, 200.0f), Case.Scale};

        // On an axis with a single anchor point, the position is parent start + anchor x parent
        // size + offset x scale - alignment x child size, as in 10 + 400 - 5 - 50 = 355. A
        // negative size must become 0 before the pivot is applied: width -10 with pivot 1 stays at
        // x = 15, where the raw value would move it to 25.
        const FWidgetGeometry Child = FWidgetLayout::ArrangeCanvasChild(*Slot, Parent, FVector2D(30.0f, 12.0f));

        EXPECT_TRUE(Child.Position.Equals(Case.ExpectedPosition, 1e-3f)) << Case.Name << ": "
                                                                          << Child.Position.ToString().ToUtf8();
        EXPECT_TRUE(Child.Size.Equals(Case.ExpectedSize, 1e-3f)) << Case.Name << ": " << Child.Size.ToString().ToUtf8();
        // Compared exactly, because the child's geometry has to hand the parent's scale on
        // unchanged for deeper levels to use.
        EXPECT_EQ(Child.Scale, Case.Scale) << Case.Name;
    }
}

TEST(WidgetLayoutDesiredSize, EachKindOfWidgetAsksForItsContentsSize)
{
    FFakePaintContext Context;
    UTextBlock* Text = MakeText(TEXT("Hello"), 12);
    UTextBlock* CollapsedText = MakeText(TEXT("Hidden away"), 12);
    CollapsedText->SetVisibility(ESlateVisibility::Collapsed);
    UImage* Image = NewObject<UImage>();
    Image->Brush.ImageSize = FVector2D(64.0f, 32.0f);

    // Reaches (132, 32) at scale 1: the image's right edge and its height. The stretched child
    // and the collapsed text reach no further.
    UCanvasPanel* Canvas = NewObject<UCanvasPanel>();
    AddToCanvas(*Canvas, NewObject<UProgressBar>(), FAnchors(0.0f), FMargin(10, 20, 50, 5));
    // Auto-size makes the slot's zero size irrelevant; the image counts with its default brush
    // size, so it ends at 100 + 32 = 132.
    AddToCanvas(*Canvas, NewObject<UImage>(), FAnchors(0.0f), FMargin(100, 0, 0, 0), {0, 0}, true);
    AddToCanvas(*Canvas, NewObject<UProgressBar>(), FAnchors(0.0f, 0.0f, 1.0f, 1.0f), FMargin(5));
    // If collapsed children were counted, this one would push the canvas's extent out to (1010,
    // 1010).
    AddToCanvas(*Canvas, CollapsedText, FAnchors(0.0f), FMargin(1000, 1000, 10, 10));

    UUserWidget* UserWidget = CreateWidget<UUserWidget>(
        nullptr, UMGTest::MakeWidgetClass(TEXT("DesiredSize_W"), TEXT(R"J({ "Type": "WidgetBlueprint",
            "WidgetTree": { "Class": "CanvasPanel", "Name": "Root", "Children": [
                { "Class": "ProgressBar", "Name": "Bar",
                  "Slot": { "Offsets": "(Left=0,Top=0,Right=300,Bottom=10)" } } ] } })J")));
    // The loop below dereferences each widget in the table, so a failed creation has to end the
    // test here.
    ASSERT_NE(UserWidget, nullptr);

    struct FCase
    {
        const char* Name;
        const UWidget* Widget;
        float Scale;
        FVector2D Expected;
    };
    // Expected sizes are in pixels, so the scale is already multiplied in: the default bar of 100
    // x 20 becomes 50 x 10 at scale 0.5.
    const FCase Cases[] = {
        {"text: its measure at 12 points, 16 pixels", Text, 1.0f, {40, 16}},
        {"text at a larger scale", Text, 1.5f, {60, 24}},
        {"image: its brush's size", Image, 1.5f, {96, 48}},
        {"progress bar: the default bar size", NewObject<UProgressBar>(), 0.5f, {50, 10}},
        {"collapsed widget: nothing", CollapsedText, 1.0f, {0, 0}},
        {"canvas: the extent of its children", Canvas, 1.0f, {132, 32}},
        {"canvas at a larger scale", Canvas, 2.0f, {264, 64}},
        {"user widget: its root's size", UserWidget, 1.0f, {300, 10}},
    };
    for (const FCase& Case : Cases)
    {
        const FVector2D Desired = FWidgetLayout::GetDesiredSize(*Case.Widget, Case.Scale, Context);
        EXPECT_TRUE(Desired.Equals(Case.Expected, 1e-3f)) << Case.Name << ": " << Desired.ToString().ToUtf8();
    }
}

TEST(WidgetLayoutPaintOrder, HigherZOrderComesLaterAndTiesKeepChildOrder)
{
    UCanvasPanel* Canvas = NewObject<UCanvasPanel>();
    const int32 ZOrders[] = {2, 0, 1, 0, -1};
    TArray<UWidget*> Children;
    for (const int32 ZOrder : ZOrders)
    {
        Children.Add(NewObject<UProgressBar>());
        Canvas->AddChildToCanvas(Children.Last())->SetZOrder(ZOrder);
    }

    const TArray<UPanelSlot*> Order = FWidgetLayout::GetPaintOrder(*Canvas);

    // Must hold before the loop indexes five entries.
    ASSERT_EQ(Order.Num(), 5);
    // Indices into Children, in paint order: z-order -1 is child 4, the two zeros are children 1
    // and 3 in the order they were added, then 1 is child 2 and 2 is child 0. An unstable sort
    // could swap 1 and 3.
    const int32 ExpectedChildren[] = {4, 1, 3, 2, 0};
    for (int32 Index = 0; Index < 5; ++Index)
    {
        EXPECT_EQ(Order[Index]->Content, Children[ExpectedChildren[Index]]) << "place " << Index;
    }
}

TEST(WidgetLayoutText, FontPointsBecomePixelsAtNinetySixPerInch)
{
    struct FCase
    {
        int32 Points;
        float Scale;
        float ExpectedPixels;
    };
    // Pixels are points x 96 / 72 x scale, so 26 points at 0.5 are 26 x 4 / 3 x 0.5 = 17.33. The
    // result is not rounded, and a negative size gives 0.
    const FCase Cases[] = {{12, 1.0f, 16.0f}, {18, 1.0f, 24.0f}, {24, 1.5f, 48.0f}, {26, 0.5f, 26.0f * 2.0f / 3.0f},
                           {-4, 1.0f, 0.0f}};
    for (const FCase& Case : Cases)
    {
        EXPECT_FLOAT_EQ(FWidgetLayout::FontSizeToPixels(Case.Points, Case.Scale), Case.ExpectedPixels)
            << Case.Points << " points at " << Case.Scale;
    }
}
