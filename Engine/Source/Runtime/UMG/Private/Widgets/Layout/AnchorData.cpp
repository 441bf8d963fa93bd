/*
 * Registers offsets, anchors and alignment, the layout data of a canvas slot, as editable
 * properties.
 */
#include "Widgets/Layout/AnchorData.h"

#include "UObject/ReflectionBuilder.h"

IMPLEMENT_STRUCT(FAnchorData)
{
    REFLECT_PROPERTY(Offsets, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(Anchors, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(Alignment, CPF_Edit | CPF_BlueprintVisible);
}
