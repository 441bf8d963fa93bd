// FRenderer: the one OpenGL 3.3 core renderer, in a window (SDL2) or headless (EGL on Mesa, no
// display and no GPU needed). Everything above the context goes through libepoxy, so the two
// share one code path. All calls are made on the thread that created the renderer.
#pragma once

#include "RenderTypes.h"

#include <functional>
#include <memory>

struct FRendererSettings
{
    int32 Width = 1280;
    int32 Height = 720;
    // Draw without a window. Also chosen, and said once, when no display can be opened.
    bool bOffscreen = false;
    bool bFullscreen = false;
    FString WindowTitle = TEXT("Korvane");
    // Shading runs in linear light; this encodes the result to sRGB as it is written, so pictures
    // look right on a screen and in a file. Off, the linear values are written as they are.
    bool bLinearToSRGB = true;
};

// What the window reported since the last poll.
struct FWindowEvents
{
    bool bCloseRequested = false;
    bool bResized = false;
};

class FRenderer
{
public:
    // A renderer with its context current on the calling thread, or null (said once) when no
    // OpenGL 3.3 context can be made at all.
    static std::unique_ptr<FRenderer> Create(const FRendererSettings& Settings);
    ~FRenderer();
    FRenderer(const FRenderer&) = delete;
    FRenderer& operator=(const FRenderer&) = delete;

    bool IsHeadless() const;
    // The size of the window, or of the headless back buffer, in pixels.
    FIntPoint GetViewportSize() const;
    // Drains the window's events (none headless), handing each to the event observer first.
    FWindowEvents PollWindowEvents();
    // Sees every SDL_Event PollWindowEvents drains, as a pointer to it (input reads keys and
    // pads from the same pump). An empty function stops it.
    void SetEventObserver(std::function<void(const void* SDLEvent)> Observer);

    // Resources; a handle stays valid until destroyed. Destroying an invalid or unknown handle
    // does nothing.
    FRenderHandle CreateMesh(const FMeshData& Mesh);
    void DestroyMesh(FRenderHandle Mesh);
    // Bounds of a mesh in its own space, for culling.
    FBox GetMeshBounds(FRenderHandle Mesh) const;
    // BGRA bytes, top row first, Width x Height pixels. bSRGB: the bytes are sRGB-encoded colour.
    FRenderHandle CreateTexture(int32 Width, int32 Height, const uint8* BGRA, bool bSRGB, bool bMipmaps);
    void UpdateTexture(FRenderHandle Texture, int32 Width, int32 Height, const uint8* BGRA);
    void DestroyTexture(FRenderHandle Texture);
    // An offscreen picture of Width x Height pixels with its own depth buffer.
    FRenderHandle CreateRenderTarget(int32 Width, int32 Height);
    void DestroyRenderTarget(FRenderHandle Target);

    // Draws the scene from the view into the render target (InvalidRenderHandle: the back
    // buffer), clearing it first. Items whose bounds lie outside the view are not drawn.
    void RenderScene(const FRenderScene& Scene, const FSceneView& View, FRenderHandle Target);
    // Draws the overlay over the back buffer (or the target), in its pixels.
    void RenderCanvas(const FCanvasDrawList& Canvas, FRenderHandle Target);
    // The pixel size of the box RenderCanvas fills with this text: the widest line's advances by
    // the number of lines times the text's size. Position is ignored.
    FVector2D MeasureText(const FCanvasText& Text) const;
    // Waits for the target's picture and copies it out: Width x Height FColor pixels, top row
    // first, alpha 255. Returns false for an unknown target.
    bool ReadPixels(FRenderHandle Target, TArray<FColor>& OutPixels);
    // The back buffer as the last frame left it, the same way (for screenshots).
    bool ReadBackBuffer(TArray<FColor>& OutPixels);
    // Shows the frame in the window; headless, finishes it.
    void Present();

    // How many items the last RenderScene drew after culling, and how many triangles.
    int32 GetLastDrawnItemCount() const;
    int64 GetLastDrawnTriangleCount() const;

private:
    struct FImpl;
    explicit FRenderer(std::unique_ptr<FImpl> InImpl);
    std::unique_ptr<FImpl> Impl;
};
