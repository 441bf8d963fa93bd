#include "ViewFrustum.h"

FViewFrustum::FViewFrustum(const FRenderMatrix& WorldToClip)
{
    // A point is inside when -w <= x, y, z <= w; each bound is a plane made of the w row plus or
    // minus another row.
    float W[4];
    WorldToClip.GetRow(3, W);
    for (int32 Axis = 0; Axis < 3; ++Axis)
    {
        float Row[4];
        WorldToClip.GetRow(Axis, Row);
        for (int32 Side = 0; Side < 2; ++Side)
        {
            const float Sign = Side == 0 ? 1.f : -1.f;
            FPlane& Plane = Planes[Axis * 2 + Side];
            Plane.Normal = FVector(W[0] + Sign * Row[0], W[1] + Sign * Row[1], W[2] + Sign * Row[2]);
            Plane.Distance = W[3] + Sign * Row[3];
        }
    }
}

bool FViewFrustum::IsBoxVisible(const FBox& Box) const
{
    if (!Box.IsValid)
    {
        return false;
    }
    for (const FPlane& Plane : Planes)
    {
        // The corner furthest along the plane's normal: if even it is outside, all are.
        const FVector Corner(Plane.Normal.X >= 0.f ? Box.Max.X : Box.Min.X,
                             Plane.Normal.Y >= 0.f ? Box.Max.Y : Box.Min.Y,
                             Plane.Normal.Z >= 0.f ? Box.Max.Z : Box.Min.Z);
        if ((Plane.Normal | Corner) + Plane.Distance < 0.f)
        {
            return false;
        }
    }
    return true;
}
