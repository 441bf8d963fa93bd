// FPhysicsScene: a world's Bullet world. Static geometry (triangle meshes of the primitives that
// block the world) is added when those primitives register and removed when they unregister;
// traces and sweeps query it. Dynamic bodies (the vehicle) live in the same Bullet world.
//
// Units: Bullet works in metres, the engine in centimetres, on the same axes (X forward, Y
// right, Z up); the ToBullet / FromBullet helpers convert, and every other call of this class
// takes and gives engine units. Gravity is 9.81 m/s^2 along -Z. Step advances the world in
// fixed 1/120 s substeps and carries the time left over to the next Step.
//
// Every Bullet object of the scene may carry an FPhysicsBodyOwner as its user pointer: hits
// report that owner, and queries skip the objects of the actor they are told to ignore. Bodies
// added by others (the vehicle's chassis) should set one too, and take their bodies out of the
// dynamics world before the scene goes (when their component unregisters).
#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"

#include <memory>
#include <unordered_map>

class AActor;
class UPrimitiveComponent;
class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btQuaternion;
class btSequentialImpulseConstraintSolver;
class btTransform;
class btVector3;

struct FPhysicsBodyOwner
{
    UPrimitiveComponent* Component = nullptr;
    AActor* Actor = nullptr;
};

class FPhysicsScene
{
public:
    static constexpr float MetresPerCentimetre = 0.01f;
    static constexpr float FixedSubstepSeconds = 1.0f / 120.0f;
    // Frames longer than this many substeps lose the rest of their time rather than stall.
    static constexpr int32 MaxSubstepsPerStep = 12;

    FPhysicsScene();
    ~FPhysicsScene();
    FPhysicsScene(const FPhysicsScene&) = delete;
    FPhysicsScene& operator=(const FPhysicsScene&) = delete;

    // A static triangle mesh: Vertices in the body's own frame (centimetres, any scale already
    // applied), three indices per triangle, placed at BodyToWorld's rotation and translation
    // (its scale is ignored). Returns the body's id, or INDEX_NONE when there is no valid triangle.
    int32 AddStaticMesh(const TArray<FVector>& Vertices, const TArray<uint32>& Indices, const FTransform& BodyToWorld,
                        const FPhysicsBodyOwner& Owner);
    // Moves a static body; unknown ids are ignored.
    void SetBodyTransform(int32 BodyId, const FTransform& BodyToWorld);
    void RemoveBody(int32 BodyId);
    int32 GetNumStaticBodies() const { return int32(Bodies.size()); }

    // The first blocking hit along the segment, skipping the ignored actor's geometry.
    bool LineTraceSingle(const FVector& Start, const FVector& End, FHitResult& OutHit,
                         const AActor* IgnoredActor = nullptr) const;
    // The first place a sphere of Radius moving from Start to End touches geometry. A sweep of
    // no length finds nothing; a radius of zero or less is a line trace.
    bool SweepSphereSingle(const FVector& Start, const FVector& End, float Radius, FHitResult& OutHit,
                           const AActor* IgnoredActor = nullptr) const;

    void Step(float DeltaSeconds);
    btDiscreteDynamicsWorld* GetDynamicsWorld() { return DynamicsWorld.get(); }

    static btVector3 ToBullet(const FVector& Centimetres);
    static FVector FromBullet(const btVector3& Metres);
    static btQuaternion ToBullet(const FQuat& Rotation);
    static FQuat FromBullet(const btQuaternion& Rotation);
    // Rotation and translation; the scale is dropped.
    static btTransform ToBullet(const FTransform& Transform);
    static FTransform FromBullet(const btTransform& Transform);

private:
    struct FStaticBody;

    // Fills in what every hit carries once its Location and ImpactPoint are known.
    static void FinishHit(FHitResult& OutHit, const btCollisionObject* Object, const FVector& SurfaceNormal);

    // Declared in the order they are built; destroyed in reverse.
    std::unique_ptr<btDefaultCollisionConfiguration> CollisionConfiguration;
    std::unique_ptr<btCollisionDispatcher> Dispatcher;
    std::unique_ptr<btBroadphaseInterface> Broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> Solver;
    std::unique_ptr<btDiscreteDynamicsWorld> DynamicsWorld;
    // Removed from the Bullet world before the world itself goes (see the destructor).
    std::unordered_map<int32, std::unique_ptr<FStaticBody>> Bodies;
    int32 NextBodyId = 0;
};
