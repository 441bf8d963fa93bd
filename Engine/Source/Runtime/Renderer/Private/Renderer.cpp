/*
 * Implements the public renderer on top of one GL context, with all state held in FImpl. Create
 * picks the context, checks its version and initialises FImpl, and gives null if a step fails.
 * Afterwards, calls that create, draw, read or destroy GL objects make this renderer's context
 * current first. Drawing resolves a handle through FindTarget, binds the result and passes its
 * size to the scene or canvas renderer; Present then hands the back buffer to the context.
 */
#include "Renderer.h"

#include "CanvasRenderer.h"
#include "FontCache.h"
#include "GLCheck.h"
#include "HeadlessContext.h"
#include "RenderResources.h"
#include "RendererLog.h"
#include "SceneRenderer.h"
#include "WindowContext.h"

// Members are destroyed bottom to top: every GL object goes before the context that owns it.
struct FRenderer::FImpl
{
    FImpl(std::unique_ptr<FRenderContext> InContext, const FRendererSettings& InSettings)
        : Settings(InSettings), Context(std::move(InContext)), Scene(White, Fonts), Canvas(White, Fonts)
    {
    }
    // Runs before the members are destroyed, so their GL deletions go to this context and not to
    // another renderer's that happens to be current on the thread.
    ~FImpl() { Context->MakeCurrent(); }

    bool Initialize();
    // The back buffer for InvalidRenderHandle; null for an unknown target.
    FGpuRenderTarget* FindTarget(FRenderHandle Target) const;

    FRendererSettings Settings;
    std::unique_ptr<FRenderContext> Context;
    // Fonts and White stand above Scene and Canvas because both are constructed with them; the
    // order also keeps them alive until Scene and Canvas are gone.
    FFontCache Fonts;
    FGpuTexture White;
    FGpuResources Resources;
    FGpuRenderTarget BackBuffer;
    FSceneRenderer Scene;
    FCanvasRenderer Canvas;
    std::function<void(const void* SDLEvent)> EventObserver;
    // Counts from the latest RenderScene call; RenderCanvas leaves them alone.
    FSceneStats LastStats;
};

bool FRenderer::FImpl::Initialize()
{
    // Multiplying by one opaque white texel leaves a colour unchanged, so an item without a
    // texture can go through the same shader as the others.
    const uint8 WhitePixel[4] = {255, 255, 255, 255};
    White.Upload(1, 1, WhitePixel, false, false);
    const FIntPoint Size = Context->GetDrawableSize();
    // Clamped to at least 1 x 1, so a drawable size of 0 x 0 still gets a back buffer and the
    // aspect ratio in the scene renderer has no zero divisor.
    if (!BackBuffer.Resize(FMath::Max(Size.X, 1), FMath::Max(Size.Y, 1)))
    {
        UE_LOG(LogRenderer, Error, TEXT("No %d x %d back buffer can be made"), Size.X, Size.Y);
        return false;
    }
    return Scene.Initialize() && Canvas.Initialize();
}

FGpuRenderTarget* FRenderer::FImpl::FindTarget(FRenderHandle Target) const
{
    if (Target == InvalidRenderHandle)
    {
        // In a const method the member is const, while the pointers held in the resource maps are
        // not; the cast gives both paths one return type.
        return const_cast<FGpuRenderTarget*>(&BackBuffer);
    }
    return Resources.FindRenderTarget(Target);
}

namespace
{
std::unique_ptr<FRenderContext> CreateContext(const FRendererSettings& Settings)
{
    std::unique_ptr<FRenderContext> Context;
    // A window that cannot be made falls through to the headless context, so the result is null
    // only when that fails too. With bOffscreen set, neither the window nor the warning is tried.
    if (!Settings.bOffscreen)
    {
        Context = FWindowContext::Create(Settings);
        if (!Context)
        {
            UE_LOG(LogRenderer, Warning, TEXT("No display available; rendering headless"));
        }
    }
    if (!Context)
    {
        Context = FHeadlessContext::Create(FIntPoint(FMath::Max(Settings.Width, 1), FMath::Max(Settings.Height, 1)));
    }
    return Context;
}
} // namespace

FRenderer::FRenderer(std::unique_ptr<FImpl> InImpl) : Impl(std::move(InImpl))
{
}

// Defaulted here, where FImpl is a complete type, because unique_ptr needs that to delete it.
FRenderer::~FRenderer() = default;

std::unique_ptr<FRenderer> FRenderer::Create(const FRendererSettings& Settings)
{
    std::unique_ptr<FRenderContext> Context = CreateContext(Settings);
    if (!Context)
    {
        UE_LOG(LogRenderer, Error, TEXT("No OpenGL 3.3 context can be made; nothing is drawn"));
        return nullptr;
    }
    // The version is major * 10 + minor of the current context: 3.3 reads as 33 and passes, 3.2
    // reads as 32 and is refused. The query needs the new context to be current already.
    if (epoxy_gl_version() < 33)
    {
        UE_LOG(LogRenderer, Error, TEXT("OpenGL %d.%d is too old; 3.3 is needed"), epoxy_gl_version() / 10,
               epoxy_gl_version() % 10);
        return nullptr;
    }
    auto Impl = std::make_unique<FImpl>(std::move(Context), Settings);
    // On failure Impl leaves scope, and its destructor makes the context current before whatever
    // was built is released.
    if (!Impl->Initialize())
    {
        return nullptr;
    }
    return std::unique_ptr<FRenderer>(new FRenderer(std::move(Impl)));
}

bool FRenderer::IsHeadless() const
{
    return Impl->Context->IsHeadless();
}

FIntPoint FRenderer::GetViewportSize() const
{
    return Impl->BackBuffer.GetSize();
}

FWindowEvents FRenderer::PollWindowEvents()
{
    Impl->Context->MakeCurrent();
    const FWindowEvents Events = Impl->Context->PollEvents(Impl->EventObserver);
    // Read after the events are drained, so several resizes in one poll lead to one Resize, at the
    // final size. A zero width or height keeps the old back buffer.
    const FIntPoint Size = Impl->Context->GetDrawableSize();
    if (Events.bResized && Size != Impl->BackBuffer.GetSize() && Size.X > 0 && Size.Y > 0)
    {
        Impl->BackBuffer.Resize(Size.X, Size.Y);
    }
    return Events;
}

void FRenderer::SetEventObserver(std::function<void(const void* SDLEvent)> Observer)
{
    Impl->EventObserver = std::move(Observer);
}

FRenderHandle FRenderer::CreateMesh(const FMeshData& Mesh)
{
    FString Problem;
    // Checked before any GL work; Problem receives the reason for the log.
    if (!FGpuMesh::IsDrawable(Mesh, Problem))
    {
        UE_LOG(LogRenderer, Warning, TEXT("A mesh is not made: %s"), *Problem);
        return InvalidRenderHandle;
    }
    Impl->Context->MakeCurrent();
    auto GpuMesh = std::make_unique<FGpuMesh>();
    GpuMesh->Upload(Mesh);
    return Impl->Resources.AddMesh(std::move(GpuMesh));
}

void FRenderer::DestroyMesh(FRenderHandle Mesh)
{
    // Removal destroys the mesh object at once, so its context has to be current beforehand. An
    // unknown handle erases nothing.
    Impl->Context->MakeCurrent();
    Impl->Resources.RemoveMesh(Mesh);
}

FBox FRenderer::GetMeshBounds(FRenderHandle Mesh) const
{
    const FGpuMesh* Found = Impl->Resources.FindMesh(Mesh);
    // An unknown handle gives a default-constructed box.
    return Found ? Found->GetBounds() : FBox();
}

FRenderHandle FRenderer::CreateTexture(int32 Width, int32 Height, const uint8* BGRA, bool bSRGB, bool bMipmaps)
{
    if (Width <= 0 || Height <= 0 || !BGRA)
    {
        UE_LOG(LogRenderer, Warning, TEXT("A %d x %d texture %s is not made"), Width, Height,
               BGRA ? TEXT("") : TEXT("without pixels"));
        return InvalidRenderHandle;
    }
    Impl->Context->MakeCurrent();
    auto Texture = std::make_unique<FGpuTexture>();
    Texture->Upload(Width, Height, BGRA, bSRGB, bMipmaps);
    return Impl->Resources.AddTexture(std::move(Texture));
}

// The handle stays the same whatever the new size. For a 256 x 256 texture, new 256 x 256 pixels
// go through Update, while 512 x 256 is uploaded afresh with the texture's existing sRGB and
// mipmap settings. An unknown handle, a size of zero or less, or null pixels change nothing and
// log nothing.
void FRenderer::UpdateTexture(FRenderHandle Texture, int32 Width, int32 Height, const uint8* BGRA)
{
    FGpuTexture* Found = Impl->Resources.FindTexture(Texture);
    if (!Found || Width <= 0 || Height <= 0 || !BGRA)
    {
        return;
    }
    Impl->Context->MakeCurrent();
    if (Found->GetSize() == FIntPoint(Width, Height))
    {
        Found->Update(BGRA);
    }
    else
    {
        Found->Upload(Width, Height, BGRA, Found->IsSRGB(), Found->HasMipmaps());
    }
}

void FRenderer::DestroyTexture(FRenderHandle Texture)
{
    Impl->Context->MakeCurrent();
    Impl->Resources.RemoveTexture(Texture);
}

FRenderHandle FRenderer::CreateRenderTarget(int32 Width, int32 Height)
{
    Impl->Context->MakeCurrent();
    auto Target = std::make_unique<FGpuRenderTarget>();
    // The size tests come first, so Resize is not called with zero or negative sizes. A target
    // that fails is destroyed on return, while the context is current.
    if (Width <= 0 || Height <= 0 || !Target->Resize(Width, Height))
    {
        UE_LOG(LogRenderer, Warning, TEXT("A %d x %d render target is not made"), Width, Height);
        return InvalidRenderHandle;
    }
    return Impl->Resources.AddRenderTarget(std::move(Target));
}

void FRenderer::DestroyRenderTarget(FRenderHandle Target)
{
    Impl->Context->MakeCurrent();
    Impl->Resources.RemoveRenderTarget(Target);
}

void FRenderer::RenderScene(const FRenderScene& Scene, const FSceneView& View, FRenderHandle Target)
{
    // Reset before the lookup, so after a call with an unknown target the counts read 0 and not
    // those of an earlier scene.
    Impl->LastStats = FSceneStats();
    FGpuRenderTarget* Found = Impl->FindTarget(Target);
    if (!Found)
    {
        return;
    }
    Impl->Context->MakeCurrent();
    Found->BindForDrawing();
    Impl->LastStats = Impl->Scene.Render(Scene, View, Found->GetSize(), Impl->Resources, Impl->Settings.bLinearToSRGB);
}

void FRenderer::RenderCanvas(const FCanvasDrawList& Canvas, FRenderHandle Target)
{
    FGpuRenderTarget* Found = Impl->FindTarget(Target);
    if (!Found)
    {
        return;
    }
    Impl->Context->MakeCurrent();
    Found->BindForDrawing();
    Impl->Canvas.Render(Canvas, Found->GetSize(), Impl->Resources, Impl->Settings.bLinearToSRGB);
}

FVector2D FRenderer::MeasureText(const FCanvasText& Text) const
{
    Impl->Context->MakeCurrent();
    return Impl->Canvas.MeasureText(Text);
}

// False means the target is unknown, and OutPixels is then left as it was.
bool FRenderer::ReadPixels(FRenderHandle Target, TArray<FColor>& OutPixels)
{
    FGpuRenderTarget* Found = Impl->FindTarget(Target);
    if (!Found)
    {
        return false;
    }
    Impl->Context->MakeCurrent();
    Found->ReadPixels(OutPixels);
    return true;
}

bool FRenderer::ReadBackBuffer(TArray<FColor>& OutPixels)
{
    return ReadPixels(InvalidRenderHandle, OutPixels);
}

void FRenderer::Present()
{
    Impl->Context->MakeCurrent();
    Impl->Context->Present(Impl->BackBuffer);
}

int32 FRenderer::GetLastDrawnItemCount() const
{
    return Impl->LastStats.DrawnItems;
}

int64 FRenderer::GetLastDrawnTriangleCount() const
{
    return Impl->LastStats.DrawnTriangles;
}
