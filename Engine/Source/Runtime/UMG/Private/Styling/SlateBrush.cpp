/*
 * Registers the brush's fields as properties and compares brushes field by field.
 */
#include "Styling/SlateBrush.h"

#include "UMGReflection.h"

IMPLEMENT_STRUCT(FSlateBrush)
{
    REFLECT_PROPERTY(ImageSize, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(Margin, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(TintColor, CPF_Edit | CPF_BlueprintVisible);
    // Unlike the other fields, this one is read-only to blueprints.
    REFLECT_PROPERTY(ResourceObject, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly);
    REFLECT_ENUM_PROPERTY(ImageType, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_ENUM_PROPERTY(DrawAs, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_ENUM_PROPERTY(Tiling, CPF_Edit | CPF_BlueprintVisible);
}

// Covers each property registered above; a field added there but not here would let differing
// brushes compare equal.
bool FSlateBrush::operator==(const FSlateBrush& Other) const
{
    return ImageSize == Other.ImageSize && Margin == Other.Margin && TintColor == Other.TintColor &&
           ResourceObject == Other.ResourceObject && ImageType == Other.ImageType && DrawAs == Other.DrawAs &&
           Tiling == Other.Tiling;
}
