/*
 * Holds the fill level, colour and direction of a progress bar, settable from content by name.
 */
#include "Components/ProgressBar.h"

#include "UMGReflection.h"

IMPLEMENT_CLASS(UProgressBar, nullptr, CLASS_None)
{
    REFLECT_PROPERTY(Percent, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    REFLECT_PROPERTY(FillColorAndOpacity, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    REFLECT_ENUM_PROPERTY(BarFillType, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

UProgressBar::UProgressBar() = default;

float UProgressBar::GetPercent() const
{
    // A bound delegate is run on every call and wins; its result is not stored in Percent.
    return PercentDelegate.IsBound() ? PercentDelegate.Execute() : Percent;
}
