/*
 * Turns text items into entries of a draw list that the viewport collects after the HUD has drawn.
 * Init comes first in each frame, as it empties the list and sets the size.
 */
#include "Engine/Canvas.h"

#include "Engine/CanvasItem.h"
#include "Engine/Font.h"

IMPLEMENT_CLASS(UCanvas, TEXT("Engine"), CLASS_Transient)
{
    REFLECT_PROPERTY(ClipX, CPF_BlueprintVisible);
    REFLECT_PROPERTY(ClipY, CPF_BlueprintVisible);
    REFLECT_PROPERTY(SizeX, CPF_BlueprintVisible);
    REFLECT_PROPERTY(SizeY, CPF_BlueprintVisible);
}

UCanvas::UCanvas()
{
}

void UCanvas::Init(int32 InSizeX, int32 InSizeY)
{
    SizeX = InSizeX;
    SizeY = InSizeY;
    ClipX = float(InSizeX);
    ClipY = float(InSizeY);
    DrawList.Items.Reset();
}

void UCanvas::DrawItem(const FCanvasTextItem& Item)
{
    FCanvasText Text;
    Text.Text = Item.Text.ToString();
    Text.Position = Item.Position;
    // Only Scale.Y counts: a font of size 24 at 0.5 gives 12. With no font the default size
    // applies.
    const float LineHeight = Item.Font ? float(Item.Font->LegacyFontSize) : DefaultFontSize;
    Text.Size = LineHeight * Item.Scale.Y;
    Text.Color = Item.Color;
    if (Item.Font)
    {
        Text.FontFile = Item.Font->FontFile;
    }
    DrawList.AddText(Text);
}
