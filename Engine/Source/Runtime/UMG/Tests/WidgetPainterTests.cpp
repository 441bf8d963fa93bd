// Painting whole layouts made the way content makes them, through the widget blueprint factory,
// and checking every quad and text that reaches the draw list.
#include "Blueprint/WidgetTree.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "Engine/Texture2D.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "PaintTestHelpers.h"
#include "Rendering/WidgetPainter.h"
#include "UMGTestHelpers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace PaintTest;

namespace
{
// Tests register this handle in the fake context for a texture, so a quad that carries it shows
// that the painter looked the texture up.
constexpr FRenderHandle CameraHandle = 7;
// Read from the painter itself, so a new background colour does not break the expected lists.
const FLinearColor Background = FWidgetPainter::ProgressBarBackgroundColor;

// A small HUD: a speed bar anchored bottom left, a camera picture top centre, a label top right.
const TCHAR* const SmallHUDJson = TEXT(R"J({ "Type": "WidgetBlueprint",
    "ParentClass": "/Script/UMGTests.TestHUDWidget",
    "WidgetTree": { "Class": "CanvasPanel", "Name": "Root", "Children": [
        { "Class": "ProgressBar", "Name": "SpeedBar",
          "Slot": { "Anchors": "(Minimum=(X=0,Y=1),Maximum=(X=0,Y=1))",
                    "Offsets": "(Left=20,Top=-40,Right=300,Bottom=20)", "Alignment": "(X=0,Y=1)" },
          "Properties": { "FillColorAndOpacity": "(R=0.1,G=0.8,B=0.2,A=1)" } },
        { "Class": "Image", "Name": "Camera",
          "Slot": { "Anchors": "(Minimum=(X=0.5,Y=0),Maximum=(X=0.5,Y=0))",
                    "Offsets": "(Left=0,Top=16,Right=256,Bottom=128)", "Alignment": "(X=0.5,Y=0)" },
          "Properties": { "ColorAndOpacity": "(R=1,G=1,B=1,A=0.5)" } },
        { "Class": "TextBlock", "Name": "Caption",
          "Slot": { "Anchors": "(Minimum=(X=1,Y=0),Maximum=(X=1,Y=0))",
                    "Offsets": "(Left=-16,Top=16,Right=10,Bottom=10)", "Alignment": "(X=1,Y=0)", "bAutoSize": true },
          "Properties": { "Text": "Auto", "Font": "(Size=18)",
                          "ColorAndOpacity": "(R=0.2,G=0.85,B=1,A=1)" } } ] } })J");

// Builds a widget class from Json under AssetName and creates one instance of it without an owner.
// The JSON has to name the test HUD class as its parent, because the instance is created as a
// UTestHUDWidget. The result is null when no class could be made, so callers assert on it before
// use.
UTestHUDWidget* MakeHUD(const FString& AssetName, const FString& Json)
{
    UWidgetBlueprintGeneratedClass* Class = UMGTest::MakeWidgetClass(AssetName, Json);
    return Class ? CreateWidget<UTestHUDWidget>(nullptr, Class) : nullptr;
}

// Paints into a fresh list on each call. Paint appends to the list it is given, so a shared list
// would mix the items of several cases.
FCanvasDrawList PaintAt(UWidget& Root, FVector2D Viewport, FFakePaintContext& Context)
{
    FCanvasDrawList List;
    FWidgetPainter::Paint(Root, Viewport, Context, List);
    return List;
}

// A canvas holding one widget at (10, 20), 200 x 40 layout units.
UCanvasPanel* CanvasAround(UWidget* Child)
{
    UCanvasPanel* Canvas = NewObject<UCanvasPanel>();
    // The slot keeps its default anchors and alignment, which the expected boxes take to be the
    // top left corner. At 1280 x 720 the scale is 1 and the child covers (10, 20) to (210, 60); at
    // 1920 x 1080 it starts at (15, 30) and is 300 x 60.
    UCanvasPanelSlot* Slot = Canvas->AddChildToCanvas(Child);
    Slot->SetPosition(FVector2D(10.0f, 20.0f));
    Slot->SetSize(FVector2D(200.0f, 40.0f));
    return Canvas;
}

// Works on its own copy of the colour and scales alpha alone, which is how render opacity is
// expected to show up in a quad.
FLinearColor Alpha(FLinearColor Color, float Opacity)
{
    Color.A *= Opacity;
    return Color;
}
} // namespace

// Runs the whole path: JSON to class, class to instance, bound getters to values, and then
// painting at several viewport sizes. The expected items stand in draw order, which here is the
// order of the children in the JSON.
TEST(WidgetPainterLayout, SmallHUDScalesWithTheViewportAndKeepsItsAnchors)
{
    UTestHUDWidget* HUD = MakeHUD(TEXT("PaintSmallHUD_W"), SmallHUDJson);
    ASSERT_NE(HUD, nullptr);
    ASSERT_NE(HUD->SpeedBar, nullptr);
    // The fill is expected to come from this getter, which reads SpeedPercent on the HUD: 0.25 of
    // the 300 wide bar is a 75 wide fill.
    HUD->SpeedBar->PercentDelegate.BindUFunction(HUD, FName(TEXT("GetSpeedPercent")));
    HUD->SpeedPercent = 0.25f;
    // The picture comes from a bound getter, as the game's camera pictures do.
    UTexture2D* Texture = UTexture2D::CreateTransient(4, 4);
    HUD->BadgeBrush.SetResourceObject(Texture);
    Cast<UImage>(HUD->GetWidgetFromName(FName(TEXT("Camera"))))
        ->BrushDelegate.BindUFunction(HUD, FName(TEXT("GetBadgeBrush")));
    FFakePaintContext Context;
    // The painter can draw the picture only if the context knows a handle for the texture; without
    // this entry the camera quad would be missing from the list.
    Context.Handles.Add(Texture, CameraHandle);

    // These repeat the colours written in the JSON, so a colour that is parsed wrongly fails the
    // comparison too.
    const FLinearColor Fill(0.1f, 0.8f, 0.2f, 1.0f);
    const FLinearColor Picture(1.0f, 1.0f, 1.0f, 0.5f);
    const FLinearColor Label(0.2f, 0.85f, 1.0f, 1.0f);
    struct FCase
    {
        FVector2D Viewport;
        TArray<FCanvasItem> Expected;
    };
    // "Auto" at 18 points is 24 pixels high and, measured by the fake, 48 wide at scale 1.
    const FCase Cases[] = {
        {{1280, 720},
         {Quad({20, 660}, {300, 20}, Background), Quad({20, 660}, {75, 20}, Fill),
          Quad({512, 16}, {256, 128}, Picture, CameraHandle), Text(TEXT("Auto"), {1216, 16}, 24, Label)}},
        {{1920, 1080},
         {Quad({30, 990}, {450, 30}, Background), Quad({30, 990}, {112.5f, 30}, Fill),
          Quad({768, 24}, {384, 192}, Picture, CameraHandle), Text(TEXT("Auto"), {1824, 24}, 36, Label)}},
        {{640, 360},
         {Quad({10, 330}, {150, 10}, Background), Quad({10, 330}, {37.5f, 10}, Fill),
          Quad({256, 8}, {128, 64}, Picture, CameraHandle), Text(TEXT("Auto"), {608, 8}, 12, Label)}},
        // Wider than the design: the same scale, anchored widgets spread apart.
        {{2560, 720},
         {Quad({20, 660}, {300, 20}, Background), Quad({20, 660}, {75, 20}, Fill),
          Quad({1152, 16}, {256, 128}, Picture, CameraHandle), Text(TEXT("Auto"), {2496, 16}, 24, Label)}},
    };
    // One HUD instance is painted at all the sizes, so layout has to be worked out anew for each
    // viewport. At 1280 x 720 the bar's pivot is its bottom edge: 720 - 40 - 20 = 660. The camera
    // is centred at 1280 / 2 - 128 = 512, and the caption ends 16 from the right: 1280 - 16 - 48 =
    // 1216. At 2560 x 720 the scale stays 1 and the camera moves to 1280 - 128 = 1152.
    for (const FCase& Case : Cases)
    {
        EXPECT_TRUE(DrawListIs(PaintAt(*HUD, Case.Viewport, Context), Case.Expected))
            << Case.Viewport.ToString().ToUtf8();
    }
}

TEST(WidgetPainterLayout, TheGamesHUDLayoutPlacesEveryWidgetAtEveryViewportSize)
{
    // The game's own layout file, with its parent swapped for the test HUD class: the game's
    // class lives in the game module, which these tests do not link.
    FString Json;
    // The test reads the real file from the project's content directory, so moving or renaming
    // that file, or the widgets looked up below, means changing this test as well.
    ASSERT_TRUE(FFileHelper::LoadFileToString(Json, *(FPaths::ProjectContentDir() + TEXT("UI/HUDWidget_W.json"))));
    // The replacement is case-sensitive and works on the full class path, so the path in the
    // layout file has to match this spelling exactly for the parent to be swapped.
    Json = Json.Replace(TEXT("/Script/Korvane.HUDWidget"), TEXT("/Script/UMGTests.TestHUDWidget"),
                        ESearchCase::CaseSensitive);
    UTestHUDWidget* HUD = MakeHUD(TEXT("PaintGameHUD_W"), Json);
    ASSERT_NE(HUD, nullptr);
    ASSERT_NE(HUD->SpeedBar, nullptr);
    HUD->SpeedBar->PercentDelegate.BindUFunction(HUD, FName(TEXT("GetSpeedPercent")));
    HUD->SpeedPercent = 0.5f;
    // Looks widgets up by the names used in the layout file. The casts that follow also fix the
    // kind of widget expected under each name.
    auto Find = [HUD](const TCHAR* Name) { return HUD->GetWidgetFromName(FName(Name)); };
    Cast<UProgressBar>(Find(TEXT("ThrottleBar")))->SetPercent(0.5f);
    // Only the left steering bar gets a value. It fills from its right edge, so 0.25 of 200 is a
    // 50 wide quad starting at 436 + 200 - 50 = 586. The right steering bar is left alone and
    // shows just its background.
    Cast<UProgressBar>(Find(TEXT("SteeringLeftBar")))->SetPercent(0.25f);
    Cast<UTextBlock>(Find(TEXT("RecordingText")))->SetText(FText::FromString(TEXT("Recording!")));
    Cast<UTextBlock>(Find(TEXT("RemoteText")))->SetText(FText::FromString(TEXT("Auto")));
    // The left camera has its picture; the centre one is shown before its picture exists; the
    // right one is hidden, as the game hides pictures it does not capture.
    UTexture2D* Texture = UTexture2D::CreateTransient(4, 4);
    Cast<UImage>(Find(TEXT("FrontLeftImage")))->SetBrushFromTexture(Texture);
    UImage* Right = Cast<UImage>(Find(TEXT("FrontRightImage")));
    Right->SetBrushFromTexture(Texture);
    // This image has a texture with a known handle, so its visibility is the one thing that keeps
    // it out of the draw list.
    Right->SetVisibility(ESlateVisibility::Hidden);
    FFakePaintContext Context;
    Context.Handles.Add(Texture, CameraHandle);

    const FLinearColor Speed(0.15f, 0.75f, 0.25f, 1.0f);
    const FLinearColor Throttle(1.0f, 0.6f, 0.1f, 1.0f);
    const FLinearColor Steering(0.25f, 0.5f, 1.0f, 1.0f);
    const FLinearColor Recording(1.0f, 0.15f, 0.1f, 1.0f);
    const FLinearColor Remote(0.2f, 0.85f, 1.0f, 1.0f);
    // At 1280 x 720; 26 points are 104 / 3 pixels, so "Auto" measures 208 / 3 wide.
    const float LabelSize = 104.0f / 3.0f;
    // Scales the 1280 x 720 numbers as a whole. That is right only for viewports with the same
    // proportions, as the three below have; a wider one would keep the scale but move the widgets
    // anchored to the centre or the right. The list is in draw order, with each bar's background
    // before its fill.
    auto ExpectedAt = [&](float Scale) {
        auto Scaled = [Scale](float X, float Y) { return FVector2D(X * Scale, Y * Scale); };
        return TArray<FCanvasItem>{
            Quad(Scaled(16, 16), Scaled(256, 256), FLinearColor::White, CameraHandle),
            Text(TEXT("Recording!"), Scaled(16, 284), LabelSize * Scale, Recording),
            Text(TEXT("Auto"), Scaled(1280 - 16 - 208.0f / 3.0f, 284), LabelSize * Scale, Remote),
            Quad(Scaled(16, 634), Scaled(320, 22), Background),
            Quad(Scaled(16, 634), Scaled(160, 22), Speed),
            Quad(Scaled(16, 682), Scaled(320, 14), Background),
            Quad(Scaled(16, 682), Scaled(160, 14), Throttle),
            Quad(Scaled(436, 682), Scaled(200, 14), Background),
            Quad(Scaled(586, 682), Scaled(50, 14), Steering),
            Quad(Scaled(644, 682), Scaled(200, 14), Background),
        };
    };
    struct FCase
    {
        FVector2D Viewport;
        float Scale;
    };
    // Positions, sizes and text heights must all follow the one scale: at 640 x 360 the speed
    // bar's background is at (8, 317) and 160 x 11.
    for (const FCase& Case : {FCase{{1280, 720}, 1.0f}, FCase{{1920, 1080}, 1.5f}, FCase{{640, 360}, 0.5f}})
    {
        EXPECT_TRUE(DrawListIs(PaintAt(*HUD, Case.Viewport, Context), ExpectedAt(Case.Scale)))
            << Case.Viewport.ToString().ToUtf8();
    }
}

TEST(WidgetPainterProgressBar, FillFollowsTheBoundGetterClampedInEveryDirection)
{
    UTestHUDWidget* Owner = NewObject<UTestHUDWidget>();
    UProgressBar* Bar = NewObject<UProgressBar>();
    Bar->PercentDelegate.BindUFunction(Owner, FName(TEXT("GetSpeedPercent")));
    // A value the bound getter has to override: if the painter used it, the first case would give
    // a fill 180 wide instead of 50.
    Bar->SetPercent(0.9f);
    Bar->SetFillColorAndOpacity(FLinearColor::Red);
    UCanvasPanel* Canvas = CanvasAround(Bar);
    FFakePaintContext Context;

    struct FCase
    {
        EProgressBarFillType FillType;
        float Percent;
        // Of the bar's box at (10, 20), 200 x 40; no fill quad when the size is zero.
        FVector2D FillPosition;
        FVector2D FillSize;
    };
    // NaN compares false with every number, so a clamp made of plain comparisons can let it
    // through; the painter has to treat it as an empty bar.
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    // With 0.25 of the width, 50, a right-to-left fill starts at 210 - 50 = 160 and a centred one
    // at 10 + (200 - 50) / 2 = 85. Vertical fills keep the full width: 0.25 of 40 is 10, and
    // bottom-to-top starts at 60 - 10 = 50. Values above 1 fill the bar, and those below 0 leave
    // it empty.
    const FCase Cases[] = {
        {EProgressBarFillType::LeftToRight, 0.25f, {10, 20}, {50, 40}},
        {EProgressBarFillType::RightToLeft, 0.25f, {160, 20}, {50, 40}},
        {EProgressBarFillType::FillFromCenter, 0.25f, {85, 20}, {50, 40}},
        {EProgressBarFillType::TopToBottom, 0.25f, {10, 20}, {200, 10}},
        {EProgressBarFillType::BottomToTop, 0.25f, {10, 50}, {200, 10}},
        {EProgressBarFillType::LeftToRight, 1.75f, {10, 20}, {200, 40}},
        {EProgressBarFillType::BottomToTop, 1.0f, {10, 20}, {200, 40}},
        {EProgressBarFillType::RightToLeft, -0.5f, {0, 0}, {0, 0}},
        {EProgressBarFillType::LeftToRight, 0.0f, {0, 0}, {0, 0}},
        {EProgressBarFillType::FillFromCenter, NaN, {0, 0}, {0, 0}},
    };
    for (const FCase& Case : Cases)
    {
        Bar->SetBarFillType(Case.FillType);
        // Changes the getter's source and not the bar, and nothing is synchronised before
        // painting, so the new value has to be fetched through the delegate.
        Owner->SpeedPercent = Case.Percent;
        TArray<FCanvasItem> Expected{Quad({10, 20}, {200, 40}, Background)};
        // An empty fill must add no quad at all; a quad of zero size in the draw list would fail
        // the comparison. The background is expected in each case.
        if (!Case.FillSize.IsZero())
        {
            Expected.Add(Quad(Case.FillPosition, Case.FillSize, FLinearColor::Red));
        }

        EXPECT_TRUE(DrawListIs(PaintAt(*Canvas, {1280, 720}, Context), Expected))
            << "fill type " << int(Case.FillType) << ", percent " << Case.Percent;
    }
}

TEST(WidgetPainterImage, DrawsTheBrushsTextureTintedAndNothingWithoutOne)
{
    UTexture2D* Uploaded = UTexture2D::CreateTransient(4, 4);
    // Gets no entry in the context's handles, so it is a valid texture that the renderer cannot
    // draw yet.
    UTexture2D* NotUploaded = UTexture2D::CreateTransient(4, 4);
    FFakePaintContext Context;
    Context.Handles.Add(Uploaded, CameraHandle);
    auto Brush = [](UObject* Resource, ESlateBrushImageType ImageType, ESlateBrushDrawType DrawAs,
                    FLinearColor Tint) {
        FSlateBrush Made;
        Made.SetResourceObject(Resource);
        Made.ImageType = ImageType;
        Made.DrawAs = DrawAs;
        Made.TintColor = Tint;
        return Made;
    };
    const FLinearColor Pink(1.0f, 0.5f, 0.5f, 1.0f);
    const FLinearColor HalfCyan(0.5f, 1.0f, 1.0f, 0.5f);
    // Pink times HalfCyan, channel by channel: 1 x 0.5, 0.5 x 1, 0.5 x 1, and alpha 1 x 0.5.
    const FLinearColor Product(0.5f, 0.5f, 0.5f, 0.5f);
    using EType = ESlateBrushImageType;
    using EDraw = ESlateBrushDrawType;

    struct FCase
    {
        const char* Name;
        FSlateBrush Brush;
        FLinearColor ColorAndOpacity;
        // When this is false an empty list is expected, and the two fields after it are just
        // fillers.
        bool bDrawn;
        FLinearColor ExpectedColor;
        FRenderHandle ExpectedTexture;
    };
    // The resource decides first: a known texture is drawn even with image type NoImage, while a
    // resource that yields no handle draws nothing and must not fall back to a flat quad. Only
    // without a resource does the image type matter: with one set the result is a flat quad of the
    // tint, and with the default brush it is nothing. NoDrawType and zero alpha suppress the quad
    // even when the texture is known.
    const FCase Cases[] = {
        {"a texture on a NoImage brush, as the game sets its pictures",
         Brush(Uploaded, EType::NoImage, EDraw::Image, FLinearColor::White), FLinearColor::White, true,
         FLinearColor::White, CameraHandle},
        {"tint times the image's colour", Brush(Uploaded, EType::FullColor, EDraw::Image, Pink), HalfCyan, true,
         Product, CameraHandle},
        {"NoDrawType draws nothing", Brush(Uploaded, EType::FullColor, EDraw::NoDrawType, Pink), HalfCyan, false,
         {}, 0},
        {"the default brush draws nothing, not a white square", FSlateBrush(), FLinearColor::White, false, {}, 0},
        {"a texture the renderer has no picture of yet draws nothing",
         Brush(NotUploaded, EType::FullColor, EDraw::Image, Pink), FLinearColor::White, false, {}, 0},
        {"a resource that is no texture draws nothing",
         Brush(NewObject<UProgressBar>(), EType::FullColor, EDraw::Image, Pink), FLinearColor::White, false, {}, 0},
        {"no resource but an image type: a flat quad of the tint",
         Brush(nullptr, EType::FullColor, EDraw::Image, Pink), HalfCyan, true, Product, InvalidRenderHandle},
        {"a fully transparent tint draws nothing", Brush(Uploaded, EType::FullColor, EDraw::Image, Pink),
         FLinearColor::Transparent, false, {}, 0},
    };
    for (const FCase& Case : Cases)
    {
        // A new image and canvas for each case, so no brush or colour is left over from the case
        // before.
        UImage* Image = NewObject<UImage>();
        Image->SetBrush(Case.Brush);
        Image->SetColorAndOpacity(Case.ColorAndOpacity);
        TArray<FCanvasItem> Expected;
        if (Case.bDrawn)
        {
            Expected.Add(Quad({10, 20}, {200, 40}, Case.ExpectedColor, Case.ExpectedTexture));
        }

        EXPECT_TRUE(DrawListIs(PaintAt(*CanvasAround(Image), {1280, 720}, Context), Expected)) << Case.Name;
    }
}

TEST(WidgetPainterText, TextTakesItsPixelSizeColourAndJustificationInItsBox)
{
    FFakePaintContext Context;
    struct FCase
    {
        ETextJustify::Type Justification;
        FVector2D Viewport;
        FVector2D ExpectedPosition;
        float ExpectedSize;
    };
    // The box is 200 layout units wide at x = 10; "Hello" at 12 points is 16 pixels high and
    // 40 wide at scale 1.
    const FCase Cases[] = {
        {ETextJustify::Left, {1280, 720}, {10, 20}, 16},
        {ETextJustify::Center, {1280, 720}, {90, 20}, 16},
        {ETextJustify::Right, {1280, 720}, {170, 20}, 16},
        {ETextJustify::Left, {1920, 1080}, {15, 30}, 24},
        {ETextJustify::Center, {1920, 1080}, {135, 30}, 24},
        {ETextJustify::Right, {1920, 1080}, {255, 30}, 24},
    };
    // Justification moves the text within the box's scaled width. At scale 1 the centre is 10 +
    // (200 - 40) / 2 = 90 and the right is 210 - 40 = 170. At 1.5 the box is 300 wide from x = 15
    // and the text 60 wide, giving 135 and 255. The text stays at the top of the box, though the
    // box is taller than the text.
    for (const FCase& Case : Cases)
    {
        // This local name hides the Text helper, which is why the expected item below is written
        // with its PaintTest qualifier.
        UTextBlock* Text = NewObject<UTextBlock>();
        Text->SetText(FText::FromString(TEXT("Hello")));
        Text->SetFont(FSlateFontInfo(nullptr, 12));
        Text->SetColorAndOpacity(FLinearColor(1.0f, 0.5f, 0.0f, 0.8f));
        Text->SetJustification(Case.Justification);
        // Render opacity multiplies the colour's own alpha: 0.8 x 0.5 = 0.4 is what the draw list
        // must hold.
        Text->SetRenderOpacity(0.5f);

        EXPECT_TRUE(DrawListIs(PaintAt(*CanvasAround(Text), Case.Viewport, Context),
                               {PaintTest::Text(TEXT("Hello"), Case.ExpectedPosition, Case.ExpectedSize,
                                                FLinearColor(1.0f, 0.5f, 0.0f, 0.4f))}))
            << "justification " << int(Case.Justification) << " at " << Case.Viewport.ToString().ToUtf8();
    }
}

TEST(WidgetPainterVisibility, HiddenAndCollapsedWidgetsAndTheirChildrenAreNotDrawn)
{
    UTestHUDWidget* HUD = MakeHUD(TEXT("PaintVisibility_W"), SmallHUDJson);
    ASSERT_NE(HUD, nullptr);
    UPanelWidget* Root = Cast<UPanelWidget>(HUD->GetRootWidget());
    ASSERT_NE(Root, nullptr);
    // An empty bar gives one quad, its background, which keeps the expected lists short. The
    // camera image is given no picture in this test and so adds nothing to them.
    HUD->SpeedBar->SetPercent(0.0f);
    FFakePaintContext Context;
    const FCanvasItem Bar = Quad({20, 660}, {300, 20}, Background);
    const FCanvasItem Caption = Text(TEXT("Auto"), {1216, 16}, 24, FLinearColor(0.2f, 0.85f, 1.0f, 1.0f));

    struct FCase
    {
        ESlateVisibility Visibility;
        bool bDrawn;
    };
    const FCase Cases[] = {{ESlateVisibility::Visible, true},
                           {ESlateVisibility::Collapsed, false},
                           {ESlateVisibility::Hidden, false},
                           {ESlateVisibility::HitTestInvisible, true},
                           {ESlateVisibility::SelfHitTestInvisible, true}};
    // Each value is tried on the bar and then on the root panel, with the other widget set back to
    // Visible so that the two do not mask each other. The hit-test values must not affect drawing.
    for (const FCase& Case : Cases)
    {
        HUD->SpeedBar->SetVisibility(Case.Visibility);
        Root->SetVisibility(ESlateVisibility::Visible);
        EXPECT_TRUE(DrawListIs(PaintAt(*HUD, {1280, 720}, Context),
                               Case.bDrawn ? TArray<FCanvasItem>{Bar, Caption} : TArray<FCanvasItem>{Caption}))
            << "bar " << int(Case.Visibility);

        // A root that is not drawn takes its children with it, so even the caption, whose own
        // visibility is untouched, has to vanish.
        Root->SetVisibility(Case.Visibility);
        HUD->SpeedBar->SetVisibility(ESlateVisibility::Visible);
        EXPECT_TRUE(DrawListIs(PaintAt(*HUD, {1280, 720}, Context),
                               Case.bDrawn ? TArray<FCanvasItem>{Bar, Caption} : TArray<FCanvasItem>{}))
            << "root panel " << int(Case.Visibility);
    }
    // The loop leaves the root on the last value it tried; the checks below are about the bar
    // alone.
    Root->SetVisibility(ESlateVisibility::Visible);

    // A direct write shows with the next synchronisation, not before.
    HUD->SpeedBar->Visibility = ESlateVisibility::Hidden;
    // The field was written without the setter, so painting still goes by the earlier Visible
    // value.
    EXPECT_TRUE(DrawListIs(PaintAt(*HUD, {1280, 720}, Context), {Bar, Caption}));
    // Called on the HUD and not on the bar, so the synchronisation has to reach down the tree to
    // the bar.
    HUD->SynchronizeProperties();
    EXPECT_TRUE(DrawListIs(PaintAt(*HUD, {1280, 720}, Context), {Caption}));
}

TEST(WidgetPainterOpacity, RenderOpacityMultipliesAlphaDownTheTree)
{
    FFakePaintContext Context;
    struct FCase
    {
        float PanelOpacity;
        float BarOpacity;
        // The product that reaches the bar; 0 draws nothing.
        float Expected;
    };
    // Each opacity is clamped to the range 0 to 1 before it is multiplied: 2 with 0.5 gives 0.5
    // and not 1, and -1 counts as 0.
    const FCase Cases[] = {{1.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 0.25f}, {1.0f, 0.2f, 0.2f},
                           {0.0f, 1.0f, 0.0f}, {2.0f, 0.5f, 0.5f},  {-1.0f, 1.0f, 0.0f}};
    for (const FCase& Case : Cases)
    {
        UProgressBar* Bar = NewObject<UProgressBar>();
        Bar->SetPercent(0.5f);
        Bar->SetFillColorAndOpacity(FLinearColor(0.0f, 1.0f, 0.0f, 0.8f));
        Bar->SetRenderOpacity(Case.BarOpacity);
        UCanvasPanel* Inner = CanvasAround(Bar);
        Inner->SetRenderOpacity(Case.PanelOpacity);
        UCanvasPanel* Outer = NewObject<UCanvasPanel>();
        // Stretched over the outer canvas, the inner one starts at the viewport's top left corner,
        // so the bar keeps its box at (10, 20). The outer canvas puts the panel under test in the
        // middle of the tree instead of at its root.
        Outer->AddChildToCanvas(Inner)->SetAnchors(FAnchors(0.0f, 0.0f, 1.0f, 1.0f));
        TArray<FCanvasItem> Expected;
        // At zero opacity neither quad may be added, not even a transparent background.
        if (Case.Expected > 0.0f)
        {
            // The fill covers 0.5 of 200 = 100, and its own alpha is multiplied in as well: for
            // 0.5 x 0.5 it is 0.8 x 0.25 = 0.2.
            Expected = {Quad({10, 20}, {200, 40}, Alpha(Background, Case.Expected)),
                        Quad({10, 20}, {100, 40}, FLinearColor(0.0f, 1.0f, 0.0f, 0.8f * Case.Expected))};
        }

        EXPECT_TRUE(DrawListIs(PaintAt(*Outer, {1280, 720}, Context), Expected))
            << Case.PanelOpacity << " x " << Case.BarOpacity;
    }
}

TEST(WidgetPainterZOrder, HigherZOrderIsDrawnOnTopAndTiesKeepChildOrder)
{
    // The images have no texture; setting an image type on the brush makes them draw flat quads in
    // their own colour. Their left offsets 0 to 3 follow the child order, so both x and colour
    // tell which widget a quad came from.
    UTestHUDWidget* HUD = MakeHUD(TEXT("PaintZOrder_W"), TEXT(R"J({ "Type": "WidgetBlueprint",
        "ParentClass": "/Script/UMGTests.TestHUDWidget",
        "WidgetTree": { "Class": "CanvasPanel", "Name": "Root", "Children": [
            { "Class": "Image", "Name": "Top", "Slot": { "ZOrder": 2, "Offsets": "(Left=0,Top=0,Right=10,Bottom=10)" },
              "Properties": { "Brush.ImageType": 1, "ColorAndOpacity": "(R=1,G=0,B=0,A=1)" } },
            { "Class": "Image", "Name": "FirstLow", "Slot": { "Offsets": "(Left=1,Top=0,Right=10,Bottom=10)" },
              "Properties": { "Brush.ImageType": 1, "ColorAndOpacity": "(R=0,G=1,B=0,A=1)" } },
            { "Class": "Image", "Name": "Middle",
              "Slot": { "ZOrder": 1, "Offsets": "(Left=2,Top=0,Right=10,Bottom=10)" },
              "Properties": { "Brush.ImageType": 1, "ColorAndOpacity": "(R=0,G=0,B=1,A=1)" } },
            { "Class": "Image", "Name": "SecondLow", "Slot": { "Offsets": "(Left=3,Top=0,Right=10,Bottom=10)" },
              "Properties": { "Brush.ImageType": 1, "ColorAndOpacity": "(R=1,G=1,B=0,A=1)" } } ] } })J"));
    ASSERT_NE(HUD, nullptr);
    FFakePaintContext Context;

    // Later items cover earlier ones. The two images without a z-order come first, in child order
    // (x = 1, then 3), followed by Middle with 1 and Top with 2, although Top is the first child.
    EXPECT_TRUE(DrawListIs(PaintAt(*HUD, {1280, 720}, Context),
                           {Quad({1, 0}, {10, 10}, FLinearColor::Green), Quad({3, 0}, {10, 10}, FLinearColor::Yellow),
                            Quad({2, 0}, {10, 10}, FLinearColor::Blue), Quad({0, 0}, {10, 10}, FLinearColor::Red)}));
}

TEST(WidgetPainterNesting, NestedPanelsAndUserWidgetsLayOutInsideTheirParentsBox)
{
    // The inner widget: a bar filling whatever box it is given.
    ASSERT_NE(UMGTest::MakeWidgetClass(TEXT("PaintInner_W"), TEXT(R"J({ "Type": "WidgetBlueprint",
        "WidgetTree": { "Class": "CanvasPanel", "Name": "Root", "Children": [
            { "Class": "ProgressBar", "Name": "Fill",
              "Slot": { "Anchors": "(Minimum=(X=0,Y=0),Maximum=(X=1,Y=1))" },
              "Properties": { "Percent": 0.5, "FillColorAndOpacity": "(R=1,G=0,B=0,A=1)" } } ] } })J")),
              nullptr);
    // The gauge refers to the inner class by its asset path, so that class has to be made before
    // this one is built.
    UTestHUDWidget* HUD = MakeHUD(TEXT("PaintOuter_W"), TEXT(R"J({ "Type": "WidgetBlueprint",
        "ParentClass": "/Script/UMGTests.TestHUDWidget",
        "WidgetTree": { "Class": "CanvasPanel", "Name": "Root", "Children": [
            { "Class": "/Game/Tests/PaintInner_W.PaintInner_W_C", "Name": "Gauge",
              "Slot": { "Anchors": "(Minimum=(X=1,Y=1),Maximum=(X=1,Y=1))",
                        "Offsets": "(Left=-10,Top=-10,Right=200,Bottom=50)", "Alignment": "(X=1,Y=1)" },
              "Properties": { "RenderOpacity": 0.5 } },
            { "Class": "CanvasPanel", "Name": "Group",
              "Slot": { "Anchors": "(Minimum=(X=0,Y=0),Maximum=(X=1,Y=1))",
                        "Offsets": "(Left=100,Top=100,Right=100,Bottom=100)" },
              "Children": [
                { "Class": "ProgressBar", "Name": "Centred",
                  "Slot": { "Anchors": "(Minimum=(X=0.5,Y=0.5),Maximum=(X=0.5,Y=0.5))",
                            "Alignment": "(X=0.5,Y=0.5)", "bAutoSize": true } } ] } ] } })J"));
    ASSERT_NE(HUD, nullptr);
    FFakePaintContext Context;
    // The inner bar's red has alpha 1; the 0.5 comes from the render opacity set on the gauge,
    // which must carry into the nested user widget and dim the background as well.
    const FLinearColor HalfRed(1.0f, 0.0f, 0.0f, 0.5f);

    // The gauge's box is 200 x 50 from the bottom right less 10; the group's the view less 100
    // all round, with a bar of the default 100 x 20 in its middle.
    EXPECT_TRUE(DrawListIs(PaintAt(*HUD, {1280, 720}, Context),
                           {Quad({1070, 660}, {200, 50}, Alpha(Background, 0.5f)),
                            Quad({1070, 660}, {100, 50}, HalfRed), Quad({590, 350}, {100, 20}, Background)}));
    // At scale 1.5 the gauge is 300 x 75 and starts at 1920 - 15 - 300 = 1605 and 1080 - 15 - 75 =
    // 990. The group's middle is the view's middle, (960, 540), so its 150 x 30 bar starts at
    // (885, 525).
    EXPECT_TRUE(DrawListIs(PaintAt(*HUD, {1920, 1080}, Context),
                           {Quad({1605, 990}, {300, 75}, Alpha(Background, 0.5f)),
                            Quad({1605, 990}, {150, 75}, HalfRed), Quad({885, 525}, {150, 30}, Background)}));
}

TEST(WidgetPainterList, PaintingAppendsAndAViewportWithoutAreaAddsNothing)
{
    UProgressBar* Bar = NewObject<UProgressBar>();
    UCanvasPanel* Canvas = CanvasAround(Bar);
    FFakePaintContext Context;
    FCanvasDrawList List;
    FWidgetPainter::Paint(*Canvas, {1280, 720}, Context, List);
    // Zero width gives scale 0. This call sits between two normal ones to show that it neither
    // adds items nor clears those already in the list.
    FWidgetPainter::Paint(*Canvas, {0, 720}, Context, List);
    FWidgetPainter::Paint(*Canvas, {1280, 720}, Context, List);

    // Two identical quads, one from each normal call: the second paint must not replace the first.
    // The bar has no percent set, so neither call adds a fill.
    EXPECT_TRUE(DrawListIs(List, {Quad({10, 20}, {200, 40}, Background), Quad({10, 20}, {200, 40}, Background)}));
}
