/*
 * Registers the font object, typeface name and size as properties that editors and blueprints can
 * change.
 */
#include "Fonts/SlateFontInfo.h"

#include "UObject/ReflectionBuilder.h"

IMPLEMENT_STRUCT(FSlateFontInfo)
{
    REFLECT_PROPERTY(FontObject, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(TypefaceFontName, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(Size, CPF_Edit | CPF_BlueprintVisible);
}
