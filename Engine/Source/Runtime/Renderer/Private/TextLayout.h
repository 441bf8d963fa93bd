// FTextLayout: where each glyph of a text goes, in pixels from the top left of the text's box.
// Lines break at '\n' and are one line height apart; the box is as wide as the widest line's
// advances and as tall as its lines.
#pragma once

#include "CoreMinimal.h"
#include "FontAtlas.h"

struct FTextQuad
{
    FVector2D Position;
    FVector2D Size;
    FVector2D UV0;
    FVector2D UV1;
};

struct FTextLayout
{
    TArray<FTextQuad> Quads;
    FVector2D Size;

    // Scale multiplies the atlas's pixels: the wanted line height over the atlas's.
    static FTextLayout Make(FFontAtlas& Atlas, const FString& Text, float Scale);
};
