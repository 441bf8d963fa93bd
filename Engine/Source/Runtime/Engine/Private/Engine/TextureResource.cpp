/*
 * Copies a render target's pixels back to the caller. Both read methods first turn the requested
 * rectangle into a checked one, then fetch the whole surface through ReadSurface, and a partial
 * read cuts its rows out of that copy. Small rectangles therefore cost as much to fetch as the
 * full surface.
 */
#include "Engine/TextureResource.h"

#include "Engine/Engine.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Renderer.h"
#include "Rendering/RenderResources.h"

#include <cstring>

FIntPoint FTextureRenderTargetResource::GetSizeXY() const
{
    return FIntPoint(Owner->SizeX, Owner->SizeY);
}

bool FTextureRenderTargetResource::ResolveRect(const FIntRect& InRect, FIntRect& OutRect) const
{
    const FIntPoint Size = GetSizeXY();
    // An empty rectangle stands for the whole surface, and fails only if the surface itself is
    // empty. Any other must lie fully inside: it is refused, not clipped.
    if (InRect.IsEmpty())
    {
        OutRect = FIntRect(FIntPoint::ZeroValue, Size);
        return !OutRect.IsEmpty();
    }
    OutRect = InRect;
    return InRect.Min.X >= 0 && InRect.Min.Y >= 0 && InRect.Max.X <= Size.X &&
           InRect.Max.Y <= Size.Y;
}

bool FTextureRenderTargetResource::ReadSurface(TArray<FColor>& OutPixels) const
{
    FRenderer* Renderer = GEngine ? GEngine->GetRenderer() : nullptr;
    if (!Renderer)
    {
        return false;
    }
    const FRenderHandle Target = GEngine->GetRenderResources().GetRenderTargetHandle(Owner);
    const FIntPoint Size = GetSizeXY();
    // The count check guards the row arithmetic in ReadPixelsPtr, which would read past the array
    // if fewer pixels came back than the size promises.
    return Target != InvalidRenderHandle && Renderer->ReadPixels(Target, OutPixels) &&
           OutPixels.Num() == Size.X * Size.Y;
}

bool FTextureRenderTargetResource::ReadPixels(TArray<FColor>& OutImageData, FReadSurfaceDataFlags InFlags,
                                              FIntRect InRect)
{
    FIntRect Rect;
    if (!ResolveRect(InRect, Rect))
    {
        return false;
    }
    // Results go to a local array first, so OutImageData keeps its old contents on failure.
    TArray<FColor> Pixels;
    if (Rect == FIntRect(FIntPoint::ZeroValue, GetSizeXY()))
    {
        if (!ReadSurface(Pixels))
        {
            return false;
        }
        OutImageData = std::move(Pixels);
        return true;
    }
    TArray<FColor> Part;
    Part.SetNumUninitialized(Rect.Area());
    if (!ReadPixelsPtr(Part.GetData(), InFlags, Rect))
    {
        return false;
    }
    OutImageData = std::move(Part);
    return true;
}

// The caller's buffer must hold the resolved rectangle's area, packed without gaps between rows.
bool FTextureRenderTargetResource::ReadPixelsPtr(FColor* OutImageBytes, FReadSurfaceDataFlags InFlags,
                                                 FIntRect InRect)
{
    FIntRect Rect;
    TArray<FColor> Pixels;
    if (!OutImageBytes || !ResolveRect(InRect, Rect) || !ReadSurface(Pixels))
    {
        return false;
    }
    const int32 SurfaceWidth = GetSizeXY().X;
    const int32 RowWidth = Rect.Width();
    for (int32 Row = 0; Row < Rect.Height(); ++Row)
    {
        // On a surface 1920 wide, a rectangle starting at (10, 5) has its first row at pixel 5 *
        // 1920 + 10 = 9610.
        const FColor* From = Pixels.GetData() + size_t(Rect.Min.Y + Row) * SurfaceWidth + Rect.Min.X;
        std::memcpy(OutImageBytes + size_t(Row) * RowWidth, From, size_t(RowWidth) * sizeof(FColor));
    }
    return true;
}
