// FCanvasTextItem: one text a HUD draws onto its canvas: placed by the top left of its box, in
// canvas pixels, drawn with a font at a scale.
#pragma once

#include "CoreMinimal.h"

class UFont;

struct FCanvasTextItem
{
    FCanvasTextItem(const FVector2D& InPosition, const FText& InText, UFont* InFont, const FLinearColor& InColor);

    FVector2D Position;
    FText Text;
    // Null draws with the engine's default font.
    UFont* Font = nullptr;
    FLinearColor Color;
    // Multiplies the font's line height. The renderer scales text uniformly, so only Y is used
    // and X is kept for callers that set both.
    FVector2D Scale = FVector2D(1.0f, 1.0f);
};
