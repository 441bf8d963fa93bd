/*
 * Holds an image's brush and tint; a bound BrushDelegate takes the place of the stored brush when
 * drawing.
 */
#include "Components/Image.h"

#include "Engine/Texture2D.h"
#include "UObject/ReflectionBuilder.h"

IMPLEMENT_CLASS(UImage, nullptr, CLASS_None)
{
    REFLECT_PROPERTY(Brush, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    REFLECT_PROPERTY(ColorAndOpacity, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
}

UImage::UImage() = default;

void UImage::SetBrushFromTexture(UTexture2D* Texture, bool bMatchSize)
{
    Brush.SetResourceObject(Texture);
    // With a null texture or bMatchSize false, ImageSize keeps its earlier value; otherwise a 256
    // by 128 texture sets it to (256, 128).
    if (Texture && bMatchSize)
    {
        Brush.ImageSize = FVector2D(float(Texture->GetSizeX()), float(Texture->GetSizeY()));
    }
}

FSlateBrush UImage::GetBrushToDraw() const
{
    return BrushDelegate.IsBound() ? BrushDelegate.Execute() : Brush;
}
