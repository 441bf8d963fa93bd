/*
 * Placement of one canvas child, with position and size kept together in LayoutData.Offsets.
 */
#include "Components/CanvasPanelSlot.h"

#include "UObject/ReflectionBuilder.h"

IMPLEMENT_CLASS(UCanvasPanelSlot, nullptr, CLASS_None)
{
    REFLECT_PROPERTY(LayoutData, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bAutoSize, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(ZOrder, CPF_Edit | CPF_BlueprintVisible);
}

UCanvasPanelSlot::UCanvasPanelSlot() = default;

void UCanvasPanelSlot::SetPosition(FVector2D InPosition)
{
    LayoutData.Offsets.Left = InPosition.X;
    LayoutData.Offsets.Top = InPosition.Y;
}

void UCanvasPanelSlot::SetSize(FVector2D InSize)
{
    // Right and Bottom take width and height, not far edges: position (20, -80) with size (300,
    // 24) gives offsets 20, -80, 300, 24.
    LayoutData.Offsets.Right = InSize.X;
    LayoutData.Offsets.Bottom = InSize.Y;
}
