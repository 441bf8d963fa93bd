/*
 * Registers both anchor corners as properties open to editors and blueprints.
 */
#include "Widgets/Layout/Anchors.h"

#include "UObject/ReflectionBuilder.h"

IMPLEMENT_STRUCT(FAnchors)
{
    REFLECT_PROPERTY(Minimum, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(Maximum, CPF_Edit | CPF_BlueprintVisible);
}
