/*
 * Turns a brush and a box into canvas quads. Paint drops brushes that draw nothing and empty
 * boxes, then either adds one quad over the whole box or hands Box and Border brushes to
 * PaintSlices. That one cuts each axis in three with SliceAxis and adds up to nine quads, row by
 * row, so corners keep their size while the edges and centre stretch.
 */
#include "Rendering/BrushPainter.h"

#include "Styling/SlateBrush.h"

namespace
{
// The three slices of one axis: where each starts on screen and in the texture, start and end
// included, so slice I spans [Screen[I], Screen[I + 1]] and [UV[I], UV[I + 1]].
struct FSliceAxis
{
    float Screen[4] = {};
    float UV[4] = {};
};

// MarginStart and MarginEnd are fractions of the image; ImageLength is in pixels. Corners keep
// their pixel size, shrunk in proportion when the box is too small to hold both.
FSliceAxis SliceAxis(float Start, float Length, float MarginStart, float MarginEnd, float ImageLength)
{
    const float UVStart = FMath::Clamp(MarginStart, 0.0f, 1.0f);
    // The end margin gets only what the start leaves, so the slices never cross in the texture:
    // margins of 0.7 and 0.5 become 0.7 and 0.3.
    const float UVEnd = FMath::Clamp(MarginEnd, 0.0f, 1.0f - UVStart);
    float CornerStart = UVStart * ImageLength;
    float CornerEnd = UVEnd * ImageLength;
    const float Corners = CornerStart + CornerEnd;
    // With margins of 0.25 on a 64 pixel image the corners take 16 each; a box 20 long shrinks
    // them to 10 each and leaves no middle. The UVs stay as they were, so the corner art is
    // squeezed, not cropped.
    if (Corners > Length && Corners > 0.0f)
    {
        CornerStart *= Length / Corners;
        CornerEnd *= Length / Corners;
    }
    FSliceAxis Axis;
    Axis.Screen[0] = Start;
    Axis.Screen[1] = Start + CornerStart;
    Axis.Screen[2] = Start + Length - CornerEnd;
    Axis.Screen[3] = Start + Length;
    Axis.UV[0] = 0.0f;
    Axis.UV[1] = UVStart;
    Axis.UV[2] = 1.0f - UVEnd;
    Axis.UV[3] = 1.0f;
    return Axis;
}
} // namespace

void FBrushPainter::Paint(const FSlateBrush& Brush, FRenderHandle Texture, const FWidgetGeometry& Geometry,
                          const FLinearColor& Color, FCanvasDrawList& Out)
{
    if (Brush.DrawAs == ESlateBrushDrawType::NoDrawType || Geometry.Size.X <= 0.0f || Geometry.Size.Y <= 0.0f)
    {
        return;
    }
    if (Brush.DrawAs == ESlateBrushDrawType::Box || Brush.DrawAs == ESlateBrushDrawType::Border)
    {
        PaintSlices(Brush, Brush.DrawAs == ESlateBrushDrawType::Box, Texture, Geometry, Color, Out);
        return;
    }
    FCanvasQuad Quad;
    Quad.Position = Geometry.Position;
    Quad.Size = Geometry.Size;
    Quad.Color = Color;
    Quad.Texture = Texture;
    Out.AddQuad(Quad);
}

void FBrushPainter::PaintSlices(const FSlateBrush& Brush, bool bWithCentre, FRenderHandle Texture,
                                const FWidgetGeometry& Geometry, const FLinearColor& Color, FCanvasDrawList& Out)
{
    // Geometry is already in pixels, so the image size is scaled to match; otherwise corners would
    // not grow with the rest of the widget.
    const FVector2D ImageSize = Brush.ImageSize * Geometry.Scale;
    const FSliceAxis X =
        SliceAxis(Geometry.Position.X, Geometry.Size.X, Brush.Margin.Left, Brush.Margin.Right, ImageSize.X);
    const FSliceAxis Y =
        SliceAxis(Geometry.Position.Y, Geometry.Size.Y, Brush.Margin.Top, Brush.Margin.Bottom, ImageSize.Y);
    for (int32 Row = 0; Row < 3; ++Row)
    {
        for (int32 Column = 0; Column < 3; ++Column)
        {
            const bool bCentre = Row == 1 && Column == 1;
            FCanvasQuad Quad;
            Quad.Position = FVector2D(X.Screen[Column], Y.Screen[Row]);
            Quad.Size = FVector2D(X.Screen[Column + 1], Y.Screen[Row + 1]) - Quad.Position;
            // A margin of 0 makes its slices empty. With all four at 0 only the centre is left, so
            // a Box becomes one stretched quad and a Border draws nothing.
            if ((bCentre && !bWithCentre) || Quad.Size.X <= 0.0f || Quad.Size.Y <= 0.0f)
            {
                continue;
            }
            Quad.Color = Color;
            Quad.Texture = Texture;
            Quad.UV0 = FVector2D(X.UV[Column], Y.UV[Row]);
            Quad.UV1 = FVector2D(X.UV[Column + 1], Y.UV[Row + 1]);
            Out.AddQuad(Quad);
        }
    }
}
