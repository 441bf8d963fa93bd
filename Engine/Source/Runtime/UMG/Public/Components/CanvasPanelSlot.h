// UCanvasPanelSlot: the place of one child of a canvas panel: its anchors, offsets and alignment
// (LayoutData), whether it takes its own desired size, and its drawing order among its siblings.
#pragma once

#include "Components/PanelSlot.h"
#include "Widgets/Layout/AnchorData.h"

UCLASS()
class UCanvasPanelSlot : public UPanelSlot
{
    GENERATED_BODY(UCanvasPanelSlot, UPanelSlot)

public:
    UCanvasPanelSlot();

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FAnchorData LayoutData;
    // The child takes the size it asks for; the size in the offsets is ignored.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool bAutoSize = false;
    // Higher is drawn on top; equal values keep child order.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    int32 ZOrder = 0;

    void SetLayout(const FAnchorData& InLayoutData) { LayoutData = InLayoutData; }
    const FAnchorData& GetLayout() const { return LayoutData; }
    // The position is the left and top offset, the size the right and bottom one: what they
    // mean on an axis whose anchors meet.
    void SetPosition(FVector2D InPosition);
    FVector2D GetPosition() const { return FVector2D(LayoutData.Offsets.Left, LayoutData.Offsets.Top); }
    void SetSize(FVector2D InSize);
    FVector2D GetSize() const { return FVector2D(LayoutData.Offsets.Right, LayoutData.Offsets.Bottom); }
    void SetOffsets(const FMargin& InOffset) { LayoutData.Offsets = InOffset; }
    const FMargin& GetOffsets() const { return LayoutData.Offsets; }
    void SetAnchors(const FAnchors& InAnchors) { LayoutData.Anchors = InAnchors; }
    const FAnchors& GetAnchors() const { return LayoutData.Anchors; }
    void SetAlignment(FVector2D InAlignment) { LayoutData.Alignment = InAlignment; }
    FVector2D GetAlignment() const { return LayoutData.Alignment; }
    void SetAutoSize(bool InbAutoSize) { bAutoSize = InbAutoSize; }
    bool GetAutoSize() const { return bAutoSize; }
    void SetZOrder(int32 InZOrder) { ZOrder = InZOrder; }
    int32 GetZOrder() const { return ZOrder; }
};
