/*
 * Holds a text with its colour, font and justification, all reflected so that a layout can set
 * them by name.
 */
#include "Components/TextBlock.h"

#include "UMGReflection.h"

IMPLEMENT_CLASS(UTextBlock, nullptr, CLASS_None)
{
    REFLECT_PROPERTY(Text, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    REFLECT_PROPERTY(ColorAndOpacity, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    REFLECT_PROPERTY(Font, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    REFLECT_ENUM_PROPERTY(Justification, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

UTextBlock::UTextBlock() = default;

void UTextBlock::SetColorAndOpacity(const FSlateColor& InColorAndOpacity)
{
    // Stores just the colour that GetSpecifiedColor returns, not the FSlateColor it came from.
    ColorAndOpacity = InColorAndOpacity.GetSpecifiedColor();
}
