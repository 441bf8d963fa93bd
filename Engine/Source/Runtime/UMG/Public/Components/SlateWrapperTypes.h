// Small enums shared by the widget classes. Each is one byte so that it is reflected as a byte
// property (the property system has no enum kind): content gives such values as numbers.
#pragma once

#include "CoreTypes.h"
#include "UObject/ObjectMacros.h"

UENUM(BlueprintType)
enum class ESlateVisibility : uint8
{
    // Drawn and hit-testable.
    Visible,
    // Not drawn and takes no space in its panel.
    Collapsed,
    // Not drawn but keeps its space.
    Hidden,
    // Drawn; neither it nor its children can be clicked.
    HitTestInvisible,
    // Drawn; it cannot be clicked, its children can.
    SelfHitTestInvisible,
};

// Whether a widget of this visibility is drawn at all.
inline bool IsVisibilityShown(ESlateVisibility Visibility)
{
    return Visibility != ESlateVisibility::Collapsed && Visibility != ESlateVisibility::Hidden;
}
