/*
 * Owns an off-screen picture that can be drawn into and read back to the CPU. The constructor only
 * makes the GL names; Resize gives them storage, attaches them and clears the result, so it must
 * succeed before BindForDrawing or ReadPixels is of use. Both of those work over the size that
 * Resize recorded.
 */
#include "GpuRenderTarget.h"

#include <cstring>
#include <vector>

FGpuRenderTarget::FGpuRenderTarget()
{
    GL_CHECK(glGenFramebuffers(1, &Framebuffer));
    GL_CHECK(glGenTextures(1, &ColorTexture));
    GL_CHECK(glGenRenderbuffers(1, &DepthBuffer));
}

FGpuRenderTarget::~FGpuRenderTarget()
{
    GL_CHECK(glDeleteFramebuffers(1, &Framebuffer));
    GL_CHECK(glDeleteTextures(1, &ColorTexture));
    GL_CHECK(glDeleteRenderbuffers(1, &DepthBuffer));
}

bool FGpuRenderTarget::Resize(int32 Width, int32 Height)
{
    Size = FIntPoint(Width, Height);
    GL_CHECK(glBindTexture(GL_TEXTURE_2D, ColorTexture));
    // A null pointer allocates the storage without filling it; the clear at the end gives it
    // contents.
    GL_CHECK(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Width, Height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr));
    // The texture has only level 0, and GL's default minifying filter expects mipmaps, so without
    // this it would be incomplete when sampled.
    GL_CHECK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR));
    GL_CHECK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR));
    GL_CHECK(glBindRenderbuffer(GL_RENDERBUFFER, DepthBuffer));
    GL_CHECK(glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Width, Height));
    GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer));
    GL_CHECK(glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, ColorTexture, 0));
    GL_CHECK(glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, DepthBuffer));
    GLenum Status = 0;
    // A driver can accept both allocations and still reject the combination, so completeness is
    // asked for once both are attached.
    GL_CHECK(Status = glCheckFramebufferStatus(GL_FRAMEBUFFER));
    if (Status != GL_FRAMEBUFFER_COMPLETE)
    {
        return false;
    }
    // Sets the viewport to the new size as well, and leaves this target bound for the caller.
    BindForDrawing();
    GL_CHECK(glClearColor(0.f, 0.f, 0.f, 1.f));
    GL_CHECK(glClearDepth(1.0));
    GL_CHECK(glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT));
    return true;
}

void FGpuRenderTarget::BindForDrawing() const
{
    GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer));
    GL_CHECK(glViewport(0, 0, Size.X, Size.Y));
}

void FGpuRenderTarget::ReadPixels(TArray<FColor>& OutPixels) const
{
    OutPixels.SetNumUninitialized(Size.X * Size.Y);
    // Only the read binding changes, so the target being drawn to stays bound.
    GL_CHECK(glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer));
    GL_CHECK(glReadBuffer(GL_COLOR_ATTACHMENT0));
    // Pixels are four bytes, so rows aligned to 4 have no padding and fit the tightly packed array
    // at any width.
    GL_CHECK(glPixelStorei(GL_PACK_ALIGNMENT, 4));
    // GL_BGRA bytes are FColor's memory order, so the pixels land as they are.
    GL_CHECK(glReadPixels(0, 0, Size.X, Size.Y, GL_BGRA, GL_UNSIGNED_BYTE, OutPixels.GetData()));

    // GL counts rows from the bottom; swap them top to bottom, forcing alpha on the way (what
    // blending left there means nothing to a picture).
    const SIZE_T RowBytes = static_cast<SIZE_T>(Size.X) * sizeof(FColor);
    std::vector<FColor> Row(static_cast<SIZE_T>(Size.X));
    // Equality is included so that the middle row of an odd height gets its alpha too: 5 rows pair
    // as 0 and 4, 1 and 3, then 2 with itself.
    for (int32 Top = 0, Bottom = Size.Y - 1; Top <= Bottom; ++Top, --Bottom)
    {
        FColor* TopRow = OutPixels.GetData() + static_cast<SIZE_T>(Top) * Size.X;
        FColor* BottomRow = OutPixels.GetData() + static_cast<SIZE_T>(Bottom) * Size.X;
        std::memcpy(Row.data(), TopRow, RowBytes);
        std::memcpy(TopRow, BottomRow, RowBytes);
        std::memcpy(BottomRow, Row.data(), RowBytes);
        for (int32 X = 0; X < Size.X; ++X)
        {
            TopRow[X].A = 255;
            BottomRow[X].A = 255;
        }
    }
}
