#include "HeadlessContext.h"

#include "GLCheck.h"
#include "RendererLog.h"

#include <mutex>

namespace
{
// The surfaceless display is initialised once and stays so until the process ends: every caller
// of eglGetPlatformDisplayEXT with the same arguments gets the same display, eglTerminate would
// end every other renderer's contexts on it, and terminating unloads the driver, which a later
// renderer would pay to load again.
std::mutex DisplayMutex;
EGLDisplay SharedDisplay = EGL_NO_DISPLAY;

EGLDisplay AcquireDisplay()
{
    std::lock_guard<std::mutex> Lock(DisplayMutex);
    if (SharedDisplay != EGL_NO_DISPLAY)
    {
        return SharedDisplay;
    }
    if (!epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless"))
    {
        UE_LOG(LogRenderer, Error, TEXT("EGL has no surfaceless Mesa platform"));
        return EGL_NO_DISPLAY;
    }
    EGLDisplay Display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (Display == EGL_NO_DISPLAY || !eglInitialize(Display, nullptr, nullptr))
    {
        UE_LOG(LogRenderer, Error, TEXT("The surfaceless EGL display does not start (0x%04x)"), eglGetError());
        return EGL_NO_DISPLAY;
    }
    SharedDisplay = Display;
    return SharedDisplay;
}

EGLContext CreateCoreContext(EGLDisplay Display)
{
    const EGLint ConfigAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig Config = nullptr;
    EGLint ConfigCount = 0;
    if (!eglChooseConfig(Display, ConfigAttributes, &Config, 1, &ConfigCount) || ConfigCount < 1)
    {
        // Without a config, contexts may still be made where the display allows it.
        Config = nullptr;
    }
    const EGLint ContextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 3,
                                        EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                        EGL_NONE};
    return eglCreateContext(Display, Config, EGL_NO_CONTEXT, ContextAttributes);
}
} // namespace

FHeadlessContext::FHeadlessContext(EGLDisplay InDisplay, EGLContext InContext, FIntPoint InSize)
    : Display(InDisplay), Context(InContext), Size(InSize)
{
}

std::unique_ptr<FHeadlessContext> FHeadlessContext::Create(FIntPoint Size)
{
    EGLDisplay Display = AcquireDisplay();
    if (Display == EGL_NO_DISPLAY)
    {
        return nullptr;
    }
    EGLContext Context = EGL_NO_CONTEXT;
    if (eglBindAPI(EGL_OPENGL_API))
    {
        Context = CreateCoreContext(Display);
    }
    if (Context == EGL_NO_CONTEXT || !eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, Context))
    {
        UE_LOG(LogRenderer, Error, TEXT("No OpenGL 3.3 core context on surfaceless EGL (0x%04x)"), eglGetError());
        if (Context != EGL_NO_CONTEXT)
        {
            eglDestroyContext(Display, Context);
        }
        return nullptr;
    }
    return std::unique_ptr<FHeadlessContext>(new FHeadlessContext(Display, Context, Size));
}

FHeadlessContext::~FHeadlessContext()
{
    eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(Display, Context);
    eglReleaseThread();
}

void FHeadlessContext::MakeCurrent()
{
    if (eglGetCurrentContext() != Context)
    {
        eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, Context);
    }
}

void FHeadlessContext::Present(const FGpuRenderTarget& BackBuffer)
{
    GL_CHECK(glFinish());
}
