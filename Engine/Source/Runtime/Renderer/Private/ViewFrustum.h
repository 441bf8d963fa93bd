// FViewFrustum: the six planes of a view, for culling boxes in world space.
#pragma once

#include "CoreMinimal.h"
#include "RenderMatrix.h"

class FViewFrustum
{
public:
    explicit FViewFrustum(const FRenderMatrix& WorldToClip);

    // False only when the box lies wholly outside one plane. A box that straddles a corner of
    // the frustum passes although it is outside: drawing it costs little, missing it would show.
    // An invalid box is not visible.
    bool IsBoxVisible(const FBox& Box) const;

private:
    struct FPlane
    {
        FVector Normal;
        // Points with Normal | P + Distance >= 0 are inside.
        float Distance = 0.f;
    };
    FPlane Planes[6];
};
