// FWindowContext: an SDL2 window with an OpenGL 3.3 core context. SDL's video subsystem lives
// as long as the window: the event pump that reports closing and resizing is SDL's too.
#pragma once

#include "RenderContext.h"

#include <memory>

struct SDL_Window;

class FWindowContext : public FRenderContext
{
public:
    // Current on the calling thread, or null when there is no display to open a window on (with
    // no DISPLAY, SDL quietly picks its "offscreen" driver: that counts as none) or no context.
    static std::unique_ptr<FWindowContext> Create(const FRendererSettings& Settings);
    ~FWindowContext() override;

    bool IsHeadless() const override { return false; }
    void MakeCurrent() override;
    FIntPoint GetDrawableSize() const override;
    void Present(const FGpuRenderTarget& BackBuffer) override;
    FWindowEvents PollEvents(const std::function<void(const void* SDLEvent)>& Observer) override;

private:
    FWindowContext(SDL_Window* InWindow, void* InContext);

    SDL_Window* Window;
    // SDL_GLContext, which is a void pointer.
    void* Context;
};
