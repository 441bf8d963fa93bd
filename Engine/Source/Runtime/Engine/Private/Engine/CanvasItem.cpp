/*
 * Builds a text item; the font may be null, which UCanvas::DrawItem handles.
 */
#include "Engine/CanvasItem.h"

FCanvasTextItem::FCanvasTextItem(const FVector2D& InPosition, const FText& InText, UFont* InFont,
                                 const FLinearColor& InColor)
    : Position(InPosition), Text(InText), Font(InFont), Color(InColor)
{
}
