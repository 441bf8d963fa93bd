// The vehicle's physics substep through the engine (the world's FPhysicsScene stepping a wheeled
// vehicle's movement component) against a bare Bullet world stepping the same raycast vehicle on
// the same ground.
//
// Each benchmark reports "ratio": its time per substep over the baseline's, measured in the same
// run. The baseline is what Bullet alone costs: a dynamics world, a 1500 kg box chassis on four
// raycast wheels at the sedan's wheel places, its engine force, steering and brakes set by hand
// every substep, stepped one fixed 1/120 s substep at a time.
#include "Components/SkeletalMeshComponent.h"
#include "CoreUObject.h"
#include "Engine/AssetLoader.h"
#include "Engine/PhysicsScene.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "VehicleWheel.h"
#include "WheeledVehicle.h"
#include "WheeledVehicleMovementComponent.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>

namespace
{
constexpr float Substep = FPhysicsScene::FixedSubstepSeconds;
constexpr float Throttle = 0.4f;
// Metres per second.
constexpr float CruiseSpeed = 45.0f;
// Enough to keep the car on a circle of the ground rather than off its edge.
constexpr float Steering = 0.3f;
const char* const WheelBoneNames[4] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
// Centimetres, as the sedan's wheel bones plus their sideways offsets.
const FVector WheelPlaces[4] = {
    {140.0f, -89.5f, 35.0f}, {140.0f, 89.5f, 35.0f}, {-140.0f, -89.5f, 35.0f}, {-140.0f, 89.5f, 35.0f}};
const FVector GroundHalfSize(200000.0f, 200000.0f, 100.0f);

TArray<FVector> BoxCorners(const FVector& HalfSize, const FVector& Centre)
{
    TArray<FVector> Corners;
    for (int32 Corner = 0; Corner < 8; ++Corner)
    {
        Corners.Add(Centre + FVector((Corner & 1) ? HalfSize.X : -HalfSize.X, (Corner & 2) ? HalfSize.Y : -HalfSize.Y,
                                     (Corner & 4) ? HalfSize.Z : -HalfSize.Z));
    }
    return Corners;
}

const TArray<uint32>& BoxTriangles()
{
    static const TArray<uint32> Indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                           2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    return Indices;
}

// The ground's top is at Z = 0.
TArray<FVector> GroundCorners()
{
    return BoxCorners(GroundHalfSize, FVector(0.0f, 0.0f, -GroundHalfSize.Z));
}

// Bullet alone: the same ground as a triangle mesh, the chassis and its raycast vehicle.
class FBareBulletVehicle
{
public:
    FBareBulletVehicle()
        : Dispatcher(&Configuration), World(&Dispatcher, &Broadphase, &Solver, &Configuration),
          VehicleRaycaster(&World)
    {
        World.setGravity(btVector3(0.0f, 0.0f, -9.81f));
        const TArray<FVector> Corners = GroundCorners();
        const TArray<uint32>& Indices = BoxTriangles();
        for (int32 Index = 0; Index + 2 < Indices.Num(); Index += 3)
        {
            GroundMesh.addTriangle(FPhysicsScene::ToBullet(Corners[int32(Indices[Index])]),
                                   FPhysicsScene::ToBullet(Corners[int32(Indices[Index + 1])]),
                                   FPhysicsScene::ToBullet(Corners[int32(Indices[Index + 2])]));
        }
        GroundShape = std::make_unique<btBvhTriangleMeshShape>(&GroundMesh, true);
        Ground = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0.0f, nullptr, GroundShape.get()));
        World.addRigidBody(Ground.get());

        // The box the engine fits around these wheels, above the wheel centres, and its centre of
        // mass 5 cm above them.
        btTransform BoxInChassis = btTransform::getIdentity();
        BoxInChassis.setOrigin(btVector3(0.0f, 0.0f, 0.45f));
        ChassisShape.addChildShape(BoxInChassis, &BoxShape);
        btVector3 Inertia;
        BoxShape.calculateLocalInertia(1500.0f, Inertia);
        btRigidBody::btRigidBodyConstructionInfo Info(1500.0f, nullptr, &ChassisShape, Inertia);
        Info.m_startWorldTransform.setOrigin(btVector3(0.0f, 0.0f, 0.42f));
        Chassis = std::make_unique<btRigidBody>(Info);
        Chassis->setActivationState(DISABLE_DEACTIVATION);
        World.addRigidBody(Chassis.get());

        btRaycastVehicle::btVehicleTuning Tuning;
        Vehicle = std::make_unique<btRaycastVehicle>(Tuning, Chassis.get(), &VehicleRaycaster);
        Vehicle->setCoordinateSystem(1, 2, 0);
        for (int32 Wheel = 0; Wheel < 4; ++Wheel)
        {
            const btVector3 Connection = FPhysicsScene::ToBullet(WheelPlaces[Wheel] - FVector(0.0f, 0.0f, 40.0f)) +
                                         btVector3(0.0f, 0.0f, 0.1f);
            btWheelInfo& WheelInfo = Vehicle->addWheel(Connection, btVector3(0.0f, 0.0f, -1.0f),
                                                       btVector3(0.0f, -1.0f, 0.0f), 0.1f, 0.35f, Tuning, Wheel < 2);
            WheelInfo.m_maxSuspensionTravelCm = 10.0f;
            WheelInfo.m_suspensionStiffness = 483.6f;
            WheelInfo.m_wheelsDampingCompression = 22.0f;
            WheelInfo.m_wheelsDampingRelaxation = 22.0f;
            WheelInfo.m_maxSuspensionForce = 60000.0f;
            WheelInfo.m_frictionSlip = 1.0f;
            WheelInfo.m_rollInfluence = 0.1f;
        }
        World.addAction(Vehicle.get());
    }
    ~FBareBulletVehicle()
    {
        World.removeAction(Vehicle.get());
        World.removeRigidBody(Chassis.get());
        World.removeRigidBody(Ground.get());
    }
    // What a driving loop does at least: set the wheels, then step. The rear wheels drive up to
    // about the speed the engine's car circles at, and the front ones hold a wide circle.
    void Step()
    {
        const float DriveForce = Speed() < CruiseSpeed ? 1500.0f : 0.0f;
        for (int32 Wheel = 0; Wheel < 4; ++Wheel)
        {
            Vehicle->applyEngineForce(Wheel >= 2 ? DriveForce : 0.0f, Wheel);
            Vehicle->setBrake(0.0f, Wheel);
            Vehicle->setSteeringValue(Wheel < 2 ? 0.01f : 0.0f, Wheel);
        }
        World.stepSimulation(Substep, 1, Substep);
    }
    float Speed() const { return Chassis->getLinearVelocity().length(); }
    btVector3 Location() const { return Chassis->getWorldTransform().getOrigin(); }

private:
    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher;
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World;
    btDefaultVehicleRaycaster VehicleRaycaster;
    btTriangleMesh GroundMesh;
    std::unique_ptr<btBvhTriangleMeshShape> GroundShape;
    std::unique_ptr<btRigidBody> Ground;
    btBoxShape BoxShape{btVector3(2.1f, 0.895f, 0.5f)};
    btCompoundShape ChassisShape;
    std::unique_ptr<btRigidBody> Chassis;
    std::unique_ptr<btRaycastVehicle> Vehicle;
};

// Seconds per substep of the bare world, measured once per run (after the car has settled and
// is under way) and shared by every ratio.
double BaselineSecondsPerSubstep()
{
    static const double Seconds = [] {
        FBareBulletVehicle Bare;
        constexpr int Rounds = 20000;
        for (int Round = 0; Round < Rounds / 4; ++Round)
        {
            Bare.Step();
        }
        const auto Start = std::chrono::steady_clock::now();
        for (int Round = 0; Round < Rounds; ++Round)
        {
            Bare.Step();
        }
        benchmark::DoNotOptimize(Bare.Speed());
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count() / Rounds;
    }();
    return Seconds;
}

void ReportRatio(benchmark::State& State, double SecondsTotal)
{
    State.counters["ratio"] = (SecondsTotal / double(State.iterations())) / BaselineSecondsPerSubstep();
}

void BM_Baseline_BareBulletRaycastVehicleSubstep(benchmark::State& State)
{
    FBareBulletVehicle Bare;
    for (int Round = 0; Round < 5000; ++Round)
    {
        Bare.Step();
    }
    double Seconds = 0.0;
    for (auto _ : State)
    {
        const auto Start = std::chrono::steady_clock::now();
        Bare.Step();
        Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    }
    benchmark::DoNotOptimize(Bare.Speed());
    ReportRatio(State, Seconds);
}
BENCHMARK(BM_Baseline_BareBulletRaycastVehicleSubstep);
} // namespace

class UBenchmarkSedanWheel : public UVehicleWheel
{
    GENERATED_BODY(UBenchmarkSedanWheel, UVehicleWheel)

public:
    UBenchmarkSedanWheel() : UVehicleWheel(FObjectInitializer::Get()) { ShapeRadius = 35.0f; }
};

IMPLEMENT_CLASS(UBenchmarkSedanWheel, nullptr, CLASS_None)
{
}

// A vehicle with the sedan's wheel bones and a mesh with no sections: its chassis box comes
// from the wheels.
class ABenchmarkSedan : public AWheeledVehicle
{
    GENERATED_BODY(ABenchmarkSedan, AWheeledVehicle)

public:
    ABenchmarkSedan() : AWheeledVehicle(FObjectInitializer::Get())
    {
        if (HasAnyFlags(RF_ClassDefaultObject))
        {
            return;
        }
        USkeletalMesh* SkeletalMesh = NewObject<USkeletalMesh>();
        TArray<FSkeletalMeshBone> Bones;
        Bones.Add({FName(TEXT("Root")), INDEX_NONE, FTransform()});
        for (int32 Wheel = 0; Wheel < 4; ++Wheel)
        {
            Bones.Add({FName(WheelBoneNames[Wheel]), 0, FTransform(WheelPlaces[Wheel])});
        }
        SkeletalMesh->SetSkeleton(Bones, {});
        GetMesh()->SetSkeletalMesh(SkeletalMesh);
        for (int32 Wheel = 0; Wheel < 4; ++Wheel)
        {
            FWheelSetup& Setup = GetVehicleMovementComponent()->WheelSetups[Wheel];
            Setup.WheelClass = UBenchmarkSedanWheel::StaticClass();
            Setup.BoneName = FName(WheelBoneNames[Wheel]);
            Setup.bDisableSteering = Wheel >= 2;
        }
    }
};

IMPLEMENT_CLASS(ABenchmarkSedan, nullptr, CLASS_None)
{
}

namespace
{
// One fixed substep of the world's physics scene with the vehicle's movement component driving
// the car: drivetrain, brakes, steering limit, resistance, the raycast vehicle, and moving the
// car's mesh and reading back its state.
void BM_EnginePhysicsSceneVehicleSubstep(benchmark::State& State)
{
    ProcessNewlyLoadedUObjects();
    FAssetLoader::InstallAsObjectLoader();
    UWorld* World = NewObject<UWorld>(nullptr, UWorld::StaticClass(), FName(TEXT("VehicleBenchmarkWorld")));
    World->AddToRoot();
    World->BeginPlay();
    FPhysicsScene* Scene = World->GetPhysicsScene();
    Scene->AddStaticMesh(GroundCorners(), BoxTriangles(), FTransform(), FPhysicsBodyOwner());
    AWheeledVehicle* Car = World->SpawnActor<ABenchmarkSedan>(ABenchmarkSedan::StaticClass(), FVector(0, 0, 2),
                                                              FRotator::ZeroRotator);
    UWheeledVehicleMovementComponent* Movement = Car->GetVehicleMovementComponent();
    Movement->SetThrottleInput(Throttle);
    Movement->SetSteeringInput(Steering);
    for (int Round = 0; Round < 5000; ++Round)
    {
        Scene->Step(Substep);
    }
    double Seconds = 0.0;
    for (auto _ : State)
    {
        const auto Start = std::chrono::steady_clock::now();
        Scene->Step(Substep);
        Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    }
    benchmark::DoNotOptimize(Movement->GetForwardSpeed());
    ReportRatio(State, Seconds);
    World->EndPlay(EEndPlayReason::Quit);
    World->RemoveFromRoot();
    CollectGarbage();
}
BENCHMARK(BM_EnginePhysicsSceneVehicleSubstep);
} // namespace
