// FGpuRenderTarget: a framebuffer with an RGBA8 colour texture and a 24-bit depth buffer. The
// headless back buffer is one too, and so is the window's: the window shows it at Present, so
// screenshots read the same pixels a capture would.
#pragma once

#include "CoreMinimal.h"
#include "GLCheck.h"

class FGpuRenderTarget
{
public:
    FGpuRenderTarget();
    ~FGpuRenderTarget();
    FGpuRenderTarget(const FGpuRenderTarget&) = delete;
    FGpuRenderTarget& operator=(const FGpuRenderTarget&) = delete;

    // (Re)allocates the picture, cleared to opaque black. False when the driver refuses the size.
    bool Resize(int32 Width, int32 Height);
    // Binds it for drawing with the viewport over all of it.
    void BindForDrawing() const;
    // Width x Height pixels, top row first, alpha 255; waits for the drawing to finish.
    void ReadPixels(TArray<FColor>& OutPixels) const;

    FIntPoint GetSize() const { return Size; }
    GLuint GetFramebuffer() const { return Framebuffer; }

private:
    GLuint Framebuffer = 0;
    GLuint ColorTexture = 0;
    GLuint DepthBuffer = 0;
    FIntPoint Size;
};
