// UPanelSlot: the link between a panel and one of its children, and the place of the layout
// data the panel gives that child (position, size, alignment...). Each panel class has its own
// slot class.
#pragma once

#include "CoreUObject.h"

class UPanelWidget;
class UWidget;

UCLASS()
class UPanelSlot : public UObject
{
    GENERATED_BODY(UPanelSlot, UObject)

public:
    UPanelSlot();

    UPROPERTY()
    UPanelWidget* Parent = nullptr;
    UPROPERTY()
    UWidget* Content = nullptr;
};
