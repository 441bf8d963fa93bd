// FBrushPainter: the quads of one brush over a box, in the brush's draw type: the whole image
// stretched over the box, or its nine slices (Box), or those without the centre (Border).
// Tiling is not drawn: a tiled brush is stretched like an untiled one.
#pragma once

#include "CoreMinimal.h"
#include "RenderTypes.h"
#include "Rendering/WidgetGeometry.h"

struct FSlateBrush;

class FBrushPainter
{
public:
    // Adds the brush's quads to Out in Color, textured by Texture (InvalidRenderHandle: a flat
    // colour). Nothing for NoDrawType or an empty box.
    static void Paint(const FSlateBrush& Brush, FRenderHandle Texture, const FWidgetGeometry& Geometry,
                      const FLinearColor& Color, FCanvasDrawList& Out);

private:
    static void PaintSlices(const FSlateBrush& Brush, bool bWithCentre, FRenderHandle Texture,
                            const FWidgetGeometry& Geometry, const FLinearColor& Color, FCanvasDrawList& Out);
};
