// UTextBlock: one piece of text in a font, colour and justification.
#pragma once

#include "Components/Widget.h"
#include "Fonts/SlateFontInfo.h"
#include "Styling/SlateColor.h"

// Kept as the familiar namespaced enum (ETextJustify::Type) so code naming the type compiles;
// one byte, so it is reflected as a byte.
namespace ETextJustify
{
enum Type : uint8
{
    Left,
    Center,
    Right,
};
}

UCLASS()
class UTextBlock : public UWidget
{
    GENERATED_BODY(UTextBlock, UWidget)

public:
    UTextBlock();

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    FText Text;
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    FLinearColor ColorAndOpacity = FLinearColor::White;
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    FSlateFontInfo Font;
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    ETextJustify::Type Justification = ETextJustify::Left;

    const FText& GetText() const { return Text; }
    void SetText(FText InText) { Text = InText; }
    FSlateColor GetColorAndOpacity() const { return FSlateColor(ColorAndOpacity); }
    // Takes a linear colour as well, through FSlateColor's conversion.
    void SetColorAndOpacity(const FSlateColor& InColorAndOpacity);
    void SetOpacity(float InOpacity) { ColorAndOpacity.A = InOpacity; }
    const FSlateFontInfo& GetFont() const { return Font; }
    void SetFont(const FSlateFontInfo& InFontInfo) { Font = InFontInfo; }
    ETextJustify::Type GetJustification() const { return Justification; }
    void SetJustification(ETextJustify::Type InJustification) { Justification = InJustification; }
};
