// UTextureRenderTarget2D: a picture the renderer draws into (a scene capture's target) and the
// game reads back. The renderer's side is made when first drawn into or read, at the size the
// target has then; a later size change makes a new one.
#pragma once

#include "Engine/Texture.h"
#include "Engine/TextureResource.h"
#include "PixelFormat.h"

#include <memory>

class UTextureRenderTarget2D : public UTexture
{
    GENERATED_BODY(UTextureRenderTarget2D, UTexture)

public:
    UTextureRenderTarget2D();
    ~UTextureRenderTarget2D() override;

    // Pixels; 0 until initialised.
    int32 SizeX = 0;
    int32 SizeY = 0;
    // What the target shows before anything is drawn into it.
    FLinearColor ClearColor = FLinearColor(0.0f, 1.0f, 0.0f, 1.0f);
    // The format asked for; the renderer keeps 8-bit colour whatever it is.
    EPixelFormat OverrideFormat = PF_B8G8R8A8;
    bool bForceLinearGamma = false;
    // The gamma the picture is meant to be shown with; 0 for the display's. Stored only: the
    // renderer always writes sRGB-encoded 8-bit colour, so it does not change the pixels.
    float TargetGamma = 0.0f;

    void InitCustomFormat(uint32 InSizeX, uint32 InSizeY, EPixelFormat InOverrideFormat, bool bInForceLinearGamma);
    void InitAutoFormat(uint32 InSizeX, uint32 InSizeY);
    // Makes the renderer's side now and, when asked, fills it with ClearColor, so a read before
    // any capture gives that colour. Without a renderer it does nothing.
    void UpdateResourceImmediate(bool bClearRenderTarget = true);

    float GetSurfaceWidth() const { return float(SizeX); }
    float GetSurfaceHeight() const { return float(SizeY); }

    // Never null for a live target.
    FTextureRenderTargetResource* GameThread_GetRenderTargetResource() { return Resource.get(); }

private:
    std::unique_ptr<FTextureRenderTargetResource> Resource;
};
