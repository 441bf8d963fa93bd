// What a camera gives the view it drives: where it is, where it looks and how wide it sees.
#pragma once

#include "CoreMinimal.h"

namespace ECameraProjectionMode
{
enum Type
{
    Perspective,
    Orthographic,
};
}

struct FMinimalViewInfo
{
    FVector Location = FVector::ZeroVector;
    FRotator Rotation = FRotator::ZeroRotator;
    // Horizontal field of view in degrees.
    float FOV = 90.0f;
    // Width over height; used only when bConstrainAspectRatio is set.
    float AspectRatio = 1.777778f;
    // Letterboxes the view to AspectRatio instead of following the viewport's shape.
    bool bConstrainAspectRatio = false;
    ECameraProjectionMode::Type ProjectionMode = ECameraProjectionMode::Perspective;
};
