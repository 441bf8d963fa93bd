// A world's start order and frame: the game mode is spawned and begins play before the
// player's pawn; actors tick before their components; components tick only when enabled; the
// groups before physics tick before the physics step, the later ones after it.
#include "Components/ActorComponent.h"
#include "Engine/Level.h"
#include "Engine/PhysicsScene.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/HUD.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "UObject/ReflectionBuilder.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

namespace
{
// One log for all the test classes here, in the order things happened. It outlives each test, so
// it is reset in SetUp and again wherever a test wants to leave out earlier events.
TArray<FString> GEvents;

// Writes the event and then the class name without its prefix letter, as in "Tick TestPawn".
// Objects of one class look alike in the log, which is why the tick group classes further down log
// object names instead.
void Record(const UObject* Object, const TCHAR* Event)
{
    GEvents.Add(FString::Printf(TEXT("%s %s"), Event, *Object->GetClass()->GetName()));
}
} // namespace

class UTickingTestComponent : public UActorComponent
{
    GENERATED_BODY(UTickingTestComponent, UActorComponent)

public:
    // Without this flag the component would not tick at all, whatever its enabled state.
    UTickingTestComponent() { PrimaryComponentTick.bCanEverTick = true; }
    void OnRegister() override
    {
        UActorComponent::OnRegister();
        Record(this, TEXT("Register"));
    }
    void BeginPlay() override
    {
        UActorComponent::BeginPlay();
        Record(this, TEXT("BeginPlay"));
    }
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override
    {
        Record(this, TEXT("Tick"));
    }
};

IMPLEMENT_CLASS(UTickingTestComponent, nullptr, CLASS_None)
{
}

// The pawn that the test game mode gives the player. It owns one recording component, so the log
// shows the order between an actor and its component.
class ATestPawn : public APawn
{
    GENERATED_BODY(ATestPawn, APawn)

public:
    ATestPawn()
    {
        PrimaryActorTick.bCanEverTick = true;
        Component = CreateDefaultSubobject<UTickingTestComponent>(TEXT("Component"));
    }
    void BeginPlay() override
    {
        // Recorded before the base call, because the base call is what begins the components; the
        // other way round the component's entry would come first.
        Record(this, TEXT("BeginPlay"));
        APawn::BeginPlay();
    }
    void Tick(float DeltaSeconds) override { Record(this, TEXT("Tick")); }

    UTickingTestComponent* Component = nullptr;
};

IMPLEMENT_CLASS(ATestPawn, nullptr, CLASS_None)
{
    // Marks the pointer as an object each pawn has for itself rather than one shared with the
    // class defaults.
    REFLECT_PROPERTY(Component, CPF_ExportObject | CPF_InstancedReference);
}

class ATestGameMode : public AGameModeBase
{
    GENERATED_BODY(ATestGameMode, AGameModeBase)

public:
    // The login during world setup spawns this class for the player; the tests' casts to ATestPawn
    // depend on it.
    ATestGameMode() : AGameModeBase(FObjectInitializer::Get()) { DefaultPawnClass = ATestPawn::StaticClass(); }
    void BeginPlay() override
    {
        Record(this, TEXT("BeginPlay"));
        AGameModeBase::BeginPlay();
    }
};

IMPLEMENT_CLASS(ATestGameMode, nullptr, CLASS_None)
{
}

class WorldTest : public ::testing::Test
{
protected:
    // Leaves the world set up but not yet playing: the player and pawn exist, and each test calls
    // World->BeginPlay itself. The log is emptied first because setting up the world already
    // records the component's registration.
    void SetUp() override
    {
        GEvents.Reset();
        World = NewObject<UWorld>(nullptr, UWorld::StaticClass(), FName(TEXT("TestWorld")));
        // The fixture's plain pointer does not keep the world alive through a garbage collection;
        // the root reference does.
        World->AddToRoot();
        World->InitializeActorsForPlay(TEXT("/Game/Maps/Test"), TEXT(""), ATestGameMode::StaticClass());
    }
    void TearDown() override
    {
        // The order matters: play ends while the world is still whole, and the root reference goes
        // before the collection, which would otherwise keep the world into the next test.
        World->EndPlay(EEndPlayReason::Quit);
        World->RemoveFromRoot();
        CollectGarbage();
    }

    UWorld* World = nullptr;
};

TEST_F(WorldTest, LogsInThePlayerBeforePlayAndBeginsTheGameModeFirst)
{
    APlayerController* Player = World->GetFirstPlayerController();
    ASSERT_NE(Player, nullptr);
    ASSERT_NE(Cast<ATestGameMode>(World->AuthorityGameMode), nullptr);
    ATestPawn* Pawn = Cast<ATestPawn>(Player->GetPawn());
    ASSERT_NE(Pawn, nullptr);
    EXPECT_EQ(Pawn->GetController(), Player);
    ASSERT_NE(Player->GetHUD(), nullptr);
    EXPECT_EQ(Player->GetHUD()->GetOwningPlayerController(), Player);
    EXPECT_EQ(GEvents, TArray<FString>({TEXT("Register TickingTestComponent")})) << "registered at spawn, not begun";

    World->BeginPlay();
    // The list runs on from the registration above, so it also shows that beginning play does not
    // register the component a second time.
    EXPECT_EQ(GEvents, TArray<FString>({TEXT("Register TickingTestComponent"), TEXT("BeginPlay TestGameMode"),
                                        TEXT("BeginPlay TestPawn"), TEXT("BeginPlay TickingTestComponent")}));
    EXPECT_EQ(Pawn->GetWorld(), World);
    EXPECT_EQ(Pawn->Component->GetOwner(), Pawn);
}

TEST_F(WorldTest, TicksEachActorThenItsEnabledComponents)
{
    World->BeginPlay();
    ATestPawn* Pawn = Cast<ATestPawn>(World->GetFirstPlayerController()->GetPawn());
    // Drops the registration and begin play entries so that the list below holds one frame only.
    GEvents.Reset();
    World->Tick(0.5f);
    EXPECT_EQ(GEvents, TArray<FString>({TEXT("Tick TestPawn"), TEXT("Tick TickingTestComponent")}));
    EXPECT_FLOAT_EQ(World->GetTimeSeconds(), 0.5f);

    GEvents.Reset();
    // Switches off only the component's tick; its owner must go on ticking.
    Pawn->Component->PrimaryComponentTick.SetTickFunctionEnable(false);
    World->Tick(0.5f);
    EXPECT_EQ(GEvents, TArray<FString>({TEXT("Tick TestPawn")}));
}

TEST_F(WorldTest, ADestroyedActorLeavesTheWorldAndIsCollected)
{
    World->BeginPlay();
    AActor* Extra = World->SpawnActor(AActor::StaticClass());
    ASSERT_NE(Extra, nullptr);
    EXPECT_TRUE(Extra->HasActorBegunPlay()) << "spawned into a playing world";
    // A weak pointer does not keep the actor alive and can still be asked after the collection,
    // when Extra must no longer be followed.
    const FWeakObjectPtr Weak(Extra);
    Extra->Destroy();
    World->Tick(0.1f);
    // Only the pointer's value is compared here, and before the collection, while the object still
    // exists.
    EXPECT_FALSE(World->PersistentLevel->Actors.Contains(Extra));
    CollectGarbage();
    EXPECT_FALSE(Weak.IsValid());
}

namespace
{
// The height of a falling ball in the world's physics, as each tick saw it.
btRigidBody* GFallingBall = nullptr;
// Gets one entry for each tick of a tick group component, in tick order.
TArray<float> GHeightsSeen;

// Gives 0 while no ball is set, so the component can tick without a ball in the world.
float BallHeight()
{
    return GFallingBall ? GFallingBall->getWorldTransform().getOrigin().z() : 0.0f;
}
} // namespace

// Logs its owner's name with its own, as in "First Early", and the ball's height at that moment.
// The height shows on which side of the physics step the tick ran.
class UTickGroupTestComponent : public UActorComponent
{
    GENERATED_BODY(UTickGroupTestComponent, UActorComponent)

public:
    UTickGroupTestComponent() { PrimaryComponentTick.bCanEverTick = true; }
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override
    {
        GEvents.Add(GetOwner()->GetName() + TEXT(" ") + GetName());
        GHeightsSeen.Add(BallHeight());
    }
};

IMPLEMENT_CLASS(UTickGroupTestComponent, nullptr, CLASS_None)
{
}

class ATickGroupTestActor : public AActor
{
    GENERATED_BODY(ATickGroupTestActor, AActor)

public:
    ATickGroupTestActor()
    {
        PrimaryActorTick.bCanEverTick = true;
        Early = CreateDefaultSubobject<UTickGroupTestComponent>(TEXT("Early"));
        Late = CreateDefaultSubobject<UTickGroupTestComponent>(TEXT("Late"));
        // Both components are of one class and differ only in their group, so any difference in
        // order or height comes from the group.
        Early->PrimaryComponentTick.TickGroup = TG_PrePhysics;
        Late->PrimaryComponentTick.TickGroup = TG_PostPhysics;
    }
    void Tick(float DeltaSeconds) override { GEvents.Add(GetName() + TEXT(" Tick")); }

    UTickGroupTestComponent* Early = nullptr;
    UTickGroupTestComponent* Late = nullptr;
};

IMPLEMENT_CLASS(ATickGroupTestActor, nullptr, CLASS_None)
{
}

TEST_F(WorldTest, TicksThePrePhysicsGroupsThenStepsPhysicsThenTicksTheRest)
{
    World->BeginPlay();
    // The two actors share a class, so their given names are what tells their entries apart in the
    // log.
    FActorSpawnParameters First;
    First.Name = TEXT("First");
    FActorSpawnParameters Second;
    Second.Name = TEXT("Second");
    World->SpawnActor(ATickGroupTestActor::StaticClass(), FTransform(), First);
    World->SpawnActor(ATickGroupTestActor::StaticClass(), FTransform(), Second);

    // The shape and the ball live on the stack while the physics world keeps plain pointers to
    // them. The shape is declared first so that it outlives the ball.
    btSphereShape Shape(0.5f);
    // A mass above zero makes the body dynamic, so gravity moves it. With no motion state, its
    // start comes from m_startWorldTransform.
    btRigidBody::btRigidBodyConstructionInfo Info(1.0f, nullptr, &Shape, btVector3(0.1f, 0.1f, 0.1f));
    Info.m_startWorldTransform.setIdentity();
    Info.m_startWorldTransform.setOrigin(btVector3(0, 0, 100));
    btRigidBody Ball(Info);
    World->GetPhysicsScene()->GetDynamicsWorld()->addRigidBody(&Ball);
    GFallingBall = &Ball;
    GEvents.Reset();
    GHeightsSeen.Reset();
    World->Tick(1.0f / 60.0f);
    // Taken out before the first ASSERT below, which could leave the test early; TearDown would
    // then end a world that still pointed at a destroyed ball.
    World->GetPhysicsScene()->GetDynamicsWorld()->removeRigidBody(&Ball);
    GFallingBall = nullptr;

    // The fixture's pawn ticks too; only the two test actors are followed here.
    TArray<FString> Followed;
    for (const FString& Event : GEvents)
    {
        if (Event.StartsWith(TEXT("First")) || Event.StartsWith(TEXT("Second")))
        {
            Followed.Add(Event);
        }
    }
    // Before physics the order goes actor by actor, each followed by its own early component. The
    // late components wait for the step and then run in spawn order.
    EXPECT_EQ(Followed, TArray<FString>({TEXT("First Tick"), TEXT("First Early"), TEXT("Second Tick"),
                                         TEXT("Second Early"), TEXT("First Late"), TEXT("Second Late")}));
    // Two actors with two components each give four heights: both early ones first, then both late
    // ones.
    ASSERT_EQ(GHeightsSeen.Num(), 4);
    EXPECT_FLOAT_EQ(GHeightsSeen[0], 100.0f) << "before the step";
    EXPECT_FLOAT_EQ(GHeightsSeen[1], 100.0f);
    EXPECT_LT(GHeightsSeen[2], 100.0f) << "after the step";
    // Equal heights show that nothing moved the ball between the two late ticks: the step does not
    // run once per component.
    EXPECT_FLOAT_EQ(GHeightsSeen[3], GHeightsSeen[2]);
}
