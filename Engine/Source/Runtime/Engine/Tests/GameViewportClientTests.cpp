// The game's screen: the player sees the world through the view target's first active camera,
// the viewport's widgets are painted bottom first over it, and without a renderer nothing is
// drawn at all.
#include "Components/CameraComponent.h"
#include "Engine/GameViewportClient.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "RenderTestHelpers.h"

#include <gtest/gtest.h>

using namespace RenderTestHelpers;

// A pawn with two cameras, the first ahead of it and the second to its right.
class ATwoCameraPawn : public APawn
{
    GENERATED_BODY(ATwoCameraPawn, APawn)

public:
    ATwoCameraPawn()
    {
        RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
        First = CreateDefaultSubobject<UCameraComponent>(TEXT("First"));
        First->SetupAttachment(RootComponent);
        // The cameras differ in both offset and field of view, so either value of a view tells
        // which camera it came from.
        First->SetRelativeLocation(FVector(10.0f, 0.0f, 0.0f));
        First->FieldOfView = 60.0f;
        Second = CreateDefaultSubobject<UCameraComponent>(TEXT("Second"));
        Second->SetupAttachment(RootComponent);
        Second->SetRelativeLocation(FVector(0.0f, 20.0f, 0.0f));
        Second->FieldOfView = 75.0f;
    }

    UCameraComponent* First = nullptr;
    UCameraComponent* Second = nullptr;
};

IMPLEMENT_CLASS(ATwoCameraPawn, nullptr, CLASS_None)
{
    REFLECT_PROPERTY(First, CPF_ExportObject | CPF_InstancedReference);
    REFLECT_PROPERTY(Second, CPF_ExportObject | CPF_InstancedReference);
}

namespace
{
// At namespace scope because the painter is a plain function with no object of its own to record
// into.
TArray<UObject*> GPainted;
FVector2D GPaintedSize;

void RecordingPainter(UObject* Widget, const FVector2D& ViewportSize, FRenderResources&, FCanvasDrawList& Out)
{
    // Recorded in the order of the calls, which is the order of painting the tests compare.
    GPainted.Add(Widget);
    GPaintedSize = ViewportSize;
    FCanvasQuad Quad;
    // Small on purpose: the quads cover a corner of the 48 by 32 frame and leave its middle to the
    // world.
    Quad.Size = FVector2D(4.0f, 4.0f);
    Quad.Color = FLinearColor(1.0f, 0.0f, 0.0f);
    Out.AddQuad(Quad);
}

// Installs the recording painter while alive.
struct FScopedRecordingPainter
{
    FScopedRecordingPainter()
    {
        // Clears what an earlier test recorded before the painter goes in, so an empty list
        // afterwards means it wasn't called.
        GPainted.Reset();
        GPaintedSize = FVector2D(0.0f, 0.0f);
        UGameViewportClient::SetWidgetPainter(&RecordingPainter);
    }
    ~FScopedRecordingPainter() { UGameViewportClient::SetWidgetPainter(nullptr); }
};

class PlayerViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Player = World.Spawn<APlayerController>();
        // CalcPlayerView is handed only the world, so the player controller has to be added there
        // to be found.
        World.World->AddPlayerController(Player);
        // The pawn is spawned but not possessed; each test decides whether and when the player
        // takes it.
        Pawn = World.Spawn<ATwoCameraPawn>(FTransform(FRotator(0.0f, 90.0f, 0.0f), FVector(100.0f, 0.0f, 0.0f)));
    }
    FSceneView View() const
    {
        FSceneView Out;
        // An EXPECT, since gtest's ASSERT macros can't be used in a function that returns a value.
        // On failure the view is returned as it stands.
        EXPECT_TRUE(UGameViewportClient::CalcPlayerView(*World.World, 0.0f, Out));
        return Out;
    }

    FScopedTestWorld World;
    APlayerController* Player = nullptr;
    ATwoCameraPawn* Pawn = nullptr;
};
} // namespace

TEST_F(PlayerViewTest, LooksThroughTheFirstActiveCameraOfThePawn)
{
    Player->Possess(Pawn);
    struct FCase
    {
        const char* Name;
        bool bFirstActive;
        bool bSecondActive;
        FVector Location;
        float FOV;
    };
    // The pawn stands at (100, 0, 0) turned to face +Y: its ahead is +Y, its right -X.
    const FCase Cases[] = {{"both active", true, true, FVector(100, 10, 0), 60.0f},
                           {"first off", false, true, FVector(80, 0, 0), 75.0f},
                           {"both off", false, false, FVector(100, 0, 0), 90.0f}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Pawn->First->SetActive(Case.bFirstActive);
        Pawn->Second->SetActive(Case.bSecondActive);
        const FSceneView Seen = View();
        // The pawn's yaw of 90 turns First's offset (10, 0, 0) into (0, 10, 0), giving (100, 10,
        // 0), and Second's (0, 20, 0) into (-20, 0, 0), giving (80, 0, 0). With both off, the view
        // is from the pawn's own location at 90 degrees.
        EXPECT_TRUE(Seen.ViewToWorld.GetLocation().Equals(Case.Location, 1e-3f)) << *Seen.ViewToWorld.GetLocation().ToString();
        // Neither camera is turned relative to the pawn, so all three cases share the pawn's
        // rotation.
        EXPECT_TRUE(Seen.ViewToWorld.GetRotation().Equals(FRotator(0, 90, 0).Quaternion(), 1e-4f));
        EXPECT_EQ(Seen.FieldOfViewDegrees, Case.FOV);
    }
}

TEST_F(PlayerViewTest, LooksFromTheControllerWithoutAPawn)
{
    // Taken before possession, while the controller is its own view target and stands at the
    // origin.
    const FSceneView Seen = View();
    EXPECT_TRUE(Seen.ViewToWorld.GetLocation().Equals(FVector::ZeroVector));
    EXPECT_EQ(Seen.FieldOfViewDegrees, 90.0f);
    EXPECT_EQ(Player->GetViewTarget(), Player);
    Player->Possess(Pawn);
    EXPECT_EQ(Player->GetViewTarget(), Pawn);
}

TEST(PlayerView, IsNoneWithoutAPlayer)
{
    FScopedTestWorld World;
    FSceneView Seen;
    EXPECT_FALSE(UGameViewportClient::CalcPlayerView(*World.World, 0.0f, Seen));
}

TEST(GameViewportClient, DrawsNothingWithoutARenderer)
{
    FScopedTestEngine Engine(false);
    FScopedRecordingPainter Painter;
    UGameViewportClient* Viewport = NewObject<UGameViewportClient>(Engine.Engine);
    // The recording painter treats a widget only as a UObject, so a plain object of a handy class
    // will do.
    Viewport->AddViewportWidgetContent(NewObject<UGameViewportClient>());
    Viewport->SetViewportSize(FVector2D(640.0f, 480.0f));
    Viewport->Draw();
    EXPECT_TRUE(GPainted.IsEmpty());
    // With no renderer to take a size from, the one that was set remains.
    EXPECT_EQ(Viewport->GetViewportSize(), FVector2D(640.0f, 480.0f));
}

TEST(GameViewportClient, DrawsAFrameWithNothingLoadedAndPaintsWidgetsBottomFirst)
{
    FScopedTestEngine Engine(true, 48, 32);
    // Stops here without a renderer, because the pixels are read through it below.
    ASSERT_NE(Engine.Renderer(), nullptr);
    FScopedRecordingPainter Painter;
    UGameViewportClient* Viewport = NewObject<UGameViewportClient>(Engine.Engine);
    UObject* Top = NewObject<UGameViewportClient>();
    UObject* Bottom = NewObject<UGameViewportClient>();
    UObject* Middle = NewObject<UGameViewportClient>();
    // Added in the order 5, -1, 0, so neither the order of adding nor its reverse gives the
    // expected result; only sorting by the number does.
    Viewport->AddViewportWidgetContent(Top, 5);
    Viewport->AddViewportWidgetContent(Bottom, -1);
    Viewport->AddViewportWidgetContent(Middle, 0);
    Viewport->Draw();
    const TArray<UObject*> Expected = {Bottom, Middle, Top};
    EXPECT_EQ(GPainted, Expected);
    EXPECT_EQ(GPaintedSize, FVector2D(48.0f, 32.0f)) << "the size follows the renderer's";
    EXPECT_EQ(Viewport->GetViewportSize(), FVector2D(48.0f, 32.0f));
    TArray<FColor> Pixels;
    ASSERT_TRUE(Engine.Renderer()->ReadBackBuffer(Pixels));
    // The count is checked before pixels are picked by row and column from the flat array.
    ASSERT_EQ(Pixels.Num(), 48 * 32);
    EXPECT_TRUE(IsColor(PixelAt(Pixels, 48, 1, 1), FColor(255, 0, 0, 255))) << "the widgets' quads";
    // (24, 16) is the middle of the frame, well outside the 4 by 4 quads.
    EXPECT_FALSE(ColorsNear(PixelAt(Pixels, 48, 24, 16), FColor(255, 0, 0, 255))) << "the sky behind them";
}
