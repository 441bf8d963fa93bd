// Cameras: the engine's defaults, activation at registration, and the view they give: their
// world place, or their pawn's control rotation when they use it.
#include "Components/CameraComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "SceneTestUtils.h"
#include "UObject/ReflectionBuilder.h"

using SceneTest::RotatorsNear;
using SceneTest::VectorsNear;

// A pawn whose camera sits 100 behind and 50 above the root, pitched 10 down, so that a view which
// leaves out the offset, the pitch or the pawn's own turn gives a different result.
class ACameraTestPawn : public APawn
{
    GENERATED_BODY(ACameraTestPawn, APawn)

public:
    ACameraTestPawn()
    {
        // The root has to exist before the camera can be attached to it.
        RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
        Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
        Camera->SetupAttachment(RootComponent);
        Camera->SetRelativeLocationAndRotation(FVector(-100, 0, 50), FRotator(-10, 0, 0));
    }

    UCameraComponent* Camera = nullptr;
};

IMPLEMENT_CLASS(ACameraTestPawn, nullptr, CLASS_None)
{
}

class CameraComponentTest : public ::testing::Test
{
protected:
    SceneTest::FTestWorld World;
};

TEST_F(CameraComponentTest, DefaultsAreTheEngines)
{
    UCameraComponent* Camera = NewObject<UCameraComponent>();
    EXPECT_FLOAT_EQ(Camera->FieldOfView, 90.0f);
    EXPECT_FALSE(Camera->bUsePawnControlRotation);
    EXPECT_FALSE(Camera->bConstrainAspectRatio);
    EXPECT_NEAR(Camera->AspectRatio, 16.0f / 9.0f, 1e-4f);
    // Auto activation is only a setting at this point. This camera has no actor and is never
    // registered, so it stays inactive.
    EXPECT_TRUE(Camera->bAutoActivate);
    EXPECT_FALSE(Camera->IsActive()) << "not before it registers";
}

TEST_F(CameraComponentTest, ACameraActivatesWhenItsActorSpawns)
{
    ACameraTestPawn* Pawn = World->SpawnActor<ACameraTestPawn>();
    EXPECT_TRUE(Pawn->Camera->IsRegistered());
    EXPECT_TRUE(Pawn->Camera->IsActive());
}

TEST_F(CameraComponentTest, TheViewIsTheCamerasPlaceInTheWorld)
{
    ACameraTestPawn* Pawn = World->SpawnActor<ACameraTestPawn>(ACameraTestPawn::StaticClass(), FVector(1000, 0, 0),
                                                               FRotator(0, 90, 0));
    // Differs from the default of 90, so the view's value must have been read from this camera.
    Pawn->Camera->SetFieldOfView(70.0f);
    FMinimalViewInfo View;
    Pawn->Camera->GetCameraView(0.016f, View);
    // The pawn's yaw of 90 turns the offset (-100, 0, 50) into (0, -100, 50); added to (1000, 0,
    // 0) that gives (1000, -100, 50).
    EXPECT_TRUE(VectorsNear(View.Location, FVector(1000, -100, 50)));
    EXPECT_TRUE(RotatorsNear(View.Rotation, FRotator(-10, 90, 0)));
    EXPECT_FLOAT_EQ(View.FOV, 70.0f);
    EXPECT_FALSE(View.bConstrainAspectRatio);
    EXPECT_EQ(View.ProjectionMode, ECameraProjectionMode::Perspective);
}

TEST_F(CameraComponentTest, ACameraUsingControlRotationLooksWhereItsControllerAims)
{
    ACameraTestPawn* Pawn = World->SpawnActor<ACameraTestPawn>(ACameraTestPawn::StaticClass(), FVector(0, 0, 0),
                                                               FRotator(0, 30, 0));
    AController* Controller = World->SpawnActor<AController>(AController::StaticClass());
    struct FCase
    {
        const char* Name;
        bool bUseControlRotation;
        bool bPossessed;
        FRotator ExpectedRotation;
    };
    // Control rotation replaces the camera's own rather than adding to it: the second case expects
    // yaw -60 with nothing left of the pawn's 30. With the flag set but no controller, the
    // camera's pitch and the pawn's yaw count again.
    const FCase Cases[] = {
        {"own rotation", false, true, FRotator(-10, 30, 0)},
        {"control rotation", true, true, FRotator(5, -60, 0)},
        {"no controller: own rotation", true, false, FRotator(-10, 30, 0)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        // Set anew for each case, so that a rotation left on the camera by the case before can't
        // reach this one.
        Pawn->Camera->SetRelativeRotation(FRotator(-10, 0, 0));
        Pawn->Camera->bUsePawnControlRotation = Case.bUseControlRotation;
        if (Case.bPossessed)
        {
            Controller->Possess(Pawn);
        }
        else
        {
            Controller->UnPossess();
        }
        // Set after possessing, so this is the aim in force whatever possession did to it. It is
        // set in the unpossessed case too, where it must have no effect.
        Controller->SetControlRotation(FRotator(5, -60, 0));
        FMinimalViewInfo View;
        Pawn->Camera->GetCameraView(0.016f, View);
        EXPECT_TRUE(RotatorsNear(View.Rotation, Case.ExpectedRotation));
        // Only the rotation may come from the controller; the location is the component's in every
        // case.
        EXPECT_TRUE(VectorsNear(View.Location, Pawn->Camera->GetComponentLocation()));
    }
}
