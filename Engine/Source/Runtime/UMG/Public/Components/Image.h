// UImage: one brush drawn over the widget's area, tinted by ColorAndOpacity. The brush may come
// from a bound function instead (BrushDelegate).
#pragma once

#include "Components/Widget.h"
#include "Styling/SlateBrush.h"

class UTexture2D;

UCLASS()
class UImage : public UWidget
{
    GENERATED_BODY(UImage, UWidget)

public:
    UImage();

    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    FSlateBrush Brush;
    // Multiplied with the brush's own tint.
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    FLinearColor ColorAndOpacity = FLinearColor::White;

    // When bound, its result is the brush drawn, and Brush is ignored.
    FGetSlateBrush BrushDelegate;

    void SetBrush(const FSlateBrush& InBrush) { Brush = InBrush; }
    // The brush keeps its size unless bMatchSize, which takes the texture's pixel size; a null
    // texture leaves the brush without an image.
    void SetBrushFromTexture(UTexture2D* Texture, bool bMatchSize = false);
    void SetBrushResourceObject(UObject* ResourceObject) { Brush.SetResourceObject(ResourceObject); }
    void SetBrushTintColor(const FSlateColor& TintColor) { Brush.TintColor = TintColor; }
    void SetColorAndOpacity(const FLinearColor& InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }
    void SetOpacity(float InOpacity) { ColorAndOpacity.A = InOpacity; }
    // The brush a renderer draws: the bound function's result, else Brush.
    FSlateBrush GetBrushToDraw() const;
};
