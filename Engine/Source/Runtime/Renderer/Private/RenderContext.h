// FRenderContext: where an OpenGL 3.3 core context comes from and where a finished frame goes:
// an SDL2 window (FWindowContext) or EGL on Mesa with no surface at all (FHeadlessContext).
// Everything else in the renderer is the same for both.
#pragma once

#include "CoreMinimal.h"
#include "Renderer.h"

#include <functional>

class FGpuRenderTarget;

class FRenderContext
{
public:
    virtual ~FRenderContext() = default;

    virtual bool IsHeadless() const = 0;
    // Several renderers may share a thread: each makes its own context current before it works.
    virtual void MakeCurrent() = 0;
    // The window's drawable size in pixels; headless, the size asked for.
    virtual FIntPoint GetDrawableSize() const = 0;
    // Shows the back buffer (the window's) or waits for it to be finished (headless).
    virtual void Present(const FGpuRenderTarget& BackBuffer) = 0;
    // Drains the window's events, handing each to Observer when it is set.
    virtual FWindowEvents PollEvents(const std::function<void(const void* SDLEvent)>& Observer) = 0;
};
