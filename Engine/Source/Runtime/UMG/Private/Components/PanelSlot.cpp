/*
 * The link between a panel and one child; UPanelWidget sets and clears both ends.
 */
#include "Components/PanelSlot.h"

#include "Components/PanelWidget.h"
#include "Components/Widget.h"
#include "UObject/ReflectionBuilder.h"

IMPLEMENT_CLASS(UPanelSlot, nullptr, CLASS_None)
{
    REFLECT_PROPERTY(Parent, CPF_None);
    REFLECT_PROPERTY(Content, CPF_None);
}

UPanelSlot::UPanelSlot() = default;
