/*
 * Appends quads and texts to one list, each tagged with its kind, so call order is kept.
 */
#include "RenderTypes.h"

void FCanvasDrawList::AddQuad(const FCanvasQuad& Quad)
{
    FCanvasItem& Item = Items.Emplace_GetRef();
    Item.Kind = FCanvasItem::EKind::Quad;
    Item.Quad = Quad;
}

void FCanvasDrawList::AddText(const FCanvasText& Text)
{
    FCanvasItem& Item = Items.Emplace_GetRef();
    Item.Kind = FCanvasItem::EKind::Text;
    Item.Text = Text;
}
