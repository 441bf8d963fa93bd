// The chase view's canvas HUD: where and how big the speed and gear texts are drawn on screens
// of several sizes, their colours, and when nothing is drawn at all.
#include "Engine/Canvas.h"
#include "Engine/Engine.h"
#include "Engine/Font.h"
#include "GameFramework/PlayerController.h"
#include "KorvaneGameMode.h"
#include "KorvaneHud.h"
#include "KorvanePawn.h"
#include "KorvaneTestWorld.h"
#include "TestTrackingSystem.h"

#include <gtest/gtest.h>

namespace
{
// Starts a world with the content game mode and reaches the HUD the way the game does, from pawn
// to player to HUD. The fields are initialised in the order they are declared, and each needs the
// one before it, so they must not be reordered.
class KorvaneHudTest : public ::testing::Test
{
protected:
    FKorvaneTestWorld World{FKorvaneTestWorld::ContentGameModeClass()};
    AKorvanePawn* Pawn = World.Pawn();
    APlayerController* Player = Cast<APlayerController>(Pawn->GetController());
    // The cast gives null when the game mode names another HUD class.
    AKorvaneHud* Hud = Cast<AKorvaneHud>(Player->GetHUD());

    // The texts the HUD draws on a canvas of the size.
    TArray<FCanvasText> Draw(int32 Width, int32 Height)
    {
        // A new canvas for each call, so the list read below holds the items of this one draw and
        // two calls can be compared.
        UCanvas* Canvas = NewObject<UCanvas>();
        Canvas->Init(Width, Height);
        // PostRender is the engine's own entry point for a HUD's frame, so the conditions for
        // drawing nothing are tested along with the drawing.
        Hud->PostRender(Canvas);
        TArray<FCanvasText> Texts;
        for (const FCanvasItem& Item : Canvas->GetDrawList().Items)
        {
            // Other kinds of item are passed over, so the counts in the tests are counts of texts,
            // kept in the order they were drawn.
            if (Item.Kind == FCanvasItem::EKind::Text)
            {
                Texts.Add(Item.Text);
            }
        }
        return Texts;
    }
};
} // namespace

TEST_F(KorvaneHudTest, IsTheGameModesHUDWithTheEngineFont)
{
    EXPECT_EQ(*World.GameMode()->HUDClass, AKorvaneHud::StaticClass());
    ASSERT_NE(Hud, nullptr);
    ASSERT_NE(Hud->HUDFont, nullptr);
    EXPECT_EQ(Hud->HUDFont->GetPathName(), FString(TEXT("/Engine/EngineFonts/RobotoDistanceField.RobotoDistanceField")));
    EXPECT_TRUE(AKorvaneHud::StaticClass()->HasAllClassFlags(CLASS_Transient | CLASS_NotPlaceable | CLASS_Config));
    EXPECT_EQ(AKorvaneHud::StaticClass()->ClassConfigName, FName(TEXT("Game")));
}

TEST_F(KorvaneHudTest, PlacesAndScalesTheTextsByTheScreenHeight)
{
    struct FCase
    {
        int32 Width;
        int32 Height;
        FVector2D Speed;
        FVector2D Gear;
        float Scale;
    };
    // The second case is the first times 1.5 on both sides: 805 becomes 1207.5, 455 becomes 682.5
    // and the scale 1.4 becomes 2.1. The third doubles only the width, which doubles X to 1610 and
    // leaves Y and the scale alone, so X follows the width and the text size the height.
    const FCase Cases[] = {
        {1280, 720, FVector2D(805.0f, 455.0f), FVector2D(805.0f, 500.0f), 1.4f},
        {1920, 1080, FVector2D(1207.5f, 682.5f), FVector2D(1207.5f, 750.0f), 2.1f},
        {2560, 720, FVector2D(1610.0f, 455.0f), FVector2D(1610.0f, 500.0f), 1.4f},
    };
    // The strings are set by hand and the world is not ticked before the draws, so the HUD reads
    // exactly these.
    Pawn->SpeedDisplayString = FText::FromString(TEXT("42 km/h"));
    Pawn->GearDisplayString = FText::FromString(TEXT("2"));
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << Case.Width << " x " << Case.Height);
        const TArray<FCanvasText> Texts = Draw(Case.Width, Case.Height);
        // Speed is drawn first and gear second, and the indexes below rely on both being there.
        ASSERT_EQ(Texts.Num(), 2);
        EXPECT_EQ(Texts[0].Text, FString(TEXT("42 km/h")));
        EXPECT_FLOAT_EQ(Texts[0].Position.X, Case.Speed.X);
        EXPECT_FLOAT_EQ(Texts[0].Position.Y, Case.Speed.Y);
        EXPECT_EQ(Texts[1].Text, FString(TEXT("2")));
        EXPECT_FLOAT_EQ(Texts[1].Position.X, Case.Gear.X);
        EXPECT_FLOAT_EQ(Texts[1].Position.Y, Case.Gear.Y);
        const float LineHeight = float(Hud->HUDFont->LegacyFontSize);
        EXPECT_FLOAT_EQ(Texts[0].Size, LineHeight * Case.Scale);
        EXPECT_FLOAT_EQ(Texts[1].Size, LineHeight * Case.Scale);
    }
}

TEST_F(KorvaneHudTest, OnlyTheGearTextTakesTheReverseColour)
{
    Pawn->GearDisplayColor = FColor(255, 255, 255, 255);
    // The channels are all 0 or 255, which become exactly 0 and 1 with or without an sRGB
    // conversion, so the colours below can be compared exactly.
    Pawn->GearDisplayReverseColor = FColor(255, 0, 0, 255);
    Pawn->bInReverseGear = true;
    TArray<FCanvasText> Texts = Draw(1280, 720);
    ASSERT_EQ(Texts.Num(), 2);
    // The speed text stays white while the car is in reverse.
    EXPECT_EQ(Texts[0].Color, FLinearColor::White);
    EXPECT_EQ(Texts[1].Color, FLinearColor(1.0f, 0.0f, 0.0f, 1.0f));
    Pawn->bInReverseGear = false;
    Texts = Draw(1280, 720);
    EXPECT_EQ(Texts[1].Color, FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
}

TEST_F(KorvaneHudTest, DrawsNothingInTheInCarViewUnderStereoOrWithoutTheSedan)
{
    Pawn->EnableIncarView(true, false);
    EXPECT_TRUE(Draw(1280, 720).IsEmpty()) << "in-car view";
    Pawn->EnableIncarView(false, false);
    // Drawing comes back in the chase view, so the empty result under stereo below is due to
    // stereo and not to a view left in-car.
    EXPECT_EQ(Draw(1280, 720).Num(), 2);

    auto Tracking = MakeShared<FTestTrackingSystem, ESPMode::ThreadSafe>();
    Tracking->bStereoEnabled = true;
    GEngine->XRSystem = Tracking;
    EXPECT_TRUE(Draw(1280, 720).IsEmpty()) << "stereo";
    // GEngine is shared by the whole process. Without this the HUD would still see stereo in the
    // next check, which would then pass for the wrong reason, and so would later tests.
    GEngine->XRSystem.Reset();

    // The HUD belongs to the player and outlives the loss of the pawn, so it is still asked to
    // draw and has to cope with finding no sedan.
    Player->UnPossess();
    EXPECT_TRUE(Draw(1280, 720).IsEmpty()) << "no pawn";
}
