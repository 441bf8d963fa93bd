// FHeadlessContext: an OpenGL 3.3 core context on Mesa's surfaceless EGL platform, made current
// with no surface. It needs no display, no GPU and no environment variables; the renderer draws
// into framebuffers only. Several may live at once, one per thread: they share the process's one
// EGL display, which is terminated when the last context goes.
#pragma once

#include "RenderContext.h"

#include <epoxy/egl.h>

#include <memory>

class FHeadlessContext : public FRenderContext
{
public:
    // Current on the calling thread, or null with the reason logged.
    static std::unique_ptr<FHeadlessContext> Create(FIntPoint Size);
    ~FHeadlessContext() override;

    bool IsHeadless() const override { return true; }
    void MakeCurrent() override;
    FIntPoint GetDrawableSize() const override { return Size; }
    void Present(const FGpuRenderTarget& BackBuffer) override;
    FWindowEvents PollEvents(const std::function<void(const void* SDLEvent)>& Observer) override { return {}; }

private:
    FHeadlessContext(EGLDisplay InDisplay, EGLContext InContext, FIntPoint InSize);

    EGLDisplay Display;
    EGLContext Context;
    FIntPoint Size;
};
