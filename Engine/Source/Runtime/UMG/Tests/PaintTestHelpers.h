// Shared pieces of the painting tests: a paint context without a renderer, and draw-list items
// to compare what was painted against.
#pragma once

#include "CoreUObject.h"
#include "Rendering/WidgetPaintContext.h"

#include <gtest/gtest.h>

// Answers the handle it was given for a texture, none for others; a text measures half its
// pixel size wide per character and its pixel size high, so expected layouts are easy to work
// out by hand.
class FFakePaintContext : public IWidgetPaintContext
{
public:
    FRenderHandle GetTextureHandle(UTexture* Texture) override;
    FVector2D MeasureText(const FCanvasText& Text) override;

    TMap<UTexture*, FRenderHandle> Handles;
};

namespace PaintTest
{
FCanvasItem Quad(FVector2D Position, FVector2D Size, FLinearColor Color, FRenderHandle Texture = InvalidRenderHandle,
                 FVector2D UV0 = FVector2D(0.0f, 0.0f), FVector2D UV1 = FVector2D(1.0f, 1.0f));
FCanvasItem Text(const TCHAR* String, FVector2D Position, float Size, FLinearColor Color);
// The list holds exactly the items, in order, within a thousandth of a pixel or a colour step.
::testing::AssertionResult DrawListIs(const FCanvasDrawList& Actual, const TArray<FCanvasItem>& Expected);
} // namespace PaintTest
