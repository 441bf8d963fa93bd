// Small scenes for the renderer's tests: meshes built the way the engine winds them, a headless
// renderer, and pixel look-ups. Expected colours are computed from the scene, never stored.
#pragma once

#include "CoreMinimal.h"
#include "Renderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace RendererTestScene
{
// One face of a box: four corners clockwise as seen from outside, where Normal points.
inline void AddFace(FMeshData& Mesh, const FVector& Center, const FVector& Normal, const FVector& Up,
                    float HalfWidth, float HalfHeight)
{
    // Seen from outside the viewer looks along -Normal; in the engine's left-handed axes its
    // right is then Normal ^ Up.
    const FVector Right = (Normal ^ Up) * HalfWidth;
    const FVector Above = Up * HalfHeight;
    const uint32 First = static_cast<uint32>(Mesh.Vertices.Num());
    const FVector Corners[4] = {Center - Right + Above, Center + Right + Above, Center + Right - Above,
                                Center - Right - Above};
    const FVector2D UVs[4] = {FVector2D(0, 0), FVector2D(1, 0), FVector2D(1, 1), FVector2D(0, 1)};
    for (int32 Corner = 0; Corner < 4; ++Corner)
    {
        Mesh.Vertices.Add({Corners[Corner], Normal, UVs[Corner], FColor::White});
    }
    for (uint32 Index : {0u, 1u, 2u, 0u, 2u, 3u})
    {
        Mesh.Indices.Add(First + Index);
    }
}

// A cube of the given half size around the origin: 12 triangles.
inline FMeshData MakeBox(float HalfSize)
{
    FMeshData Mesh;
    const FVector Up(0, 0, 1);
    for (const FVector& Normal : {FVector(1, 0, 0), FVector(-1, 0, 0), FVector(0, 1, 0), FVector(0, -1, 0)})
    {
        AddFace(Mesh, Normal * HalfSize, Normal, Up, HalfSize, HalfSize);
    }
    AddFace(Mesh, FVector(0, 0, HalfSize), FVector(0, 0, 1), FVector(1, 0, 0), HalfSize, HalfSize);
    AddFace(Mesh, FVector(0, 0, -HalfSize), FVector(0, 0, -1), FVector(1, 0, 0), HalfSize, HalfSize);
    return Mesh;
}

// A square facing -X (toward a camera at the origin looking along +X), its top edge up: the
// top-left corner, as that camera sees it, has UV (0, 0).
inline FMeshData MakeWall(float HalfSize)
{
    FMeshData Mesh;
    AddFace(Mesh, FVector::ZeroVector, FVector(-1, 0, 0), FVector(0, 0, 1), HalfSize, HalfSize);
    return Mesh;
}

// A square in the XY plane facing up.
inline FMeshData MakeGround(float HalfSize)
{
    FMeshData Mesh;
    AddFace(Mesh, FVector::ZeroVector, FVector(0, 0, 1), FVector(1, 0, 0), HalfSize, HalfSize);
    return Mesh;
}

inline std::unique_ptr<FRenderer> MakeHeadless(int32 Width, int32 Height, bool bLinearToSRGB = true)
{
    FRendererSettings Settings;
    Settings.Width = Width;
    Settings.Height = Height;
    Settings.bOffscreen = true;
    Settings.bLinearToSRGB = bLinearToSRGB;
    return FRenderer::Create(Settings);
}

inline FDrawItem MakeItem(FRenderHandle Mesh, const FVector& Location, const FLinearColor& Color, bool bUnlit = true)
{
    FDrawItem Item;
    Item.Mesh = Mesh;
    Item.LocalToWorld = FTransform(Location);
    Item.Material.BaseColor = Color;
    Item.Material.bUnlit = bUnlit;
    return Item;
}

// A uniform sky of one colour, so every background pixel is known.
inline FRenderScene MakeSkyScene(const FLinearColor& Sky)
{
    FRenderScene Scene;
    Scene.Lighting.HorizonColor = Sky;
    Scene.Lighting.ZenithColor = Sky;
    Scene.Lighting.FogHalfDistance = 0.f;
    return Scene;
}

// A camera at the origin looking along +X.
inline FSceneView MakeView(float FieldOfViewDegrees = 90.f)
{
    FSceneView View;
    View.FieldOfViewDegrees = FieldOfViewDegrees;
    return View;
}

inline FColor PixelAt(const TArray<FColor>& Pixels, int32 Width, int32 X, int32 Y)
{
    return Pixels[Y * Width + X];
}

inline ::testing::AssertionResult ColorsNear(const FColor& Actual, const FColor& Expected, int32 Tolerance = 1)
{
    const bool bNear = FMath::Abs(Actual.R - Expected.R) <= Tolerance && FMath::Abs(Actual.G - Expected.G) <= Tolerance &&
                       FMath::Abs(Actual.B - Expected.B) <= Tolerance && Actual.A == Expected.A;
    if (bNear)
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "got " << Actual.ToString().ToUtf8() << ", expected "
                                         << Expected.ToString().ToUtf8();
}

// BGRA bytes of a Width x Height picture filled by Color(X, Y).
template <typename FunctionType>
std::vector<uint8> MakePicture(int32 Width, int32 Height, FunctionType Color)
{
    std::vector<uint8> Bytes;
    for (int32 Y = 0; Y < Height; ++Y)
    {
        for (int32 X = 0; X < Width; ++X)
        {
            const FColor Pixel = Color(X, Y);
            Bytes.insert(Bytes.end(), {Pixel.B, Pixel.G, Pixel.R, Pixel.A});
        }
    }
    return Bytes;
}
} // namespace RendererTestScene
