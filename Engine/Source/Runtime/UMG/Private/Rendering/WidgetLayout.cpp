#include "Rendering/WidgetLayout.h"

#include "Blueprint/UserWidget.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/Image.h"
#include "Components/PanelWidget.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "Rendering/WidgetPaintContext.h"

namespace
{
// One axis of a canvas slot, every length already in pixels.
struct FSlotAxis
{
    float AnchorMin = 0.0f;
    float AnchorMax = 0.0f;
    float OffsetStart = 0.0f;
    // A length where the anchors meet, a margin from AnchorMax where they differ.
    float OffsetEnd = 0.0f;
    float Alignment = 0.0f;
    // The slot's own length, or the desired one when auto-sized; used only where the anchors meet.
    float Length = 0.0f;
};

void ArrangeAxis(const FSlotAxis& Axis, float& OutStart, float& OutLength)
{
    if (Axis.AnchorMin != Axis.AnchorMax)
    {
        // Both edges are pinned by their margins; shifting the box by its alignment would move it
        // off them, so alignment only places boxes of a size of their own.
        OutStart = Axis.AnchorMin + Axis.OffsetStart;
        OutLength = FMath::Max(0.0f, Axis.AnchorMax - Axis.OffsetEnd - OutStart);
        return;
    }
    OutLength = FMath::Max(0.0f, Axis.Length);
    OutStart = Axis.AnchorMin + Axis.OffsetStart - Axis.Alignment * OutLength;
}

FVector2D MaxOf(const FVector2D& A, const FVector2D& B)
{
    return FVector2D(FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y));
}
} // namespace

float FWidgetLayout::GetDPIScale(const FVector2D& ViewportSize)
{
    if (!(ViewportSize.X > 0.0f) || !(ViewportSize.Y > 0.0f))
    {
        return 0.0f;
    }
    return FMath::Min(ViewportSize.X / DesignViewportSize.X, ViewportSize.Y / DesignViewportSize.Y);
}

FWidgetGeometry FWidgetLayout::ArrangeCanvasChild(const UCanvasPanelSlot& Slot, const FWidgetGeometry& Parent,
                                                  const FVector2D& DesiredSize)
{
    const FAnchorData& Layout = Slot.GetLayout();
    const FMargin Offsets(Layout.Offsets.Left * Parent.Scale, Layout.Offsets.Top * Parent.Scale,
                          Layout.Offsets.Right * Parent.Scale, Layout.Offsets.Bottom * Parent.Scale);
    const FVector2D AnchorMin = Parent.Position + Parent.Size * Layout.Anchors.Minimum;
    const FVector2D AnchorMax = Parent.Position + Parent.Size * Layout.Anchors.Maximum;
    const FVector2D Length = Slot.GetAutoSize() ? DesiredSize : FVector2D(Offsets.Right, Offsets.Bottom);

    FWidgetGeometry Child;
    Child.Scale = Parent.Scale;
    ArrangeAxis({AnchorMin.X, AnchorMax.X, Offsets.Left, Offsets.Right, Layout.Alignment.X, Length.X},
                Child.Position.X, Child.Size.X);
    ArrangeAxis({AnchorMin.Y, AnchorMax.Y, Offsets.Top, Offsets.Bottom, Layout.Alignment.Y, Length.Y},
                Child.Position.Y, Child.Size.Y);
    return Child;
}

FVector2D FWidgetLayout::GetDesiredSize(const UWidget& Widget, float Scale, IWidgetPaintContext& Context)
{
    if (Widget.GetSynchronizedVisibility() == ESlateVisibility::Collapsed)
    {
        return FVector2D::ZeroVector;
    }
    if (const UTextBlock* Text = Cast<UTextBlock>(&Widget))
    {
        return Context.MeasureText(MakeCanvasText(*Text, Scale));
    }
    if (const UImage* Image = Cast<UImage>(&Widget))
    {
        return MaxOf(Image->GetBrushToDraw().GetImageSize() * Scale, FVector2D::ZeroVector);
    }
    if (Cast<UProgressBar>(&Widget))
    {
        return DefaultProgressBarSize * Scale;
    }
    if (const UPanelWidget* Panel = Cast<UPanelWidget>(&Widget))
    {
        return GetCanvasExtent(*Panel, Scale, Context);
    }
    const UUserWidget* UserWidget = Cast<UUserWidget>(&Widget);
    const UWidget* Root = UserWidget ? UserWidget->GetRootWidget() : nullptr;
    return Root ? GetDesiredSize(*Root, Scale, Context) : FVector2D::ZeroVector;
}

FVector2D FWidgetLayout::GetCanvasExtent(const UPanelWidget& Panel, float Scale, IWidgetPaintContext& Context)
{
    // Each child laid out in a box of no size at the origin: how far right and down it reaches
    // is what the panel needs to hold it.
    FWidgetGeometry Origin;
    Origin.Scale = Scale;
    FVector2D Extent = FVector2D::ZeroVector;
    for (const UPanelSlot* Each : Panel.GetSlots())
    {
        const UWidget* Child = Each->Content;
        if (!Child || Child->GetSynchronizedVisibility() == ESlateVisibility::Collapsed)
        {
            continue;
        }
        const FVector2D Desired = GetDesiredSize(*Child, Scale, Context);
        const UCanvasPanelSlot* CanvasSlot = Cast<UCanvasPanelSlot>(Each);
        const FWidgetGeometry Box = CanvasSlot ? ArrangeCanvasChild(*CanvasSlot, Origin, Desired)
                                               : FWidgetGeometry{FVector2D::ZeroVector, Desired, Scale};
        Extent = MaxOf(Extent, Box.Position + Box.Size);
    }
    return Extent;
}

TArray<UPanelSlot*> FWidgetLayout::GetPaintOrder(const UPanelWidget& Panel)
{
    TArray<UPanelSlot*> Order = Panel.GetSlots();
    Order.StableSort([](const UPanelSlot* A, const UPanelSlot* B) {
        const UCanvasPanelSlot* CanvasA = Cast<UCanvasPanelSlot>(A);
        const UCanvasPanelSlot* CanvasB = Cast<UCanvasPanelSlot>(B);
        return (CanvasA ? CanvasA->GetZOrder() : 0) < (CanvasB ? CanvasB->GetZOrder() : 0);
    });
    return Order;
}

FCanvasText FWidgetLayout::MakeCanvasText(const UTextBlock& Text, float Scale)
{
    FCanvasText Item;
    Item.Text = Text.GetText().ToString();
    Item.Size = FontSizeToPixels(Text.GetFont().Size, Scale);
    // The renderer has one face, its Roboto; font objects and typefaces do not reach it yet.
    Item.FontFile = FString();
    return Item;
}

float FWidgetLayout::FontSizeToPixels(int32 PointSize, float Scale)
{
    return FMath::Max(0.0f, float(PointSize) * (96.0f / 72.0f) * Scale);
}
