// The canvas a HUD draws on: it takes the view's size for a frame and turns each text item into
// the renderer's text, with the item's font at the item's scale; the engine's Roboto font asset
// is found by its engine path, a missing one is null and said once.
#include "Engine/Canvas.h"
#include "Engine/CanvasItem.h"
#include "Engine/Font.h"
#include "SceneTestUtils.h"
#include "UObject/ConstructorHelpers.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// The package path alone; the loaded object's path has the asset name repeated after a dot.
const TCHAR* const RobotoPath = TEXT("/Engine/EngineFonts/RobotoDistanceField");
}

TEST(Font, TheEnginesRobotoAssetNamesTheRobotoFileAndItsSize)
{
    ConstructorHelpers::FObjectFinder<UFont> Font(RobotoPath);
    ASSERT_TRUE(Font.Succeeded());
    EXPECT_EQ(Font.Object->GetPathName(), FString(TEXT("/Engine/EngineFonts/RobotoDistanceField.RobotoDistanceField")));
    EXPECT_EQ(Font.Object->FontFile,
              FString(TEXT("/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf")));
    // Checks the machine as well as the asset: the test fails where the font package isn't
    // installed.
    EXPECT_TRUE(std::filesystem::exists(TCHAR_TO_UTF8(*Font.Object->FontFile))) << "fonts-roboto is installed";
    EXPECT_EQ(Font.Object->LegacyFontSize, 24);
    // A second finder has to give the same object, not an equal one.
    EXPECT_EQ(ConstructorHelpers::FObjectFinder<UFont>(RobotoPath).Object, Font.Object) << "loaded once";
}

TEST(Font, AMissingFontAssetIsNullAndSaidOnce)
{
    // One counter spans both attempts, so a total of 1 means that the second lookup failed without
    // a message.
    SceneTest::FProblemCount Problems;
    for (int32 Attempt = 0; Attempt < 2; ++Attempt)
    {
        EXPECT_EQ(ConstructorHelpers::FObjectFinder<UFont>(TEXT("/Engine/EngineFonts/NoSuchFont")).Object, nullptr);
    }
    EXPECT_EQ(Problems.Count, 1);
}

TEST(Canvas, InitTakesTheFrameSizeAndForgetsTheLastFrame)
{
    UCanvas* Canvas = NewObject<UCanvas>();
    // Leaves an item behind, so that Init has something to clear; on a new canvas the empty list
    // would prove nothing.
    Canvas->DrawItem(FCanvasTextItem(FVector2D(1.0f, 2.0f), FText::FromString(TEXT("old")), nullptr,
                                     FLinearColor::White));
    Canvas->Init(640, 360);
    EXPECT_EQ(Canvas->SizeX, 640);
    EXPECT_EQ(Canvas->SizeY, 360);
    // The clip extents are floats beside the integer sizes, and Init sets both from the same
    // arguments.
    EXPECT_EQ(Canvas->ClipX, 640.0f);
    EXPECT_EQ(Canvas->ClipY, 360.0f);
    EXPECT_TRUE(Canvas->GetDrawList().Items.IsEmpty());
}

TEST(Canvas, ATextItemBecomesTextAtItsPlaceInItsFontAndScale)
{
    UFont* Font = NewObject<UFont>();
    // The path is only compared as text with what the drawn item carries.
    Font->FontFile = TEXT("/fonts/Other.ttf");
    Font->LegacyFontSize = 30;
    struct FCase
    {
        const char* Name;
        UFont* Font;
        float Scale;
        float ExpectedSize;
        const TCHAR* ExpectedFontFile;
    };
    // The text size is the font's size times the item's scale: 30 at 0.5 gives 15. Without a font
    // the canvas's default size is scaled instead, and the file name stays empty.
    const FCase Cases[] = {{"font at scale 1", Font, 1.0f, 30.0f, TEXT("/fonts/Other.ttf")},
                           {"font scaled", Font, 0.5f, 15.0f, TEXT("/fonts/Other.ttf")},
                           {"no font: the default", nullptr, 2.0f, 2.0f * UCanvas::DefaultFontSize, TEXT("")}};
    UCanvas* Canvas = NewObject<UCanvas>();
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Init empties the list for each case, which is why exactly one item is expected after the
        // draw.
        Canvas->Init(200, 100);
        FCanvasTextItem Item(FVector2D(12.0f, 34.0f), FText::FromString(TEXT("Speed 42")), Case.Font,
                             FColor(255, 128, 0, 255));
        // Both axes get the same factor, since the drawn text has a single size.
        Item.Scale = FVector2D(Case.Scale, Case.Scale);
        Canvas->DrawItem(Item);
        // Stops the test on a wrong count, because the next line reads item 0.
        ASSERT_EQ(Canvas->GetDrawList().Items.Num(), 1);
        const FCanvasItem& Drawn = Canvas->GetDrawList().Items[0];
        EXPECT_EQ(Drawn.Kind, FCanvasItem::EKind::Text);
        EXPECT_EQ(Drawn.Text.Text, FString(TEXT("Speed 42")));
        EXPECT_EQ(Drawn.Text.Position, FVector2D(12.0f, 34.0f));
        EXPECT_FLOAT_EQ(Drawn.Text.Size, Case.ExpectedSize);
        EXPECT_EQ(Drawn.Text.FontFile, FString(Case.ExpectedFontFile));
        // Green 128 is 128 / 255 = 0.502 in sRGB, which is about 0.2159 in linear light. 0 and 255
        // stay 0 and 1, so only green shows whether the decoding took place.
        EXPECT_TRUE(Drawn.Text.Color.Equals(FLinearColor(1.0f, 0.2158605f, 0.0f, 1.0f), 1e-6f))
            << "an FColor item colour is decoded from sRGB";
    }
}
