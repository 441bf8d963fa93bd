/*
 * Turns a camera pose and lens into a world-to-clip matrix, one row per clip coordinate, and keeps
 * the axes and half-tangents it was built from for the sky pass.
 */
#include "ViewMatrices.h"

namespace
{
void SetRow(FRenderMatrix& Matrix, int32 Row, const FVector& Axis, float Offset)
{
    Matrix.At(Row, 0) = Axis.X;
    Matrix.At(Row, 1) = Axis.Y;
    Matrix.At(Row, 2) = Axis.Z;
    Matrix.At(Row, 3) = Offset;
}
} // namespace

FViewMatrices FViewMatrices::Make(const FSceneView& View, float AspectRatio)
{
    FViewMatrices Result;
    const FQuat Rotation = View.ViewToWorld.GetRotation().GetNormalized();
    Result.Origin = View.ViewToWorld.GetLocation();
    Result.Forward = Rotation.GetForwardVector();
    Result.Right = Rotation.GetRightVector();
    Result.Up = Rotation.GetUpVector();

    const float FieldOfView = FMath::Clamp(View.FieldOfViewDegrees, 1.f, 179.f);
    Result.TanHalfWidth = FMath::Tan(FMath::DegreesToRadians(FieldOfView) * 0.5f);
    // At 90 degrees and an aspect ratio of 2, the half-tangents are 1 and 0.5.
    Result.TanHalfHeight = Result.TanHalfWidth / FMath::Max(AspectRatio, SMALL_NUMBER);
    const float Near = FMath::Max(View.NearClip, 0.01f);
    // At least twice Near, so the divisions by Far - Near below never meet zero.
    const float Far = FMath::Max(View.FarClip, Near * 2.f);

    // The usual GL perspective written straight onto the engine's axes: clip w is the distance
    // along Forward, and depth maps Near..Far to -1..1.
    const FVector& C = Result.Origin;
    // With Near 10 and Far 30 these are 2 and -30: w = 10 gives z = -10, which divides to -1, and
    // w = 30 gives z = 30, which divides to 1.
    const float DepthScale = (Far + Near) / (Far - Near);
    const float DepthOffset = -2.f * Far * Near / (Far - Near);
    const FVector X = Result.Right / Result.TanHalfWidth;
    const FVector Y = Result.Up / Result.TanHalfHeight;
    const FVector& W = Result.Forward;
    // The offset subtracts the camera's position, so the row takes world points directly.
    SetRow(Result.WorldToClip, 0, X, -(X | C));
    SetRow(Result.WorldToClip, 1, Y, -(Y | C));
    SetRow(Result.WorldToClip, 2, W * DepthScale, -(W | C) * DepthScale + DepthOffset);
    SetRow(Result.WorldToClip, 3, W, -(W | C));
    return Result;
}
