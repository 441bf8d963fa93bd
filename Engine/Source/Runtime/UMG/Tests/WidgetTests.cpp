/*
 * Checks widgets that are built in memory with NewObject, without a screen or a player. One group
 * follows a visibility value from the Visibility field to the synchronised copy that IsVisible
 * reads. Another checks that panel, slot and child keep pointing at one another while children are
 * added, moved, removed or refused. The last shows how a canvas slot packs position and size into
 * one set of offsets.
 */
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"

#include <gtest/gtest.h>

namespace
{
// Pairs a visibility with the answer IsVisible must give once that value is synchronised. Being
// shown is about drawing and not about hit testing, so both hit-test-invisible values count as
// shown, while Hidden and Collapsed do not.
struct FVisibilityCase
{
    ESlateVisibility Visibility;
    bool bShown;
};

const FVisibilityCase VisibilityCases[] = {
    {ESlateVisibility::Visible, true},
    {ESlateVisibility::Collapsed, false},
    {ESlateVisibility::Hidden, false},
    {ESlateVisibility::HitTestInvisible, true},
    {ESlateVisibility::SelfHitTestInvisible, true},
};
} // namespace

TEST(WidgetVisibility, DirectWriteTakesEffectWithTheNextSynchronisation)
{
    for (const FVisibilityCase& Case : VisibilityCases)
    {
        UProgressBar* Bar = NewObject<UProgressBar>();
        // Gives the synchronised copy a known value, so the checks after the direct write can tell
        // an old copy from a new one.
        Bar->SetVisibility(ESlateVisibility::Collapsed);

        Bar->Visibility = Case.Visibility;
        EXPECT_EQ(Bar->GetVisibility(), Case.Visibility);
        EXPECT_EQ(Bar->GetSynchronizedVisibility(), ESlateVisibility::Collapsed);
        // With the field at Visible and the copy still Collapsed, the answer must be false:
        // IsVisible follows the copy, not the field.
        EXPECT_FALSE(Bar->IsVisible());

        Bar->SynchronizeProperties();
        EXPECT_EQ(Bar->GetSynchronizedVisibility(), Case.Visibility);
        // The enum is printed as a number so that a failure tells which row of the table caused
        // it.
        EXPECT_EQ(Bar->IsVisible(), Case.bShown) << int(Case.Visibility);
    }
}

TEST(WidgetVisibility, SetVisibilityTakesEffectAtOnce)
{
    for (const FVisibilityCase& Case : VisibilityCases)
    {
        UImage* Image = NewObject<UImage>();
        Image->SetVisibility(Case.Visibility);
        EXPECT_EQ(Image->GetVisibility(), Case.Visibility);
        EXPECT_EQ(Image->GetSynchronizedVisibility(), Case.Visibility);
        EXPECT_EQ(Image->IsVisible(), Case.bShown) << int(Case.Visibility);
    }
}

TEST(WidgetVisibility, SynchronisingAPanelReachesEveryWidgetBelowIt)
{
    UCanvasPanel* Root = NewObject<UCanvasPanel>();
    UCanvasPanel* Inner = NewObject<UCanvasPanel>();
    UTextBlock* Text = NewObject<UTextBlock>();
    Root->AddChild(Inner);
    Inner->AddChild(Text);
    // Both values are written straight to the fields and only Root is synchronised, so Text, two
    // levels down, can get its value only through Inner. Inner being Hidden must not stop the
    // walk.
    Inner->Visibility = ESlateVisibility::Hidden;
    Text->Visibility = ESlateVisibility::Collapsed;

    Root->SynchronizeProperties();

    EXPECT_EQ(Inner->GetSynchronizedVisibility(), ESlateVisibility::Hidden);
    EXPECT_EQ(Text->GetSynchronizedVisibility(), ESlateVisibility::Collapsed);
}

TEST(PanelWidget, AddChildLinksPanelSlotAndChild)
{
    UCanvasPanel* Panel = NewObject<UCanvasPanel>();
    UProgressBar* First = NewObject<UProgressBar>();
    UImage* Second = NewObject<UImage>();

    UPanelSlot* FirstSlot = Panel->AddChild(First);
    Panel->AddChild(Second);

    // An assertion, because the lines below dereference the slot.
    ASSERT_NE(FirstSlot, nullptr);
    EXPECT_TRUE(FirstSlot->IsA<UCanvasPanelSlot>());
    EXPECT_EQ(FirstSlot->GetOuter(), Panel);
    EXPECT_EQ(FirstSlot->Parent, Panel);
    EXPECT_EQ(FirstSlot->Content, First);
    EXPECT_EQ(First->Slot, FirstSlot);
    EXPECT_EQ(First->GetParent(), Panel);
    EXPECT_EQ(Panel->GetChildrenCount(), 2);
    EXPECT_EQ(Panel->GetChildAt(0), First);
    EXPECT_EQ(Panel->GetChildAt(1), Second);
    // Index 2 is one past the last of two children and must give null instead of failing.
    EXPECT_EQ(Panel->GetChildAt(2), nullptr);
    EXPECT_EQ(Panel->GetChildIndex(Second), 1);
}

TEST(PanelWidget, AddingAChildToAnotherPanelMovesIt)
{
    UCanvasPanel* From = NewObject<UCanvasPanel>();
    UCanvasPanel* To = NewObject<UCanvasPanel>();
    UImage* Image = NewObject<UImage>();
    UPanelSlot* OldSlot = From->AddChild(Image);

    // There is no RemoveChild first: AddChild itself has to take the image out of its former
    // panel.
    UPanelSlot* NewSlot = To->AddChild(Image);

    EXPECT_EQ(From->GetChildrenCount(), 0);
    EXPECT_EQ(To->GetChildAt(0), Image);
    EXPECT_EQ(Image->Slot, NewSlot);
    EXPECT_EQ(Image->GetParent(), To);
    // The old slot object can still be reached through this pointer, so it must let go of both
    // ends of the link.
    EXPECT_EQ(OldSlot->Content, nullptr);
    EXPECT_EQ(OldSlot->Parent, nullptr);
}

TEST(PanelWidget, RemovingAChildUnlinksIt)
{
    UCanvasPanel* Panel = NewObject<UCanvasPanel>();
    UImage* Kept = NewObject<UImage>();
    UImage* Removed = NewObject<UImage>();
    Panel->AddChild(Removed);
    Panel->AddChild(Kept);

    EXPECT_TRUE(Panel->RemoveChild(Removed));
    EXPECT_FALSE(Panel->RemoveChild(Removed));

    EXPECT_EQ(Removed->Slot, nullptr);
    EXPECT_EQ(Removed->GetParent(), nullptr);
    EXPECT_EQ(Panel->GetChildrenCount(), 1);
    // Kept was added at index 1 and moves down to 0 once the child before it is gone.
    EXPECT_EQ(Panel->GetChildAt(0), Kept);

    Kept->RemoveFromParent();
    EXPECT_EQ(Panel->GetChildrenCount(), 0);
    EXPECT_EQ(Kept->GetParent(), nullptr);
}

TEST(PanelWidget, RefusesChildrenThatWouldMakeALoop)
{
    UCanvasPanel* Outer = NewObject<UCanvasPanel>();
    UCanvasPanel* Inner = NewObject<UCanvasPanel>();
    Outer->AddChild(Inner);

    EXPECT_EQ(Outer->AddChild(nullptr), nullptr);
    EXPECT_EQ(Outer->AddChild(Outer), nullptr);
    // Outer already holds Inner, so accepting this would make any walk down the tree endless.
    EXPECT_EQ(Inner->AddChild(Outer), nullptr);
    // A refusal must change nothing: Inner stays empty and keeps its place under Outer.
    EXPECT_EQ(Inner->GetChildrenCount(), 0);
    EXPECT_EQ(Inner->GetParent(), Outer);
}

TEST(CanvasPanelSlot, PositionAndSizeAreTheOffsetsOfAPointAnchoredSlot)
{
    UCanvasPanel* Panel = NewObject<UCanvasPanel>();
    UCanvasPanelSlot* Slot = Panel->AddChildToCanvas(NewObject<UImage>());
    ASSERT_NE(Slot, nullptr);

    // Four different numbers make a mixed-up field show. SetPosition may replace only the first
    // two, and SetSize only the last two.
    Slot->SetOffsets(FMargin(1.0f, 2.0f, 3.0f, 4.0f));
    Slot->SetPosition(FVector2D(20.0f, -80.0f));
    EXPECT_EQ(Slot->GetOffsets(), FMargin(20.0f, -80.0f, 3.0f, 4.0f));

    Slot->SetSize(FVector2D(300.0f, 24.0f));
    EXPECT_EQ(Slot->GetOffsets(), FMargin(20.0f, -80.0f, 300.0f, 24.0f));
    EXPECT_EQ(Slot->GetPosition(), FVector2D(20.0f, -80.0f));
    EXPECT_EQ(Slot->GetSize(), FVector2D(300.0f, 24.0f));
}
