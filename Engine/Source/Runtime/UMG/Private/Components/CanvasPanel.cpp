/*
 * A panel whose GetSlotClass makes AddChild create canvas slots, so AddChildToCanvas returns null
 * only when AddChild refuses the widget.
 */
#include "Components/CanvasPanel.h"

#include "Components/CanvasPanelSlot.h"
#include "UObject/ReflectionBuilder.h"

IMPLEMENT_CLASS(UCanvasPanel, nullptr, CLASS_None)
{
}

UCanvasPanel::UCanvasPanel() = default;

UCanvasPanelSlot* UCanvasPanel::AddChildToCanvas(UWidget* Content)
{
    return Cast<UCanvasPanelSlot>(AddChild(Content));
}

UClass* UCanvasPanel::GetSlotClass() const
{
    return UCanvasPanelSlot::StaticClass();
}
