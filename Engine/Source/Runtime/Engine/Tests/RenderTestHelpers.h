// What the Engine module's drawing tests share: an engine with a headless renderer standing in
// as GEngine, a world to spawn into, a flat coloured wall and pixel look-ups.
#pragma once

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "Renderer.h"
#include "Rendering/RenderResources.h"

#include <gtest/gtest.h>

#include <memory>

namespace RenderTestHelpers
{
// A UEngine as GEngine while alive; with a headless renderer of Width x Height unless told not
// to have one.
class FScopedTestEngine
{
public:
    explicit FScopedTestEngine(bool bWithRenderer = true, int32 Width = 32, int32 Height = 32)
        : PreviousEngine(GEngine)
    {
        Engine = NewObject<UEngine>();
        Engine->AddToRoot();
        if (bWithRenderer)
        {
            FRendererSettings Settings;
            Settings.Width = Width;
            Settings.Height = Height;
            Settings.bOffscreen = true;
            Engine->SetRenderer(FRenderer::Create(Settings));
        }
        GEngine = Engine;
    }
    ~FScopedTestEngine()
    {
        GEngine = PreviousEngine;
        Engine->SetRenderer(nullptr);
        Engine->RemoveFromRoot();
    }
    FRenderer* Renderer() const { return Engine->GetRenderer(); }
    FRenderResources& Resources() const { return Engine->GetRenderResources(); }

    UEngine* Engine = nullptr;

private:
    UEngine* PreviousEngine;
};

// A world that has begun play, rooted while alive; ended and released after.
class FScopedTestWorld
{
public:
    FScopedTestWorld()
    {
        World = NewObject<UWorld>();
        World->AddToRoot();
        World->BeginPlay();
    }
    ~FScopedTestWorld()
    {
        World->EndPlay(EEndPlayReason::Quit);
        World->RemoveFromRoot();
        CollectGarbage();
    }
    template <typename T>
    T* Spawn(const FTransform& Transform = FTransform())
    {
        return Cast<T>(World->SpawnActor(T::StaticClass(), Transform));
    }

    UWorld* World = nullptr;
};

// A rectangle facing -X (toward a viewer looking along +X), wound clockwise seen from the front.
inline FMeshData MakeWallMesh(float HalfWidth, float HalfHeight)
{
    FMeshData Mesh;
    const FVector Normal(-1.0f, 0.0f, 0.0f);
    const FVector Corners[4] = {FVector(0, -HalfWidth, HalfHeight), FVector(0, HalfWidth, HalfHeight),
                                FVector(0, HalfWidth, -HalfHeight), FVector(0, -HalfWidth, -HalfHeight)};
    for (const FVector& Corner : Corners)
    {
        Mesh.Vertices.Add({Corner, Normal, FVector2D(0.0f, 0.0f), FColor::White});
    }
    for (uint32 Index : {0u, 1u, 2u, 0u, 2u, 3u})
    {
        Mesh.Indices.Add(Index);
    }
    return Mesh;
}

inline const FColor& PixelAt(const TArray<FColor>& Pixels, int32 Width, int32 X, int32 Y)
{
    return Pixels[Y * Width + X];
}

inline bool ColorsNear(const FColor& A, const FColor& B, int32 Tolerance = 3)
{
    return FMath::Abs(int32(A.R) - int32(B.R)) <= Tolerance && FMath::Abs(int32(A.G) - int32(B.G)) <= Tolerance &&
           FMath::Abs(int32(A.B) - int32(B.B)) <= Tolerance && A.A == B.A;
}

inline ::testing::AssertionResult IsColor(const FColor& Actual, const FColor& Expected)
{
    if (ColorsNear(Actual, Expected))
    {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "pixel (" << int(Actual.R) << ", " << int(Actual.G) << ", "
                                         << int(Actual.B) << ", " << int(Actual.A) << ") is not ("
                                         << int(Expected.R) << ", " << int(Expected.G) << ", " << int(Expected.B)
                                         << ", " << int(Expected.A) << ")";
}
} // namespace RenderTestHelpers
