// FRenderer, headless: every test draws a small scene and checks the pixels it must give.
#include "Renderer.h"
#include "RendererTestScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace RendererTestScene;

namespace
{
// Both width and height. The view spans 90 degrees, so a point's offset from the view axis divided
// by its distance, times 32, is its offset in pixels from the middle: 200 aside at 500 away is
// 12.8 pixels.
constexpr int32 Size = 64;
// Its red is about 124 once encoded, well under the 200 that the world text tests use to tell red
// letters from sky.
const FLinearColor SkyColor(0.2f, 0.4f, 0.8f);
const FLinearColor GroundColor(0.1f, 0.5f, 0.1f);

// Googletest builds a new fixture object for each test, so every TEST_F gets its own renderer,
// target and meshes, and no handle carries over from one test to another.
class RendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Renderer = MakeHeadless(Size, Size);
        // A fatal failure in SetUp makes googletest skip the test body, so the tests can use
        // Renderer and Target without checking them again.
        ASSERT_NE(Renderer, nullptr);
        Target = Renderer->CreateRenderTarget(Size, Size);
        ASSERT_NE(Target, InvalidRenderHandle);
        Box = Renderer->CreateMesh(MakeBox(40.f));
        Wall = Renderer->CreateMesh(MakeWall(100.f));
    }

    // Draws into the offscreen Target and reads it back, leaving the back buffer out of it. The
    // count check matters because callers index the result by Size.
    TArray<FColor> Render(const FRenderScene& Scene, const FSceneView& View = MakeView())
    {
        Renderer->RenderScene(Scene, View, Target);
        TArray<FColor> Pixels;
        // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and
        // this method returns the pixels.
        EXPECT_TRUE(Renderer->ReadPixels(Target, Pixels));
        EXPECT_EQ(Pixels.Num(), Size * Size);
        return Pixels;
    }

    // Owns everything the handles below refer to; they mean something only to this renderer.
    std::unique_ptr<FRenderer> Renderer;
    FRenderHandle Target = InvalidRenderHandle;
    FRenderHandle Box = InvalidRenderHandle;
    FRenderHandle Wall = InvalidRenderHandle;
};

// Collects the renderer's log lines while alive.
class FScopedLogCapture
{
public:
    FScopedLogCapture()
    {
        // The lambda holds this object's address, so the object has to stay where it was built for
        // as long as the capture is set. Category and verbosity are dropped: lines can be told
        // apart by their text alone.
        FLogSink::SetCapture([this](const FLogCategoryBase&, ELogVerbosity::Type, const FString& Message)
                             { Lines.Add(Message); });
    }
    // Runs before Lines is destroyed, so the sink never calls into a dead array.
    ~FScopedLogCapture() { FLogSink::SetCapture(nullptr); }
    // Counts matching lines, not matches: a line that holds the text twice adds one.
    int32 CountContaining(const TCHAR* Text) const
    {
        int32 Count = 0;
        for (const FString& Line : Lines)
        {
            Count += Line.Contains(Text) ? 1 : 0;
        }
        return Count;
    }

    TArray<FString> Lines;
};
} // namespace

TEST_F(RendererTest, DrawsSkyAboveGroundBelowAndBoxWhereItsGeometryIs)
{
    FRenderScene Scene = MakeSkyScene(SkyColor);
    const FRenderHandle Ground = Renderer->CreateMesh(MakeGround(50000.f));
    // The camera is at the origin, so a plane 100 below it meets the sky at the middle of the
    // picture, near row 32.
    Scene.Items.Add(MakeItem(Ground, FVector(0, 0, -100), GroundColor));
    Scene.Items.Add(MakeItem(Box, FVector(500, 200, 0), FLinearColor::Red));
    const TArray<FColor> Pixels = Render(Scene);

    for (int32 Y = 0; Y < Size; ++Y)
    {
        for (int32 X = 0; X < Size; ++X)
        {
            const FColor Pixel = PixelAt(Pixels, Size, X, Y);
            ASSERT_EQ(Pixel.A, 255);
            // Rows 24 to 39 are left out of both checks, since they hold the horizon and the box.
            // Row 40 looks down by about 8.5/32, which meets the ground some 376 units ahead.
            if (Y < 24)
            {
                ASSERT_TRUE(ColorsNear(Pixel, SkyColor.ToFColor(true))) << X << "," << Y;
            }
            else if (Y >= 40)
            {
                ASSERT_TRUE(ColorsNear(Pixel, GroundColor.ToFColor(true))) << X << "," << Y;
            }
        }
    }
    // The box is at positive Y, to the right; a pure red material reads R 255 in FColor.R.
    EXPECT_EQ(PixelAt(Pixels, Size, 45, 32), FColor(255, 0, 0, 255));
    // The spot mirrored from the box, whose centre falls at column (1 + 200/500) * 32 = 44.8. Row
    // 30 lies above the horizon, so the sky must show there.
    EXPECT_TRUE(ColorsNear(PixelAt(Pixels, Size, 18, 30), SkyColor.ToFColor(true)));
}

// Puts the box on one side at a time and reads two pixels: the one where it belongs and its
// opposite through the middle. A flipped or mirrored picture would swap the two, so it fails both
// checks.
TEST_F(RendererTest, PicturesAreNeitherFlippedNorMirrored)
{
    struct FCase
    {
        const char* Where;
        FVector Location;
    };
    const FCase Cases[] = {
        {"right", FVector(500, 200, 0)},
        {"left", FVector(500, -200, 0)},
        {"above", FVector(500, 0, 200)},
        {"below", FVector(500, 0, -200)},
    };
    for (const FCase& Case : Cases)
    {
        FRenderScene Scene = MakeSkyScene(SkyColor);
        Scene.Items.Add(MakeItem(Box, Case.Location, FLinearColor::Red));
        const TArray<FColor> Pixels = Render(Scene);
        // Where a 90-degree view puts the box's centre, and the pixel mirrored through the middle.
        const int32 X = static_cast<int32>((1.f + Case.Location.Y / Case.Location.X) * Size / 2);
        // Rows count downwards while Z points up, hence the minus. For "above", (1 - 200/500) * 32
        // = 19.2 gives row 19, and its opposite is row 63 - 19 = 44.
        const int32 Y = static_cast<int32>((1.f - Case.Location.Z / Case.Location.X) * Size / 2);
        EXPECT_EQ(PixelAt(Pixels, Size, X, Y), FColor::Red) << Case.Where;
        EXPECT_TRUE(ColorsNear(PixelAt(Pixels, Size, Size - 1 - X, Size - 1 - Y), SkyColor.ToFColor(true)))
            << Case.Where;
    }
}

// In each case the box sits 500 units along the direction the rotated camera faces, so it must
// land in the middle of the picture whatever the pose.
TEST_F(RendererTest, FollowsTheCameraPose)
{
    // Turned 90 degrees to the right the camera faces +Y; pitched down it faces -Z.
    struct FCase
    {
        // In the order pitch, yaw, roll, in degrees.
        FRotator Rotation;
        FVector BoxLocation;
    };
    const FCase Cases[] = {
        {FRotator(0, 90, 0), FVector(0, 500, 0)},
        {FRotator(-90, 0, 0), FVector(0, 0, -500)},
        {FRotator(0, 180, 0), FVector(-500, 0, 0)},
    };
    for (const FCase& Case : Cases)
    {
        FRenderScene Scene = MakeSkyScene(SkyColor);
        Scene.Items.Add(MakeItem(Box, Case.BoxLocation + FVector(0, 0, 0), FLinearColor::Red));
        FSceneView View = MakeView();
        View.ViewToWorld = FTransform(Case.Rotation, FVector(0, 0, 0));
        const TArray<FColor> Pixels = Render(Scene, View);
        EXPECT_EQ(PixelAt(Pixels, Size, Size / 2, Size / 2), FColor::Red) << Case.Rotation.ToString().ToUtf8();
        // The culling has to follow the same pose as the drawing; with a fixed view direction it
        // would drop these boxes.
        EXPECT_EQ(Renderer->GetLastDrawnItemCount(), 1);
    }
}

TEST_F(RendererTest, LightsBySunAndSky)
{
    struct FCase
    {
        const char* Name;
        // The way the light travels, not the way to the sun: (1, 0, 0) strikes a wall that faces
        // -X head-on.
        FVector SunDirection;
        FLinearColor SunColor;
        FLinearColor SkyLight;
        // The light the wall (facing the camera, -X) receives.
        float ExpectedLight;
    };
    // Sunlight is the cosine of the angle between the wall's normal and the way back to the sun,
    // and never negative. For the second case the normal (-1, 0, 0) against (-0.5, 0, 0.866) gives
    // 0.5; from behind it would be -1, which counts as 0. One of the two lights is black in each
    // case, so the other is measured alone.
    const FCase Cases[] = {
        {"sun head-on", FVector(1, 0, 0), FLinearColor::White, FLinearColor::Black, 1.f},
        {"sun at 60 degrees", FVector(0.5f, 0.f, -0.8660254f), FLinearColor::White, FLinearColor::Black, 0.5f},
        {"sun from behind", FVector(-1, 0, 0), FLinearColor::White, FLinearColor::Black, 0.f},
        // A vertical wall sees half the sky's hemisphere.
        {"sky only", FVector(1, 0, 0), FLinearColor::Black, FLinearColor::White, 0.5f},
    };
    const FLinearColor Base(0.8f, 0.6f, 0.4f);
    for (const FCase& Case : Cases)
    {
        FRenderScene Scene = MakeSkyScene(SkyColor);
        Scene.Lighting.SunDirection = Case.SunDirection;
        Scene.Lighting.SunColor = Case.SunColor;
        Scene.Lighting.SkyLightColor = Case.SkyLight;
        // The final false asks for a lit item. Tests that leave it out expect the material's
        // colour back unchanged by light.
        Scene.Items.Add(MakeItem(Wall, FVector(200, 0, 0), Base, false));
        const TArray<FColor> Pixels = Render(Scene);
        // The light scales linear values, before encoding: at 0.5 the base becomes (0.4, 0.3,
        // 0.2), which is not half of the encoded bytes. Scaling may also touch the alpha, so it is
        // set back to 1 before the comparison.
        const FLinearColor Expected = Base * Case.ExpectedLight;
        EXPECT_TRUE(ColorsNear(PixelAt(Pixels, Size, 32, 32), Expected.CopyWithNewOpacity(1.f).ToFColor(true)))
            << Case.Name;
    }
}

// Makes its own renderers instead of using the fixture, because the encoding is chosen when a
// renderer is made.
TEST(Renderer, EncodesToSRGBOnlyWhenAsked)
{
    const FLinearColor Grey(0.5f, 0.5f, 0.5f);
    for (const bool bLinearToSRGB : {true, false})
    {
        std::unique_ptr<FRenderer> Renderer = MakeHeadless(Size, Size, bLinearToSRGB);
        ASSERT_NE(Renderer, nullptr);
        FRenderScene Scene = MakeSkyScene(Grey);
        Scene.Items.Add(MakeItem(Renderer->CreateMesh(MakeWall(100.f)), FVector(200, 0, 0), Grey));
        // With InvalidRenderHandle as the target the scene goes to the back buffer, which
        // ReadBackBuffer then reads.
        Renderer->RenderScene(Scene, MakeView(), InvalidRenderHandle);
        TArray<FColor> Pixels;
        ASSERT_TRUE(Renderer->ReadBackBuffer(Pixels));
        // Linear 0.5 is about 188 when encoded and about 128 when not, far enough apart that the
        // wrong choice can't pass.
        const FColor Expected = Grey.ToFColor(bLinearToSRGB);
        EXPECT_TRUE(ColorsNear(PixelAt(Pixels, Size, 32, 32), Expected)) << bLinearToSRGB;
        // Pixel (2, 2) is sky: the wall at 200 covers only columns 16 to 47. The sky and the
        // meshes must follow the same encoding rule.
        EXPECT_TRUE(ColorsNear(PixelAt(Pixels, Size, 2, 2), Expected)) << bLinearToSRGB;
    }
}

// Fog hides half of what is left of a surface's colour with every FogHalfDistance travelled, and
// the mix is made on linear colours before they are encoded.
TEST_F(RendererTest, FogsByDistance)
{
    const FLinearColor Fog(0.9f, 0.9f, 0.9f);
    for (const float HalfDistance : {0.f, 400.f, 100.f})
    {
        FRenderScene Scene = MakeSkyScene(SkyColor);
        Scene.Lighting.FogColor = Fog;
        Scene.Lighting.FogHalfDistance = HalfDistance;
        // The wall's middle is 400 away.
        Scene.Items.Add(MakeItem(Wall, FVector(400, 0, 0), FLinearColor::Red));
        const TArray<FColor> Pixels = Render(Scene);
        // At 400 units a half distance of 400 gives 1 - 1/2 = 0.5, and 100 gives 1 - 1/16 =
        // 0.9375. Zero means no fog, and testing for it first keeps it out of the division.
        const float Share = HalfDistance > 0.f ? 1.f - FMath::Pow(2.f, -400.f / HalfDistance) : 0.f;
        const FLinearColor Expected = FLinearColor::Red * (1.f - Share) + Fog * Share;
        EXPECT_TRUE(ColorsNear(PixelAt(Pixels, Size, 32, 32), Expected.CopyWithNewOpacity(1.f).ToFColor(true)))
            << HalfDistance;
    }
}

// The blend follows the sine of the elevation, not the angle: 30 degrees up is already half way to
// the zenith colour. Below the horizon the horizon colour stays.
TEST_F(RendererTest, SkyBlendsFromHorizonToZenithByElevation)
{
    struct FCase
    {
        float Pitch;
        FLinearColor Expected;
    };
    const FLinearColor Horizon(0.9f, 0.8f, 0.7f);
    const FLinearColor Zenith(0.1f, 0.2f, 0.6f);
    const FCase Cases[] = {
        {90.f, Zenith},
        {30.f, Horizon * 0.5f + Zenith * 0.5f},
        {0.f, Horizon},
        {-60.f, Horizon},
    };
    for (const FCase& Case : Cases)
    {
        // Built by hand because MakeSkyScene takes one colour for the sky, and here the two ends
        // must differ.
        FRenderScene Scene;
        Scene.Lighting.HorizonColor = Horizon;
        Scene.Lighting.ZenithColor = Zenith;
        FSceneView View = MakeView();
        View.ViewToWorld = FTransform(FRotator(Case.Pitch, 0, 0), FVector::ZeroVector);
        const TArray<FColor> Pixels = Render(Scene, View);
        // Between the two middle rows the view direction is the camera's forward.
        const FColor Above = PixelAt(Pixels, Size, 32, 31);
        const FColor Below = PixelAt(Pixels, Size, 32, 32);
        // Averages the rows half a pixel above and below the camera's forward; the + 1 rounds
        // halves up. What the two rows don't cancel out is left to the tolerance of 2.
        const FColor Middle((Above.R + Below.R + 1) / 2, (Above.G + Below.G + 1) / 2, (Above.B + Below.B + 1) / 2);
        EXPECT_TRUE(ColorsNear(Middle, Case.Expected.CopyWithNewOpacity(1.f).ToFColor(true), 2)) << Case.Pitch;
    }
}

TEST_F(RendererTest, DrawsOneSidedSurfacesFromTheFrontOnly)
{
    struct FCase
    {
        bool bTwoSided;
        float Yaw;
        bool bExpectDrawn;
    };
    // At yaw 0 the wall's front faces the camera, and at 180 its back does. Only the back of a
    // one-sided wall must disappear.
    const FCase Cases[] = {{false, 0.f, true}, {false, 180.f, false}, {true, 180.f, true}, {true, 0.f, true}};
    for (const FCase& Case : Cases)
    {
        FRenderScene Scene = MakeSkyScene(SkyColor);
        FDrawItem Item = MakeItem(Wall, FVector(200, 0, 0), FLinearColor::Red);
        // Replaces the whole transform that MakeItem set, so the location has to be given again
        // along with the yaw.
        Item.LocalToWorld = FTransform(FRotator(0, Case.Yaw, 0), FVector(200, 0, 0));
        Item.Material.bTwoSided = Case.bTwoSided;
        Scene.Items.Add(Item);
        const TArray<FColor> Pixels = Render(Scene);
        // Compares "is red" with the expectation, so one check covers both the drawn and the
        // hidden cases.
        EXPECT_EQ(PixelAt(Pixels, Size, 32, 32) == FColor::Red, Case.bExpectDrawn)
            << Case.bTwoSided << " " << Case.Yaw;
    }
}

// Both list orders are needed. With the near wall first, the far one must be rejected by depth;
// with the far wall first, the near one must overwrite it.
TEST_F(RendererTest, HidesFartherSurfacesBehindNearerOnes)
{
    for (const bool bNearFirst : {true, false})
    {
        FRenderScene Scene = MakeSkyScene(SkyColor);
        const FDrawItem Near = MakeItem(Wall, FVector(200, 0, 0), FLinearColor::Red);
        const FDrawItem Far = MakeItem(Wall, FVector(300, 0, 0), FLinearColor::Blue);
        Scene.Items.Add(bNearFirst ? Near : Far);
        Scene.Items.Add(bNearFirst ? Far : Near);
        const TArray<FColor> Pixels = Render(Scene);
        EXPECT_EQ(PixelAt(Pixels, Size, 32, 32), FColor::Red) << bNearFirst;
    }
}

TEST_F(RendererTest, BlendsTranslucentItemsBackToFrontOverOpaqueOnes)
{
    // Two half-transparent walls over an opaque one, listed in both orders: the nearer must end
    // on top either way. Blending mixes the encoded colours.
    const FColor Red = FLinearColor::Red.ToFColor(true);
    const FColor Green = FLinearColor::Green.ToFColor(true);
    const FColor Blue = FLinearColor::Blue.ToFColor(true);
    // Blue starts at 255. The green wall at 250 leaves G 127 and B 127, then the red wall at 200
    // leaves R 127, G 63 and B 63. Blending in the wrong order would swap the red and green
    // shares, which the tolerance of 2 can't hide.
    const FColor Expected(Red.R / 2, (Green.G / 2) / 2, ((Blue.B / 2) / 2), 255);
    for (const bool bNearFirst : {true, false})
    {
        FRenderScene Scene = MakeSkyScene(SkyColor);
        FDrawItem Near = MakeItem(Wall, FVector(200, 0, 0), FLinearColor(1, 0, 0, 0.5f));
        FDrawItem Middle = MakeItem(Wall, FVector(250, 0, 0), FLinearColor(0, 1, 0, 0.5f));
        Near.Material.bTranslucent = true;
        Middle.Material.bTranslucent = true;
        Scene.Items.Add(bNearFirst ? Near : Middle);
        Scene.Items.Add(bNearFirst ? Middle : Near);
        // Listed last on purpose for this check: an opaque item has to be drawn before the
        // translucent ones wherever it stands in the list.
        Scene.Items.Add(MakeItem(Wall, FVector(300, 0, 0), FLinearColor::Blue));
        const TArray<FColor> Pixels = Render(Scene);
        EXPECT_TRUE(ColorsNear(PixelAt(Pixels, Size, 32, 32), Expected, 2)) << bNearFirst;
    }
}

// A blue box that stays in view is drawn beside the box under test, so the expected count is 2
// when that box is kept and 1 when it is culled. The pixels are not looked at.
TEST_F(RendererTest, CullsItemsOutsideTheView)
{
    struct FCase
    {
        const char* Where;
        FVector Location;
        bool bExpectDrawn;
    };
    // At a distance of 500 the view reaches 500 to each side and 500 up and down. The box centred
    // at Y 520 is therefore outside by its centre but still reaches in, and must be kept.
    const FCase Cases[] = {
        {"in front", FVector(500, 0, 0), true},
        {"behind", FVector(-500, 0, 0), false},
        {"far left", FVector(500, -900, 0), false},
        {"straddling the right edge", FVector(500, 520, 0), true},
        {"far above", FVector(500, 0, 900), false},
        {"past the far clip", FVector(200000, 0, 0), false},
        {"before the near clip", FVector(-45, 0, 0), false},
    };
    for (const FCase& Case : Cases)
    {
        FRenderScene Scene = MakeSkyScene(SkyColor);
        Scene.Items.Add(MakeItem(Box, FVector(500, 0, 0), FLinearColor::Blue));
        Scene.Items.Add(MakeItem(Box, Case.Location, FLinearColor::Red));
        Render(Scene);
        // In the "in front" case both boxes share one place and both still count: the number tells
        // what passed the culling, not what ends up visible.
        const int32 Expected = Case.Location == FVector(500, 0, 0) ? 2 : (Case.bExpectDrawn ? 2 : 1);
        EXPECT_EQ(Renderer->GetLastDrawnItemCount(), Expected) << Case.Where;
        // A box is six faces of two triangles each.
        EXPECT_EQ(Renderer->GetLastDrawnTriangleCount(), Expected * 12) << Case.Where;
    }
}

// Placed at 5500 the mesh ends up at 500, in view; placed at 500 it ends up at -4500, behind the
// camera. Culling by the item's location alone would keep both, and culling by the untransformed
// bounds would drop both.
TEST_F(RendererTest, CullsByTheTransformedBounds)
{
    // A mesh far from its own origin, placed back in view by its transform, and the reverse.
    FMeshData Offset = MakeBox(40.f);
    for (FRenderVertex& Vertex : Offset.Vertices)
    {
        Vertex.Position += FVector(-5000, 0, 0);
    }
    const FRenderHandle OffsetBox = Renderer->CreateMesh(Offset);
    // The stored bounds are in the mesh's own space, so the transform of an item that uses the
    // mesh has no part in them.
    EXPECT_TRUE(Renderer->GetMeshBounds(OffsetBox).GetCenter().Equals(FVector(-5000, 0, 0)));
    for (const bool bInView : {true, false})
    {
        FRenderScene Scene = MakeSkyScene(SkyColor);
        Scene.Items.Add(MakeItem(OffsetBox, FVector(bInView ? 5500 : 500, 0, 0), FLinearColor::Red));
        const TArray<FColor> Pixels = Render(Scene);
        EXPECT_EQ(Renderer->GetLastDrawnItemCount(), bInView ? 1 : 0);
        EXPECT_EQ(PixelAt(Pixels, Size, 32, 32) == FColor::Red, bInView);
    }
}

TEST_F(RendererTest, SamplesTexturesTheRightWayUp)
{
    // Quadrants: red top left, green top right, blue bottom left, white bottom right.
    auto Quadrants = [](bool bSwapped)
    {
        return MakePicture(64, 64,
                           [bSwapped](int32 X, int32 Y)
                           {
                               // Numbers the quadrants along the rows: X 40, Y 10 gives 0 + 1 = 1,
                               // green. Swapped, the index counts from the other end, so the same
                               // pixel takes 3 - 1 = 2, blue, which turns the picture by half a
                               // turn.
                               const int32 Quadrant = (Y >= 32 ? 2 : 0) + (X >= 32 ? 1 : 0);
                               const FColor Colors[4] = {FColor::Red, FColor::Green, FColor::Blue, FColor::White};
                               return Colors[bSwapped ? 3 - Quadrant : Quadrant];
                           });
    };
    const FRenderHandle Texture = Renderer->CreateTexture(64, 64, Quadrants(false).data(), true, true);
    ASSERT_NE(Texture, InvalidRenderHandle);
    FRenderScene Scene = MakeSkyScene(SkyColor);
    // At 150 the wall reaches 100/150 * 32, about 21 pixels, either side of the middle. The
    // samples at 20 and 43 thus lie well inside its four quadrants. The white base colour leaves
    // the texture's colours as they are.
    FDrawItem Item = MakeItem(Wall, FVector(150, 0, 0), FLinearColor::White);
    Item.Material.Texture = Texture;
    Scene.Items.Add(Item);

    const FColor Expected[4] = {FColor::Red, FColor::Green, FColor::Blue, FColor::White};
    const TArray<FColor> Pixels = Render(Scene);
    EXPECT_TRUE(ColorsNear(PixelAt(Pixels, Size, 20, 20), Expected[0]));
    EXPECT_TRUE(ColorsNear(PixelAt(Pixels, Size, 43, 20), Expected[1]));
    EXPECT_TRUE(ColorsNear(PixelAt(Pixels, Size, 20, 43), Expected[2]));
    EXPECT_TRUE(ColorsNear(PixelAt(Pixels, Size, 43, 43), Expected[3]));

    // The handle stays the same, so the item in the scene needs no change to show the new picture.
    Renderer->UpdateTexture(Texture, 64, 64, Quadrants(true).data());
    const TArray<FColor> Updated = Render(Scene);
    // After the half turn the top left shows white and the bottom right red.
    EXPECT_TRUE(ColorsNear(PixelAt(Updated, Size, 20, 20), Expected[3]));
    EXPECT_TRUE(ColorsNear(PixelAt(Updated, Size, 43, 43), Expected[0]));
}

TEST_F(RendererTest, RepeatsTexturesByTheUVScale)
{
    // A checkerboard of 8 x 8 cells, tiled twice across the wall: 4 cells a side, so each
    // quarter of the wall shows the same pattern.
    const std::vector<uint8> Checker =
        MakePicture(64, 64, [](int32 X, int32 Y) { return ((X / 32 + Y / 32) % 2) ? FColor::Black : FColor::White; });
    const FRenderHandle Texture = Renderer->CreateTexture(64, 64, Checker.data(), true, true);
    FRenderScene Scene = MakeSkyScene(SkyColor);
    // The wall at 100 spans exactly the 90-degree view, so wall and picture share their edges.
    FDrawItem Item = MakeItem(Wall, FVector(100, 0, 0), FLinearColor::White);
    Item.Material.Texture = Texture;
    // The picture holds two cells of 32 texels a side. Twice across the wall makes four cells a
    // side, each 16 pixels wide on screen.
    Item.Material.UVScale = FVector2D(2, 2);
    Scene.Items.Add(Item);
    const TArray<FColor> Pixels = Render(Scene);
    // The wall fills the view: four cells across, 16 pixels each.
    for (int32 Cell = 0; Cell < 4; ++Cell)
    {
        // The cells' middles, 8, 24, 40 and 56, keep clear of the edges between colours. The fixed
        // coordinate 8 lies in the first row or column of cells, so Cell alone decides the colour:
        // white, black, white, black.
        const int32 Centre = Cell * 16 + 8;
        const FColor Expected = Cell % 2 ? FColor::Black : FColor::White;
        EXPECT_TRUE(ColorsNear(PixelAt(Pixels, Size, Centre, 8), Expected, 2)) << Cell;
        EXPECT_TRUE(ColorsNear(PixelAt(Pixels, Size, 8, Centre), Expected, 2)) << Cell;
    }
}

// The middle value, 128, is the telling one. Decoded and encoded again it stays 128, but taken as
// linear it would come out near 188. The values 0 and 255 would be the same either way.
TEST_F(RendererTest, ShadesByVertexColours)
{
    FMeshData Mesh = MakeWall(100.f);
    for (FRenderVertex& Vertex : Mesh.Vertices)
    {
        Vertex.Color = FColor(255, 128, 0, 255);
    }
    FRenderScene Scene = MakeSkyScene(SkyColor);
    Scene.Items.Add(MakeItem(Renderer->CreateMesh(Mesh), FVector(200, 0, 0), FLinearColor(1.f, 1.f, 1.f)));
    const TArray<FColor> Pixels = Render(Scene);
    // Vertex colours are sRGB bytes, like every FColor: unlit they come back as they went in.
    EXPECT_TRUE(ColorsNear(PixelAt(Pixels, Size, 32, 32), FColor(255, 128, 0, 255)));
}

// Each run makes its renderer, meshes, textures and texts anew, so nothing is carried over. The
// scene brings together lighting, a rotated textured box, fog, world text and canvas text.
TEST(Renderer, TwoRunsGiveIdenticalPixels)
{
    auto RenderOnce = []
    {
        std::unique_ptr<FRenderer> Renderer = MakeHeadless(96, 64);
        // The lambda returns the pixels, which rules out an ASSERT here.
        EXPECT_NE(Renderer, nullptr);
        // Computed from the coordinates, so both runs get the same picture. The casts keep the low
        // eight bits: at X 31, Y 0 red is 1147, which becomes 123.
        const std::vector<uint8> Noise = MakePicture(
            32, 32, [](int32 X, int32 Y) { return FColor(uint8(X * 37 + Y * 11), uint8(X * Y), uint8(Y * 53), 255); });
        FRenderScene Scene;
        Scene.Lighting.FogHalfDistance = 2000.f;
        FDrawItem Item = MakeItem(Renderer->CreateMesh(MakeBox(60.f)), FVector(400, 30, -20), FLinearColor::White, false);
        Item.LocalToWorld = FTransform(FRotator(20, 35, 10), FVector(400, 30, -20));
        Item.Material.Texture = Renderer->CreateTexture(32, 32, Noise.data(), true, true);
        Scene.Items.Add(Item);
        FWorldText Text;
        Text.Text = TEXT("Korvane");
        Text.Transform = FTransform(FVector(300, -80, 60));
        Scene.Texts.Add(Text);
        Renderer->RenderScene(Scene, MakeView(), InvalidRenderHandle);
        FCanvasDrawList Canvas;
        FCanvasText Label;
        Label.Text = TEXT("88 km/h");
        Label.Position = FVector2D(4, 40);
        Canvas.AddText(Label);
        // Must follow RenderScene, as the canvas goes on top of what the back buffer already
        // holds.
        Renderer->RenderCanvas(Canvas, InvalidRenderHandle);
        Renderer->Present();
        TArray<FColor> Pixels;
        // Read after Present, so the presented picture still has to be available.
        EXPECT_TRUE(Renderer->ReadBackBuffer(Pixels));
        return Pixels;
    };
    const TArray<FColor> First = RenderOnce();
    const TArray<FColor> Second = RenderOnce();
    // Checked first, since two empty arrays would also be equal.
    ASSERT_EQ(First.Num(), 96 * 64);
    // An exact comparison, without the tolerance of ColorsNear: a difference of one in a single
    // channel fails.
    EXPECT_TRUE(First == Second);
}

// Compares every pixel of the target, so a quad that is one pixel off or too large fails at its
// edge.
TEST_F(RendererTest, DrawsCanvasQuadsAtTheirPixels)
{
    const std::vector<uint8> Quadrants = MakePicture(8, 8,
                                                      [](int32 X, int32 Y)
                                                      {
                                                          const FColor Colors[4] = {FColor::Red, FColor::Green,
                                                                                    FColor::Blue, FColor::White};
                                                          return Colors[(Y >= 4 ? 2 : 0) + (X >= 4 ? 1 : 0)];
                                                      });
    const FRenderHandle Texture = Renderer->CreateTexture(8, 8, Quadrants.data(), true, false);
    FCanvasDrawList Canvas;
    FCanvasQuad Solid;
    Solid.Position = FVector2D(10, 20);
    // Edges are half-open: from 10 with a width of 8 the quad fills columns 10 to 17, and from 20
    // with a height of 6 rows 20 to 25.
    Solid.Size = FVector2D(8, 6);
    Solid.Color = FLinearColor::Yellow;
    Canvas.AddQuad(Solid);
    FCanvasQuad Textured;
    Textured.Position = FVector2D(40, 4);
    // As large as the picture itself, so each texel lands on one pixel and the quadrants meet at X
    // 44 and Y 8.
    Textured.Size = FVector2D(8, 8);
    Textured.Texture = Texture;
    Canvas.AddQuad(Textured);
    // Half-transparent white over the solid quad's right half.
    FCanvasQuad Veil;
    Veil.Position = FVector2D(14, 20);
    Veil.Size = FVector2D(4, 6);
    Veil.Color = FLinearColor(1, 1, 1, 0.5f);
    // Added after the solid quad, because quads are drawn in the order they were added and the
    // veil has to blend over the yellow.
    Canvas.AddQuad(Veil);
    Renderer->RenderCanvas(Canvas, Target);
    TArray<FColor> Pixels;
    ASSERT_TRUE(Renderer->ReadPixels(Target, Pixels));

    for (int32 Y = 0; Y < Size; ++Y)
    {
        for (int32 X = 0; X < Size; ++X)
        {
            // No scene was rendered to this target, so whatever the quads leave alone must be
            // black.
            FColor Expected = FColor::Black;
            if (X >= 10 && X < 18 && Y >= 20 && Y < 26)
            {
                // Half white over yellow keeps R and G at 255 and lifts B from 0 to 128.
                Expected = X < 14 ? FColor::Yellow : FColor(255, 255, 128, 255);
            }
            else if (X >= 40 && X < 48 && Y >= 4 && Y < 12)
            {
                const FColor Colors[4] = {FColor::Red, FColor::Green, FColor::Blue, FColor::White};
                Expected = Colors[(Y >= 8 ? 2 : 0) + (X >= 44 ? 1 : 0)];
            }
            ASSERT_TRUE(ColorsNear(PixelAt(Pixels, Size, X, Y), Expected)) << X << "," << Y;
        }
    }
}

// Ties MeasureText to RenderCanvas: what one measures must enclose what the other draws, for a
// single line as well as for text with a line break.
TEST_F(RendererTest, DrawsCanvasTextInsideItsMeasuredBox)
{
    struct FCase
    {
        const TCHAR* Text;
        FVector2D Position;
        float Size;
    };
    const FCase Cases[] = {
        {TEXT("Korvane 42"), FVector2D(3, 5), 16.f},
        {TEXT("Speed"), FVector2D(20, 30), 24.f},
        {TEXT("A\nB"), FVector2D(50, 10), 12.f},
    };
    for (const FCase& Case : Cases)
    {
        FCanvasText Text;
        Text.Text = Case.Text;
        Text.Position = Case.Position;
        Text.Size = Case.Size;
        // Inside this loop Box is the measured size in pixels and hides the fixture's mesh handle
        // of that name.
        const FVector2D Box = Renderer->MeasureText(Text);
        EXPECT_GT(Box.X, Case.Size * 0.4f) << Text.Text.ToUtf8();
        FCanvasDrawList Canvas;
        FCanvasQuad Clear;
        // Covers the whole target, whose pixels outlast each RenderCanvas call. Without it the
        // text of the case before would still be there and count as lit outside the box.
        Clear.Size = FVector2D(Size, Size);
        Clear.Color = FLinearColor::Black;
        Canvas.AddQuad(Clear);
        Canvas.AddText(Text);
        Renderer->RenderCanvas(Canvas, Target);
        TArray<FColor> Pixels;
        ASSERT_TRUE(Renderer->ReadPixels(Target, Pixels));
        // Counted because a canvas without any text would pass the check of pixels outside the
        // box.
        int32 Inside = 0;
        for (int32 Y = 0; Y < Size; ++Y)
        {
            for (int32 X = 0; X < Size; ++X)
            {
                const bool bInBox = X >= Case.Position.X && X < Case.Position.X + Box.X && Y >= Case.Position.Y &&
                                    Y < Case.Position.Y + Box.Y;
                // Anything but pure black counts, so the faint edges of the glyphs must stay in
                // the box too.
                const bool bLit = PixelAt(Pixels, Size, X, Y) != FColor::Black;
                EXPECT_TRUE(bInBox || !bLit) << Text.Text.ToUtf8() << " at " << X << "," << Y;
                Inside += bLit ? 1 : 0;
            }
        }
        // Glyphs cover a fair share of their box.
        EXPECT_GT(Inside, Box.X * Box.Y * 0.1f) << Text.Text.ToUtf8();
    }
}

TEST_F(RendererTest, MeasuresTextByLinesAndAdvances)
{
    FCanvasText Text;
    Text.Size = 20.f;
    Text.Text = TEXT("Gear");
    const FVector2D One = Renderer->MeasureText(Text);
    // One line is as tall as the text's size, and each further line adds the same again.
    EXPECT_FLOAT_EQ(One.Y, 20.f);
    Text.Text = TEXT("Gear\nGear");
    const FVector2D Two = Renderer->MeasureText(Text);
    // The width is that of the widest line, not the sum of the lines.
    EXPECT_FLOAT_EQ(Two.X, One.X);
    EXPECT_FLOAT_EQ(Two.Y, 40.f);
    Text.Text = TEXT("GearGear");
    // Width grows with the glyphs' advances, so the doubled word may differ from twice the single
    // one by a pixel at most.
    EXPECT_NEAR(Renderer->MeasureText(Text).X, 2.f * One.X, 1.f);
    Text.Text = TEXT("Gear");
    Text.Size = 40.f;
    // Looser than the check before: doubling the size need not double the width exactly, so a
    // tenth of One.X is allowed.
    EXPECT_NEAR(Renderer->MeasureText(Text).X, 2.f * One.X, 0.1f * One.X);
    Text.Text = FString();
    EXPECT_EQ(Renderer->MeasureText(Text).X, 0.f);
}

TEST_F(RendererTest, SaysOnceThatAFontIsMissingAndUsesTheDefault)
{
    // Set before the font is first asked for, because the message comes only that one time.
    FScopedLogCapture Log;
    FCanvasText Text;
    Text.Text = TEXT("Lap");
    Text.FontFile = TEXT("/nonexistent/Missing.ttf");
    FCanvasText Default = Text;
    Default.FontFile = FString();
    EXPECT_EQ(Renderer->MeasureText(Text), Renderer->MeasureText(Default));
    FCanvasDrawList Canvas;
    Canvas.AddText(Text);
    Renderer->RenderCanvas(Canvas, Target);
    Renderer->RenderCanvas(Canvas, Target);
    // The font has been asked for three times by now, once to measure and twice to draw, with a
    // single line in the log.
    EXPECT_EQ(Log.CountContaining(TEXT("Missing.ttf")), 1);
}

// World text has a readable side only, and it takes part in the depth test: turned away or behind
// a nearer wall it must not show.
TEST_F(RendererTest, DrawsWorldTextFacingTheViewerInDepth)
{
    struct FCase
    {
        const char* Name;
        float Yaw;
        bool bWallInFront;
        bool bExpectVisible;
    };
    const FCase Cases[] = {
        {"facing the camera", 0.f, false, true},
        {"facing away", 180.f, false, false},
        {"behind a wall", 0.f, true, false},
    };
    for (const FCase& Case : Cases)
    {
        FRenderScene Scene = MakeSkyScene(SkyColor);
        FWorldText Text;
        Text.Text = TEXT("HHH");
        Text.Color = FColor::Red;
        // About 24 pixels tall at this distance.
        Text.WorldSize = 150.f;
        // Centred on its origin in both directions, so the text lies around the middle of the
        // picture, behind the wall when there is one.
        Text.HorizontalAlignment = 0.5f;
        Text.VerticalAlignment = 0.5f;
        Text.Transform = FTransform(FRotator(0, Case.Yaw, 0), FVector(200, 0, 0));
        Scene.Texts.Add(Text);
        if (Case.bWallInFront)
        {
            Scene.Items.Add(MakeItem(Wall, FVector(150, 0, 0), FLinearColor::Blue));
        }
        const TArray<FColor> Pixels = Render(Scene);
        int32 Reddish = 0;
        for (const FColor& Pixel : Pixels)
        {
            // Neither the sky, with R about 124, nor the blue wall passes the first test, so only
            // letters are counted. The bounds on G and B also leave out letter edges that are
            // mostly mixed with sky.
            Reddish += (Pixel.R > 200 && Pixel.G < 120 && Pixel.B < 120) ? 1 : 0;
        }
        EXPECT_EQ(Reddish > 20, Case.bExpectVisible) << Case.Name << ": " << Reddish;
    }
}

TEST_F(RendererTest, PlacesWorldTextByItsAlignment)
{
    // Left-aligned text starts at its origin and runs to the right (+Y); right-aligned ends there.
    struct FCase
    {
        float HorizontalAlignment;
        bool bExpectRightHalf;
    };
    for (const FCase& Case : {FCase{0.f, true}, FCase{1.f, false}})
    {
        FRenderScene Scene = MakeSkyScene(SkyColor);
        FWorldText Text;
        Text.Text = TEXT("HH");
        Text.Color = FColor::Red;
        Text.WorldSize = 100.f;
        Text.HorizontalAlignment = Case.HorizontalAlignment;
        Text.VerticalAlignment = 0.5f;
        // The origin is on the view axis and so falls on the line between columns 31 and 32. That
        // is why either alignment must leave one half of the picture without any red.
        Text.Transform = FTransform(FVector(200, 0, 0));
        Scene.Texts.Add(Text);
        const TArray<FColor> Pixels = Render(Scene);
        int32 Left = 0;
        int32 Right = 0;
        for (int32 Y = 0; Y < Size; ++Y)
        {
            for (int32 X = 0; X < Size; ++X)
            {
                // The conditional below yields the counter itself, so the sum goes straight into
                // Left for columns 0 to 31 and into Right for the others.
                const bool bRed = PixelAt(Pixels, Size, X, Y).R > 200;
                (X < Size / 2 ? Left : Right) += bRed ? 1 : 0;
            }
        }
        // Both checks are needed: if no text were drawn, each expression would be false, and only
        // the one expecting true would notice.
        EXPECT_EQ(Right > 10 && Left == 0, Case.bExpectRightHalf) << Left << " " << Right;
        EXPECT_EQ(Left > 10 && Right == 0, !Case.bExpectRightHalf) << Left << " " << Right;
    }
}

// Handles that refer to nothing, or to another kind of resource, must be ignored without harm to
// the rest. The scene drawn at the end shows that the renderer still works after all the calls
// before it.
TEST_F(RendererTest, IgnoresUnknownAndStaleHandles)
{
    FMeshData Broken = MakeBox(10.f);
    // Points past the last vertex; such a mesh is refused as a whole.
    Broken.Indices.Add(9999);
    EXPECT_EQ(Renderer->CreateMesh(Broken), InvalidRenderHandle);
    EXPECT_EQ(Renderer->CreateTexture(0, 4, nullptr, true, true), InvalidRenderHandle);
    EXPECT_EQ(Renderer->CreateRenderTarget(-1, 8), InvalidRenderHandle);

    const FRenderHandle Gone = Renderer->CreateMesh(MakeBox(40.f));
    Renderer->DestroyMesh(Gone);
    // Three kinds: the reserved invalid value, a handle already destroyed, and a number that was
    // not handed out here. Gone is therefore destroyed a second time.
    for (const FRenderHandle Handle : {InvalidRenderHandle, Gone, FRenderHandle(987654)})
    {
        Renderer->DestroyMesh(Handle);
        Renderer->DestroyTexture(Handle);
        Renderer->DestroyRenderTarget(Handle);
        // Four letters stand for the four bytes of a single texel, enough for the 1 x 1 size
        // given.
        Renderer->UpdateTexture(Handle, 1, 1, Broken.Indices.Num() ? reinterpret_cast<const uint8*>("abcd") : nullptr);
        EXPECT_FALSE(Renderer->GetMeshBounds(Handle).IsValid);
    }
    // A mesh handle is not a target, nor a texture.
    TArray<FColor> Pixels;
    EXPECT_FALSE(Renderer->ReadPixels(Box, Pixels));
    EXPECT_FALSE(Renderer->ReadPixels(FRenderHandle(987654), Pixels));
    // Drawing to something that is no target has no result to check; the calls only have to
    // return.
    Renderer->RenderScene(FRenderScene(), MakeView(), Box);
    Renderer->RenderCanvas(FCanvasDrawList(), FRenderHandle(987654));

    FRenderScene Scene = MakeSkyScene(SkyColor);
    // Lies in the same place as the wall below. It must be skipped and left out of the count,
    // hence one item drawn and no blue.
    Scene.Items.Add(MakeItem(Gone, FVector(200, 0, 0), FLinearColor::Blue));
    FDrawItem Untextured = MakeItem(Wall, FVector(200, 0, 0), FLinearColor::Red);
    // A mesh handle in place of a texture: the wall must be drawn as if it had none, in its plain
    // base colour.
    Untextured.Material.Texture = Box;
    Scene.Items.Add(Untextured);
    const TArray<FColor> Drawn = Render(Scene);
    EXPECT_EQ(Renderer->GetLastDrawnItemCount(), 1);
    EXPECT_EQ(PixelAt(Drawn, Size, 32, 32), FColor::Red);
}

TEST(Renderer, FallsBackToHeadlessWithoutADisplay)
{
    // No display of any kind: SDL would pick its invisible "offscreen" driver.
    unsetenv("DISPLAY");
    // These changes hold for the whole process and last beyond this test.
    unsetenv("WAYLAND_DISPLAY");
    // Must exist before Create, which writes the line that is counted below.
    FScopedLogCapture Log;
    FRendererSettings Settings;
    Settings.Width = 32;
    Settings.Height = 16;
    // Called directly, with nothing in the settings that asks for headless, since the choice made
    // by Create is what is tested.
    std::unique_ptr<FRenderer> Renderer = FRenderer::Create(Settings);
    ASSERT_NE(Renderer, nullptr);
    EXPECT_TRUE(Renderer->IsHeadless());
    // The size from the settings holds even though there is no window.
    EXPECT_EQ(Renderer->GetViewportSize(), FIntPoint(32, 16));
    EXPECT_EQ(Log.CountContaining(TEXT("No display available; rendering headless")), 1);
    // Polling must work without a window too, and report nothing.
    const FWindowEvents Events = Renderer->PollWindowEvents();
    EXPECT_FALSE(Events.bCloseRequested);
    EXPECT_FALSE(Events.bResized);
}

TEST(Renderer, SeveralRenderersOnOneThreadKeepTheirOwnResources)
{
    std::unique_ptr<FRenderer> First = MakeHeadless(16, 16);
    std::unique_ptr<FRenderer> Second = MakeHeadless(16, 16);
    ASSERT_NE(First, nullptr);
    ASSERT_NE(Second, nullptr);
    const FRenderHandle Mesh = First->CreateMesh(MakeWall(100.f));
    FRenderScene Scene = MakeSkyScene(SkyColor);
    // At 100 the wall fills the view, so the middle pixel (8, 8) is red only if the first renderer
    // found its own mesh.
    Scene.Items.Add(MakeItem(Mesh, FVector(100, 0, 0), FLinearColor::Red));
    // The second renderer's context was made last; the first must still draw with its own.
    First->RenderScene(Scene, MakeView(), InvalidRenderHandle);
    TArray<FColor> Pixels;
    ASSERT_TRUE(First->ReadBackBuffer(Pixels));
    EXPECT_EQ(PixelAt(Pixels, 16, 8, 8), FColor::Red);
    // Destroying the second renderer must neither take the first one's resources along nor keep it
    // from drawing, so the same scene is drawn and read once more.
    Second.reset();
    First->RenderScene(Scene, MakeView(), InvalidRenderHandle);
    ASSERT_TRUE(First->ReadBackBuffer(Pixels));
    EXPECT_EQ(PixelAt(Pixels, 16, 8, 8), FColor::Red);
}
