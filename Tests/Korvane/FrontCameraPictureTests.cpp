// What the sedan's front camera sees on the circuit, rendered headless: sky above, road below
// with its markings, top row first, blue-green-red-alpha bytes, alpha 255, and the same pixels
// every time.
#include "Components/SceneCaptureComponent2D.h"
#include "Engine/Engine.h"
#include "Engine/MapLoader.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Engine/TextureResource.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "KorvaneGameMode.h"
#include "KorvanePawn.h"
#include "KorvaneTestWorld.h"
#include "Renderer.h"

#include <gtest/gtest.h>

namespace
{
// Edge of the square test picture; the row and column numbers in the checks below are on this 0 to
// 255 scale.
constexpr int32 Size = 256;

struct FMeanColour
{
    float R = 0, G = 0, B = 0;
};

// Averages a block of the picture per channel. Both ends of each range are included: rows 0 to 20
// at full width are 21 x 256 = 5376 pixels. The block must hold at least one pixel, because the
// sums are divided by the count.
FMeanColour MeanOfRows(const TArray<FColor>& Pixels, int32 FirstRow, int32 LastRow, int32 FirstColumn = 0,
                       int32 LastColumn = Size - 1)
{
    FMeanColour Mean;
    int32 Count = 0;
    for (int32 Row = FirstRow; Row <= LastRow; ++Row)
    {
        for (int32 Column = FirstColumn; Column <= LastColumn; ++Column)
        {
            const FColor& Pixel = Pixels[Row * Size + Column];
            Mean.R += Pixel.R;
            Mean.G += Pixel.G;
            Mean.B += Pixel.B;
            ++Count;
        }
    }
    Mean.R /= float(Count);
    Mean.G /= float(Count);
    Mean.B /= float(Count);
    return Mean;
}

// Pixels of a block that are bright and grey, as the white road markings are even where distance
// blends them with the asphalt (the pale sky is bright too, but blue).
int32 MarkingPixels(const TArray<FColor>& Pixels, int32 FirstRow, int32 LastRow, int32 FirstColumn, int32 LastColumn)
{
    int32 White = 0;
    for (int32 Row = FirstRow; Row <= LastRow; ++Row)
    {
        for (int32 Column = FirstColumn; Column <= LastColumn; ++Column)
        {
            const FColor& Pixel = Pixels[Row * Size + Column];
            // Largest channel minus smallest: 0 for pure grey, growing as the colour gets
            // stronger.
            const int32 Spread = FMath::Max3(Pixel.R, Pixel.G, Pixel.B) - FMath::Min3(Pixel.R, Pixel.G, Pixel.B);
            // A pixel of 200, 195, 190 has a spread of 10 and counts; a pale blue of 150, 180, 230
            // has a spread of 80 and does not.
            White += (Pixel.R > 140 && Spread < 24) ? 1 : 0;
        }
    }
    return White;
}

// Plays the circuit map behind an offscreen renderer and points the pawn's centre camera at a
// target that the test can read back.
class FrontCameraPictureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FRendererSettings Settings;
        Settings.bOffscreen = true;
        Settings.Width = 320;
        Settings.Height = 180;
        // Set before the world loads and removed after the world is collected, so the world's
        // objects have a renderer for their whole life.
        GEngine->SetRenderer(FRenderer::Create(Settings));
        ASSERT_NE(GEngine->GetRenderer(), nullptr);
        World = FMapLoader::CreateWorld(TEXT("/Game/Maps/Circuit"));
        // World is a plain pointer that the garbage collector does not see; rooting keeps the
        // world alive until TearDown.
        World->AddToRoot();
        World->InitializeActorsForPlay(TEXT("/Game/Maps/Circuit"), TEXT(""),
                                       FKorvaneTestWorld::ContentGameModeClass());
        World->BeginPlay();
        Pawn = Cast<AKorvanePawn>(World->GetFirstPlayerController()->GetPawn());
        ASSERT_NE(Pawn, nullptr);
        // The camera is looked up by its property name, so this string has to follow any renaming
        // in the pawn.
        const FProperty* Property =
            AKorvanePawn::StaticClass()->FindPropertyByName(FName(TEXT("FrontCenterSceneCapture")));
        Capture = static_cast<USceneCaptureComponent2D*>(*Property->ContainerPtrToValuePtr<UObject*>(Pawn));
        Target = NewObject<UTextureRenderTarget2D>(Pawn);
        // The format has the byte order of FColor, so pixels read back need no channel swap.
        Target->InitCustomFormat(Size, Size, PF_B8G8R8A8, false);
        Capture->TextureTarget = Target;
    }
    void TearDown() override
    {
        // TearDown also runs when an assertion stops SetUp early, and World is still null if the
        // renderer could not be made.
        if (World)
        {
            World->EndPlay(EEndPlayReason::Quit);
            World->RemoveFromRoot();
        }
        // Runs after the world is unrooted, so its objects can go while the renderer still exists.
        CollectGarbage();
        GEngine->SetRenderer(nullptr);
    }
    TArray<FColor> CapturePicture()
    {
        Capture->CaptureScene();
        TArray<FColor> Pixels;
        EXPECT_TRUE(Target->GameThread_GetRenderTargetResource()->ReadPixels(Pixels));
        // With the variable set to a path, the picture is also saved there as a binary PPM for
        // viewing. The file is opened with "wb", so a later capture replaces an earlier one.
        if (const char* Dump = std::getenv("KORVANE_DUMP_PICTURE"))
        {
            FILE* Out = std::fopen(Dump, "wb");
            std::fprintf(Out, "P6 %d %d 255\n", Size, Size);
            for (const FColor& Pixel : Pixels)
            {
                // PPM wants red first and has no alpha, while FColor stores blue first.
                const uint8 RGB[3] = {Pixel.R, Pixel.G, Pixel.B};
                std::fwrite(RGB, 1, 3, Out);
            }
            std::fclose(Out);
        }
        return Pixels;
    }

    UWorld* World = nullptr;
    AKorvanePawn* Pawn = nullptr;
    USceneCaptureComponent2D* Capture = nullptr;
    UTextureRenderTarget2D* Target = nullptr;
};
} // namespace

TEST_F(FrontCameraPictureTest, ShowsSkyAboveAndTheMarkedRoadBelow)
{
    const TArray<FColor> Pixels = CapturePicture();
    // Stops here on a wrong size, because the helpers index the array without checking bounds.
    ASSERT_EQ(Pixels.Num(), Size * Size);
    for (const FColor& Pixel : Pixels)
    {
        ASSERT_EQ(Pixel.A, 255);
    }
    const FMeanColour Sky = MeanOfRows(Pixels, 0, 20);
    EXPECT_GT(Sky.B, Sky.R + 10.0f) << "a blue sky in the top rows";
    EXPECT_GT(Sky.B, 150.0f);
    // A block of 20 rows by 65 columns around the middle, just in front of the car.
    const FMeanColour Road = MeanOfRows(Pixels, 236, 255, 96, 160);
    EXPECT_LT(FMath::Max3(Road.R, Road.G, Road.B) - FMath::Min3(Road.R, Road.G, Road.B), 20.0f)
        << "grey asphalt straight ahead at the bottom";
    // With the spread held under 20 above, a limit on red alone also keeps green and blue under
    // 140.
    EXPECT_LT(Road.R, 120.0f);
    // The car sits in the right lane: the dashed centre line is ahead on the left, the right edge
    // line runs down to the bottom right.
    EXPECT_GT(MarkingPixels(Pixels, 140, 170, 60, 127), 0) << "the centre line ahead on the left";
    // Asks for more than 20 pixels out of 51 x 96, so a few stray bright ones do not pass as a
    // line.
    EXPECT_GT(MarkingPixels(Pixels, 180, 230, 160, 255), 20) << "the right edge line";
    EXPECT_EQ(MarkingPixels(Pixels, 0, 60, 0, 255), 0) << "no markings in the sky";
}

TEST_F(FrontCameraPictureTest, GivesTheSamePixelsEveryTime)
{
    const TArray<FColor> First = CapturePicture();
    const TArray<FColor> Second = CapturePicture();
    ASSERT_EQ(First.Num(), Second.Num());
    // Compares raw bytes, alpha included, so a difference of one step in one channel fails.
    EXPECT_EQ(std::memcmp(First.GetData(), Second.GetData(), SIZE_T(First.Num()) * sizeof(FColor)), 0);
}
