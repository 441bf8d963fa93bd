// FViewMatrices: what a view needs on the GPU: the world-to-clip matrix and the camera's frame.
//
// The engine's axes (X forward, Y right, Z up, left-handed) become GL eye space (X right, Y up,
// looking down -Z, right-handed) by eye = (right, up, -forward) of the offset from the camera.
// The one sign flip turns handedness over, so a picture keeps its left and right: something at
// positive Y shows on the right half of the screen.
#pragma once

#include "CoreMinimal.h"
#include "RenderMatrix.h"
#include "RenderTypes.h"

struct FViewMatrices
{
    FRenderMatrix WorldToClip;
    FVector Origin;
    FVector Forward = FVector::ForwardVector;
    FVector Right = FVector::RightVector;
    FVector Up = FVector::UpVector;
    // Half the view's width and height at a distance of one along Forward.
    float TanHalfWidth = 1.f;
    float TanHalfHeight = 1.f;

    // AspectRatio is the target's width over its height. The view's scale is ignored; a field of
    // view outside (0, 180) degrees or clip planes out of order are clamped to usable values.
    static FViewMatrices Make(const FSceneView& View, float AspectRatio);
};
