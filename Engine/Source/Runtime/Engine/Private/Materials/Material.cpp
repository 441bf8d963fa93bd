/*
 * Registers UMaterial with the reflection system, listing the six properties of a material that
 * can be edited and are visible to Blueprints.
 */
#include "Materials/Material.h"

#include "Engine/Texture2D.h"

IMPLEMENT_CLASS(UMaterial, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(BaseColor, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(Texture, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(UVScale, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bUnlit, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(TwoSided, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bTranslucent, CPF_Edit | CPF_BlueprintVisible);
}

UMaterial::UMaterial()
{
}
