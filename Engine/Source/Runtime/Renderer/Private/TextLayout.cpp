/*
 * Walks the text once with a pen on the baseline, adding quads and widening the box as it
 * advances.
 */
#include "TextLayout.h"

FTextLayout FTextLayout::Make(FFontAtlas& Atlas, const FString& Text, float Scale)
{
    FTextLayout Layout;
    const float LineHeight = Atlas.GetLineHeight() * Scale;
    FVector2D Pen(0.f, Atlas.GetAscender() * Scale);
    int32 Lines = 1;
    for (const TCHAR Character : Text)
    {
        if (Character == TEXT('\n'))
        {
            Pen = FVector2D(0.f, Pen.Y + LineHeight);
            ++Lines;
            continue;
        }
        if (static_cast<uint32>(Character) < 32u)
        {
            continue;
        }
        const FGlyph& Glyph = Atlas.FindGlyph(static_cast<uint32>(Character));
        // A glyph without width gets no quad, but its advance still moves the pen.
        if (Glyph.Size.X > 0.f)
        {
            Layout.Quads.Add({Pen + Glyph.Offset * Scale, Glyph.Size * Scale, Glyph.UV0, Glyph.UV1});
        }
        Pen.X += Glyph.Advance * Scale;
        Layout.Size.X = FMath::Max(Layout.Size.X, Pen.X);
    }
    // Empty text still counts as one line; at a scaled line height of 20, two lines make 40.
    Layout.Size.Y = Lines * LineHeight;
    return Layout;
}
