// FWidgetGeometry: the box a widget is painted in, in viewport pixels, with the scale from
// layout units (what offsets, image sizes and font sizes are given in) to those pixels.
#pragma once

#include "CoreMinimal.h"

struct FWidgetGeometry
{
    // Top left, in pixels from the viewport's top left.
    FVector2D Position;
    // In pixels; never negative.
    FVector2D Size;
    // Pixels per layout unit, the same for the whole view (FWidgetLayout::GetDPIScale).
    float Scale = 1.0f;
};
