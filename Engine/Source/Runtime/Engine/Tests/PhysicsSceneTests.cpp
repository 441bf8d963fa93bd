// The world's collision: a static mesh actor's triangles join the physics scene when it
// registers, follow it when it moves and leave when it goes; line traces and sphere sweeps
// hit them in engine units, report what they hit, and skip the actor they are told to ignore.
#include "Components/StaticMeshComponent.h"
#include "Engine/PhysicsScene.h"
#include "Engine/StaticMeshActor.h"
#include "SceneTestUtils.h"

#include <btBulletDynamicsCommon.h>

using SceneTest::VectorsNear;

// Each test gets its own world from this fixture, spawns boxes into it and queries the physics
// scene directly. Nothing is ticked between a change to an actor and the query that follows, so
// spawning, moving and destroying must reach the scene at once.
class PhysicsSceneTest : public ::testing::Test
{
protected:
    // A 200 cm box whose top is at 100 cm above its centre.
    AStaticMeshActor* SpawnBox(const FVector& Location, bool bCollision = true)
    {
        FActorSpawnParameters Parameters;
        // Construction is deferred so that the mesh is already set when FinishSpawning completes
        // the actor.
        Parameters.bDeferConstruction = true;
        AStaticMeshActor* Actor = Cast<AStaticMeshActor>(
            World->SpawnActor(AStaticMeshActor::StaticClass(), FTransform(Location), Parameters));
        Actor->GetStaticMeshComponent()->SetStaticMesh(SceneTest::MakeBoxMesh(FVector(100, 100, 100), bCollision));
        Actor->FinishSpawning(FTransform(Location));
        return Actor;
    }
    FPhysicsScene& Scene() { return *World->GetPhysicsScene(); }

    SceneTest::FTestWorld World;
};

TEST_F(PhysicsSceneTest, ALineTraceHitsTheFirstSurfaceOnItsWay)
{
    AStaticMeshActor* Box = SpawnBox(FVector(1000, 0, 0));
    EXPECT_EQ(Scene().GetNumStaticBodies(), 1);
    struct FTraceCase
    {
        const char* Name;
        FVector Start;
        FVector End;
        bool bExpectHit;
        FVector ExpectedPoint;
        FVector ExpectedNormal;
    };
    // The box spans 900 to 1100 in X and -100 to 100 in Y and Z. The trace at Y = 300 passes 200
    // cm from its side, and the one ending at X = 850 stops 50 cm before the near face.
    const FTraceCase Cases[] = {
        {"down onto the top", FVector(1000, 0, 500), FVector(1000, 0, -500), true, FVector(1000, 0, 100),
         FVector(0, 0, 1)},
        {"along X into the near face", FVector(0, 50, 0), FVector(2000, 50, 0), true, FVector(900, 50, 0),
         FVector(-1, 0, 0)},
        {"back along X into the far face", FVector(2000, 0, 20), FVector(0, 0, 20), true, FVector(1100, 0, 20),
         FVector(1, 0, 0)},
        {"passing beside it", FVector(0, 300, 0), FVector(2000, 300, 0), false, FVector(), FVector()},
        {"stopping short of it", FVector(0, 0, 0), FVector(850, 0, 0), false, FVector(), FVector()},
    };
    for (const FTraceCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FHitResult Hit;
        ASSERT_EQ(Scene().LineTraceSingle(Case.Start, Case.End, Hit), Case.bExpectHit);
        EXPECT_EQ(Hit.bBlockingHit, Case.bExpectHit);
        if (!Case.bExpectHit)
        {
            continue;
        }
        EXPECT_TRUE(VectorsNear(Hit.ImpactPoint, Case.ExpectedPoint, 0.1f));
        // A line has no thickness, so Location and ImpactPoint coincide here; in a sphere sweep
        // they lie one radius apart.
        EXPECT_TRUE(VectorsNear(Hit.Location, Case.ExpectedPoint, 0.1f));
        EXPECT_TRUE(VectorsNear(Hit.ImpactNormal, Case.ExpectedNormal, 1e-3f));
        EXPECT_NEAR(Hit.Distance, FVector::Dist(Case.Start, Case.ExpectedPoint), 0.1f);
        // Time is the fraction of the whole segment covered before the hit. The first case goes
        // 400 cm of 1000 cm, which gives 0.4.
        EXPECT_NEAR(Hit.Time, Hit.Distance / FVector::Dist(Case.Start, Case.End), 1e-4f);
        EXPECT_EQ(Hit.GetActor(), Box);
        EXPECT_EQ(Hit.GetComponent(), Box->GetStaticMeshComponent());
    }
}

TEST_F(PhysicsSceneTest, ASphereSweepStopsWhereTheSphereTouches)
{
    SpawnBox(FVector(1000, 0, 0));
    const float Radius = 25.0f;
    struct FSweepCase
    {
        const char* Name;
        FVector Start;
        FVector End;
        FVector ExpectedCentre;
        FVector ExpectedImpact;
        FVector ExpectedNormal;
    };
    // Face on, the centre stops one radius before the face: 900 - 25 = 875. When grazing, the
    // centre is 20 cm to the side of the edge at (900, 100), so it touches when sqrt(25² - 20²) =
    // 15 cm short of it, at X = 885. The normal points from the edge to the centre, along (-15,
    // 20, 0).
    const FSweepCase Cases[] = {
        {"face on", FVector(0, 0, 0), FVector(2000, 0, 0), FVector(875, 0, 0), FVector(900, 0, 0), FVector(-1, 0, 0)},
        {"from above", FVector(1000, 0, 500), FVector(1000, 0, 0), FVector(1000, 0, 125), FVector(1000, 0, 100),
         FVector(0, 0, 1)},
        // Passes 20 cm beside the edge of the box, closer than the radius: it grazes the edge.
        {"grazing an edge", FVector(0, 120, 0), FVector(2000, 120, 0), FVector(885, 120, 0), FVector(900, 100, 0),
         FVector(-15, 20, 0).GetSafeNormal()},
    };
    for (const FSweepCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FHitResult Hit;
        ASSERT_TRUE(Scene().SweepSphereSingle(Case.Start, Case.End, Radius, Hit));
        EXPECT_TRUE(VectorsNear(Hit.Location, Case.ExpectedCentre, 0.5f));
        EXPECT_TRUE(VectorsNear(Hit.ImpactPoint, Case.ExpectedImpact, 0.5f));
        EXPECT_TRUE(VectorsNear(Hit.Normal, Case.ExpectedNormal, 0.02f));
        EXPECT_NEAR(Hit.Distance, FVector::Dist(Case.Start, Case.ExpectedCentre), 0.5f);
        EXPECT_FALSE(Hit.bStartPenetrating);
    }
    FHitResult Miss;
    // At Y = 130 the centre passes 30 cm from the side of the box, 5 cm more than the radius.
    EXPECT_FALSE(Scene().SweepSphereSingle(FVector(0, 130, 0), FVector(2000, 130, 0), Radius, Miss));
    EXPECT_FALSE(Scene().SweepSphereSingle(FVector(0, 0, 0), FVector(0, 0, 0), Radius, Miss)) << "no length";
}

TEST_F(PhysicsSceneTest, QueriesSkipTheIgnoredActorAndFindWhatLiesBehindIt)
{
    AStaticMeshActor* Near = SpawnBox(FVector(1000, 0, 0));
    AStaticMeshActor* Far = SpawnBox(FVector(3000, 0, 0));
    FHitResult Hit;
    // Near's front face at X = 900 is passed over, so the first hit must be Far's, at 3000 - 100 =
    // 2900.
    ASSERT_TRUE(Scene().LineTraceSingle(FVector::ZeroVector, FVector(5000, 0, 0), Hit, Near));
    EXPECT_EQ(Hit.GetActor(), Far);
    EXPECT_TRUE(VectorsNear(Hit.ImpactPoint, FVector(2900, 0, 0), 0.1f));
    ASSERT_TRUE(Scene().SweepSphereSingle(FVector::ZeroVector, FVector(5000, 0, 0), 10.0f, Hit, Near));
    EXPECT_EQ(Hit.GetActor(), Far);
    // The trace starts between the boxes with Near behind it, so ignoring Far leaves nothing to
    // hit.
    EXPECT_FALSE(Scene().LineTraceSingle(FVector(2000, 0, 0), FVector(5000, 0, 0), Hit, Far));
}

TEST_F(PhysicsSceneTest, CollisionFollowsTheActorAndLeavesWithIt)
{
    AStaticMeshActor* Box = SpawnBox(FVector(1000, 0, 0));
    FHitResult Hit;
    Box->SetActorLocationAndRotation(FVector(0, 1000, 0), FRotator(0, 45, 0));
    // This trace goes through the place the box has left; a body still standing there would be
    // hit.
    EXPECT_FALSE(Scene().LineTraceSingle(FVector(1000, 0, 500), FVector(1000, 0, -500), Hit));
    ASSERT_TRUE(Scene().LineTraceSingle(FVector(0, 0, 0), FVector(0, 2000, 0), Hit));
    // Turned 45 degrees, its corner points back at the origin: sqrt(2) * 100 cm from its centre.
    EXPECT_NEAR(Hit.ImpactPoint.Y, 1000.0f - 141.42f, 0.2f);

    Box->SetActorScale3D(FVector(2, 2, 2));
    ASSERT_TRUE(Scene().LineTraceSingle(FVector(0, 0, 0), FVector(0, 2000, 0), Hit));
    // Twice the scale doubles the half diagonal to 282.84 cm, so the corner comes forward to Y =
    // 717.16.
    EXPECT_NEAR(Hit.ImpactPoint.Y, 1000.0f - 282.84f, 0.4f);
    // Moving and scaling must not leave a second body behind.
    EXPECT_EQ(Scene().GetNumStaticBodies(), 1);

    Box->Destroy();
    EXPECT_EQ(Scene().GetNumStaticBodies(), 0);
    EXPECT_FALSE(Scene().LineTraceSingle(FVector(0, 0, 0), FVector(0, 2000, 0), Hit));
}

TEST_F(PhysicsSceneTest, OnlyMeshesWithCollisionOnComponentsThatBlockAddBodies)
{
    // This box stays in the world without adding a body, so the counts below depend on the second
    // box alone.
    SpawnBox(FVector(0, 0, 0), false);
    EXPECT_EQ(Scene().GetNumStaticBodies(), 0);

    AStaticMeshActor* Box = SpawnBox(FVector(0, 0, 0), true);
    EXPECT_EQ(Scene().GetNumStaticBodies(), 1);
    Box->GetStaticMeshComponent()->UnregisterComponent();
    EXPECT_EQ(Scene().GetNumStaticBodies(), 0);
    // The flag is changed while the component is unregistered, so registering again has to take it
    // into account.
    Box->GetStaticMeshComponent()->bBlocksWorld = false;
    Box->GetStaticMeshComponent()->RegisterComponent();
    EXPECT_EQ(Scene().GetNumStaticBodies(), 0);

    Box->GetStaticMeshComponent()->bBlocksWorld = true;
    // The component is already registered when the flag changes, so its physics state is rebuilt
    // for the flag to take effect.
    Box->GetStaticMeshComponent()->RecreatePhysicsState();
    EXPECT_EQ(Scene().GetNumStaticBodies(), 1);
    Box->GetStaticMeshComponent()->SetStaticMesh(SceneTest::MakeBoxMesh(FVector(10, 10, 10), false));
    EXPECT_EQ(Scene().GetNumStaticBodies(), 0) << "a registered component takes its new mesh's collision at once";
}

TEST_F(PhysicsSceneTest, TheDynamicsWorldFallsInMetresUnderEarthGravity)
{
    btDiscreteDynamicsWorld* Dynamics = Scene().GetDynamicsWorld();
    ASSERT_NE(Dynamics, nullptr);
    btSphereShape Shape(0.5f);
    btVector3 Inertia(0, 0, 0);
    Shape.calculateLocalInertia(1.0f, Inertia);
    btRigidBody::btRigidBodyConstructionInfo Info(1.0f, nullptr, &Shape, Inertia);
    // The start is 10000 cm up, which is 100 m for Bullet. With no motion state given, the
    // position is later read from the body itself.
    Info.m_startWorldTransform = FPhysicsScene::ToBullet(FTransform(FVector(0, 0, 10000)));
    btRigidBody Ball(Info);
    Dynamics->addRigidBody(&Ball);
    for (int32 Frame = 0; Frame < 60; ++Frame)
    {
        Scene().Step(1.0f / 60.0f);
    }
    // Ball and its shape live on the stack, so the world must let go of the body before they are
    // destroyed.
    Dynamics->removeRigidBody(&Ball);
    // One second of free fall: about 4.9 m (the fixed substeps make it a few centimetres more
    // or less), not 4.9 cm: Bullet works in metres.
    const FVector Location = FPhysicsScene::FromBullet(Ball.getWorldTransform().getOrigin());
    // Half of 9.81 m/s² over one second is 4.905 m, so Z ends near 9509.5. A mix-up of units would
    // leave it near 9995, far outside the tolerance.
    EXPECT_NEAR(Location.Z, 10000.0f - 490.5f, 6.0f);
    EXPECT_NEAR(Location.X, 0.0f, 1e-3f);
}
