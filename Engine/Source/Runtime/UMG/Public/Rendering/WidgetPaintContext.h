// IWidgetPaintContext: what painting widgets needs from the renderer, behind one small interface
// so that the painter runs, and is tested, without an OpenGL context. The program's context is
// backed by the real renderer (the Engine module provides it); tests use a fake with fixed
// handles and a simple text measure.
#pragma once

#include "CoreMinimal.h"
#include "RenderTypes.h"

class UTexture;

class IWidgetPaintContext
{
public:
    virtual ~IWidgetPaintContext() = default;

    // The renderer's texture holding the texture's current pixels; InvalidRenderHandle while it
    // has none, and the painter then draws nothing for it.
    virtual FRenderHandle GetTextureHandle(UTexture* Texture) = 0;
    // Width and height in pixels of the text as the renderer would draw it.
    virtual FVector2D MeasureText(const FCanvasText& Text) = 0;
};
