#include "WindowContext.h"

#include "GLCheck.h"
#include "GpuRenderTarget.h"
#include "RendererLog.h"

#include <SDL.h>

#include <cstring>

namespace
{
// Drivers that draw nowhere a person could see.
bool IsInvisibleDriver(const char* Driver)
{
    return !Driver || std::strcmp(Driver, "offscreen") == 0 || std::strcmp(Driver, "dummy") == 0;
}

SDL_Window* OpenWindow(const FRendererSettings& Settings)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // The scene has its own depth buffer in the back-buffer framebuffer; the window only shows it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    Uint32 Flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (Settings.bFullscreen)
    {
        Flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    return SDL_CreateWindow(Settings.WindowTitle.ToUtf8().c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                            Settings.Width, Settings.Height, Flags);
}

} // namespace

FWindowContext::FWindowContext(SDL_Window* InWindow, void* InContext) : Window(InWindow), Context(InContext)
{
}

std::unique_ptr<FWindowContext> FWindowContext::Create(const FRendererSettings& Settings)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        return nullptr;
    }
    if (IsInvisibleDriver(SDL_GetCurrentVideoDriver()))
    {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_Window* Window = OpenWindow(Settings);
    SDL_GLContext Context = Window ? SDL_GL_CreateContext(Window) : nullptr;
    if (!Context)
    {
        UE_LOG(LogRenderer, Warning, TEXT("No OpenGL 3.3 core window: %hs"), SDL_GetError());
        if (Window)
        {
            SDL_DestroyWindow(Window);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(Window, Context);
    // The engine paces its frames itself (-fps); waiting for the display here would double it.
    SDL_GL_SetSwapInterval(0);
    return std::unique_ptr<FWindowContext>(new FWindowContext(Window, Context));
}

FWindowContext::~FWindowContext()
{
    SDL_GL_MakeCurrent(Window, nullptr);
    SDL_GL_DeleteContext(Context);
    SDL_DestroyWindow(Window);
    // SDL video stays up until the process ends, as the headless display stays initialised:
    // quitting it closes the X display, which unloads the GL driver, which leaves behind what it
    // allocated, and the next window would pay to load it again.
}

void FWindowContext::MakeCurrent()
{
    if (SDL_GL_GetCurrentContext() != Context)
    {
        SDL_GL_MakeCurrent(Window, Context);
    }
}

FIntPoint FWindowContext::GetDrawableSize() const
{
    int Width = 0;
    int Height = 0;
    SDL_GL_GetDrawableSize(Window, &Width, &Height);
    return FIntPoint(Width, Height);
}

void FWindowContext::Present(const FGpuRenderTarget& BackBuffer)
{
    const FIntPoint Source = BackBuffer.GetSize();
    const FIntPoint Destination = GetDrawableSize();
    GL_CHECK(glBindFramebuffer(GL_READ_FRAMEBUFFER, BackBuffer.GetFramebuffer()));
    GL_CHECK(glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0));
    GL_CHECK(glBlitFramebuffer(0, 0, Source.X, Source.Y, 0, 0, Destination.X, Destination.Y, GL_COLOR_BUFFER_BIT,
                               GL_NEAREST));
    SDL_GL_SwapWindow(Window);
}

FWindowEvents FWindowContext::PollEvents(const std::function<void(const void* SDLEvent)>& Observer)
{
    FWindowEvents Events;
    SDL_Event Event;
    while (SDL_PollEvent(&Event))
    {
        if (Observer)
        {
            Observer(&Event);
        }
        if (Event.type == SDL_QUIT)
        {
            Events.bCloseRequested = true;
        }
        else if (Event.type == SDL_WINDOWEVENT && Event.window.event == SDL_WINDOWEVENT_CLOSE)
        {
            Events.bCloseRequested = true;
        }
        else if (Event.type == SDL_WINDOWEVENT && Event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        {
            Events.bResized = true;
        }
    }
    return Events;
}
