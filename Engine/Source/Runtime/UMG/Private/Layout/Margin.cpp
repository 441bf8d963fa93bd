/*
 * Registers the four sides as separate properties, so editors and blueprints can set each on its
 * own.
 */
#include "Layout/Margin.h"

#include "UObject/ReflectionBuilder.h"

IMPLEMENT_STRUCT(FMargin)
{
    REFLECT_PROPERTY(Left, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(Top, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(Right, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(Bottom, CPF_Edit | CPF_BlueprintVisible);
}
