/*
 * Holds the base texture class, whose UpdateResource counts up a version.
 */
#include "Engine/Texture.h"

IMPLEMENT_CLASS(UTexture, TEXT("Engine"), CLASS_Abstract)
{
    REFLECT_PROPERTY(SRGB, CPF_Edit | CPF_BlueprintVisible);
}

UTexture::UTexture()
{
}

void UTexture::UpdateResource()
{
    ++ResourceVersion;
}
