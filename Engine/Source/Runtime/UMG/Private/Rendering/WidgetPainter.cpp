#include "Rendering/WidgetPainter.h"

#include "Blueprint/UserWidget.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/Image.h"
#include "Components/PanelWidget.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "Engine/Texture.h"
#include "Rendering/BrushPainter.h"
#include "Rendering/WidgetLayout.h"
#include "Rendering/WidgetPaintContext.h"

namespace
{
// Getters may divide by zero (a speed over a maximum of 0): NaN shows an empty bar rather than
// a full one, which is what clamping it would give.
float ClampPercent(float Percent)
{
    return Percent >= 0.0f ? FMath::Min(Percent, 1.0f) : 0.0f;
}

float JustificationFraction(ETextJustify::Type Justification)
{
    switch (Justification)
    {
    case ETextJustify::Center:
        return 0.5f;
    case ETextJustify::Right:
        return 1.0f;
    default:
        return 0.0f;
    }
}

FLinearColor WithOpacity(FLinearColor Color, float Opacity)
{
    Color.A *= Opacity;
    return Color;
}
} // namespace

void FWidgetPainter::Paint(UWidget& Root, const FVector2D& ViewportSize, IWidgetPaintContext& Context,
                           FCanvasDrawList& Out)
{
    const float Scale = FWidgetLayout::GetDPIScale(ViewportSize);
    if (Scale <= 0.0f)
    {
        return;
    }
    FWidgetPainter Painter(Context, Out);
    Painter.PaintWidget(Root, FWidgetGeometry{FVector2D::ZeroVector, ViewportSize, Scale}, 1.0f);
}

FWidgetPainter::FWidgetPainter(IWidgetPaintContext& InContext, FCanvasDrawList& InOut) : Context(InContext), Out(InOut)
{
}

void FWidgetPainter::PaintWidget(const UWidget& Widget, const FWidgetGeometry& Geometry, float ParentOpacity)
{
    const float Opacity = ParentOpacity * FMath::Clamp(Widget.GetRenderOpacity(), 0.0f, 1.0f);
    if (!Widget.IsVisible() || Opacity <= 0.0f)
    {
        return;
    }
    if (const UProgressBar* Bar = Cast<UProgressBar>(&Widget))
    {
        PaintProgressBar(*Bar, Geometry, Opacity);
    }
    else if (const UImage* Image = Cast<UImage>(&Widget))
    {
        PaintImage(*Image, Geometry, Opacity);
    }
    else if (const UTextBlock* Text = Cast<UTextBlock>(&Widget))
    {
        PaintText(*Text, Geometry, Opacity);
    }
    else if (const UPanelWidget* Panel = Cast<UPanelWidget>(&Widget))
    {
        PaintChildren(*Panel, Geometry, Opacity);
    }
    else if (const UUserWidget* UserWidget = Cast<UUserWidget>(&Widget))
    {
        if (const UWidget* Root = UserWidget->GetRootWidget())
        {
            PaintWidget(*Root, Geometry, Opacity);
        }
    }
}

void FWidgetPainter::PaintChildren(const UPanelWidget& Panel, const FWidgetGeometry& Geometry, float Opacity)
{
    for (const UPanelSlot* Each : FWidgetLayout::GetPaintOrder(Panel))
    {
        const UWidget* Child = Each->Content;
        // Checked before arranging, so a hidden child's text is not even measured.
        if (Child && Child->IsVisible())
        {
            PaintWidget(*Child, ArrangeChild(*Each, *Child, Geometry), Opacity);
        }
    }
}

FWidgetGeometry FWidgetPainter::ArrangeChild(const UPanelSlot& Slot, const UWidget& Child,
                                             const FWidgetGeometry& Panel)
{
    const UCanvasPanelSlot* CanvasSlot = Cast<UCanvasPanelSlot>(&Slot);
    if (!CanvasSlot)
    {
        // A panel without layout data of its own gives each child its whole box.
        return Panel;
    }
    const FVector2D Desired = CanvasSlot->GetAutoSize() ? FWidgetLayout::GetDesiredSize(Child, Panel.Scale, Context)
                                                        : FVector2D::ZeroVector;
    return FWidgetLayout::ArrangeCanvasChild(*CanvasSlot, Panel, Desired);
}

void FWidgetPainter::PaintProgressBar(const UProgressBar& Bar, const FWidgetGeometry& Geometry, float Opacity)
{
    AddFlatQuad(Geometry, WithOpacity(ProgressBarBackgroundColor, Opacity));
    const float Fraction = ClampPercent(Bar.GetPercent());
    AddFlatQuad(GetFillGeometry(Geometry, Bar.GetBarFillType(), Fraction),
                WithOpacity(Bar.GetFillColorAndOpacity(), Opacity));
}

FWidgetGeometry FWidgetPainter::GetFillGeometry(const FWidgetGeometry& Bar, EProgressBarFillType FillType,
                                                float Fraction)
{
    FWidgetGeometry Fill = Bar;
    const FVector2D Filled = Bar.Size * Fraction;
    switch (FillType)
    {
    case EProgressBarFillType::RightToLeft:
        Fill.Position.X += Bar.Size.X - Filled.X;
        Fill.Size.X = Filled.X;
        break;
    case EProgressBarFillType::FillFromCenter:
        Fill.Position.X += (Bar.Size.X - Filled.X) * 0.5f;
        Fill.Size.X = Filled.X;
        break;
    case EProgressBarFillType::TopToBottom:
        Fill.Size.Y = Filled.Y;
        break;
    case EProgressBarFillType::BottomToTop:
        Fill.Position.Y += Bar.Size.Y - Filled.Y;
        Fill.Size.Y = Filled.Y;
        break;
    default:
        Fill.Size.X = Filled.X;
        break;
    }
    return Fill;
}

void FWidgetPainter::PaintImage(const UImage& Image, const FWidgetGeometry& Geometry, float Opacity)
{
    const FSlateBrush Brush = Image.GetBrushToDraw();
    const FLinearColor Color = WithOpacity(Brush.TintColor.GetSpecifiedColor() * Image.ColorAndOpacity, Opacity);
    if (Color.A <= 0.0f)
    {
        return;
    }
    if (UObject* Resource = Brush.GetResourceObject())
    {
        // Whatever ImageType says: setting a resource leaves the type alone. A texture the
        // renderer has no picture of yet draws nothing rather than a flat stand-in.
        UTexture* Texture = Cast<UTexture>(Resource);
        const FRenderHandle Handle = Texture ? Context.GetTextureHandle(Texture) : InvalidRenderHandle;
        if (Handle != InvalidRenderHandle)
        {
            FBrushPainter::Paint(Brush, Handle, Geometry, Color, Out);
        }
        return;
    }
    // Without a resource the brush is a flat quad of its tint only when its ImageType says it
    // means an image. The default brush (NoImage, white) so draws nothing: an image shown
    // before its picture exists (a HUD camera before its first capture, a getter giving a
    // default brush) would otherwise cover the view with a white square.
    if (Brush.ImageType != ESlateBrushImageType::NoImage)
    {
        FBrushPainter::Paint(Brush, InvalidRenderHandle, Geometry, Color, Out);
    }
}

void FWidgetPainter::PaintText(const UTextBlock& Text, const FWidgetGeometry& Geometry, float Opacity)
{
    FCanvasText Item = FWidgetLayout::MakeCanvasText(Text, Geometry.Scale);
    Item.Color = WithOpacity(Text.ColorAndOpacity, Opacity);
    if (Item.Text.IsEmpty() || Item.Size <= 0.0f || Item.Color.A <= 0.0f)
    {
        return;
    }
    const FVector2D Measured = Context.MeasureText(Item);
    const float Slack = Geometry.Size.X - Measured.X;
    Item.Position = Geometry.Position + FVector2D(Slack * JustificationFraction(Text.GetJustification()), 0.0f);
    Out.AddText(Item);
}

void FWidgetPainter::AddFlatQuad(const FWidgetGeometry& Box, const FLinearColor& Color)
{
    if (Box.Size.X <= 0.0f || Box.Size.Y <= 0.0f || Color.A <= 0.0f)
    {
        return;
    }
    FCanvasQuad Quad;
    Quad.Position = Box.Position;
    Quad.Size = Box.Size;
    Quad.Color = Color;
    Out.AddQuad(Quad);
}
