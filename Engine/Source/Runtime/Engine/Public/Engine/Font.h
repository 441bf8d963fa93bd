// UFont: a typeface the canvas draws text with: a TrueType file read by the renderer and the
// pixel height of a line at scale 1. Made from font assets ("/Engine/EngineFonts/...").
#pragma once

#include "CoreUObject.h"

class UFont : public UObject
{
    GENERATED_BODY(UFont, UObject)

public:
    UFont();

    // Absolute path of the TrueType file; empty for the engine's Roboto. A file the renderer
    // cannot read is said once and drawn with Roboto instead.
    FString FontFile;
    // Pixel height of a line at scale 1.
    int32 LegacyFontSize = 24;
};
