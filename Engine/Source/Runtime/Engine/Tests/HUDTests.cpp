// The player's canvas HUD: the engine spawns the game mode's HUD class for the local player,
// and every frame it draws hands the HUD a canvas of the view's size for one DrawHUD (null
// before and after). The HUD's text lands at its place, in its colour and at its scale, under
// the viewport's widgets.
#include "Components/SceneComponent.h"
#include "Engine/Canvas.h"
#include "Engine/CanvasItem.h"
#include "Engine/Font.h"
#include "Engine/GameViewportClient.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/HUD.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "RenderTestHelpers.h"
#include "SceneTestUtils.h"
#include "UObject/ConstructorHelpers.h"

#include <gtest/gtest.h>

using namespace RenderTestHelpers;

// Draws Text (when set) as the game's HUD does, and records what it saw of each frame.
class ATextTestHud : public AHUD
{
    GENERATED_BODY(ATextTestHud, AHUD)

public:
    ATextTestHud()
    {
        // The finder is static, so the font asset is looked up only when the first HUD is
        // constructed; later HUDs take the same pointer.
        static ConstructorHelpers::FObjectFinder<UFont> Font(TEXT("/Engine/EngineFonts/RobotoDistanceField"));
        HUDFont = Font.Object;
    }

    void DrawHUD() override
    {
        Super::DrawHUD();
        ++DrawCount;
        // Once false this stays false, so a single check after several frames covers them all.
        bHadCanvas = bHadCanvas && Canvas != nullptr;
        if (!Canvas)
        {
            return;
        }
        // Each draw that has a canvas appends one entry here and one to ClipSizes, so the two
        // arrays stay parallel.
        CanvasSizes.Add(FIntPoint(Canvas->SizeX, Canvas->SizeY));
        ClipSizes.Add(FVector2D(Canvas->ClipX, Canvas->ClipY));
        SeenPawn = GetOwningPawn();
        // An empty Text still counts as a draw and records sizes and pawn. DrawTextAt relies on
        // this to get a frame without text.
        if (!Text.IsEmpty())
        {
            FCanvasTextItem TextItem(Position, FText::FromString(Text), HUDFont, Color);
            TextItem.Scale = FVector2D(Scale, Scale);
            Canvas->DrawItem(TextItem);
        }
    }

    UFont* HUDFont = nullptr;
    FString Text;
    FVector2D Position;
    FLinearColor Color = FLinearColor::White;
    float Scale = 1.0f;

    int32 DrawCount = 0;
    // Starts true, so it proves something only once DrawCount shows that a frame was drawn.
    bool bHadCanvas = true;
    TArray<FIntPoint> CanvasSizes;
    TArray<FVector2D> ClipSizes;
    APawn* SeenPawn = nullptr;
};

IMPLEMENT_CLASS(ATextTestHud, nullptr, CLASS_None)
{
}

class AHudTestPawn : public APawn
{
    GENERATED_BODY(AHudTestPawn, APawn)

public:
    // A bare scene component as root gives the pawn a transform while adding no geometry of its
    // own to the frame.
    AHudTestPawn() { RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root")); }
};

IMPLEMENT_CLASS(AHudTestPawn, nullptr, CLASS_None)
{
}

class AHudTestGameMode : public AGameModeBase
{
    GENERATED_BODY(AHudTestGameMode, AGameModeBase)

public:
    AHudTestGameMode() : AGameModeBase(FObjectInitializer::Get())
    {
        // Both classes are checked later: Play casts the player's HUD to ATextTestHud, and the
        // per-frame test expects the HUD to see a pawn.
        DefaultPawnClass = AHudTestPawn::StaticClass();
        HUDClass = ATextTestHud::StaticClass();
    }
};

IMPLEMENT_CLASS(AHudTestGameMode, nullptr, CLASS_None)
{
}

namespace
{
// The pixels that differ between two frames, as a box; empty (Min > Max) when none do.
struct FChangedBox
{
    // Min starts huge and Max below zero, so the first changed pixel replaces both. A single
    // change at (5, 7) gives Min = Max = (5, 7) and a width of 1.
    FIntPoint Min = FIntPoint(1 << 30, 1 << 30);
    FIntPoint Max = FIntPoint(-1, -1);
    int32 Count = 0;

    // Both corners are inclusive, hence the + 1. With no changes the result is a large negative
    // number, so check Count before using the size.
    int32 Width() const { return Max.X - Min.X + 1; }
    int32 Height() const { return Max.Y - Min.Y + 1; }
};

// Both frames must be stored row by row with Width pixels to a row. The loop runs over After and
// uses the same index in Before, so Before must hold at least as many pixels.
FChangedBox FindChanges(const TArray<FColor>& Before, const TArray<FColor>& After, int32 Width)
{
    FChangedBox Box;
    for (int32 Index = 0; Index < After.Num(); ++Index)
    {
        if (Before[Index] == After[Index])
        {
            continue;
        }
        // With a Width of 128, index 3860 is column 20 of row 30, since 30 * 128 = 3840.
        const FIntPoint At(Index % Width, Index / Width);
        Box.Min = FIntPoint(FMath::Min(Box.Min.X, At.X), FMath::Min(Box.Min.Y, At.Y));
        Box.Max = FIntPoint(FMath::Max(Box.Max.X, At.X), FMath::Max(Box.Max.Y, At.Y));
        ++Box.Count;
    }
    return Box;
}

// A widget painter that covers the whole viewport with an opaque green quad.
void CoveringPainter(UObject*, const FVector2D& ViewportSize, FRenderResources&, FCanvasDrawList& Out)
{
    // The colour's alpha keeps its default of 1, so nothing beneath the quad shows through. The
    // widget passed in is ignored, so any widget gives the same cover.
    FCanvasQuad Cover;
    Cover.Size = ViewportSize;
    Cover.Color = FLinearColor(0.0f, 1.0f, 0.0f);
    Out.AddQuad(Cover);
}

// The fixture map played with the test game mode in an engine with a headless renderer of the
// given size, drawn through the engine's game viewport.
class HUDTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A throwaway engine answers whether a renderer can be made here. It is destroyed at the
        // end of the condition, before Play builds the engine the test uses.
        if (!FScopedTestEngine().Renderer())
        {
            GTEST_SKIP() << "no OpenGL context";
        }
    }
    // GoogleTest also calls this after a skip or a failed assertion, so Stop has to cope with a
    // null Engine.
    void TearDown() override { Stop(); }
    // A failed ASSERT returns only from Play, not from the test, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE. Viewport, Player and Hud are valid from here until Stop.
    void Play(int32 Width, int32 Height)
    {
        Engine = std::make_unique<FScopedTestEngine>(true, Width, Height);
        ASSERT_NE(Engine->Renderer(), nullptr);
        Viewport = NewObject<UGameViewportClient>(Engine->Engine);
        Engine->Engine->GameViewport = Viewport;
        ASSERT_TRUE(Engine->Engine->LoadMap(TEXT("/Game/Maps/TestStartMap"), AHudTestGameMode::StaticClass()));
        Player = Engine->Engine->GetGameWorld()->GetFirstPlayerController();
        ASSERT_NE(Player, nullptr);
        // The cast yields null for a HUD of another class, so the assertion after it also proves
        // that the game mode's HUDClass was used.
        Hud = Cast<ATextTestHud>(Player->GetHUD());
        ASSERT_NE(Hud, nullptr);
    }
    void Stop()
    {
        // The painter is static and outlives the fixture. Left set, CoveringPainter would also
        // cover the frames of later tests in the process.
        UGameViewportClient::SetWidgetPainter(nullptr);
        if (Engine)
        {
            // The world is unloaded while its engine still exists. Garbage is collected last, when
            // neither holds on to the objects any more.
            Engine->Engine->UnloadWorld();
            Engine.reset();
        }
        CollectGarbage();
    }
    // Every call draws one real frame and so raises DrawCount by one. The read-back uses EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    TArray<FColor> DrawFrame() const
    {
        Viewport->Draw();
        TArray<FColor> Pixels;
        EXPECT_TRUE(Engine->Renderer()->ReadBackBuffer(Pixels));
        return Pixels;
    }
    // The frame with the HUD's text drawn at the scale, compared with the frame without it.
    FChangedBox DrawTextAt(float Scale, int32 Width)
    {
        // Two frames are drawn, first without and then with the text, so only the text can account
        // for a difference. Text and Scale keep their new values afterwards, and callers go on to
        // use that text.
        Hud->Text.Empty();
        const TArray<FColor> Without = DrawFrame();
        Hud->Text = TEXT("HI");
        Hud->Scale = Scale;
        const TArray<FColor> With = DrawFrame();
        LastFrame = With;
        return FindChanges(Without, With, Width);
    }
    // Measures whatever Hud->Text holds, so call it after DrawTextAt has set the text. The font's
    // own size times Scale matches the scale given to the HUD's text item.
    FVector2D MeasuredTextSize(float Scale) const
    {
        FCanvasText Text;
        Text.Text = Hud->Text;
        Text.Size = float(Hud->HUDFont->LegacyFontSize) * Scale;
        Text.FontFile = Hud->HUDFont->FontFile;
        return Engine->Resources().MeasureText(Text);
    }

    // Declared before Engine, so the project folder is set before an engine exists and is restored
    // only after the engine has gone.
    SceneTest::FScopedProjectDir Project{SceneTest::FixturesDir()};
    std::unique_ptr<FScopedTestEngine> Engine;
    UGameViewportClient* Viewport = nullptr;
    APlayerController* Player = nullptr;
    ATextTestHud* Hud = nullptr;
    TArray<FColor> LastFrame;
};
} // namespace

TEST_F(HUDTest, TheGameModesHUDIsSpawnedForThePlayerWithTheEnginesFont)
{
    ASSERT_NO_FATAL_FAILURE(Play(32, 32));
    EXPECT_EQ(Hud->GetOwningPlayerController(), Player);
    ASSERT_NE(Hud->HUDFont, nullptr);
    EXPECT_EQ(Hud->HUDFont->GetName(), FString(TEXT("RobotoDistanceField")));
    EXPECT_EQ(Hud->Canvas, nullptr);
}

TEST_F(HUDTest, DrawHUDRunsOncePerFrameWithACanvasOnlyWhileItDraws)
{
    ASSERT_NO_FATAL_FAILURE(Play(40, 30));
    // Play draws no frame itself, so the count must equal the frame number exactly; a second
    // DrawHUD in one frame would already fail at frame 1.
    for (int32 Frame = 1; Frame <= 3; ++Frame)
    {
        Viewport->Draw();
        EXPECT_EQ(Hud->DrawCount, Frame);
        EXPECT_EQ(Hud->Canvas, nullptr) << "after frame " << Frame;
    }
    EXPECT_TRUE(Hud->bHadCanvas);
    EXPECT_EQ(Hud->SeenPawn, Player->GetPawn());
    EXPECT_NE(Hud->SeenPawn, nullptr);
}

TEST_F(HUDTest, TheCanvasIsTheSizeOfTheView)
{
    // The two sizes differ in shape as well as in area, so a fixed size or swapped axes cannot
    // pass both.
    const FIntPoint Sizes[] = {FIntPoint(64, 48), FIntPoint(100, 36)};
    for (const FIntPoint& Size : Sizes)
    {
        SCOPED_TRACE(Size.X);
        ASSERT_NO_FATAL_FAILURE(Play(Size.X, Size.Y));
        Viewport->Draw();
        ASSERT_EQ(Hud->CanvasSizes.Num(), 1);
        EXPECT_EQ(Hud->CanvasSizes[0], Size);
        EXPECT_EQ(Hud->ClipSizes[0], FVector2D(float(Size.X), float(Size.Y)));
        // Each size gets a new engine and a new HUD, which is why CanvasSizes holds exactly one
        // entry in each round.
        Stop();
    }
}

TEST_F(HUDTest, TextIsDrawnAtItsPlaceInItsColourAndAtItsScale)
{
    constexpr int32 Width = 128;
    constexpr int32 Height = 96;
    ASSERT_NO_FATAL_FAILURE(Play(Width, Height));
    Hud->Position = FVector2D(20.0f, 30.0f);
    // Channels of only 0 and 255 become exactly 0 and 1 as linear colour, so gamma conversion
    // cannot shift the colour looked for below.
    Hud->Color = FColor(255, 0, 255, 255);

    const FChangedBox Normal = DrawTextAt(1.0f, Width);
    ASSERT_GT(Normal.Count, 0) << "the text is drawn";
    const FVector2D NormalSize = MeasuredTextSize(1.0f);
    EXPECT_GE(Normal.Min.X, 20);
    EXPECT_GE(Normal.Min.Y, 30);
    // The measured size is fractional, so it is rounded up to allow for a last pixel that is only
    // partly covered.
    EXPECT_LE(Normal.Max.X, 20 + FMath::CeilToInt(NormalSize.X));
    EXPECT_LE(Normal.Max.Y, 30 + FMath::CeilToInt(NormalSize.Y));
    // Glyphs may have a little blank space before and above their strokes: the first changed
    // column may be 20 to 23 and the first row 30 to 39.
    EXPECT_LT(Normal.Min.X, 20 + 4) << "the text starts at its position, not further on";
    EXPECT_LT(Normal.Min.Y, 30 + 10);

    const FChangedBox Doubled = DrawTextAt(2.0f, Width);
    ASSERT_GT(Doubled.Count, 0);
    EXPECT_GE(Doubled.Min.X, 20);
    EXPECT_GE(Doubled.Min.Y, 30);
    // Stroke edges fall on whole pixels, so doubling is not exact. A width of 12 at scale 1 may
    // come out as 21 to 27 at scale 2.
    EXPECT_NEAR(Doubled.Width(), 2 * Normal.Width(), 3);
    EXPECT_NEAR(Doubled.Height(), 2 * Normal.Height(), 3);
    bool bFoundTextColour = false;
    // Edge pixels blend with the scene behind them, so one pixel of the full colour is enough, and
    // both loops stop once it is found.
    for (int32 Y = Doubled.Min.Y; Y <= Doubled.Max.Y && !bFoundTextColour; ++Y)
    {
        for (int32 X = Doubled.Min.X; X <= Doubled.Max.X && !bFoundTextColour; ++X)
        {
            bFoundTextColour = ColorsNear(PixelAt(LastFrame, Width, X, Y), FColor(255, 0, 255, 255));
        }
    }
    EXPECT_TRUE(bFoundTextColour) << "the inside of a stroke shows the text's colour";
}

TEST_F(HUDTest, TheHUDsTextLiesUnderTheViewportsWidgets)
{
    constexpr int32 Width = 64;
    ASSERT_NO_FATAL_FAILURE(Play(Width, 48));
    Hud->Position = FVector2D(8.0f, 8.0f);
    Hud->Color = FLinearColor(1.0f, 0.0f, 1.0f);
    UGameViewportClient::SetWidgetPainter(&CoveringPainter);
    // CoveringPainter never looks at the widget, so an empty UCanvas is enough to have the painter
    // called.
    Viewport->AddViewportWidgetContent(NewObject<UCanvas>(Viewport));

    const FChangedBox Covered = DrawTextAt(1.0f, Width);
    // Both frames are solid green, so they compare equal. Text that was never drawn would give the
    // same result, which is why the draw list is checked below.
    EXPECT_EQ(Covered.Count, 0) << "the widget hides the text";
    EXPECT_EQ(Hud->DrawCount, 2) << "the HUD still draws under it";
    EXPECT_TRUE(IsColor(PixelAt(LastFrame, Width, 10, 12), FColor(0, 255, 0, 255)));

    FCanvasDrawList Overlay;
    // Text is still "HI" from DrawTextAt, so the list holds the text and then the cover. Later
    // items are painted over earlier ones, so this order puts the widget on top.
    Viewport->BuildCanvas(Engine->Engine->GetGameWorld(), Engine->Resources(), Overlay);
    ASSERT_EQ(Overlay.Items.Num(), 2);
    EXPECT_EQ(Overlay.Items[0].Kind, FCanvasItem::EKind::Text) << "the HUD first";
    EXPECT_EQ(Overlay.Items[1].Kind, FCanvasItem::EKind::Quad);
}
