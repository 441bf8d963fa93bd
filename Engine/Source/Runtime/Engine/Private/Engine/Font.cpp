/*
 * Registers the font class and its two reflected properties.
 */
#include "Engine/Font.h"

IMPLEMENT_CLASS(UFont, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(FontFile, CPF_Edit);
    REFLECT_PROPERTY(LegacyFontSize, CPF_Edit | CPF_BlueprintVisible);
}

UFont::UFont()
{
}
