// UCanvas: the surface a HUD draws on during one frame, the size of the player's view. It
// collects what is drawn as the renderer's overlay records; the viewport draws them under its
// widgets.
#pragma once

#include "CoreUObject.h"
#include "RenderTypes.h"

struct FCanvasTextItem;

class UCanvas : public UObject
{
    GENERATED_BODY(UCanvas, UObject)

public:
    UCanvas();

    // Line height of text drawn without a font, at scale 1: the engine's Roboto at the size of
    // its font asset.
    static constexpr float DefaultFontSize = 24.0f;

    // The drawable width and height in pixels, as floats for layout arithmetic.
    float ClipX = 0.0f;
    float ClipY = 0.0f;
    // The same size in whole pixels.
    int32 SizeX = 0;
    int32 SizeY = 0;

    // Starts a frame of the size: forgets what was drawn before.
    void Init(int32 InSizeX, int32 InSizeY);
    void DrawItem(const FCanvasTextItem& Item);

    // What was drawn since Init, in order.
    const FCanvasDrawList& GetDrawList() const { return DrawList; }

private:
    FCanvasDrawList DrawList;
};
