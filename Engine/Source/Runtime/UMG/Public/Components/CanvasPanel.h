// UCanvasPanel: a panel that places each child freely, by the anchors, offsets and alignment of
// its canvas slot; children with a higher slot z-order are drawn on top.
#pragma once

#include "Components/PanelWidget.h"

class UCanvasPanelSlot;

UCLASS()
class UCanvasPanel : public UPanelWidget
{
    GENERATED_BODY(UCanvasPanel, UPanelWidget)

public:
    UCanvasPanel();

    UCanvasPanelSlot* AddChildToCanvas(UWidget* Content);

protected:
    UClass* GetSlotClass() const override;
};
