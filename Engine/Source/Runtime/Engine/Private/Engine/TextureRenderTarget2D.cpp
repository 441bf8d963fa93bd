#include "Engine/TextureRenderTarget2D.h"

IMPLEMENT_CLASS(UTextureRenderTarget2D, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(SizeX, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(SizeY, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(ClearColor, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bForceLinearGamma, CPF_Edit);
}

UTextureRenderTarget2D::UTextureRenderTarget2D() : Resource(std::make_unique<FTextureRenderTargetResource>(this))
{
}

UTextureRenderTarget2D::~UTextureRenderTarget2D() = default;

void UTextureRenderTarget2D::InitCustomFormat(uint32 InSizeX, uint32 InSizeY, EPixelFormat InOverrideFormat,
                                              bool bInForceLinearGamma)
{
    SizeX = int32(InSizeX);
    SizeY = int32(InSizeY);
    OverrideFormat = InOverrideFormat;
    bForceLinearGamma = bInForceLinearGamma;
    SRGB = !bInForceLinearGamma;
    UpdateResource();
}

void UTextureRenderTarget2D::InitAutoFormat(uint32 InSizeX, uint32 InSizeY)
{
    InitCustomFormat(InSizeX, InSizeY, PF_B8G8R8A8, false);
}
