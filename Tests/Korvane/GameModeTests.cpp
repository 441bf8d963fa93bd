// The game mode's start: the starting widget, SimConfig.json read through the real converter,
// the blank rule; and the per-frame relay of the pawn's state to the HUD widget.
#include "Blueprint/UserWidget.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "Engine/AssetLoader.h"
#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/Texture2D.h"
#include "HUDWidget.h"
#include "KorvaneGameMode.h"
#include "KorvaneTestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The address expected wherever the file gives no usable one.
constexpr const TCHAR* DefaultUrl = TEXT("http://localhost:4567");

// One configuration file and the two strings the game mode should end up with. A null FileText and
// an empty one are separate cases: no file, and a file with nothing in it.
struct FConfigCase
{
    const char* Name;
    // Null: no SimConfig.json at all.
    const char* FileText;
    const TCHAR* ExpectedWritePath;
    const TCHAR* ExpectedUrl;
};

// Builds nested empty JSON arrays: a depth of 2 gives [[]].
std::string Nested(int Depth)
{
    return std::string(Depth, '[') + std::string(Depth, ']');
}

// Well-formed JSON with a path of two million characters and more; the table expects the default
// path, not this one.
const std::string HugeFile = "{\"WritePath\": \"" + std::string(2 * 1024 * 1024, 'x') + "\"}";
// Brackets balance here too, so it is the depth of 100000 and not a syntax error that the case is
// about.
const std::string DeepFile = "{\"WritePath\": " + Nested(100000) + "}";
const std::string BinaryFile("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18);
} // namespace

TEST(KorvaneGameMode, SettlesItsStringsFromTheConfigurationFile)
{
    // The rows show three outcomes for a member. Text is taken as it stands, outer spaces
    // included, unless it is nothing but white space. A number or true is taken as its text, so
    // 4567 becomes "4567". Null, an array or an object gives the default, as does a file that
    // cannot be read as a JSON object.
    const FConfigCase Cases[] = {
        {"no file", nullptr, TEXT("/tmp"), DefaultUrl},
        {"member names in any letter case", R"({"writepath": "/data/runs", "SOCKETIOURL": "http://10.0.0.7:4567"})",
         TEXT("/data/runs"), TEXT("http://10.0.0.7:4567")},
        {"missing address", R"({"WritePath": "/data/runs"})", TEXT("/data/runs"), DefaultUrl},
        {"spaces only", R"({"WritePath": "   ", "SocketIOUrl": "\t "})", TEXT("/tmp"), DefaultUrl},
        {"spaces around a path stay", R"({"WritePath": "  /data/runs  "})", TEXT("  /data/runs  "), DefaultUrl},
        {"null", R"({"WritePath": null})", TEXT("/tmp"), DefaultUrl},
        {"array", R"({"WritePath": ["/data/runs"]})", TEXT("/tmp"), DefaultUrl},
        {"object", R"({"WritePath": {"Path": "/data/runs"}})", TEXT("/tmp"), DefaultUrl},
        {"true", R"({"WritePath": true})", TEXT("true"), DefaultUrl},
        {"number", R"({"SocketIOUrl": 4567})", TEXT("/tmp"), TEXT("4567")},
        {"non-ASCII text", R"({"WritePath": "/tmp/enregistrements d'été/日本"})",
         TEXT("/tmp/enregistrements d'été/日本"), DefaultUrl},
        {"not JSON", "{ \"WritePath\": ", TEXT("/tmp"), DefaultUrl},
        {"empty file", "", TEXT("/tmp"), DefaultUrl},
        {"top level not an object", R"(["/data/runs"])", TEXT("/tmp"), DefaultUrl},
        {"binary", BinaryFile.c_str(), TEXT("/tmp"), DefaultUrl},
        {"huge", HugeFile.c_str(), TEXT("/tmp"), DefaultUrl},
        {"deeply nested", DeepFile.c_str(), TEXT("/tmp"), DefaultUrl},
    };
    for (const FConfigCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // A new world for each row, so strings settled by one file cannot carry over into the next
        // case.
        FKorvaneTestWorld World(AKorvaneGameMode::StaticClass(), Case.FileText);
        ASSERT_NE(World.GameMode(), nullptr);
        EXPECT_EQ(World.GameMode()->WritePath, FString(Case.ExpectedWritePath));
        // FString's == ignores letter case, so this second comparison is what catches a path whose
        // case was changed.
        EXPECT_TRUE(World.GameMode()->WritePath.Equals(Case.ExpectedWritePath, ESearchCase::CaseSensitive));
        EXPECT_EQ(World.GameMode()->SocketIOUrl, FString(Case.ExpectedUrl));
    }
}

TEST(KorvaneGameMode, ContentDefaultsHoldWithoutAFileAndGiveWayToOne)
{
    // A class made at run time takes the place of a content game mode that brings its own
    // defaults.
    UClass* WithDefaults = NewRuntimeClass(AKorvaneGameMode::StaticClass(), CreatePackage(TEXT("/Game/Test/Modes")),
                                           FName(TEXT("FolderMode_C")));
    WithDefaults->AddDefaultValueOverride(FName(TEXT("WritePath")), TEXT("/data/default"));
    WithDefaults->AddDefaultValueOverride(FName(TEXT("bRecordVehicleState")), TEXT("true"));
    {
        // The block ends this world before the next one starts from the same class.
        FKorvaneTestWorld World(WithDefaults);
        EXPECT_EQ(World.GameMode()->WritePath, FString(TEXT("/data/default")));
        EXPECT_TRUE(World.GameMode()->bRecordVehicleState);
        EXPECT_FALSE(World.GameMode()->bRemoteControl);
    }
    {
        // The file names only the address, so the path drops to the built-in "/tmp" and not to the
        // class's "/data/default".
        FKorvaneTestWorld World(WithDefaults, R"({"SocketIOUrl": "http://10.0.0.7:4567"})");
        EXPECT_EQ(World.GameMode()->WritePath, FString(TEXT("/tmp"))) << "a present file always assigns both";
    }
}

TEST(KorvaneGameMode, ShowsTheContentHUDWidgetLoadedAndSized)
{
    UClass* ContentMode = FKorvaneTestWorld::ContentGameModeClass();
    ASSERT_NE(ContentMode, nullptr);
    FKorvaneTestWorld World(ContentMode);
    UHUDWidget* HUD = World.HUDWidget();
    ASSERT_NE(HUD, nullptr);
    // Checks for the content class itself, since the cast to UHUDWidget would accept other
    // subclasses too.
    EXPECT_TRUE(HUD->IsA(FKorvaneTestWorld::ContentHUDWidgetClass()));
    EXPECT_TRUE(HUD->IsInViewport());
    EXPECT_EQ(World.ViewportWidgetCount(), 1);
    EXPECT_EQ(HUD->FrontImagesSize, FVector2D(256.0f, 256.0f));
    for (UImage* Image : {HUD->FrontLeftImageWidget, HUD->FrontCenterImageWidget, HUD->FrontRightImageWidget})
    {
        ASSERT_NE(Image, nullptr);
        // Both switches start off, so no picture shows before the first relayed frame.
        EXPECT_EQ(Image->GetSynchronizedVisibility(), ESlateVisibility::Hidden);
    }
    for (UProgressBar* Bar : {HUD->SpeedBarWidget, HUD->ThrottleBarWidget, HUD->SteeringLeftBarWidget,
                              HUD->SteeringRightBarWidget})
    {
        ASSERT_NE(Bar, nullptr);
        // The bars get their values through these delegates; an unbound one would leave its bar
        // unchanged by the drive.
        EXPECT_TRUE(Bar->PercentDelegate.IsBound());
    }
    EXPECT_NE(HUD->RecordingTextWidget, nullptr);
    EXPECT_NE(HUD->RemoteTextWidget, nullptr);
}

TEST(KorvaneGameMode, RelaysItsOwnCopyOfThePawnStateEveryFrame)
{
    FKorvaneTestWorld World(FKorvaneTestWorld::ContentGameModeClass());
    AKorvaneGameMode* GameMode = World.GameMode();
    UHUDWidget* HUD = World.HUDWidget();
    ASSERT_NE(HUD, nullptr);
    const TSharedPtr<VehicleStateClass> PawnState = MakePawnState(10);
    PawnState->Speed = 50.0f;
    PawnState->Throttle = 0.5f;
    PawnState->Steering = -0.25f;

    GameMode->SetVehicleState(PawnState);

    // Pointer comparison: the widget holds the game mode's own record, not another copy of it.
    EXPECT_EQ(HUD->VehicleState, GameMode->VehicleState);
    EXPECT_NE(HUD->VehicleState, PawnState);
    // The pixels must be new arrays as well, or the pawn's next refill would change the picture
    // under the widget.
    EXPECT_NE(HUD->VehicleState->FrontCenterPixels, PawnState->FrontCenterPixels);
    EXPECT_TRUE(HUD->VehicleState->FrontLeftPixels && HUD->VehicleState->FrontCenterPixels &&
                HUD->VehicleState->FrontRightPixels);
    // The speed bar is full at 200 km/h, so 50 gives 50 / 200 = 0.25.
    EXPECT_FLOAT_EQ(HUD->SpeedBarWidget->GetPercent(), 0.25f);
    EXPECT_FLOAT_EQ(HUD->ThrottleBarWidget->GetPercent(), 0.5f);
    // Steering is split by sign: -0.25 fills the left bar with 0.25 and leaves the right one at 0.
    EXPECT_FLOAT_EQ(HUD->SteeringLeftBarWidget->GetPercent(), 0.25f);
    EXPECT_FLOAT_EQ(HUD->SteeringRightBarWidget->GetPercent(), 0.0f);
    // A count of 1 means that the test's own pointer is the last holder.
    EXPECT_EQ(PawnState.GetSharedReferenceCount(), 1) << "nobody keeps the pawn's live state";
}

// The state reaches the widget before the switches do: a switch turned on in frame N shows its
// label and pictures in frame N, while textures come with frame N + 1's state.
TEST(KorvaneGameMode, SwitchesReachTheWidgetAfterTheStateOfTheirFrame)
{
    FKorvaneTestWorld World(FKorvaneTestWorld::ContentGameModeClass());
    AKorvaneGameMode* GameMode = World.GameMode();
    UHUDWidget* HUD = World.HUDWidget();
    const TSharedPtr<VehicleStateClass> PawnState = MakePawnState(20);
    // A first frame with both switches off, so that the change below is seen as a change.
    GameMode->SetVehicleState(PawnState);

    GameMode->bRecordVehicleState = true;
    GameMode->SetVehicleState(PawnState);
    EXPECT_EQ(HUD->RecordingTextWidget->GetText().ToString(), FString(TEXT("Recording!")));
    EXPECT_EQ(HUD->FrontLeftImageWidget->GetSynchronizedVisibility(), ESlateVisibility::Visible);
    // Still null, because this frame's state arrived while the widget thought recording was off.
    EXPECT_EQ(HUD->FrontLeftTexture, nullptr);

    // The same state again: now the switch is already on when it arrives, so the textures are made
    // and filled.
    GameMode->SetVehicleState(PawnState);
    ASSERT_NE(HUD->FrontLeftTexture, nullptr);
    const FByteBulkData& Left = HUD->FrontLeftTexture->PlatformData->Mips[0].BulkData;
    // 256 x 256 pixels of 4 bytes, 262144 in all, must match the pawn's array exactly.
    EXPECT_EQ(std::memcmp(Left.GetData(), PawnState->FrontLeftPixels->GetData(), 256 * 256 * 4), 0);
}

TEST(KorvaneGameMode, WithoutAHUDWidgetTheRelayDoesNothingElse)
{
    // Derives from UUserWidget directly, so it can go on screen but a cast to UHUDWidget fails.
    UClass* PlainWidget = NewRuntimeClass(UUserWidget::StaticClass(), CreatePackage(TEXT("/Game/Test/Plain")),
                                          FName(TEXT("Plain_C")));
    UClass* WithPlainWidget = NewRuntimeClass(AKorvaneGameMode::StaticClass(),
                                              CreatePackage(TEXT("/Game/Test/PlainMode")), FName(TEXT("PlainMode_C")));
    // The text is package name, dot, object name, and has to match the class created just above.
    WithPlainWidget->AddDefaultValueOverride(FName(TEXT("StartingWidgetClass")), TEXT("/Game/Test/Plain.Plain_C"));
    struct FCase
    {
        const char* Name;
        UClass* GameModeClass;
        int32 ViewportWidgets;
    };
    const FCase Cases[] = {{"no starting widget", AKorvaneGameMode::StaticClass(), 0},
                           {"a widget that is no HUD widget", WithPlainWidget, 1}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FKorvaneTestWorld World(Case.GameModeClass);
        EXPECT_EQ(World.ViewportWidgetCount(), Case.ViewportWidgets);
        // There should be a current widget in exactly the case that expects one in the viewport.
        EXPECT_EQ(World.CurrentWidget() != nullptr, Case.ViewportWidgets == 1);
        EXPECT_TRUE(World.CurrentWidget() == nullptr || World.CurrentWidget()->IsA(PlainWidget));
        // Recording is switched on so the relay has something to tell a widget, if it wrongly
        // looked for one.
        World.GameMode()->bRecordVehicleState = true;
        World.GameMode()->SetVehicleState(MakePawnState(1));
        // The game mode still makes its own copy of the state, with full 65536-pixel pictures.
        EXPECT_EQ(World.GameMode()->VehicleState->FrontLeftPixels->Num(), 256 * 256);
    }
}

TEST(KorvaneGameMode, ChangingToNoWidgetTakesTheHUDOffTheScreen)
{
    FKorvaneTestWorld World(FKorvaneTestWorld::ContentGameModeClass());
    UHUDWidget* HUD = World.HUDWidget();
    ASSERT_NE(HUD, nullptr);
    World.GameMode()->ChangeMenuWidget(nullptr);
    EXPECT_EQ(World.CurrentWidget(), nullptr);
    EXPECT_FALSE(HUD->IsInViewport());
    EXPECT_EQ(World.ViewportWidgetCount(), 0);

    const TSharedPtr<VehicleStateClass> PawnState = MakePawnState(3);
    PawnState->Speed = 120.0f;
    World.GameMode()->SetVehicleState(PawnState);
    // HUD->Speed still has its starting 0; a relay to the removed widget would have made it 120.
    EXPECT_EQ(HUD->Speed, 0.0f) << "the per-frame calls stopped";
}

// Goes through the reflection system, the way a caller that knows only the function's name would.
TEST(KorvaneGameMode, ChangeMenuWidgetIsCallableByName)
{
    FKorvaneTestWorld World(FKorvaneTestWorld::ContentGameModeClass());
    UFunction* Change = World.GameMode()->FindFunction(FName(TEXT("ChangeMenuWidget")));
    ASSERT_NE(Change, nullptr);
    // Default-constructed, so it holds no class and asks for no widget.
    TSubclassOf<UUserWidget> NoWidget;
    // ProcessEvent reads its arguments from one memory block; with a single parameter, the address
    // of that parameter is the block.
    World.GameMode()->ProcessEvent(Change, &NoWidget);
    EXPECT_EQ(World.CurrentWidget(), nullptr);
}
