/*
 * Checks where a progress bar takes its percent from: its own value while nothing is bound, the
 * bound getter's result while the delegate is bound, and its own value again once the bound object
 * is gone.
 */
#include "Components/ProgressBar.h"
#include "UMGTestHelpers.h"

#include <gtest/gtest.h>

namespace
{
// Values outside 0 to 1 are included because clamping would change them: -0.5 would come back as 0
// and 1.75 as 1.
const float PercentCases[] = {-0.5f, 0.0f, 0.25f, 1.0f, 1.75f};
} // namespace

TEST(ProgressBarPercent, UnboundGivesPercentUnclamped)
{
    for (const float Percent : PercentCases)
    {
        UProgressBar* Bar = NewObject<UProgressBar>();
        Bar->SetPercent(Percent);
        EXPECT_EQ(Bar->GetPercent(), Percent);
    }
}

TEST(ProgressBarPercent, BoundGivesTheGettersValueUnclamped)
{
    UTestHUDWidget* Owner = NewObject<UTestHUDWidget>();
    UProgressBar* Bar = NewObject<UProgressBar>();
    // 0.9 is none of the cases, so a bar that ignored its binding would fail for each of them.
    Bar->SetPercent(0.9f);
    Bar->PercentDelegate.BindUFunction(Owner, FName(TEXT("GetSpeedPercent")));
    ASSERT_TRUE(Bar->PercentDelegate.IsBound());

    for (const float Percent : PercentCases)
    {
        Owner->SpeedPercent = Percent;
        EXPECT_EQ(Bar->GetPercent(), Percent);
    }
    EXPECT_EQ(Bar->Percent, 0.9f);
}

TEST(ProgressBarPercent, BindingToAnUnknownFunctionLeavesPercent)
{
    UTestHUDWidget* Owner = NewObject<UTestHUDWidget>();
    UProgressBar* Bar = NewObject<UProgressBar>();
    Bar->SetPercent(0.4f);
    Bar->PercentDelegate.BindUFunction(Owner, FName(TEXT("NoSuchGetter")));

    EXPECT_FALSE(Bar->PercentDelegate.IsBound());
    EXPECT_EQ(Bar->GetPercent(), 0.4f);
}

TEST(ProgressBarPercent, FallsBackToPercentOnceTheBoundObjectIsCollected)
{
    UProgressBar* Bar = NewObject<UProgressBar>();
    // The root keeps the bar through the collection, while Owner has none and is freed.
    Bar->AddToRoot();
    Bar->SetPercent(0.3f);
    UTestHUDWidget* Owner = NewObject<UTestHUDWidget>();
    Owner->SpeedPercent = 0.8f;
    Bar->PercentDelegate.BindUFunction(Owner, FName(TEXT("GetSpeedPercent")));
    ASSERT_EQ(Bar->GetPercent(), 0.8f);

    CollectGarbage();

    EXPECT_FALSE(Bar->PercentDelegate.IsBound());
    EXPECT_EQ(Bar->GetPercent(), 0.3f);
    Bar->RemoveFromRoot();
}
