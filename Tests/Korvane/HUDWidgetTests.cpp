// The HUD widget as the user interface sees it: bars read through their bindings, pictures
// shown and uploaded by the switches, and a layout that lacks some of its children.
#include "Blueprint/WidgetBlueprintFactory.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "Engine/Texture2D.h"
#include "HUDWidget.h"
#include "KorvaneTestWorld.h"
#include "SIOJConvert.h"

#include <gtest/gtest.h>

namespace
{
// A HUD widget of the content layout (or of another class), loaded and sized as the game mode
// does; rooted while the test holds it.
class FTestHUD
{
public:
    // Creates the widget, then roots, loads and sizes it, in that order: the root protects it from
    // collection before any other work, and the size is in place before the first frame.
    explicit FTestHUD(UClass* Class = FKorvaneTestWorld::ContentHUDWidgetClass(),
                      FVector2D Size = FVector2D(256.0f, 256.0f))
        : HUD(Cast<UHUDWidget>(UUserWidget::CreateWidgetInstance(nullptr, Class, NAME_None)))
    {
        check(HUD);
        HUD->AddToRoot();
        HUD->Load();
        HUD->SetFrontImagesSize(Size);
    }
    ~FTestHUD() { HUD->RemoveFromRoot(); }
    UHUDWidget* operator->() const { return HUD; }

    // One frame of the game mode's calls.
    void Frame(const TSharedPtr<VehicleStateClass>& State, bool bRecording, bool bRemote)
    {
        // The state goes in before the switches, so a switch changes labels and visibility in this
        // frame, but uploads only from the next one. That is why tests that look at textures call
        // Frame twice.
        HUD->SetThrottle(State->Throttle);
        HUD->SetSpeed(State->Speed);
        HUD->SetSteering(State->Steering);
        HUD->SetVehicleState(State);
        HUD->SetRecording(bRecording);
        HUD->SetRemote(bRemote);
    }

    UHUDWidget* HUD;
};

ESlateVisibility Shown(UImage* Image)
{
    return Image->GetSynchronizedVisibility();
}

// True if the texture's first mip has exactly the bytes of Pixels. The size is compared first,
// which keeps memcmp inside both buffers: 65536 pixels must give 262144 bytes. Texture and Pixels
// must not be null.
bool Holds(const UTexture2D* Texture, const FPixelArrayPtr& Pixels)
{
    const FByteBulkData& Bytes = Texture->PlatformData->Mips[0].BulkData;
    return Bytes.GetBulkDataSize() == int64(Pixels->Num()) * 4 &&
           std::memcmp(Bytes.GetData(), Pixels->GetData(), SIZE_T(Bytes.GetBulkDataSize())) == 0;
}

// Builds a HUD widget class from a layout with one named child left out; a name that matches no
// child leaves the layout complete.
UClass* LayoutWithout(const TCHAR* MissingChild)
{
    // Numbers the asset names, so asking twice for the same missing child does not produce the
    // same package twice.
    static int32 Counter = 0;
    TSharedPtr<FJsonObject> Layout = USIOJConvert::ToJsonObject(FString::Printf(TEXT(R"({
        "Type": "WidgetBlueprint", "ParentClass": "/Script/Korvane.HUDWidget",
        "WidgetTree": { "Class": "CanvasPanel", "Name": "Root", "Children": [
            { "Class": "ProgressBar", "Name": "SpeedBar" }, { "Class": "ProgressBar", "Name": "ThrottleBar" },
            { "Class": "Image", "Name": "FrontLeftImage" }, { "Class": "Image", "Name": "FrontCenterImage" },
            { "Class": "Image", "Name": "FrontRightImage" }, { "Class": "TextBlock", "Name": "RecordingText" },
            { "Class": "TextBlock", "Name": "RemoteText" }, { "Class": "ProgressBar", "Name": "SteeringLeftBar" },
            { "Class": "ProgressBar", "Name": "SteeringRightBar" } ] } })")));
    // This is a copy of the array, so the shortened list has to be put back into the layout below.
    TArray<TSharedPtr<FJsonValue>> Children = Layout->GetObjectField(TEXT("WidgetTree"))->GetArrayField(TEXT("Children"));
    Children.RemoveAll([MissingChild](const TSharedPtr<FJsonValue>& Child) {
        return Child->AsObject()->GetStringField(TEXT("Name")) == MissingChild;
    });
    Layout->GetObjectField(TEXT("WidgetTree"))->SetArrayField(TEXT("Children"), Children);
    const FString Name = FString::Printf(TEXT("Without%s%d"), MissingChild, Counter++);
    return Cast<UClass>(FWidgetBlueprintFactory::CreateAsset(CreatePackage(*(TEXT("/Game/Test/") + Name)), Name, Layout));
}
} // namespace

TEST(HUDWidget, BarsShowTheValuesThroughTheirBindings)
{
    struct FCase
    {
        float Speed, Throttle, Steering;
        float SpeedBar, ThrottleBar, LeftBar, RightBar;
    };
    // Speed is divided by 200 and not limited to the bar's range: -20 gives -0.1 and 250 gives
    // 1.25. Throttle passes through with its sign, and steering fills only the bar of its own
    // side.
    const FCase Cases[] = {
        {-20.0f, 0.0f, 0.0f, -0.1f, 0.0f, 0.0f, 0.0f},
        {250.0f, 1.0f, 0.0f, 1.25f, 1.0f, 0.0f, 0.0f},
        {100.0f, -1.0f, -0.4f, 0.5f, -1.0f, 0.4f, 0.0f},
        {0.0f, 0.3f, 0.7f, 0.0f, 0.3f, 0.0f, 0.7f},
    };
    // One widget runs through all rows, so the last row also shows that the left bar falls back
    // from 0.4 to 0 when the wheel turns right.
    FTestHUD HUD;
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "speed " << Case.Speed << " steering " << Case.Steering);
        const TSharedPtr<VehicleStateClass> State = MakePawnState(0);
        State->Speed = Case.Speed;
        State->Throttle = Case.Throttle;
        State->Steering = Case.Steering;
        HUD.Frame(State, false, false);
        EXPECT_FLOAT_EQ(HUD->SpeedBarWidget->GetPercent(), Case.SpeedBar);
        EXPECT_FLOAT_EQ(HUD->ThrottleBarWidget->GetPercent(), Case.ThrottleBar);
        EXPECT_FLOAT_EQ(HUD->SteeringLeftBarWidget->GetPercent(), Case.LeftBar);
        EXPECT_FLOAT_EQ(HUD->SteeringRightBarWidget->GetPercent(), Case.RightBar);
    }
}

TEST(HUDWidget, PicturesAndLabelsFollowTheSwitches)
{
    struct FCase
    {
        bool bRecording, bRemote;
        ESlateVisibility Sides, Centre;
        const TCHAR* RecordingLabel;
        const TCHAR* RemoteLabel;
    };
    // The side pictures follow recording alone, while the centre one shows for either switch. The
    // last row repeats the first to show that everything goes off again after having been on.
    const FCase Cases[] = {
        {false, false, ESlateVisibility::Hidden, ESlateVisibility::Hidden, TEXT(""), TEXT("")},
        {true, false, ESlateVisibility::Visible, ESlateVisibility::Visible, TEXT("Recording!"), TEXT("")},
        {false, true, ESlateVisibility::Hidden, ESlateVisibility::Visible, TEXT(""), TEXT("Auto")},
        {true, true, ESlateVisibility::Visible, ESlateVisibility::Visible, TEXT("Recording!"), TEXT("Auto")},
        {false, false, ESlateVisibility::Hidden, ESlateVisibility::Hidden, TEXT(""), TEXT("")},
    };
    FTestHUD HUD;
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "recording " << Case.bRecording << " remote " << Case.bRemote);
        // One frame is enough here, since visibility and labels change in the same frame as the
        // switch.
        HUD.Frame(MakePawnState(0), Case.bRecording, Case.bRemote);
        EXPECT_EQ(Shown(HUD->FrontLeftImageWidget), Case.Sides);
        EXPECT_EQ(Shown(HUD->FrontRightImageWidget), Case.Sides);
        EXPECT_EQ(Shown(HUD->FrontCenterImageWidget), Case.Centre);
        EXPECT_EQ(HUD->RecordingTextWidget->GetText().ToString(), FString(Case.RecordingLabel));
        EXPECT_EQ(HUD->RemoteTextWidget->GetText().ToString(), FString(Case.RemoteLabel));
        EXPECT_EQ(HUD->IsFrontLeftImageEnabled(), Case.Sides == ESlateVisibility::Visible);
        EXPECT_EQ(HUD->IsFrontCenterImageEnabled(), Case.Centre == ESlateVisibility::Visible);
    }
}

TEST(HUDWidget, RemoteControlAloneMakesAndUploadsOnlyTheCentrePicture)
{
    FTestHUD HUD;
    const TSharedPtr<VehicleStateClass> State = MakePawnState(40);
    HUD.Frame(State, false, true);
    // The first frame turned remote control on; this one brings a state while it is on, which
    // makes the centre texture.
    HUD.Frame(State, false, true);
    EXPECT_EQ(HUD->FrontLeftTexture, nullptr);
    EXPECT_EQ(HUD->FrontRightTexture, nullptr);
    // No brush either: a camera that was never enabled gets nothing built for it.
    EXPECT_EQ(HUD->FrontLeftBrush, nullptr);
    ASSERT_NE(HUD->FrontCenterTexture, nullptr);
    EXPECT_TRUE(Holds(HUD->FrontCenterTexture, State->FrontCenterPixels));
    // Another widget of an earlier test may still hold the plain name.
    EXPECT_TRUE(HUD->FrontCenterTexture->GetName().StartsWith(TEXT("FrontCenterTexture")));
    // With SRGB off and this compression setting, the texture keeps plain 8-bit channels and no
    // gamma step is applied on sampling.
    EXPECT_FALSE(HUD->FrontCenterTexture->SRGB);
    EXPECT_EQ(HUD->FrontCenterTexture->CompressionSettings, TC_VectorDisplacementmap);
    EXPECT_EQ(HUD->FrontCenterImageWidget->GetBrushToDraw().GetResourceObject(), HUD->FrontCenterTexture);
    // The left image is left with a default brush, with no texture and the default size.
    EXPECT_EQ(HUD->FrontLeftImageWidget->GetBrushToDraw().GetResourceObject(), nullptr);
    EXPECT_EQ(HUD->FrontLeftImageWidget->GetBrushToDraw().ImageSize, FSlateBrush().ImageSize);
}

TEST(HUDWidget, TexturesOutliveASwitchAndAreReused)
{
    FTestHUD HUD;
    const TSharedPtr<VehicleStateClass> First = MakePawnState(1);
    // Two frames with both switches on give all three cameras a texture holding the first picture.
    HUD.Frame(First, true, true);
    HUD.Frame(First, true, true);
    // Kept to compare addresses later: the same pointer means reused, not made again.
    UTexture2D* const Left = HUD->FrontLeftTexture;
    UTexture2D* const Centre = HUD->FrontCenterTexture;
    ASSERT_TRUE(Left && Centre && HUD->FrontRightTexture);
    EXPECT_TRUE(Holds(Left, First->FrontLeftPixels));

    // Recording goes off in this frame; the pictures follow one frame later.
    HUD.Frame(First, false, true);
    const TSharedPtr<VehicleStateClass> Second = MakePawnState(2);
    // Recording was already off when this state arrived, so only the centre picture is replaced.
    HUD.Frame(Second, false, true);
    EXPECT_EQ(Shown(HUD->FrontCenterImageWidget), ESlateVisibility::Visible);
    EXPECT_EQ(Shown(HUD->FrontLeftImageWidget), ESlateVisibility::Hidden);
    EXPECT_TRUE(Holds(Centre, Second->FrontCenterPixels));
    EXPECT_TRUE(Holds(Left, First->FrontLeftPixels)) << "a hidden camera keeps its last picture";

    HUD.Frame(Second, true, true);
    // The frame before switched recording back on; this one refills the side textures.
    HUD.Frame(Second, true, true);
    EXPECT_EQ(HUD->FrontLeftTexture, Left);
    EXPECT_EQ(HUD->FrontCenterTexture, Centre);
    // The old left texture now has the second picture, so reuse does not leave stale pixels
    // behind.
    EXPECT_TRUE(Holds(Left, Second->FrontLeftPixels));
}

TEST(HUDWidget, UploadsOnlyAPictureOfExactlyThePictureSize)
{
    // Empty, one pixel short and one too many, around the expected 65536.
    const int32 Counts[] = {0, 256 * 256 - 1, 256 * 256 + 1};
    for (const int32 Count : Counts)
    {
        SCOPED_TRACE(Count);
        FTestHUD HUD;
        const TSharedPtr<VehicleStateClass> Good = MakePawnState(5);
        HUD.Frame(Good, true, false);
        // Fills the textures with a good picture first, so that a skipped upload can be told from
        // one that never happened.
        HUD.Frame(Good, true, false);
        const TSharedPtr<VehicleStateClass> Odd = MakePawnState(6);
        Odd->FrontLeftPixels->SetNum(Count);
        // One frame is enough, as the switch is already on from the frames before.
        HUD.Frame(Odd, true, false);
        EXPECT_TRUE(Holds(HUD->FrontLeftTexture, Good->FrontLeftPixels));
        // The cameras are judged separately: a bad left array does not hold back the centre
        // picture.
        EXPECT_TRUE(Holds(HUD->FrontCenterTexture, Odd->FrontCenterPixels));
    }
}

TEST(HUDWidget, TruncatesThePictureSizeForPixelsButNotForBrushes)
{
    // The fractions are the point: 256.9 x 100.2 becomes a texture of 256 x 100, cut and not
    // rounded.
    FTestHUD HUD(FKorvaneTestWorld::ContentHUDWidgetClass(), FVector2D(256.9f, 100.2f));
    const TSharedPtr<VehicleStateClass> State = MakePawnState(7);
    // Cut to 25600 pixels each, because an array of any other length would not be uploaded at this
    // size.
    for (FPixelArrayPtr* Pixels : {&State->FrontLeftPixels, &State->FrontCenterPixels, &State->FrontRightPixels})
    {
        (*Pixels)->SetNum(256 * 100);
    }
    HUD.Frame(State, true, false);
    HUD.Frame(State, true, false);
    ASSERT_NE(HUD->FrontRightTexture, nullptr);
    EXPECT_EQ(HUD->FrontRightTexture->GetSizeX(), 256);
    EXPECT_EQ(HUD->FrontRightTexture->GetSizeY(), 100);
    EXPECT_TRUE(Holds(HUD->FrontRightTexture, State->FrontRightPixels));
    // The brush keeps the size as given, fractions included.
    EXPECT_EQ(HUD->FrontRightBrush->ImageSize, FVector2D(256.9f, 100.2f));
}

TEST(HUDWidget, ALayoutWithoutAChildStillWorks)
{
    UClass* NoThrottle = LayoutWithout(TEXT("ThrottleBar"));
    UClass* NoCentre = LayoutWithout(TEXT("FrontCenterImage"));
    UClass* NoLabel = LayoutWithout(TEXT("RecordingText"));
    // A layout that failed to build gives a null class, which FTestHUD could not turn into a
    // widget.
    ASSERT_TRUE(NoThrottle && NoCentre && NoLabel);
    // Each layout lacks a different kind of child: a bar, a picture and a label.
    for (UClass* Class : {NoThrottle, NoCentre, NoLabel})
    {
        SCOPED_TRACE(*Class->GetName());
        FTestHUD HUD(Class);
        const TSharedPtr<VehicleStateClass> State = MakePawnState(8);
        State->Speed = 40.0f;
        HUD.Frame(State, true, true);
        // The second frame reaches the texture upload as well, where the layout without a centre
        // image has no widget to show it in.
        HUD.Frame(State, true, true);
        // These two children are present in all three layouts, so they must work whichever one is
        // missing: 40 / 200 = 0.2.
        EXPECT_FLOAT_EQ(HUD->SpeedBarWidget->GetPercent(), 0.2f);
        EXPECT_EQ(Shown(HUD->FrontLeftImageWidget), ESlateVisibility::Visible);
    }
    FTestHUD HUD(NoThrottle);
    EXPECT_EQ(HUD->ThrottleBarWidget, nullptr);
}

TEST(HUDWidget, LoadAgainRebindsAndHidesWhateverTheLayoutHad)
{
    FTestHUD HUD;
    // Binds the speed bar to the wrong function on purpose; only a real rebinding by Load can put
    // that right.
    HUD->SpeedBarWidget->PercentDelegate.BindUFunction(HUD.HUD, FName(TEXT("GetThrottlePercentage")));
    // Turns both switches on, so the checks below can tell a reset from flags that were off all
    // along.
    HUD.Frame(MakePawnState(0), true, true);
    HUD->Load();
    EXPECT_FALSE(HUD->bRecording);
    EXPECT_FALSE(HUD->bRemote);
    EXPECT_EQ(HUD->SpeedBarWidget->PercentDelegate.GetFunctionName(), FName(TEXT("GetSpeedPercentage")));
    // The frame above had made this picture visible, so Load itself must have hidden it.
    EXPECT_EQ(Shown(HUD->FrontCenterImageWidget), ESlateVisibility::Hidden);
    // Load must leave the pointer on the bar that is in the widget tree under that name.
    EXPECT_EQ(HUD->SpeedBarWidget, HUD->WidgetTree->FindWidget(FName(TEXT("SpeedBar"))));
}
