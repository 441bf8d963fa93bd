// The styling vocabulary of the widgets in one include: visibility, margins, anchors, colours,
// brushes and fonts.
#pragma once

#include "Components/SlateWrapperTypes.h"
#include "Fonts/SlateFontInfo.h"
#include "Layout/Margin.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Widgets/Layout/Anchors.h"
