// The spring arm: its end sits TargetArmLength behind its origin along its rotation, a wall in
// between pulls the end in front of the wall (the owner's own geometry does not), rotation lag
// closes on the target rotation, axes not inherited hold the relative angle whatever the owner
// does, and a camera attached at the arm's socket rides its end.
#include "Camera/CameraTypes.h"
#include "Components/CameraComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMeshActor.h"
#include "GameFramework/Actor.h"
#include "GameFramework/SpringArmComponent.h"
#include "SceneTestUtils.h"
#include "UObject/ReflectionBuilder.h"

#include <functional>

using SceneTest::RotatorsNear;
using SceneTest::VectorsNear;

// A chase rig as the game's car has it: root, arm on the root, camera at the arm's socket, and
// a body of its own that the arm must not collide with.
class AChaseRigTestActor : public AActor
{
    GENERATED_BODY(AChaseRigTestActor, AActor)

public:
    AChaseRigTestActor()
    {
        // The root has to exist before the body and the arm can be attached to it.
        RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
        Body = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("Body"));
        Body->SetupAttachment(RootComponent);
        SpringArm = CreateDefaultSubobject<USpringArmComponent>(TEXT("SpringArm0"));
        SpringArm->SetupAttachment(RootComponent);
        Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera0"));
        // Attached at the socket, the camera sits at the arm's far end. Without the socket name it
        // would sit at the arm's origin, and the camera checks below would miss the arm length.
        Camera->SetupAttachment(SpringArm, USpringArmComponent::SocketName);
    }

    UStaticMeshComponent* Body = nullptr;
    USpringArmComponent* SpringArm = nullptr;
    UCameraComponent* Camera = nullptr;
};

IMPLEMENT_CLASS(AChaseRigTestActor, nullptr, CLASS_None)
{
}

class SpringArmTest : public ::testing::Test
{
protected:
    // Spawns the rig in two steps so that Configure can change the arm before construction
    // finishes. Configure is called exactly once, during this call, so lambdas may capture the
    // caller's locals by reference. The same transform is given to both steps.
    AChaseRigTestActor* SpawnRig(const FTransform& Transform,
                                 const std::function<void(USpringArmComponent&)>& Configure)
    {
        FActorSpawnParameters Parameters;
        Parameters.bDeferConstruction = true;
        auto* Rig =
            Cast<AChaseRigTestActor>(World->SpawnActor(AChaseRigTestActor::StaticClass(), Transform, Parameters));
        Configure(*Rig->SpringArm);
        Rig->FinishSpawning(Transform);
        return Rig;
    }
    // Location is the wall's centre and HalfSize reaches from there to each face, so a centre at x
    // = -150 with a half size of 5 spans -155 to -145. The mesh is made with collision on, as the
    // arm's probe needs something to hit, and is assigned before the spawn finishes.
    AStaticMeshActor* SpawnWall(const FVector& Location, const FVector& HalfSize)
    {
        FActorSpawnParameters Parameters;
        Parameters.bDeferConstruction = true;
        auto* Wall = Cast<AStaticMeshActor>(
            World->SpawnActor(AStaticMeshActor::StaticClass(), FTransform(Location), Parameters));
        Wall->GetStaticMeshComponent()->SetStaticMesh(SceneTest::MakeBoxMesh(HalfSize, true));
        Wall->FinishSpawning(FTransform(Location));
        return Wall;
    }
    // Advances the whole world, 60 frames to the second by default. Tests that depend on the step
    // length pass their own.
    void Tick(int32 Frames = 1, float DeltaSeconds = 1.0f / 60.0f)
    {
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            World->Tick(DeltaSeconds);
        }
    }
    static FVector CameraLocation(const AChaseRigTestActor& Rig) { return Rig.Camera->GetComponentLocation(); }

    SceneTest::FTestWorld World;
};

TEST_F(SpringArmTest, DefaultsAreTheEnginesAndTheSocketIsTheArmsEnd)
{
    // The component has no owner and no world: the test reads its initial values and asks for
    // socket names without ticking it.
    USpringArmComponent* Arm = NewObject<USpringArmComponent>();
    EXPECT_FLOAT_EQ(Arm->TargetArmLength, 300.0f);
    EXPECT_FLOAT_EQ(Arm->ProbeSize, 12.0f);
    EXPECT_TRUE(Arm->bDoCollisionTest);
    EXPECT_FALSE(Arm->bUsePawnControlRotation);
    EXPECT_TRUE(Arm->bInheritPitch && Arm->bInheritYaw && Arm->bInheritRoll);
    EXPECT_FALSE(Arm->bEnableCameraLag);
    EXPECT_FALSE(Arm->bEnableCameraRotationLag);
    EXPECT_FLOAT_EQ(Arm->CameraLagSpeed, 10.0f);
    EXPECT_FLOAT_EQ(Arm->CameraRotationLagSpeed, 10.0f);
    EXPECT_TRUE(Arm->PrimaryComponentTick.bCanEverTick);
    // Ticking after physics lets the arm work from where its owner ended up in this frame.
    EXPECT_EQ(Arm->PrimaryComponentTick.TickGroup, TG_PostPhysics);
    EXPECT_EQ(USpringArmComponent::SocketName, FName(TEXT("SpringEndpoint")));
    EXPECT_TRUE(Arm->DoesSocketExist(USpringArmComponent::SocketName));
    EXPECT_FALSE(Arm->DoesSocketExist(TEXT("Elsewhere")));
}

TEST_F(SpringArmTest, WithNothingInTheWayTheEndIsTheArmLengthBehindTheOrigin)
{
    struct FCase
    {
        const char* Name;
        FTransform Owner;
        FRotator ArmRotation;
        FVector TargetOffset;
        FVector SocketOffset;
        float Length;
        FVector ExpectedEnd;
    };
    // The expected ends are worked out as numbers. For the chase camera the origin is (500, 200,
    // 200) and the forward of pitch -15 is (0.9659, 0, -0.2588); going back 600 along it adds
    // (-579.555, 0, 155.291), which gives (-79.555, 200, 355.291).
    const FCase Cases[] = {
        {"level, straight back", FTransform(), FRotator(0, 0, 0), FVector(0, 0, 0), FVector(0, 0, 0), 300.0f,
         FVector(-300, 0, 0)},
        {"the game's chase camera", FTransform(FVector(500, 200, 0)), FRotator(-15, 0, 0), FVector(0, 0, 200),
         FVector(0, 0, 0), 600.0f, FVector(-79.555f, 200, 355.291f)},
        {"owner turned", FTransform(FRotator(0, 90, 0), FVector(0, 0, 50)), FRotator(-20, 0, 0), FVector(0, 0, 100),
         FVector(0, 0, 0), 400.0f, FVector(0, -375.877f, 286.808f)},
        {"socket offset in the arm's space", FTransform(FRotator(0, -45, 0)), FRotator(-10, 0, 0), FVector(0, 0, 0),
         FVector(0, 50, 30), 250.0f, FVector(-135.052f, 205.763f, 72.956f)},
    };
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        AChaseRigTestActor* Rig = SpawnRig(Case.Owner, [&Case](USpringArmComponent& Arm) {
            Arm.SetRelativeRotation(Case.ArmRotation);
            Arm.TargetOffset = Case.TargetOffset;
            Arm.SocketOffset = Case.SocketOffset;
            Arm.TargetArmLength = Case.Length;
        });
        World->BeginPlay();
        Tick();
        // origin - forward * length + the socket offset turned with the arm.
        const FRotator Rotation = Rig->SpringArm->GetComponentRotation();
        // TargetOffset is added in world axes and does not turn with the arm, whereas SocketOffset
        // below does.
        const FVector Origin = Rig->SpringArm->GetComponentLocation() + Case.TargetOffset;
        const FVector Expected = Origin - Rotation.Vector() * Case.Length + Rotation.RotateVector(Case.SocketOffset);
        // Compares the formula, fed with the arm's actual transform, with the table first. If this
        // fails, the arm's origin or rotation is wrong, or the table is; if just the next two
        // fail, the arm's end is.
        EXPECT_TRUE(VectorsNear(Expected, Case.ExpectedEnd, 0.01f));
        EXPECT_TRUE(VectorsNear(Rig->SpringArm->GetSocketLocation(USpringArmComponent::SocketName), Case.ExpectedEnd));
        EXPECT_TRUE(VectorsNear(CameraLocation(*Rig), Case.ExpectedEnd));
        EXPECT_TRUE(RotatorsNear(Rig->Camera->GetComponentRotation(), Rotation));
        EXPECT_FALSE(Rig->SpringArm->IsCollisionFixApplied());
        // Removes the rig so that the next case has the world to itself.
        Rig->Destroy();
    }
}

// Runs one rig against one wall, first in reach and then from several places, so the arm must both
// shorten and return to its full length.
TEST_F(SpringArmTest, AWallBetweenPullsTheCameraInFrontOfIt)
{
    AChaseRigTestActor* Rig = SpawnRig(FTransform(), [](USpringArmComponent& Arm) {
        Arm.TargetOffset = FVector(0, 0, 100);
        Arm.TargetArmLength = 300.0f;
    });
    // The rig's own body surrounds the arm's origin; it must not count.
    Rig->Body->SetStaticMesh(SceneTest::MakeBoxMesh(FVector(200, 100, 150), true));
    // A wall 10 cm thick whose near face is 145 cm behind the origin.
    SpawnWall(FVector(-150, 0, 0), FVector(5, 500, 500));
    World->BeginPlay();
    Tick();
    EXPECT_TRUE(Rig->SpringArm->IsCollisionFixApplied());
    // The unfixed position still reports where the end would be without the wall, 300 behind the
    // origin at x = -300.
    EXPECT_TRUE(VectorsNear(Rig->SpringArm->GetUnfixedCameraPosition(), FVector(-300, 0, 100)));
    // The probe's centre stops its radius in front of the wall.
    EXPECT_TRUE(VectorsNear(CameraLocation(*Rig), FVector(-145 + 12, 0, 100), 0.5f));

    struct FMove
    {
        const char* Name;
        FVector OwnerLocation;
        bool bExpectPulledIn;
        FVector ExpectedCamera;
    };
    // The wall spans z from -500 to 500. From x = 500 the end is at 200, well short of it. From x
    // = 50 the end would be at -250, behind the wall, so the camera stops at -133 again and the
    // arm is 183 long. At a height of 700 the arm runs at z = 800, over the top.
    const FMove Moves[] = {
        {"away from the wall: free again", FVector(500, 0, 0), false, FVector(200, 0, 100)},
        {"closer to the wall", FVector(50, 0, 0), true, FVector(-145 + 12, 0, 100)},
        {"above the wall", FVector(0, 0, 700), false, FVector(-300, 0, 800)},
    };
    for (const FMove& Move : Moves)
    {
        SCOPED_TRACE(Move.Name);
        Rig->SetActorLocation(Move.OwnerLocation);
        // One tick is enough to settle, because location lag is off by default and the test leaves
        // it so.
        Tick();
        EXPECT_EQ(Rig->SpringArm->IsCollisionFixApplied(), Move.bExpectPulledIn);
        EXPECT_TRUE(VectorsNear(CameraLocation(*Rig), Move.ExpectedCamera, 0.5f));
    }
}

TEST_F(SpringArmTest, RotationLagClosesOnTheTargetRotation)
{
    AChaseRigTestActor* Rig = SpawnRig(FTransform(), [](USpringArmComponent& Arm) {
        Arm.bEnableCameraRotationLag = true;
        Arm.CameraRotationLagSpeed = 10.0f;
        // With the collision test off, the arm keeps its full length and the last check depends on
        // rotation alone.
        Arm.bDoCollisionTest = false;
    });
    World->BeginPlay();
    // Lets the arm settle at yaw 0, so that the turn below starts from a known rotation.
    Tick();
    EXPECT_TRUE(RotatorsNear(Rig->Camera->GetComponentRotation(), FRotator(0, 0, 0)));

    Rig->SetActorRotation(FRotator(0, 90, 0));
    // Each tick of 0.05 s closes half the remaining angle: 45, 67.5, 78.75 ...
    const float Expected[] = {45.0f, 67.5f, 78.75f, 84.375f};
    for (const float Yaw : Expected)
    {
        // The share closed per tick is the step times the lag speed, 0.05 * 10 = 0.5. A change to
        // either number changes the whole expected series.
        Tick(1, 0.05f);
        EXPECT_NEAR(Rig->Camera->GetComponentRotation().Yaw, Yaw, 0.01f);
    }
    // The remaining 5.625 degrees are halved 60 more times, which leaves nothing measurable.
    Tick(60, 0.05f);
    EXPECT_TRUE(RotatorsNear(Rig->Camera->GetComponentRotation(), FRotator(0, 90, 0), 0.01f));
    // The end swings with the lagged rotation: at yaw 90 the forward is +Y, so 300 behind it is
    // (0, -300, 0).
    EXPECT_TRUE(VectorsNear(CameraLocation(*Rig), FVector(0, -300, 0), 0.05f));
}

TEST_F(SpringArmTest, AnAxisNotInheritedHoldsItsRelativeAngleWhateverTheOwnerDoes)
{
    AChaseRigTestActor* Rig = SpawnRig(FTransform(), [](USpringArmComponent& Arm) {
        Arm.SetRelativeRotation(FRotator(-15, 0, 0));
        // Yaw keeps its default and is still inherited, so the arm follows the owner's heading
        // while pitch and roll stay put.
        Arm.bInheritPitch = false;
        Arm.bInheritRoll = false;
        Arm.bDoCollisionTest = false;
    });
    World->BeginPlay();
    const FRotator OwnerRotations[] = {FRotator(0, 0, 0), FRotator(30, 0, 0), FRotator(-20, 60, 0),
                                       FRotator(10, 120, 15), FRotator(0, -170, -25)};
    for (const FRotator& Owner : OwnerRotations)
    {
        SCOPED_TRACE(Owner.ToString().ToUtf8());
        Rig->SetActorRotation(Owner);
        Tick();
        // Read from the camera, which rides the socket and so has the rotation after the inherit
        // flags. The arm component's own rotation still contains the owner's pitch and roll.
        const FRotator ArmRotation = Rig->Camera->GetComponentRotation();
        EXPECT_NEAR(ArmRotation.Pitch, -15.0f, 0.05f);
        EXPECT_NEAR(ArmRotation.Roll, 0.0f, 0.05f);
        // Compared with the arm component's yaw, not the owner's, because an owner's roll combined
        // with the arm's pitch shifts the yaw. Normalizing keeps a difference of 360, such as 190
        // against -170, from counting as an error.
        EXPECT_NEAR(FRotator::NormalizeAxis(ArmRotation.Yaw - Rig->SpringArm->GetComponentRotation().Yaw), 0.0f,
                    0.05f);
        // The minus applies to the forward vector, not to the rotator. At yaw 0 the result is
        // about (-289.78, 0, 77.65): behind the origin and above it.
        EXPECT_TRUE(VectorsNear(CameraLocation(*Rig), -FRotator(-15, ArmRotation.Yaw, 0).Vector() * 300.0f, 0.05f));
    }
}

TEST_F(SpringArmTest, TheCameraFollowsTheOwnerBetweenTicks)
{
    AChaseRigTestActor* Rig = SpawnRig(FTransform(), [](USpringArmComponent& Arm) { Arm.bDoCollisionTest = false; });
    World->BeginPlay();
    Tick();
    EXPECT_TRUE(VectorsNear(CameraLocation(*Rig), FVector(-300, 0, 0)));
    Rig->SetActorLocation(FVector(1000, 0, 0));
    // No tick runs after the move. The arm's end is kept relative to the arm, so the camera is
    // carried along at once to 1000 - 300 = 700.
    EXPECT_TRUE(VectorsNear(CameraLocation(*Rig), FVector(700, 0, 0)));

    FMinimalViewInfo View;
    // The view must report the same moved place as the component, again without a tick in between.
    Rig->Camera->GetCameraView(0.0f, View);
    EXPECT_TRUE(VectorsNear(View.Location, FVector(700, 0, 0)));
    EXPECT_FLOAT_EQ(View.FOV, 90.0f);
}
