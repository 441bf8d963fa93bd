// FSlateColor: the colour a brush or a text is tinted with. It wraps a linear colour so that
// style code written against the familiar vocabulary (FSlateColor(FLinearColor::Red)) reads the
// same; a plain FLinearColor converts to it implicitly.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

USTRUCT(BlueprintType)
struct FSlateColor
{
    GENERATED_STRUCT_BODY(FSlateColor)

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FLinearColor SpecifiedColor = FLinearColor::White;

    FSlateColor() = default;
    FSlateColor(const FLinearColor& InColor) : SpecifiedColor(InColor) {}

    const FLinearColor& GetSpecifiedColor() const { return SpecifiedColor; }

    bool operator==(const FSlateColor& Other) const { return SpecifiedColor == Other.SpecifiedColor; }
    bool operator!=(const FSlateColor& Other) const { return !(*this == Other); }
};
