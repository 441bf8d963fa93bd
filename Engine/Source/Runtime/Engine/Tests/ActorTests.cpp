// An actor's place is its root component's: spawning puts the root at the spawn transform
// (after the class's own root offset), the actor transform helpers read and move it, and a
// deferred spawn waits for FinishSpawning before its components register.
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "SceneTestUtils.h"
#include "UObject/ReflectionBuilder.h"

using SceneTest::RotatorsNear;
using SceneTest::VectorsNear;

// Gives tests a root with one child, Arm, 100 units along the root's local X. Arm's world location
// shows whether a move, turn or scale of the root also reached the attached component.
class APlacedTestActor : public AActor
{
    GENERATED_BODY(APlacedTestActor, AActor)

public:
    APlacedTestActor()
    {
        RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
        Arm = CreateDefaultSubobject<USceneComponent>(TEXT("Arm"));
        Arm->SetupAttachment(RootComponent);
        Arm->SetRelativeLocation(FVector(100, 0, 0));
    }

    USceneComponent* Arm = nullptr;
};

IMPLEMENT_CLASS(APlacedTestActor, nullptr, CLASS_None)
{
}

// A class whose root sits 50 cm up and is turned, as a class may set in its constructor.
class AOffsetRootTestActor : public AActor
{
    GENERATED_BODY(AOffsetRootTestActor, AActor)

public:
    AOffsetRootTestActor()
    {
        // Unlike Arm in the class above, the offset is set on the root itself, so it has no parent
        // component to be relative to: spawning has to combine it with the spawn transform.
        RootComponent = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
        RootComponent->SetRelativeLocationAndRotation(FVector(0, 0, 50), FRotator(0, 90, 0));
    }
};

IMPLEMENT_CLASS(AOffsetRootTestActor, nullptr, CLASS_None)
{
}

// Names no root: the engine takes its first scene component without a parent.
class ANoRootTestActor : public AActor
{
    GENERATED_BODY(ANoRootTestActor, AActor)

public:
    // RootComponent is deliberately left unassigned here; Scene is kept so a test can compare it
    // with the root the actor ends up with.
    ANoRootTestActor() { Scene = CreateDefaultSubobject<USceneComponent>(TEXT("Scene")); }

    USceneComponent* Scene = nullptr;
};

IMPLEMENT_CLASS(ANoRootTestActor, nullptr, CLASS_None)
{
}

// GoogleTest builds a new fixture object for each test, so every test spawns into its own World
// and sees no actors from another.
class ActorTest : public ::testing::Test
{
protected:
    SceneTest::FTestWorld World;
};

TEST_F(ActorTest, SpawningPutsTheRootAtTheSpawnTransform)
{
    // Identity, then a yaw with an offset, then all three angles with a scale of 2. With yaw 45 at
    // (100, -200, 30), Arm belongs near (170.7, -129.3, 30); in the last case the scale puts it
    // 200 units from the root instead of 100.
    const FTransform Transforms[] = {
        FTransform(),
        FTransform(FRotator(0, 45, 0), FVector(100, -200, 30)),
        FTransform(FRotator(10, -120, 5), FVector(-5, 5, 500), FVector(2, 2, 2)),
    };
    for (const FTransform& Transform : Transforms)
    {
        SCOPED_TRACE(Transform.ToString().ToUtf8());
        APlacedTestActor* Actor = Cast<APlacedTestActor>(World->SpawnActor(APlacedTestActor::StaticClass(), Transform));
        // An ASSERT rather than an EXPECT, because the lines below dereference Actor; it ends the
        // whole test, not just this pass of the loop.
        ASSERT_NE(Actor, nullptr);
        EXPECT_TRUE(Actor->GetActorTransform().Equals(Transform, 0.01f));
        EXPECT_TRUE(VectorsNear(Actor->Arm->GetComponentLocation(), Transform.TransformPosition(FVector(100, 0, 0))));
    }
}

TEST_F(ActorTest, TheClassRootOffsetIsKeptOnTopOfTheSpawnTransform)
{
    AActor* Actor = World->SpawnActor(AOffsetRootTestActor::StaticClass(), FTransform(FVector(1000, 0, 0)));
    // Root offset (0, 0, 50) combined with spawn location (1000, 0, 0) gives (1000, 0, 50). The
    // spawn rotation is identity, so the yaw of 90 checked next comes from the class alone.
    EXPECT_TRUE(VectorsNear(Actor->GetActorLocation(), FVector(1000, 0, 50)));
    EXPECT_TRUE(RotatorsNear(Actor->GetActorRotation(), FRotator(0, 90, 0)));
}

TEST_F(ActorTest, TransformHelpersReadAndMoveTheRoot)
{
    APlacedTestActor* Actor = World->SpawnActor<APlacedTestActor>(APlacedTestActor::StaticClass(), FVector(10, 20, 30),
                                                                  FRotator(0, 90, 0));
    EXPECT_TRUE(VectorsNear(Actor->GetActorLocation(), FVector(10, 20, 30)));
    EXPECT_TRUE(RotatorsNear(Actor->GetActorRotation(), FRotator(0, 90, 0)));
    // A yaw of 90 turns +X to +Y and +Y to -X and leaves Z alone. These are unit vectors, hence
    // the tighter tolerance.
    EXPECT_TRUE(VectorsNear(Actor->GetActorForwardVector(), FVector(0, 1, 0), 1e-4f));
    EXPECT_TRUE(VectorsNear(Actor->GetActorRightVector(), FVector(-1, 0, 0), 1e-4f));
    EXPECT_TRUE(VectorsNear(Actor->GetActorUpVector(), FVector(0, 0, 1), 1e-4f));

    struct FMove
    {
        const char* Name;
        // A plain function pointer, so the lambdas in the table can't capture anything and get the
        // actor as an argument.
        bool (*Apply)(AActor&);
        FVector ExpectedLocation;
        FRotator ExpectedRotation;
    };
    // The order matters: all entries move the same actor, one after another. "location only"
    // expects the rotation (-10, 180, 0) left by the first entry, and "rotation only" expects the
    // location (0, 0, 100) left by the second.
    const FMove Moves[] = {
        {"location and rotation",
         [](AActor& A) { return A.SetActorLocationAndRotation(FVector(-50, 0, 0), FRotator(-10, 180, 0)); },
         FVector(-50, 0, 0), FRotator(-10, 180, 0)},
        {"location only", [](AActor& A) { return A.SetActorLocation(FVector(0, 0, 100)); }, FVector(0, 0, 100),
         FRotator(-10, 180, 0)},
        {"rotation only", [](AActor& A) { return A.SetActorRotation(FRotator(0, -90, 30)); }, FVector(0, 0, 100),
         FRotator(0, -90, 30)},
        {"whole transform",
         [](AActor& A) { return A.SetActorTransform(FTransform(FRotator(5, 5, 5), FVector(1, 2, 3))); },
         FVector(1, 2, 3), FRotator(5, 5, 5)},
    };
    for (const FMove& Move : Moves)
    {
        SCOPED_TRACE(Move.Name);
        EXPECT_TRUE(Move.Apply(*Actor));
        EXPECT_TRUE(VectorsNear(Actor->GetActorLocation(), Move.ExpectedLocation));
        EXPECT_TRUE(RotatorsNear(Actor->GetActorRotation(), Move.ExpectedRotation));
        EXPECT_TRUE(VectorsNear(Actor->GetActorForwardVector(), Move.ExpectedRotation.Vector(), 1e-4f));
        // Arm must follow each move without being touched itself. After the first one, pitch -10
        // and yaw 180 at (-50, 0, 0) put it near (-148.5, 0, -17.4).
        EXPECT_TRUE(VectorsNear(Actor->Arm->GetComponentLocation(),
                                Actor->GetActorTransform().TransformPosition(FVector(100, 0, 0))));
    }
}

TEST_F(ActorTest, AnActorWithoutAComponentStaysAtTheOrigin)
{
    // With no root component there is nothing to hold the spawn location (5, 5, 5), so the
    // transform reads as identity and the setter returns false.
    AActor* Actor = World->SpawnActor(AActor::StaticClass(), FTransform(FVector(5, 5, 5)));
    EXPECT_EQ(Actor->GetRootComponent(), nullptr);
    EXPECT_TRUE(Actor->GetActorTransform().Equals(FTransform::Identity));
    EXPECT_FALSE(Actor->SetActorLocation(FVector(1, 1, 1)));
    EXPECT_TRUE(VectorsNear(Actor->GetActorLocation(), FVector::ZeroVector));
}

TEST_F(ActorTest, AClassThatSetsNoRootGetsItsFirstSceneComponentAsRoot)
{
    // Must exist before the spawn, since the one problem expected below is reported while the
    // actor is being spawned.
    SceneTest::FProblemCount Problems;
    ANoRootTestActor* Actor = Cast<ANoRootTestActor>(
        World->SpawnActor(ANoRootTestActor::StaticClass(), FTransform(FVector(7, 8, 9))));
    EXPECT_EQ(Problems.Count, 1);
    EXPECT_EQ(Actor->GetRootComponent(), Actor->Scene);
    EXPECT_TRUE(VectorsNear(Actor->GetActorLocation(), FVector(7, 8, 9)));
}

TEST_F(ActorTest, SetRootComponentTakesOnlyTheActorsOwnComponents)
{
    APlacedTestActor* First = World->SpawnActor<APlacedTestActor>();
    APlacedTestActor* Second = World->SpawnActor<APlacedTestActor>();
    // Created after both spawns, so the count covers only the refused call below.
    SceneTest::FProblemCount Problems;
    EXPECT_FALSE(First->SetRootComponent(Second->Arm));
    EXPECT_EQ(Problems.Count, 1);
    // Arm is accepted although it is attached under the current root: what counts is that First
    // owns it. The count isn't checked again after this call.
    EXPECT_TRUE(First->SetRootComponent(First->Arm));
    EXPECT_EQ(First->GetRootComponent(), First->Arm);
}

TEST_F(ActorTest, ADeferredSpawnRegistersWhenItFinishes)
{
    // Play starts before the spawn so that HasActorBegunPlay being false further down can only be
    // due to the deferral, not to a world that isn't running.
    World->BeginPlay();
    FActorSpawnParameters Parameters;
    Parameters.bDeferConstruction = true;
    AActor* Actor = World->SpawnActor(AOffsetRootTestActor::StaticClass(), FTransform(FVector(100, 0, 0)), Parameters);
    ASSERT_NE(Actor, nullptr);
    EXPECT_FALSE(Actor->GetRootComponent()->IsRegistered());
    EXPECT_FALSE(Actor->HasActorBegunPlay());
    // The location can be read before registration and already includes the class offset: (100, 0,
    // 0) plus (0, 0, 50).
    EXPECT_TRUE(VectorsNear(Actor->GetActorLocation(), FVector(100, 0, 50)));

    // Finished at another place: the class's offset still applies on top of it.
    Actor->FinishSpawning(FTransform(FVector(0, 300, 0)));
    EXPECT_TRUE(Actor->GetRootComponent()->IsRegistered());
    EXPECT_TRUE(Actor->HasActorBegunPlay());
    // The finishing transform replaces the first one and the offset counts once: X is back to 0
    // and Z is 50, not 100. Likewise the yaw stays 90 rather than doubling to 180.
    EXPECT_TRUE(VectorsNear(Actor->GetActorLocation(), FVector(0, 300, 50)));
    EXPECT_TRUE(RotatorsNear(Actor->GetActorRotation(), FRotator(0, 90, 0)));
}
