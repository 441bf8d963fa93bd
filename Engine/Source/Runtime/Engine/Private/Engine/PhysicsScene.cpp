/*
 * Keeps static triangle meshes in a Bullet world and answers line and sphere queries against them.
 * Callers work in centimetres and Bullet in metres, so values cross over through ToBullet and
 * FromBullet, which leave the axes as they are. AddStaticMesh returns an id that SetBodyTransform
 * and RemoveBody take later. Each body's user pointer leads to its owner record, which lets a
 * query skip one actor and name the actor and component it hit.
 */
#include "Engine/PhysicsScene.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"

#include <btBulletDynamicsCommon.h>

// Members are destroyed in reverse order, so the body goes before the shape it uses and the shape
// before its triangles. Keep the declarations in this order.
struct FPhysicsScene::FStaticBody
{
    // Bullet keeps pointers into each of these; they live as long as the body.
    std::unique_ptr<btTriangleMesh> Mesh;
    std::unique_ptr<btBvhTriangleMeshShape> Shape;
    std::unique_ptr<btRigidBody> Body;
    FPhysicsBodyOwner Owner;
};

namespace
{
// The cast relies on AddStaticMesh, which points each body's user pointer at an FPhysicsBodyOwner.
// An object without one gives null.
const FPhysicsBodyOwner* OwnerOf(const btCollisionObject* Object)
{
    return Object ? static_cast<const FPhysicsBodyOwner*>(Object->getUserPointer()) : nullptr;
}

bool IsIgnored(const btBroadphaseProxy* Proxy, const AActor* IgnoredActor)
{
    const FPhysicsBodyOwner* Owner = OwnerOf(static_cast<const btCollisionObject*>(Proxy->m_clientObject));
    // Testing IgnoredActor first means a query that ignores nothing does not skip bodies whose
    // owner has no actor.
    return IgnoredActor && Owner && Owner->Actor == IgnoredActor;
}

struct FRayCallback : btCollisionWorld::ClosestRayResultCallback
{
    FRayCallback(const btVector3& From, const btVector3& To, const AActor* InIgnored)
        : ClosestRayResultCallback(From, To), IgnoredActor(InIgnored)
    {
    }
    // Bullet asks this before testing a body's shape, so an ignored body cannot hide one behind
    // it. Dropping the closest hit afterwards would lose the second body.
    bool needsCollision(btBroadphaseProxy* Proxy) const override
    {
        return ClosestRayResultCallback::needsCollision(Proxy) && !IsIgnored(Proxy, IgnoredActor);
    }
    const AActor* IgnoredActor;
};

struct FSweepCallback : btCollisionWorld::ClosestConvexResultCallback
{
    FSweepCallback(const btVector3& From, const btVector3& To, const AActor* InIgnored)
        : ClosestConvexResultCallback(From, To), IgnoredActor(InIgnored)
    {
    }
    bool needsCollision(btBroadphaseProxy* Proxy) const override
    {
        return ClosestConvexResultCallback::needsCollision(Proxy) && !IsIgnored(Proxy, IgnoredActor);
    }
    const AActor* IgnoredActor;
};

// Bullet reports a triangle's normal on either side; hits face the query's start.
FVector FacingStart(const FVector& Normal, const FVector& Direction)
{
    const FVector Unit = Normal.GetSafeNormal();
    // For a query travelling along +X, a normal of (1, 0, 0) is flipped to (-1, 0, 0). A
    // perpendicular normal has a dot product of 0 and is kept.
    return (Unit | Direction) > 0.0f ? -Unit : Unit;
}

std::unique_ptr<btTriangleMesh> MakeTriangleMesh(const TArray<FVector>& Vertices, const TArray<uint32>& Indices)
{
    // The flags ask for 32-bit indices, matching uint32, and for three-component vertices.
    auto Mesh = std::make_unique<btTriangleMesh>(true, false);
    const uint32 NumVertices = uint32(Vertices.Num());
    // One or two left-over indices at the end are ignored: 7 indices give two triangles.
    for (int32 Index = 0; Index + 2 < Indices.Num(); Index += 3)
    {
        const uint32 A = Indices[Index];
        const uint32 B = Indices[Index + 1];
        const uint32 C = Indices[Index + 2];
        // A triangle with any corner out of range is dropped whole, and the rest of the mesh is
        // kept.
        if (A < NumVertices && B < NumVertices && C < NumVertices)
        {
            Mesh->addTriangle(FPhysicsScene::ToBullet(Vertices[int32(A)]), FPhysicsScene::ToBullet(Vertices[int32(B)]),
                              FPhysicsScene::ToBullet(Vertices[int32(C)]));
        }
    }
    return Mesh;
}
} // namespace

// The world keeps plain pointers to the other four objects, so they must exist before it is built
// and outlive it.
FPhysicsScene::FPhysicsScene()
    : CollisionConfiguration(std::make_unique<btDefaultCollisionConfiguration>()),
      Dispatcher(std::make_unique<btCollisionDispatcher>(CollisionConfiguration.get())),
      Broadphase(std::make_unique<btDbvtBroadphase>()),
      Solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      DynamicsWorld(std::make_unique<btDiscreteDynamicsWorld>(Dispatcher.get(), Broadphase.get(), Solver.get(),
                                                              CollisionConfiguration.get()))
{
    // In Bullet's metres, so this equals 981 cm/s² downwards along Z.
    DynamicsWorld->setGravity(btVector3(0.0f, 0.0f, -9.81f));
}

FPhysicsScene::~FPhysicsScene()
{
    // The world only points at the bodies, so each is taken out before clear() frees it.
    for (auto& Pair : Bodies)
    {
        DynamicsWorld->removeRigidBody(Pair.second->Body.get());
    }
    Bodies.clear();
}

int32 FPhysicsScene::AddStaticMesh(const TArray<FVector>& Vertices, const TArray<uint32>& Indices,
                                   const FTransform& BodyToWorld, const FPhysicsBodyOwner& Owner)
{
    auto Body = std::make_unique<FStaticBody>();
    Body->Mesh = MakeTriangleMesh(Vertices, Indices);
    // Reached for empty input and also when every triangle was dropped. Nothing has entered the
    // world yet, so there is nothing to undo.
    if (Body->Mesh->getNumTriangles() == 0)
    {
        return INDEX_NONE;
    }
    Body->Shape = std::make_unique<btBvhTriangleMeshShape>(Body->Mesh.get(), true);
    Body->Owner = Owner;
    // Mass 0: static. A rigid body rather than a bare collision object, because Bullet's vehicle
    // ray caster only reports hits on rigid bodies.
    btRigidBody::btRigidBodyConstructionInfo Info(0.0f, nullptr, Body->Shape.get());
    Info.m_startWorldTransform = ToBullet(BodyToWorld);
    Body->Body = std::make_unique<btRigidBody>(Info);
    // Owner lives inside the heap-allocated FStaticBody, so its address stays valid when the
    // unique_ptr moves into Bodies below.
    Body->Body->setUserPointer(&Body->Owner);
    DynamicsWorld->addRigidBody(Body->Body.get());
    const int32 Id = NextBodyId++;
    Bodies.emplace(Id, std::move(Body));
    return Id;
}

void FPhysicsScene::SetBodyTransform(int32 BodyId, const FTransform& BodyToWorld)
{
    const auto Found = Bodies.find(BodyId);
    if (Found == Bodies.end())
    {
        return;
    }
    btRigidBody* Body = Found->second->Body.get();
    Body->setWorldTransform(ToBullet(BodyToWorld));
    // Queries find candidates through the stored bounding box. Without this refresh a trace made
    // before the box is next updated would look for the body in its old place.
    DynamicsWorld->updateSingleAabb(Body);
}

void FPhysicsScene::RemoveBody(int32 BodyId)
{
    const auto Found = Bodies.find(BodyId);
    if (Found == Bodies.end())
    {
        return;
    }
    // Must come before the erase, which frees the body the world still points at.
    DynamicsWorld->removeRigidBody(Found->second->Body.get());
    Bodies.erase(Found);
}

bool FPhysicsScene::LineTraceSingle(const FVector& Start, const FVector& End, FHitResult& OutHit,
                                    const AActor* IgnoredActor) const
{
    OutHit.Reset();
    OutHit.TraceStart = Start;
    OutHit.TraceEnd = End;
    FRayCallback Callback(ToBullet(Start), ToBullet(End), IgnoredActor);
    DynamicsWorld->rayTest(Callback.m_rayFromWorld, Callback.m_rayToWorld, Callback);
    if (!Callback.hasHit())
    {
        return false;
    }
    OutHit.Time = Callback.m_closestHitFraction;
    OutHit.Location = FromBullet(Callback.m_hitPointWorld);
    OutHit.ImpactPoint = OutHit.Location;
    const FVector SurfaceNormal = FacingStart(FromBullet(Callback.m_hitNormalWorld), End - Start);
    // FinishHit measures Distance from TraceStart to Location, so both must be filled in by now.
    FinishHit(OutHit, Callback.m_collisionObject, SurfaceNormal);
    OutHit.Normal = SurfaceNormal;
    return true;
}

bool FPhysicsScene::SweepSphereSingle(const FVector& Start, const FVector& End, float Radius, FHitResult& OutHit,
                                      const AActor* IgnoredActor) const
{
    OutHit.Reset();
    OutHit.TraceStart = Start;
    OutHit.TraceEnd = End;
    if (Radius <= 0.0f)
    {
        return LineTraceSingle(Start, End, OutHit, IgnoredActor);
    }
    // The limit is on the squared length: a sweep of about 0.01 cm or less reports no hit without
    // asking Bullet.
    if (FVector::DistSquared(Start, End) <= KINDA_SMALL_NUMBER)
    {
        return false;
    }
    const btSphereShape Sphere(Radius * MetresPerCentimetre);
    btTransform From = btTransform::getIdentity();
    btTransform To = btTransform::getIdentity();
    From.setOrigin(ToBullet(Start));
    To.setOrigin(ToBullet(End));
    FSweepCallback Callback(From.getOrigin(), To.getOrigin(), IgnoredActor);
    DynamicsWorld->convexSweepTest(&Sphere, From, To, Callback);
    if (!Callback.hasHit())
    {
        return false;
    }
    OutHit.Time = Callback.m_closestHitFraction;
    OutHit.bStartPenetrating = OutHit.Time <= 0.0f;
    // Location is the sphere's centre at the moment of contact, not the point touched. Sweeping
    // radius 10 from X = 0 to 200 against a wall at X = 60 gives Time 0.25, Location 50 and
    // ImpactPoint 60, and Normal becomes (-1, 0, 0).
    OutHit.Location = Start + (End - Start) * OutHit.Time;
    OutHit.ImpactPoint = FromBullet(Callback.m_hitPointWorld);
    const FVector SurfaceNormal = FacingStart(FromBullet(Callback.m_hitNormalWorld), End - Start);
    FinishHit(OutHit, Callback.m_hitCollisionObject, SurfaceNormal);
    const FVector TowardCentre = (OutHit.Location - OutHit.ImpactPoint).GetSafeNormal();
    // On an edge or corner this can differ from ImpactNormal, which stays the surface's own. If
    // the centre lies on the impact point there is no direction to take, so the surface normal
    // stands in.
    OutHit.Normal = TowardCentre.IsNearlyZero() ? SurfaceNormal : TowardCentre;
    return true;
}

void FPhysicsScene::FinishHit(FHitResult& OutHit, const btCollisionObject* Object, const FVector& SurfaceNormal)
{
    OutHit.bBlockingHit = true;
    OutHit.ImpactNormal = SurfaceNormal;
    OutHit.Distance = FVector::Dist(OutHit.TraceStart, OutHit.Location);
    if (const FPhysicsBodyOwner* Owner = OwnerOf(Object))
    {
        OutHit.Actor = Owner->Actor;
        OutHit.Component = Owner->Component;
    }
}

void FPhysicsScene::Step(float DeltaSeconds)
{
    if (DeltaSeconds > 0.0f)
    {
        // Bullet advances in whole fixed substeps and carries the remainder to the next call. Time
        // beyond the substep limit is dropped, so a very long frame slows the simulation.
        DynamicsWorld->stepSimulation(DeltaSeconds, MaxSubstepsPerStep, FixedSubstepSeconds);
    }
}

btVector3 FPhysicsScene::ToBullet(const FVector& Centimetres)
{
    return btVector3(Centimetres.X, Centimetres.Y, Centimetres.Z) * MetresPerCentimetre;
}

FVector FPhysicsScene::FromBullet(const btVector3& Metres)
{
    return FVector(Metres.x(), Metres.y(), Metres.z()) / MetresPerCentimetre;
}

btQuaternion FPhysicsScene::ToBullet(const FQuat& Rotation)
{
    return btQuaternion(Rotation.X, Rotation.Y, Rotation.Z, Rotation.W);
}

FQuat FPhysicsScene::FromBullet(const btQuaternion& Rotation)
{
    return FQuat(Rotation.x(), Rotation.y(), Rotation.z(), Rotation.w());
}

btTransform FPhysicsScene::ToBullet(const FTransform& Transform)
{
    // A btTransform here takes rotation and translation only, so the scale of an FTransform does
    // not reach Bullet.
    return btTransform(ToBullet(Transform.GetRotation()), ToBullet(Transform.GetTranslation()));
}

FTransform FPhysicsScene::FromBullet(const btTransform& Transform)
{
    return FTransform(FromBullet(Transform.getRotation()), FromBullet(Transform.getOrigin()));
}
