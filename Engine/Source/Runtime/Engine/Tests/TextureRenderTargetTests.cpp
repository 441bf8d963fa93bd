// A render target the game makes itself: cleared at once to its clear colour when asked, read
// back whole or in part, top row first; without a renderer nothing is read or written.
#include "Engine/TextureRenderTarget2D.h"
#include "RenderTestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace RenderTestHelpers;

namespace
{
// Width and height differ, so a read that mixes up rows and columns cannot pass by chance.
constexpr int32 Width = 8;
constexpr int32 Height = 6;

// Holds a rendering engine and one rooted target for each test. The engine is a member, so it
// exists before SetUp and outlasts TearDown, and the target is unrooted while the engine is still
// there.
class RenderTargetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, but TearDown still runs, with Target
        // left null.
        if (!Engine.Renderer())
        {
            GTEST_SKIP() << "no OpenGL context";
        }
        Target = NewObject<UTextureRenderTarget2D>(GetTransientPackage(), NAME_None, RF_NoFlags);
        // Target is a plain pointer that does not keep the object alive, so the root reference
        // does until TearDown.
        Target->AddToRoot();
        Target->InitCustomFormat(Width, Height, PF_B8G8R8A8, true);
    }
    void TearDown() override
    {
        if (Target)
        {
            Target->RemoveFromRoot();
        }
    }
    // Every pixel its own colour, drawn straight into the target.
    void DrawPattern() const
    {
        // Collects one quad of a single pixel for each of the 48 positions and draws them all in
        // one canvas pass.
        FCanvasDrawList Pattern;
        for (int32 Y = 0; Y < Height; ++Y)
        {
            for (int32 X = 0; X < Width; ++X)
            {
                FCanvasQuad Pixel;
                Pixel.Position = FVector2D(float(X), float(Y));
                Pixel.Size = FVector2D(1.0f, 1.0f);
                // Red grows with X and green with Y. Dividing by the size less one makes the last
                // column and row reach exactly 1: pixel (0, 0) is (0, 0, 0.5) and pixel (7, 5) is
                // (1, 1, 0.5).
                Pixel.Color = FLinearColor(float(X) / (Width - 1), float(Y) / (Height - 1), 0.5f);
                Pattern.AddQuad(Pixel);
            }
        }
        Engine.Renderer()->RenderCanvas(Pattern, Engine.Resources().GetRenderTargetHandle(Target));
    }
    // Uses EXPECT because an ASSERT cannot return from a function that gives back a value. After a
    // failure the array may have the wrong size, so a caller that indexes it checks the count
    // first.
    TArray<FColor> ReadWhole() const
    {
        TArray<FColor> Pixels;
        EXPECT_TRUE(Target->GameThread_GetRenderTargetResource()->ReadPixels(Pixels));
        EXPECT_EQ(Pixels.Num(), Width * Height);
        return Pixels;
    }

    FScopedTestEngine Engine;
    UTextureRenderTarget2D* Target = nullptr;
};
} // namespace

TEST_F(RenderTargetTest, UpdateResourceImmediateClearsEveryPixelToTheClearColor)
{
    struct FCase
    {
        const char* Name;
        FLinearColor ClearColor;
        // The bytes after sRGB encoding: linear 0.5 becomes about 0.735, or 188 of 255, and linear
        // 0.25 becomes about 0.537, or 137. Alpha is expected as 255 whatever the clear colour
        // holds.
        FColor Expected;
    };
    // One after the other on the same target: each clear replaces what the last one left.
    const FCase Cases[] = {
        {"red", FLinearColor(1.0f, 0.0f, 0.0f, 1.0f), FColor(255, 0, 0, 255)},
        {"black with alpha 255, as the pawn sets it", FLinearColor(0.0f, 0.0f, 0.0f, 255.0f), FColor(0, 0, 0, 255)},
        {"linear mid values, sRGB-encoded", FLinearColor(0.5f, 0.25f, 1.0f, 0.3f), FColor(188, 137, 255, 255)},
        {"transparent reads opaque", FLinearColor(0.0f, 1.0f, 0.0f, 0.0f), FColor(0, 255, 0, 255)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Target->ClearColor = Case.ClearColor;
        Target->UpdateResourceImmediate(true);
        const TArray<FColor> Pixels = ReadWhole();
        for (int32 Index = 0; Index < Pixels.Num(); ++Index)
        {
            // ASSERT leaves the test at the first wrong pixel, which avoids up to 48 messages for
            // one bad clear.
            ASSERT_TRUE(IsColor(Pixels[Index], Case.Expected)) << "pixel " << Index;
        }
    }
}

TEST_F(RenderTargetTest, UpdateResourceImmediateWithoutClearingKeepsThePicture)
{
    DrawPattern();
    const TArray<FColor> Before = ReadWhole();
    // Full blue occurs nowhere in the pattern, whose blue is 0.5 throughout, so an unwanted clear
    // would change every pixel.
    Target->ClearColor = FLinearColor(0.0f, 0.0f, 1.0f);
    Target->UpdateResourceImmediate(false);
    EXPECT_EQ(ReadWhole(), Before);
}

TEST_F(RenderTargetTest, ReadPixelsPtrReadsTheWholeSurfaceOrOnePartOfIt)
{
    DrawPattern();
    const TArray<FColor> Whole = ReadWhole();
    ASSERT_EQ(Whole.Num(), Width * Height);
    // A flat picture would let the comparisons below pass even if the wrong pixels were read, so
    // the pattern is checked first.
    EXPECT_NE(PixelAt(Whole, Width, 0, 0), PixelAt(Whole, Width, Width - 1, 0)) << "the pattern varies along X";
    EXPECT_NE(PixelAt(Whole, Width, 0, 0), PixelAt(Whole, Width, 0, Height - 1)) << "and along Y, top row first";
    FTextureRenderTargetResource* Resource = Target->GameThread_GetRenderTargetResource();

    TArray<FColor> Buffer;
    // The filler's alpha of 4 cannot come from a read, since pixels read back are opaque; any
    // element left unwritten breaks the comparison with Whole.
    Buffer.Init(FColor(1, 2, 3, 4), Width * Height);
    ASSERT_TRUE(Resource->ReadPixelsPtr(Buffer.GetData()));
    EXPECT_EQ(Buffer, Whole) << "the default rect is the whole surface";

    // Max is exclusive: the part covers X 2 to 6 and Y 1 to 3, so it is 5 wide, 3 high and 15
    // pixels in area. With the spare ones the buffer holds 18.
    const FIntRect Part(2, 1, 7, 4);
    const int32 Spare = 3;
    Buffer.Init(FColor(1, 2, 3, 4), Part.Area() + Spare);
    ASSERT_TRUE(Resource->ReadPixelsPtr(Buffer.GetData(), FReadSurfaceDataFlags(), Part));
    for (int32 Y = 0; Y < Part.Height(); ++Y)
    {
        for (int32 X = 0; X < Part.Width(); ++X)
        {
            // Rows of a part are packed by the part's width, not the surface's. Buffer[6] is X 1,
            // Y 1 of the part and so pixel (3, 2) of the surface.
            EXPECT_EQ(Buffer[Y * Part.Width() + X], PixelAt(Whole, Width, Part.Min.X + X, Part.Min.Y + Y))
                << X << ", " << Y;
        }
    }
    for (int32 Index = Part.Area(); Index < Buffer.Num(); ++Index)
    {
        EXPECT_EQ(Buffer[Index], FColor(1, 2, 3, 4)) << "nothing written past the part";
    }

    TArray<FColor> PartArray;
    ASSERT_TRUE(Resource->ReadPixels(PartArray, FReadSurfaceDataFlags(), Part));
    ASSERT_EQ(PartArray.Num(), Part.Area());
    // Compares only the 15 elements of PartArray; the spare ones at the end of Buffer stay out of
    // it.
    EXPECT_TRUE(std::equal(PartArray.begin(), PartArray.end(), Buffer.GetData()));
}

TEST_F(RenderTargetTest, ARectOutsideTheSurfaceReadsNothing)
{
    DrawPattern();
    FTextureRenderTargetResource* Resource = Target->GameThread_GetRenderTargetResource();
    // Each rect overlaps the surface but crosses one edge: left, right (9 past a width of 8) and
    // bottom (8 past a height of 6). The read is refused as a whole, not cut down to the part that
    // fits.
    const FIntRect Outside[] = {FIntRect(-1, 0, 4, 4), FIntRect(0, 0, Width + 1, 2), FIntRect(4, 3, 6, Height + 2)};
    for (const FIntRect& Rect : Outside)
    {
        SCOPED_TRACE(Rect.Max.X);
        TArray<FColor> Buffer;
        // 96 pixels are more than the largest rect's 20, so even a read that wrongly went ahead
        // would stay inside the buffer and be caught by the check.
        Buffer.Init(FColor(9, 9, 9, 9), Width * Height * 2);
        EXPECT_FALSE(Resource->ReadPixelsPtr(Buffer.GetData(), FReadSurfaceDataFlags(), Rect));
        EXPECT_FALSE(Buffer.ContainsByPredicate([](const FColor& Pixel) { return Pixel != FColor(9, 9, 9, 9); }));
    }
}

// Stands outside the fixture, which skips its tests when there is no renderer; here that is the
// very state under test.
TEST(RenderTargetWithoutRenderer, ReadsFalseAndLeavesTheOutputAlone)
{
    FScopedTestEngine Engine(false);
    UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>(GetTransientPackage(), NAME_None, RF_NoFlags);
    Target->InitCustomFormat(4, 4, PF_B8G8R8A8, true);
    Target->ClearColor = FLinearColor(0.0f, 0.0f, 0.0f, 255.0f);
    Target->UpdateResourceImmediate(true);
    FTextureRenderTargetResource* Resource = Target->GameThread_GetRenderTargetResource();
    // The resource exists even without a renderer, so it is the read that reports failure, not a
    // null pointer.
    ASSERT_NE(Resource, nullptr);

    TArray<FColor> Buffer;
    Buffer.Init(FColor(7, 7, 7, 7), 16);
    EXPECT_FALSE(Resource->ReadPixelsPtr(Buffer.GetData()));
    EXPECT_FALSE(Resource->ReadPixelsPtr(Buffer.GetData(), FReadSurfaceDataFlags(), FIntRect(0, 0, 2, 2)));
    // Starts filled rather than empty, so the checks can tell an array left alone from one that a
    // failed ReadPixels cleared or resized.
    TArray<FColor> Array = Buffer;
    EXPECT_FALSE(Resource->ReadPixels(Array));
    for (const TArray<FColor>* Untouched : {&Buffer, &Array})
    {
        EXPECT_EQ(Untouched->Num(), 16);
        EXPECT_FALSE(Untouched->ContainsByPredicate([](const FColor& Pixel) { return Pixel != FColor(7, 7, 7, 7); }));
    }
}
