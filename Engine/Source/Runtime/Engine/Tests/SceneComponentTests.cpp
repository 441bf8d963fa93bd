// Scene components: world transforms composed through attachments and kept current as parents
// move, attachments recorded while the owner is built and made real at registration, world
// setters under transformed parents, and visibility through the tree.
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "SceneTestUtils.h"
#include "UObject/ReflectionBuilder.h"

using SceneTest::RotatorsNear;
using SceneTest::VectorsNear;

// A root with a child attached to it and a grandchild attached to the child.
class ASceneTreeTestActor : public AActor
{
    GENERATED_BODY(ASceneTreeTestActor, AActor)

public:
    // Runs for every object of the class, spawned or not. SetupAttachment only records the parents
    // here; they become real attachments when the components are registered. Root has to be the
    // RootComponent so that moving the actor moves the whole tree.
    ASceneTreeTestActor()
    {
        Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
        RootComponent = Root;
        Child = CreateDefaultSubobject<USceneComponent>(TEXT("Child"));
        Child->SetupAttachment(Root);
        GrandChild = CreateDefaultSubobject<USceneComponent>(TEXT("GrandChild"));
        GrandChild->SetupAttachment(Child);
    }

    USceneComponent* Root = nullptr;
    USceneComponent* Child = nullptr;
    USceneComponent* GrandChild = nullptr;
};

IMPLEMENT_CLASS(ASceneTreeTestActor, nullptr, CLASS_None)
{
}

namespace
{
// One parent and child pair, with the child's relative transform as input and its world transform
// as the expected result.
struct FCompositionCase
{
    const char* Name;
    FTransform Parent;
    FTransform Child;
    FVector ExpectedLocation;
    FRotator ExpectedRotation;
    FVector ExpectedScale;
};

// FRotator takes pitch, yaw, roll. In the combined case the child's offset (10, 0, 0) is doubled
// to (20, 0, 0), turned by yaw 90 to (0, 20, 0) and moved up to (0, 20, 100); any other order
// gives another place. In the roll case (0, 10, 0) turns to (0, 0, -10), and adding (5, 5, 5)
// gives (5, 5, -5).
const FCompositionCase CompositionCases[] = {
    {"translation adds", FTransform(FVector(100, 0, 0)), FTransform(FVector(0, 50, 0)), FVector(100, 50, 0),
     FRotator(0, 0, 0), FVector(1, 1, 1)},
    {"yaw turns X toward Y", FTransform(FRotator(0, 90, 0)), FTransform(FVector(100, 0, 0)), FVector(0, 100, 0),
     FRotator(0, 90, 0), FVector(1, 1, 1)},
    {"pitch raises X toward Z", FTransform(FRotator(90, 0, 0)), FTransform(FVector(100, 0, 0)), FVector(0, 0, 100),
     FRotator(90, 0, 0), FVector(1, 1, 1)},
    {"scale stretches the offset and the child", FTransform(FQuat::Identity, FVector::ZeroVector, FVector(2, 2, 2)),
     FTransform(FVector(10, 0, 0)), FVector(20, 0, 0), FRotator(0, 0, 0), FVector(2, 2, 2)},
    {"scale, then rotation, then translation",
     FTransform(FRotator(0, 90, 0), FVector(0, 0, 100), FVector(2, 2, 2)),
     FTransform(FRotator(30, 0, 0), FVector(10, 0, 0)), FVector(0, 20, 100), FRotator(30, 90, 0), FVector(2, 2, 2)},
    {"roll of the parent turns Y toward -Z", FTransform(FRotator(0, 0, 90), FVector(5, 5, 5)),
     FTransform(FVector(0, 10, 0)), FVector(5, 5, -5), FRotator(0, 0, 90), FVector(1, 1, 1)},
};
} // namespace

class SceneComponentTest : public ::testing::Test
{
protected:
    // Passes on only the location and rotation of Transform; its scale is dropped. Tests that need
    // a scaled parent set the scale on Root afterwards.
    ASceneTreeTestActor* Spawn(const FTransform& Transform = FTransform())
    {
        return World->SpawnActor<ASceneTreeTestActor>(ASceneTreeTestActor::StaticClass(), Transform.GetLocation(),
                                                      Transform.Rotator());
    }

    SceneTest::FTestWorld World;
};

TEST_F(SceneComponentTest, AChildsWorldTransformIsItsRelativeOneAfterItsParents)
{
    for (const FCompositionCase& Case : CompositionCases)
    {
        SCOPED_TRACE(Case.Name);
        ASceneTreeTestActor* Actor = Spawn();
        Actor->Root->SetRelativeTransform(Case.Parent);
        Actor->Child->SetRelativeTransform(Case.Child);
        // This local hides the fixture's World for the rest of the loop body. Spawn, being a
        // method, still uses the fixture's.
        const FTransform World = Actor->Child->GetComponentTransform();
        EXPECT_TRUE(VectorsNear(World.GetLocation(), Case.ExpectedLocation));
        EXPECT_TRUE(RotatorsNear(World.Rotator(), Case.ExpectedRotation));
        EXPECT_TRUE(VectorsNear(World.GetScale3D(), Case.ExpectedScale));
        // The forward vector has to stay of length one even where the world scale is 2, so it is
        // compared with the unit direction of the expected rotation, within a tight tolerance.
        EXPECT_TRUE(VectorsNear(Actor->Child->GetForwardVector(), Case.ExpectedRotation.Vector(), 1e-4f));
    }
}

TEST_F(SceneComponentTest, ChildrenFollowEveryChangeAboveThem)
{
    ASceneTreeTestActor* Actor = Spawn();
    Actor->Child->SetRelativeLocation(FVector(100, 0, 0));
    Actor->GrandChild->SetRelativeLocation(FVector(10, 0, 0));
    EXPECT_TRUE(VectorsNear(Actor->GrandChild->GetComponentLocation(), FVector(110, 0, 0)));

    struct FChange
    {
        const char* Name;
        // A plain function pointer; the lambdas below convert to it because they capture nothing.
        void (*Apply)(ASceneTreeTestActor&);
        FVector ExpectedGrandChild;
    };
    // The changes add up on one actor, so their order matters. The grandchild starts at 100 + 10 =
    // 110 along X. The root's yaw turns that to Y, and scaling the child by 3 stretches only the
    // grandchild's offset: 100 + 30 = 130. SetActorLocation then replaces the root's location, so
    // the earlier Z of 50 is gone while the turn and the scale remain.
    const FChange Changes[] = {
        {"root moves", [](ASceneTreeTestActor& A) { A.Root->SetRelativeLocation(FVector(0, 0, 50)); },
         FVector(110, 0, 50)},
        {"root turns", [](ASceneTreeTestActor& A) { A.Root->SetRelativeRotation(FRotator(0, 90, 0)); },
         FVector(0, 110, 50)},
        {"child scales", [](ASceneTreeTestActor& A) { A.Child->SetRelativeScale3D(FVector(3, 3, 3)); },
         FVector(0, 130, 50)},
        {"actor is moved", [](ASceneTreeTestActor& A) { A.SetActorLocation(FVector(1000, 0, 0)); },
         FVector(1000, 130, 0)},
    };
    for (const FChange& Change : Changes)
    {
        SCOPED_TRACE(Change.Name);
        Change.Apply(*Actor);
        EXPECT_TRUE(VectorsNear(Actor->GrandChild->GetComponentLocation(), Change.ExpectedGrandChild));
    }
}

TEST_F(SceneComponentTest, SetupAttachmentIsRecordedUntilRegistrationMakesItReal)
{
    // Created without spawning, so its components are not registered and the attachments from the
    // constructor are still only recorded.
    ASceneTreeTestActor* Unspawned = NewObject<ASceneTreeTestActor>();
    // The child already names its parent, but does not count as attached, and the parent does not
    // list it yet.
    EXPECT_EQ(Unspawned->Child->GetAttachParent(), Unspawned->Root);
    EXPECT_FALSE(Unspawned->Child->IsAttachedToParent());
    EXPECT_TRUE(Unspawned->Root->GetAttachChildren().IsEmpty());
    // A recorded parent already places the child, before any registration.
    Unspawned->Root->SetRelativeLocation(FVector(0, 0, 10));
    Unspawned->Child->SetRelativeLocation(FVector(5, 0, 0));
    // The parent's (0, 0, 10) and the child's (5, 0, 0) add up, though neither is registered.
    EXPECT_TRUE(VectorsNear(Unspawned->Child->GetComponentLocation(), FVector(5, 0, 10)));

    ASceneTreeTestActor* Actor = Spawn();
    EXPECT_TRUE(Actor->Child->IsAttachedToParent());
    // An ASSERT, because the next line reads element 0.
    ASSERT_EQ(Actor->Root->GetAttachChildren().Num(), 1);
    EXPECT_EQ(Actor->Root->GetAttachChildren()[0], Actor->Child);
    ASSERT_EQ(Actor->Child->GetAttachChildren().Num(), 1);
    EXPECT_EQ(Actor->Child->GetAttachChildren()[0], Actor->GrandChild);
}

TEST_F(SceneComponentTest, SetupAttachmentOfARegisteredComponentIsRefusedAndSaid)
{
    ASceneTreeTestActor* Actor = Spawn();
    SceneTest::FProblemCount Problems;
    // After registration SetupAttachment must change nothing and report one problem; GrandChild
    // stays under Child.
    Actor->GrandChild->SetupAttachment(Actor->Root);
    EXPECT_EQ(Problems.Count, 1);
    EXPECT_EQ(Actor->GrandChild->GetAttachParent(), Actor->Child);

    // AttachToComponent is the call that works on registered components. It has to take GrandChild
    // off Child's list as well as add it to Root's, which then holds two.
    EXPECT_TRUE(Actor->GrandChild->AttachToComponent(Actor->Root));
    EXPECT_EQ(Actor->GrandChild->GetAttachParent(), Actor->Root);
    EXPECT_TRUE(Actor->Child->GetAttachChildren().IsEmpty());
    EXPECT_EQ(Actor->Root->GetAttachChildren().Num(), 2);
}

TEST_F(SceneComponentTest, AttachingBelowItselfIsRefused)
{
    ASceneTreeTestActor* Actor = Spawn();
    SceneTest::FProblemCount Problems;
    // Root below its own grandchild would close a loop, and a walk up the parents would have no
    // end. Attaching a component to itself is the shortest such loop. Both calls must be refused
    // before any link changes, each with one report.
    EXPECT_FALSE(Actor->Root->AttachToComponent(Actor->GrandChild));
    EXPECT_FALSE(Actor->Child->AttachToComponent(Actor->Child));
    EXPECT_EQ(Problems.Count, 2);
    EXPECT_EQ(Actor->Root->GetAttachParent(), nullptr);
    EXPECT_EQ(Actor->Child->GetAttachParent(), Actor->Root);
}

TEST_F(SceneComponentTest, DetachingKeepsTheComponentWhereItIs)
{
    ASceneTreeTestActor* Actor = Spawn(FTransform(FRotator(0, 90, 0), FVector(100, 0, 0)));
    Actor->Child->SetRelativeLocation(FVector(50, 0, 0));
    // Root stands at (100, 0, 0) with yaw 90, so the child's offset (50, 0, 0) puts it at (100,
    // 50, 0) in the world. Detaching must turn this world transform into the child's own, rotation
    // included.
    const FTransform Before = Actor->Child->GetComponentTransform();
    Actor->Child->DetachFromComponent();
    EXPECT_EQ(Actor->Child->GetAttachParent(), nullptr);
    EXPECT_TRUE(Actor->Root->GetAttachChildren().IsEmpty());
    EXPECT_TRUE(Actor->Child->GetComponentTransform().Equals(Before, 0.01f));
    // Moving the former parent shows that the link is really cut: the child must stay at (100, 50,
    // 0).
    Actor->Root->SetRelativeLocation(FVector(-500, 0, 0));
    EXPECT_TRUE(VectorsNear(Actor->Child->GetComponentLocation(), Before.GetLocation()));
}

TEST_F(SceneComponentTest, WorldSettersPlaceTheComponentUnderAnyParent)
{
    // From no transform to a turned, moved and scaled one. The scale is the same on all axes,
    // because an uneven one under a rotation can cause shear, which a location, rotation and scale
    // cannot express.
    const FTransform Parents[] = {
        FTransform(),
        FTransform(FRotator(0, 90, 0), FVector(100, 200, 0)),
        FTransform(FRotator(20, -45, 10), FVector(-30, 5, 70), FVector(2, 2, 2)),
    };
    const FVector Location(300, -100, 50);
    const FRotator Rotation(10, 30, 0);
    for (const FTransform& Parent : Parents)
    {
        SCOPED_TRACE(Parent.ToString().ToUtf8());
        ASceneTreeTestActor* Actor = Spawn();
        Actor->Root->SetRelativeTransform(Parent);
        Actor->Child->SetWorldLocationAndRotation(Location, Rotation);
        EXPECT_TRUE(VectorsNear(Actor->Child->GetComponentLocation(), Location));
        EXPECT_TRUE(RotatorsNear(Actor->Child->GetComponentRotation(), Rotation));
        // SetWorldLocationAndRotation leaves the child's relative scale of 1 alone, so its world
        // scale is the parent's: 2 under the last parent.
        EXPECT_TRUE(VectorsNear(Actor->Child->GetComponentScale(), Parent.GetScale3D()));

        // SetWorldTransform also sets the world scale, so under the last parent the relative scale
        // has to become 0.5 to give 1.
        Actor->Child->SetWorldTransform(FTransform(Rotation, Location, FVector(1, 1, 1)));
        EXPECT_TRUE(VectorsNear(Actor->Child->GetComponentScale(), FVector(1, 1, 1), 1e-4f));
        EXPECT_TRUE(VectorsNear(Actor->Child->GetComponentLocation(), Location));
    }
}

TEST_F(SceneComponentTest, VisibilityInTheTreeNeedsEveryParentVisible)
{
    ASceneTreeTestActor* Actor = Spawn();
    struct FVisibilityCase
    {
        const char* Name;
        bool bRootVisible;
        bool bPropagate;
        bool bExpectGrandChildVisible;
        bool bExpectGrandChildInTree;
    };
    // The flags carry over from case to case. Hiding the root alone leaves the grandchild's own
    // flag on and only takes it out of the tree's visibility. Hiding with propagation clears the
    // flag on each component below, so the last case has to propagate too in order to bring them
    // back.
    const FVisibilityCase Cases[] = {
        {"all visible", true, false, true, true},
        {"root hidden alone", false, false, true, false},
        {"root hidden for all", false, true, false, false},
        {"root shown for all", true, true, true, true},
    };
    for (const FVisibilityCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        Actor->Root->SetVisibility(Case.bRootVisible, Case.bPropagate);
        EXPECT_EQ(Actor->GrandChild->IsVisible(), Case.bExpectGrandChildVisible);
        EXPECT_EQ(Actor->GrandChild->IsVisibleInTree(), Case.bExpectGrandChildInTree);
        // Matches visibility in the tree here because nothing is hidden in game yet.
        EXPECT_EQ(Actor->GrandChild->ShouldRender(), Case.bExpectGrandChildInTree);
    }
    // The last case left the whole tree visible, so only the hidden flag can stop rendering now.
    // It spreads down from Child to GrandChild but not up to Root.
    Actor->Child->SetHiddenInGame(true, true);
    EXPECT_TRUE(Actor->GrandChild->bHiddenInGame);
    EXPECT_FALSE(Actor->GrandChild->ShouldRender());
    EXPECT_FALSE(Actor->Root->bHiddenInGame);
}

TEST_F(SceneComponentTest, APlainSceneComponentHasNoSockets)
{
    ASceneTreeTestActor* Actor = Spawn(FTransform(FVector(1, 2, 3)));
    EXPECT_FALSE(Actor->Root->DoesSocketExist(TEXT("Anything")));
    // An unknown socket name gives the component's own world transform. The actor stands at (1, 2,
    // 3), so an identity transform would not pass.
    EXPECT_TRUE(Actor->Root->GetSocketTransform(TEXT("Anything")).Equals(Actor->Root->GetComponentTransform()));
}
