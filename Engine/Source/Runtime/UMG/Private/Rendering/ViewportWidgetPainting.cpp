// Draws the user widgets of the game viewport: the engine's viewport knows widgets only as
// objects (the user-interface module comes after the engine), so this module hands it the
// painter when it is linked in.
#include "Blueprint/UserWidget.h"
#include "Engine/GameViewportClient.h"
#include "Engine/Texture.h"
#include "Rendering/RenderResources.h"
#include "Rendering/WidgetPaintContext.h"
#include "Rendering/WidgetPainter.h"

namespace
{
// Textures and text sizes come from the engine's renderer copies.
class FRenderResourcesPaintContext final : public IWidgetPaintContext
{
public:
    explicit FRenderResourcesPaintContext(FRenderResources& InResources) : Resources(InResources) {}
    FRenderHandle GetTextureHandle(UTexture* Texture) override { return Resources.GetTextureHandle(Texture); }
    FVector2D MeasureText(const FCanvasText& Text) override { return Resources.MeasureText(Text); }

private:
    FRenderResources& Resources;
};

void PaintViewportWidget(UObject* Widget, const FVector2D& ViewportSize, FRenderResources& Resources,
                         FCanvasDrawList& Out)
{
    UUserWidget* UserWidget = Cast<UUserWidget>(Widget);
    if (!UserWidget)
    {
        return;
    }
    FRenderResourcesPaintContext Context(Resources);
    FWidgetPainter::Paint(*UserWidget, ViewportSize, Context, Out);
}

struct FRegisterViewportWidgetPainter
{
    FRegisterViewportWidgetPainter() { UGameViewportClient::SetWidgetPainter(&PaintViewportWidget); }
} GRegisterViewportWidgetPainter;
} // namespace
