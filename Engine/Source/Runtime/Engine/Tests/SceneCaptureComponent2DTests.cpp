// Scene captures render the world from their place into their render target, which the game
// reads back top row first; without a renderer or a target they do nothing, and the engine's
// frame captures only what its settings ask for.
#include "Components/SceneCaptureComponent2D.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "Engine/StaticMeshActor.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Materials/Material.h"
#include "RenderTestHelpers.h"

#include <gtest/gtest.h>

using namespace RenderTestHelpers;

namespace
{
// Width and Height differ on purpose of the checks below: a mix-up of the two axes changes the
// sizes and the pixel positions.
constexpr int32 Width = 32;
constexpr int32 Height = 24;
// Each channel is 0 or 1, which converts to 0 or 255 with or without the sRGB curve, so the
// expected pixels are exact ends of the range.
const FLinearColor Sky(0.0f, 0.0f, 1.0f);
const FLinearColor Wall(1.0f, 0.0f, 0.0f);

// A world with an unlit red wall 200 cm ahead of the origin, covering the upper half of a 90
// degree view from there, under a plain blue sky; and a capture at the origin looking at it.
class SceneCaptureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // GTEST_SKIP leaves SetUp and keeps the test body from running, so the pointers below are
        // never used while still null.
        if (!Engine.Renderer())
        {
            GTEST_SKIP() << "no OpenGL context";
        }
        // Equal colours at horizon and zenith leave no gradient, so a probe can expect the same
        // blue wherever it meets the sky. The fog setting keeps the wall's red pure at its
        // distance.
        World.World->Lighting.HorizonColor = Sky;
        World.World->Lighting.ZenithColor = Sky;
        World.World->Lighting.FogHalfDistance = 0.0f;
        UMaterial* Material = NewObject<UMaterial>();
        Material->BaseColor = Wall;
        Material->bUnlit = true;
        UStaticMesh* Mesh = NewObject<UStaticMesh>();
        // The wall is 400 cm to each side and, with its centre at Z = 100, reaches from Z = 0 to
        // 200. At 200 cm ahead a 90 degree angle opens 200 cm to each side, so the wall fills the
        // view above the horizon and nothing below it.
        Mesh->AddSection(MakeWallMesh(400.0f, 100.0f), 0);
        Mesh->SetMaterial(0, Material);
        WallActor = World.Spawn<AStaticMeshActor>(FTransform(FVector(200.0f, 0.0f, 100.0f)));
        WallActor->GetStaticMeshComponent()->SetStaticMesh(Mesh);
        AActor* Holder = World.Spawn<AActor>();
        Capture = NewObject<USceneCaptureComponent2D>(Holder);
        // The default is true; switched off so that a test alone decides when a capture happens.
        Capture->bCaptureEveryFrame = false;
        Capture->RegisterComponent();
        Target = NewObject<UTextureRenderTarget2D>(Holder);
        Target->InitCustomFormat(Width, Height, PF_B8G8R8A8, false);
        Capture->TextureTarget = Target;
    }

    // Makes the renderer's counters read as if nothing had been drawn.
    void ForgetLastDraw()
    {
        // The counter keeps the number from the last draw, so a capture that does nothing would
        // leave an older number standing. After drawing an empty scene, a count above 0 can only
        // come from what follows.
        Engine.Renderer()->RenderScene(FRenderScene(), FSceneView(), InvalidRenderHandle);
        // A failing ASSERT returns from this helper only; the test that called it goes on.
        ASSERT_EQ(Engine.Renderer()->GetLastDrawnItemCount(), 0);
    }

    // Engine is declared before World, so it is built first and destroyed last. World's destructor
    // ends play and collects garbage while this engine is still GEngine.
    FScopedTestEngine Engine{true};
    FScopedTestWorld World;
    AStaticMeshActor* WallActor = nullptr;
    USceneCaptureComponent2D* Capture = nullptr;
    UTextureRenderTarget2D* Target = nullptr;
};
} // namespace

TEST(SceneCaptureComponent2D, StartsWithTheEngineDefaults)
{
    // Reads the class's default object, so neither a world nor a renderer is needed.
    const USceneCaptureComponent2D* Defaults = USceneCaptureComponent2D::StaticClass()->GetDefaultObject<USceneCaptureComponent2D>();
    EXPECT_EQ(Defaults->FOVAngle, 90.0f);
    EXPECT_EQ(Defaults->ProjectionType, ECameraProjectionMode::Perspective);
    EXPECT_EQ(Defaults->TextureTarget, nullptr);
    EXPECT_TRUE(Defaults->bCaptureEveryFrame);
    EXPECT_TRUE(Defaults->bCaptureOnMovement);
    EXPECT_EQ(Defaults->CaptureSource, SCS_SceneColorHDR);
    EXPECT_EQ(Defaults->CompositeMode, SCCM_Overwrite);
    EXPECT_EQ(Defaults->MaxViewDistanceOverride, -1.0f);
    EXPECT_EQ(Defaults->DetailMode, DM_Low);
    EXPECT_TRUE(Defaults->bAutoActivate);
}

TEST_F(SceneCaptureTest, ReadsBackWhatItSawTopRowFirstWithOpaqueAlpha)
{
    Capture->CaptureScene();
    TArray<FColor> Pixels;
    ASSERT_TRUE(Target->GameThread_GetRenderTargetResource()->ReadPixels(Pixels));
    ASSERT_EQ(Pixels.Num(), Width * Height);
    const FColor Red = Wall.ToFColor(true);
    const FColor Blue = Sky.ToFColor(true);
    struct FProbe
    {
        int32 X;
        int32 Y;
        FColor Expected;
    };
    // The horizon lies at row 12 of 24. The red probes are in rows 2 and 9 and the blue ones in
    // rows 21 and 23, so each keeps some rows away from the edge, and a picture delivered bottom
    // row first would swap the colours.
    const FProbe Probes[] = {{Width / 2, 2, Red}, {2, Height / 2 - 3, Red}, {Width / 2, Height - 3, Blue},
                             {Width - 3, Height - 1, Blue}};
    for (const FProbe& Probe : Probes)
    {
        EXPECT_TRUE(IsColor(PixelAt(Pixels, Width, Probe.X, Probe.Y), Probe.Expected)) << Probe.X << ", " << Probe.Y;
    }
    // IsColor already compares alpha at the four probes; this extends the check to the whole
    // picture.
    for (const FColor& Pixel : Pixels)
    {
        ASSERT_EQ(Pixel.A, 255);
    }
    EXPECT_EQ(Target->GameThread_GetRenderTargetResource()->GetSizeXY(), FIntPoint(Width, Height));
    EXPECT_EQ(Target->GetSurfaceWidth(), float(Width));
    EXPECT_EQ(Target->GetSurfaceHeight(), float(Height));
}

TEST_F(SceneCaptureTest, LooksFromItsPlaceAlongItsForwardAxis)
{
    struct FCase
    {
        const char* Name;
        FVector Location;
        FRotator Rotation;
        bool bSeesWall;
    };
    // In the third case the capture stands at X = 400 and looks along +X, so the wall at X = 200
    // is at its back. In the last one it stands 200 cm below the wall's lower edge, which puts the
    // wall between 45 and about 63 degrees up; the view's centre at 35 degrees passes under it,
    // but the upper part of the picture meets it.
    const FCase Cases[] = {
        {"facing the wall", FVector::ZeroVector, FRotator::ZeroRotator, true},
        {"turned away", FVector::ZeroVector, FRotator(0.0f, 180.0f, 0.0f), false},
        {"behind the wall", FVector(400.0f, 0.0f, 0.0f), FRotator::ZeroRotator, false},
        {"looking up at it from below", FVector(0.0f, 0.0f, -200.0f), FRotator(35.0f, 0.0f, 0.0f), true},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Capture->SetRelativeLocationAndRotation(Case.Location, Case.Rotation);
        Capture->CaptureScene();
        TArray<FColor> Pixels;
        ASSERT_TRUE(Target->GameThread_GetRenderTargetResource()->ReadPixels(Pixels));
        // Samples row 6 of 24, in the half of the picture where the wall appears when it is in
        // view.
        const bool bRed = ColorsNear(PixelAt(Pixels, Width, Width / 2, Height / 4), Wall.ToFColor(true));
        EXPECT_EQ(bRed, Case.bSeesWall);
    }
}

TEST_F(SceneCaptureTest, ReadPixelsPtrWritesExactlyOnePictureOfPixels)
{
    Capture->CaptureScene();
    const FColor Sentinel(1, 2, 3, 4);
    TArray<FColor> Buffer;
    // One element more than the picture has: 32 * 24 + 1 = 769. ReadPixelsPtr gets no size, so the
    // sentinel in the last element is what shows a write past the end.
    Buffer.Init(Sentinel, Width * Height + 1);
    ASSERT_TRUE(Target->GameThread_GetRenderTargetResource()->ReadPixelsPtr(Buffer.GetData()));
    TArray<FColor> Pixels;
    ASSERT_TRUE(Target->GameThread_GetRenderTargetResource()->ReadPixels(Pixels));
    for (int32 Index = 0; Index < Width * Height; ++Index)
    {
        ASSERT_EQ(Buffer[Index], Pixels[Index]) << Index;
    }
    EXPECT_EQ(Buffer.Last(), Sentinel);
}

TEST_F(SceneCaptureTest, LeavesOutPrimitivesThatAreNotShown)
{
    UStaticMeshComponent* Mesh = WallActor->GetStaticMeshComponent();
    struct FCase
    {
        const char* Name;
        bool bVisible;
        bool bHiddenInGame;
        bool bVisibleInSceneCapture;
        int32 ExpectedItems;
    };
    // Each hidden case turns one flag away from the shown case, so every flag has to be enough by
    // itself. The wall has one section, which makes one drawn item.
    const FCase Cases[] = {{"shown", true, false, true, 1},
                           {"invisible", false, false, true, 0},
                           {"hidden in game", true, true, true, 0},
                           {"left out of captures", true, false, false, 0}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // All three flags are set on every pass, so nothing carries over from the case before.
        Mesh->SetVisibility(Case.bVisible);
        Mesh->bHiddenInGame = Case.bHiddenInGame;
        Mesh->bVisibleInSceneCapture = Case.bVisibleInSceneCapture;
        ForgetLastDraw();
        Capture->CaptureScene();
        EXPECT_EQ(Engine.Renderer()->GetLastDrawnItemCount(), Case.ExpectedItems);
    }
}

TEST_F(SceneCaptureTest, CapturesNothingWithoutATarget)
{
    Capture->TextureTarget = nullptr;
    ForgetLastDraw();
    Capture->CaptureScene();
    EXPECT_EQ(Engine.Renderer()->GetLastDrawnItemCount(), 0);
}

TEST_F(SceneCaptureTest, CapturesDuringTheFrameWhenItsSettingsAskForIt)
{
    struct FCase
    {
        const char* Name;
        bool bActive;
        bool bEveryFrame;
        bool bOnMovement;
        bool bMoveFirst;
        bool bExpectCapture;
    };
    // The inactive case has everything else in favour of a capture, so being inactive must win
    // over both switches. The last case moves the capture with both switches off, so a move alone
    // must not trigger one.
    const FCase Cases[] = {
        {"every frame", true, true, false, false, true},
        {"inactive", false, true, true, true, false},
        {"on movement, moved", true, false, true, true, true},
        {"on movement, still", true, false, true, false, false},
        {"neither", true, false, false, true, false},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Brings the capture to a known state before each case. Going back to the origin may
        // itself count as a move, so movement captures are switched on and one update is run to
        // use it up; otherwise the "still" case after the "moved" one would capture because of X
        // going from 10 to 0.
        Capture->SetActive(true);
        Capture->bCaptureEveryFrame = false;
        Capture->bCaptureOnMovement = true;
        Capture->SetRelativeLocation(FVector::ZeroVector);
        Capture->UpdateSceneCaptureForFrame();
        Capture->SetActive(Case.bActive);
        Capture->bCaptureEveryFrame = Case.bEveryFrame;
        Capture->bCaptureOnMovement = Case.bOnMovement;
        if (Case.bMoveFirst)
        {
            // The wall is still 190 cm ahead after this step, so a capture from here has something
            // to draw.
            Capture->SetRelativeLocation(FVector(10.0f, 0.0f, 0.0f));
        }
        // Has to come after the preparing update, which may have drawn the wall itself.
        ForgetLastDraw();
        Capture->UpdateSceneCaptureForFrame();
        EXPECT_EQ(Engine.Renderer()->GetLastDrawnItemCount() > 0, Case.bExpectCapture);
    }
}

TEST(SceneCaptureWithoutRenderer, CapturesNothingAndReadsNothing)
{
    FScopedTestEngine Engine(false);
    FScopedTestWorld World;
    AActor* Holder = World.Spawn<AActor>();
    USceneCaptureComponent2D* Capture = NewObject<USceneCaptureComponent2D>(Holder);
    Capture->RegisterComponent();
    UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(Holder);
    Target->InitAutoFormat(8, 8);
    Capture->TextureTarget = Target;
    Capture->CaptureScene();
    // bCaptureEveryFrame is left at its default of true, so this update would capture if there
    // were a renderer.
    Capture->UpdateSceneCaptureForFrame();
    TArray<FColor> Pixels;
    // An element put in beforehand shows that a failed read neither empties nor overwrites the
    // array.
    Pixels.Add(FColor::Red);
    EXPECT_FALSE(Target->GameThread_GetRenderTargetResource()->ReadPixels(Pixels));
    ASSERT_EQ(Pixels.Num(), 1) << "left as it was";
    EXPECT_EQ(Pixels[0], FColor::Red);
    // A single pixel is enough room because the read has to fail before it writes; a picture of
    // this target would take 8 * 8 = 64.
    FColor Buffer = FColor::Green;
    EXPECT_FALSE(Target->GameThread_GetRenderTargetResource()->ReadPixelsPtr(&Buffer));
    EXPECT_EQ(Buffer, FColor::Green);
}
