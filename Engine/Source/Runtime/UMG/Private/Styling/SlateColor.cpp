/*
 * Registers the specified colour as an editable, blueprint-visible property.
 */
#include "Styling/SlateColor.h"

#include "UObject/ReflectionBuilder.h"

IMPLEMENT_STRUCT(FSlateColor)
{
    REFLECT_PROPERTY(SpecifiedColor, CPF_Edit | CPF_BlueprintVisible);
}
