// The vehicle simulation on flat, sloped and walled ground: a sedan-like test car (four wheels,
// steering front wheels, rear wheels on the handbrake) driven through its movement component
// and stepped by its world, as the game steps it. Times are simulated seconds.
#include "Components/SkeletalMeshComponent.h"
#include "Engine/PhysicsScene.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "VehicleSimulation.h"
#include "VehicleWheel.h"
#include "WheeledVehicle.h"
#include "WheeledVehicleMovementComponent4W.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// The steering wheel of the pair. The movement component reads wheel settings from the class
// defaults, so they have to be set in the constructor; changing an instance later would not reach
// the simulation.
class UTestSedanFrontWheel : public UVehicleWheel
{
    GENERATED_BODY(UTestSedanFrontWheel, UVehicleWheel)

public:
    UTestSedanFrontWheel() : UVehicleWheel(FObjectInitializer::Get())
    {
        // Equal to the height of the wheel bones, so a wheel at its rest position touches the
        // ground when the car's origin is at ground level.
        ShapeRadius = 35.0f;
        bAffectedByHandbrake = false;
        SteerAngle = 50.0f;
    }
};

IMPLEMENT_CLASS(UTestSedanFrontWheel, nullptr, CLASS_None)
{
}

// Counterpart of the front wheel: it never steers and is the only one the handbrake acts on, so
// handbrake tests brake with two wheels.
class UTestSedanRearWheel : public UVehicleWheel
{
    GENERATED_BODY(UTestSedanRearWheel, UVehicleWheel)

public:
    UTestSedanRearWheel() : UVehicleWheel(FObjectInitializer::Get())
    {
        ShapeRadius = 35.0f;
        bAffectedByHandbrake = true;
        SteerAngle = 0.0f;
    }
};

IMPLEMENT_CLASS(UTestSedanRearWheel, nullptr, CLASS_None)
{
}

namespace
{
// The order front left, front right, rear left, rear right matters: ATestSedan picks the wheel
// class and the side from the index, and the tests read wheel states by it.
const char* const WheelBoneNames[4] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
// The sedan's wheel bones: 1.4 m ahead of and behind the middle, 0.775 m out, 0.35 m up.
const FVector WheelBonePlaces[4] = {
    {140.0f, -77.5f, 35.0f}, {140.0f, 77.5f, 35.0f}, {-140.0f, -77.5f, 35.0f}, {-140.0f, 77.5f, 35.0f}};
// Centimetres from the car's origin to its nose; the wall test also works out the stopping place
// from it.
constexpr float CarHalfLength = 230.0f;

FMeshData BoxSection(const FVector& Min, const FVector& Max)
{
    FMeshData Data;
    for (int32 Corner = 0; Corner < 8; ++Corner)
    {
        FRenderVertex& Vertex = Data.Vertices.Emplace_GetRef();
        // Each bit of the corner number picks the maximum on one axis: corner 5, binary 101, is
        // Max.X, Min.Y, Max.Z.
        Vertex.Position = FVector((Corner & 1) ? Max.X : Min.X, (Corner & 2) ? Max.Y : Min.Y, (Corner & 4) ? Max.Z : Min.Z);
    }
    // Only the bottom (corners 0 to 3) and the top (4 to 7) get triangles; the eight vertices
    // already span the whole box.
    for (const uint32 Index : {0u, 1u, 2u, 1u, 3u, 2u, 4u, 6u, 5u, 5u, 6u, 7u})
    {
        Data.Indices.Add(Index);
    }
    return Data;
}

// A body 4.6 m long, 1.8 m wide, from 20 cm to 145 cm up, and the four wheel bones.
USkeletalMesh* MakeSedanMesh()
{
    USkeletalMesh* Mesh = NewObject<USkeletalMesh>();
    TArray<FSkeletalMeshBone> Bones;
    Bones.Add({FName(TEXT("Root")), INDEX_NONE, FTransform()});
    for (int32 Wheel = 0; Wheel < 4; ++Wheel)
    {
        // Parented to the root at index 0, so wheel N becomes bone N + 1.
        Bones.Add({FName(WheelBoneNames[Wheel]), 0, FTransform(WheelBonePlaces[Wheel])});
    }
    TArray<FSkeletalMeshSection> Sections;
    // Finish filling Body before the next Emplace_GetRef, which may move the array's storage and
    // leave this reference dangling.
    FSkeletalMeshSection& Body = Sections.Emplace_GetRef();
    Body.BoneIndex = 0;
    Body.Mesh = BoxSection(FVector(-CarHalfLength, -90.0f, 20.0f), FVector(CarHalfLength, 90.0f, 145.0f));
    // A wheel's own section, which must not widen the body's box.
    FSkeletalMeshSection& Tyre = Sections.Emplace_GetRef();
    // Bone 1 is the front left wheel. The section reaches Y = -300, far beyond the body's -90, so
    // a chassis fitted to every section would come out much too wide.
    Tyre.BoneIndex = 1;
    Tyre.Mesh = BoxSection(FVector(-35.0f, -300.0f, -35.0f), FVector(35.0f, 10.0f, 35.0f));
    EXPECT_TRUE(Mesh->SetSkeleton(Bones, Sections));
    return Mesh;
}
} // namespace

// Built like the game's sedan: front wheels steer, rear wheels take the handbrake.
class ATestSedan : public AWheeledVehicle
{
    GENERATED_BODY(ATestSedan, AWheeledVehicle)

public:
    ATestSedan() : AWheeledVehicle(FObjectInitializer::Get())
    {
        // The class default object stops here, so a mesh is built only for real cars, one for
        // each.
        if (HasAnyFlags(RF_ClassDefaultObject))
        {
            return;
        }
        GetMesh()->SetSkeletalMesh(MakeSedanMesh());
        for (int32 Wheel = 0; Wheel < 4; ++Wheel)
        {
            // The four-wheel movement starts with four setups, so indices 0 to 3 exist without
            // resizing.
            FWheelSetup& Setup = GetVehicleMovementComponent()->WheelSetups[Wheel];
            Setup.WheelClass = Wheel < 2 ? UTestSedanFrontWheel::StaticClass() : UTestSedanRearWheel::StaticClass();
            Setup.BoneName = FName(WheelBoneNames[Wheel]);
            // Odd indices are the right-hand wheels. Each wheel moves 12 cm outward, from 77.5 to
            // 89.5 cm off the centre line.
            Setup.AdditionalOffset = FVector(0.0f, Wheel % 2 ? 12.0f : -12.0f, 0.0f);
        }
    }
};

IMPLEMENT_CLASS(ATestSedan, nullptr, CLASS_None)
{
}

namespace
{
// 1 cm/s is 0.01 m/s, and times 3.6 that is 0.036 km/h; 100 km/h is about 2778 cm/s.
constexpr float KmhPerCms = 0.036f;

// Numbers the corners by the same bits as BoxSection. BoxTriangles relies on this numbering, so
// the two must change together.
TArray<FVector> BoxCorners(const FVector& HalfSize)
{
    TArray<FVector> Corners;
    for (int32 Corner = 0; Corner < 8; ++Corner)
    {
        Corners.Add(FVector((Corner & 1) ? HalfSize.X : -HalfSize.X, (Corner & 2) ? HalfSize.Y : -HalfSize.Y,
                            (Corner & 4) ? HalfSize.Z : -HalfSize.Z));
    }
    return Corners;
}

// Two triangles for each of the six faces, in the order bottom, top, -Y, +Y, -X, +X. All boxes
// share the one list.
const TArray<uint32>& BoxTriangles()
{
    static const TArray<uint32> Indices = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                           2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    return Indices;
}

class WheeledVehiclePhysicsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        World = NewObject<UWorld>();
        World->AddToRoot();
        World->BeginPlay();
    }
    // The world must be unrooted before CollectGarbage, or it and its actors would outlive the
    // test.
    void TearDown() override
    {
        World->EndPlay(EEndPlayReason::Quit);
        World->RemoveFromRoot();
        World = nullptr;
        CollectGarbage();
    }
    // A fresh world, for each case of a table.
    void StartOver()
    {
        // Car and Movement belong to the world that ends here, so a test has to call SpawnCar
        // again before using them.
        TearDown();
        SetUp();
    }

    // A static box of HalfSize, centred at Centre and turned by Rotation.
    void AddBox(const FVector& HalfSize, const FVector& Centre, const FRotator& Rotation = FRotator::ZeroRotator)
    {
        // The owner is left blank, so a trace that hits a box does not report the car.
        World->GetPhysicsScene()->AddStaticMesh(BoxCorners(HalfSize), BoxTriangles(), FTransform(Rotation, Centre),
                                                FPhysicsBodyOwner());
    }
    // Ground whose top is the plane through the origin turned by Slope.
    void AddGround(const FRotator& Slope = FRotator::ZeroRotator)
    {
        // The centre lies 100 cm below the origin along the turned vertical, which equals the half
        // height, so the top face passes through the origin at any slope. The ground reaches 5 km
        // each way; the longest drive, up to 80 s at under 185 km/h, covers about 4.1 km.
        AddBox(FVector(500000.0f, 500000.0f, 100.0f), FTransform(Slope).TransformPosition(FVector(0, 0, -100.0f)), Slope);
    }
    ATestSedan* SpawnCar(const FRotator& Rotation = FRotator::ZeroRotator)
    {
        // Starts 2 cm above the ground and settles onto its suspension. On a slope, pass the
        // slope's rotation so that all four wheels land together.
        Car = World->SpawnActor<ATestSedan>(ATestSedan::StaticClass(), FVector(0.0f, 0.0f, 2.0f), Rotation);
        Movement = Car->GetVehicleMovementComponent();
        return Car;
    }
    void Run(float Seconds, float FrameSeconds = 1.0f / 60.0f)
    {
        // Rounds because the division may land just below a whole number, where truncating would
        // lose a frame. 2 s at 1/60 gives 120 frames.
        const int32 Frames = int32(std::lround(Seconds / FrameSeconds));
        for (int32 Frame = 0; Frame < Frames; ++Frame)
        {
            World->Tick(FrameSeconds);
        }
    }
    // Simulated seconds until the forward speed passes KmhTarget, or a negative number.
    float SecondsToReach(float KmhTarget, float MaxSeconds)
    {
        for (float Seconds = 0.0f; Seconds < MaxSeconds; Seconds += 1.0f / 60.0f)
        {
            World->Tick(1.0f / 60.0f);
            if (Movement->GetForwardSpeed() * KmhPerCms >= KmhTarget)
            {
                // Seconds counts the time before this tick, so the tick just run is added.
                return Seconds + 1.0f / 60.0f;
            }
        }
        // Negative, so callers' lower bounds (above 0, or at least 8) fail when the target was
        // never reached.
        return -1.0f;
    }
    FVector CarLocation() const { return Car->GetRootComponent()->GetComponentLocation(); }
    FRotator CarRotation() const { return Car->GetRootComponent()->GetComponentRotation(); }
    // The cosine of the car's tilt: 1 upright, 0 on its side. 0.99 allows about 8 degrees and
    // 0.999 about 2.6.
    float CarUpZ() const { return Car->GetRootComponent()->GetComponentQuat().GetUpVector().Z; }

    UWorld* World = nullptr;
    ATestSedan* Car = nullptr;
    UWheeledVehicleMovementComponent* Movement = nullptr;
};
} // namespace

TEST_F(WheeledVehiclePhysicsTest, RestsOnItsWheelsWhereItSpawned)
{
    AddGround();
    // A yaw other than zero shows that the simulation takes over the spawn rotation as well as the
    // place.
    SpawnCar(FRotator(0.0f, 30.0f, 0.0f));
    ASSERT_NE(Movement->GetSimulation(), nullptr);
    Run(2.0f);
    EXPECT_NEAR(CarLocation().X, 0.0f, 1.0f);
    EXPECT_NEAR(CarLocation().Y, 0.0f, 1.0f);
    EXPECT_NEAR(CarLocation().Z, 0.0f, 3.0f) << "the wheels hold the body at their bones' height";
    EXPECT_NEAR(CarRotation().Yaw, 30.0f, 0.1f);
    EXPECT_GT(CarUpZ(), 0.999f);
    EXPECT_NEAR(Movement->GetForwardSpeed(), 0.0f, 1.0f);
    EXPECT_EQ(Movement->GetCurrentGear(), 0);
    ASSERT_EQ(Movement->GetWheelStates().Num(), 4);
    for (const FWheelState& State : Movement->GetWheelStates())
    {
        EXPECT_NEAR(State.SuspensionOffset, 0.0f, 3.0f);
        EXPECT_EQ(State.SteerAngle, 0.0f);
    }
}

TEST_F(WheeledVehiclePhysicsTest, FullThrottleReaches100KmhIn8To12SecondsAndTopsOutUnder200)
{
    AddGround();
    SpawnCar();
    Movement->SetThrottleInput(1.0f);
    const float SecondsTo100 = SecondsToReach(100.0f, 20.0f);
    EXPECT_GE(SecondsTo100, 8.0f);
    EXPECT_LE(SecondsTo100, 12.0f);
    EXPECT_GE(Movement->GetCurrentGear(), 2);
    float TopKmh = 0.0f;
    for (int32 Second = 0; Second < 60; ++Second)
    {
        // The top speed is sampled once a second, which is enough because the throttle stays down
        // and the speed changes slowly near its limit.
        Run(1.0f);
        TopKmh = FMath::Max(TopKmh, Movement->GetForwardSpeed() * KmhPerCms);
        EXPECT_LE(Movement->GetEngineRotationSpeed(), 6000.0f);
    }
    EXPECT_GT(TopKmh, 140.0f);
    EXPECT_LT(TopKmh, 185.0f);
    EXPECT_NEAR(CarLocation().Y, 0.0f, 50.0f) << "drives straight";
    EXPECT_GT(CarUpZ(), 0.99f);
    ASSERT_EQ(Movement->GetWheelStates().Num(), 4);
    // Index 2 is the rear left wheel.
    EXPECT_NE(Movement->GetWheelStates()[2].RotationAngle, 0.0f) << "the wheels turn";
}

TEST_F(WheeledVehiclePhysicsTest, StopsFromSpeedWithEachWayOfBraking)
{
    struct FCase
    {
        const char* Name;
        float Brake;
        float Throttle;
        bool bHandbrake;
        // Simulated seconds it may take from 80 km/h.
        float MaxSeconds;
    };
    // 80 km/h is about 22.2 m/s. Stopping in 4 s takes an average of some 5.4 m/s²; the handbrake
    // gets twice the time because only the rear wheels hold.
    const FCase Cases[] = {{"brake", 1.0f, 0.0f, false, 4.0f},
                           {"throttle backward", 0.0f, -1.0f, false, 4.0f},
                           {"handbrake", 0.0f, 0.0f, true, 8.0f}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        StartOver();
        AddGround();
        SpawnCar();
        Movement->SetThrottleInput(1.0f);
        ASSERT_GT(SecondsToReach(80.0f, 20.0f), 0.0f);
        // Inputs stay until changed, so the full throttle of the run-up has to be replaced or it
        // would work against the brakes.
        Movement->SetThrottleInput(Case.Throttle);
        Movement->SetBrakeInput(Case.Brake);
        Movement->SetHandbrakeInput(Case.bHandbrake);
        float Seconds = 0.0f;
        // Ends at 50 cm/s and not at zero, before a backward throttle turns from braking into
        // reversing. The 20 s cap ends the loop for a car that never slows, which then fails
        // MaxSeconds.
        while (Movement->GetForwardSpeed() > 50.0f && Seconds < 20.0f)
        {
            Run(1.0f / 60.0f);
            Seconds += 1.0f / 60.0f;
        }
        EXPECT_LE(Seconds, Case.MaxSeconds);
        // Losing 21.7 m/s in 1.8 s would be about 12 m/s², or 1.2 g.
        EXPECT_GE(Seconds, 1.8f) << "faster than a tyre's grip can stop it";
        EXPECT_GT(CarUpZ(), 0.99f);
    }
}

TEST_F(WheeledVehiclePhysicsTest, ThrottleBackwardAtRestDrivesInReverse)
{
    AddGround();
    SpawnCar();
    Movement->SetThrottleInput(-1.0f);
    Run(3.0f);
    EXPECT_LT(Movement->GetCurrentGear(), 0);
    EXPECT_LT(Movement->GetForwardSpeed(), -100.0f);
    EXPECT_LT(CarLocation().X, -100.0f);
    Movement->SetThrottleInput(1.0f);
    // 0.2 s is too short to stop the car, so it is still in reverse; the next 5 s cover the stop,
    // the change of gear and the drive forward.
    Run(0.2f);
    EXPECT_LT(Movement->GetCurrentGear(), 0) << "a throttle forward first brakes the reversing car";
    Run(5.0f);
    EXPECT_GT(Movement->GetCurrentGear(), 0);
    EXPECT_GT(Movement->GetForwardSpeed(), 100.0f);
}

TEST_F(WheeledVehiclePhysicsTest, HandbrakeHoldsTheCar)
{
    struct FCase
    {
        const char* Name;
        float SlopePitch;
        float Throttle;
    };
    const FCase Cases[] = {{"nose up a 10 degree slope", 10.0f, 0.0f},
                           {"nose down a 10 degree slope", -10.0f, 0.0f},
                           {"against full throttle", 0.0f, 1.0f}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        StartOver();
        const FRotator Slope(Case.SlopePitch, 0.0f, 0.0f);
        AddGround(Slope);
        SpawnCar(Slope);
        Movement->SetHandbrakeInput(true);
        Movement->SetThrottleInput(Case.Throttle);
        // Lets the drop from the spawn height and the suspension settle first, so that only creep
        // in the next 3 s counts as movement.
        Run(1.0f);
        const FVector Settled = CarLocation();
        Run(3.0f);
        EXPECT_LT(FVector::Dist(CarLocation(), Settled), 5.0f);
        EXPECT_LT(FMath::Abs(Movement->GetForwardSpeed()), 5.0f);
    }
    // Let go on the slope and it rolls.
    const FRotator Slope(10.0f, 0.0f, 0.0f);
    AddGround(Slope);
    SpawnCar(Slope);
    Run(3.0f);
    EXPECT_LT(Movement->GetForwardSpeed(), -100.0f);
}

TEST_F(WheeledVehiclePhysicsTest, SteeringTurnsTheWayItIsTurned)
{
    struct FCase
    {
        float Steering;
        float YawSign;
    };
    // YawSign folds left and right into one check: steering -1 should give a negative yaw, and -20
    // times -1 passes as 20.
    const FCase Cases[] = {{1.0f, 1.0f}, {-1.0f, -1.0f}, {0.5f, 1.0f}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Steering);
        StartOver();
        AddGround();
        SpawnCar();
        Movement->SetThrottleInput(0.5f);
        Movement->SetSteeringInput(Case.Steering);
        Run(0.5f);
        const TArray<FWheelState>& States = Movement->GetWheelStates();
        EXPECT_GT(States[0].SteerAngle * Case.YawSign, 1.0f) << "front left steers";
        EXPECT_GT(States[1].SteerAngle * Case.YawSign, 1.0f) << "front right steers";
        // 50 degrees is the front wheel class's SteerAngle, its limit at full input.
        EXPECT_LE(FMath::Abs(States[0].SteerAngle), 50.0f);
        EXPECT_EQ(States[2].SteerAngle, 0.0f) << "rear wheels do not steer";
        Run(4.0f);
        EXPECT_GT(CarRotation().Yaw * Case.YawSign, 10.0f);
        EXPECT_GT(CarLocation().Y * Case.YawSign, 0.0f) << "moved to that side";
    }
}

TEST_F(WheeledVehiclePhysicsTest, WheelsTurnAsFarAsTheCarRolls)
{
    AddGround();
    SpawnCar();
    // A light throttle keeps the tyres from slipping, which would turn the wheels further than the
    // car travels.
    Movement->SetThrottleInput(0.2f);
    Run(1.0f);
    Movement->SetThrottleInput(0.0f);
    Run(0.2f);
    // The car starts at X = 0 facing along X, so its X is the distance rolled.
    const float Rolled = CarLocation().X;
    ASSERT_GT(Rolled, 10.0f);
    // A 35 cm wheel covers about 220 cm in one turn.
    ASSERT_LT(Rolled, 200.0f) << "less than a turn, so the angle has not wrapped";
    // Distance over radius is the angle in radians: 100 cm gives 2.857, or about 164 degrees.
    const float Expected = FMath::RadiansToDegrees(Rolled / 35.0f);
    for (const FWheelState& State : Movement->GetWheelStates())
    {
        EXPECT_NEAR(State.RotationAngle, Expected, 3.0f);
    }
}

TEST_F(WheeledVehiclePhysicsTest, DisabledSteeringKeepsItsWheelStraight)
{
    AddGround();
    // Deferred spawning leaves a gap after the constructor has filled the setups and before the
    // spawn is finished. The steering flag is set in that gap because the simulation is built from
    // the setups.
    Car = World->SpawnActorDeferred<ATestSedan>(ATestSedan::StaticClass(), FTransform(FVector(0, 0, 2)));
    Movement = Car->GetVehicleMovementComponent();
    Movement->WheelSetups[0].bDisableSteering = true;
    Car->FinishSpawning(FTransform(FVector(0, 0, 2)));
    Movement->SetSteeringInput(1.0f);
    Run(0.1f);
    EXPECT_EQ(Movement->GetWheelStates()[0].SteerAngle, 0.0f);
    EXPECT_NEAR(Movement->GetWheelStates()[1].SteerAngle, 50.0f, 0.01f) << "at a standstill, full lock";
}

TEST_F(WheeledVehiclePhysicsTest, DoesNotTipOverInAFullLockTurn)
{
    AddGround();
    SpawnCar();
    Movement->SetThrottleInput(1.0f);
    ASSERT_GT(SecondsToReach(50.0f, 10.0f), 0.0f);
    // Eases off so that the car holds a rolling speed through the turn instead of accelerating.
    Movement->SetThrottleInput(0.3f);
    Movement->SetSteeringInput(1.0f);
    float LowestUpZ = 1.0f;
    float MostYawRate = 0.0f;
    for (int32 Frame = 0; Frame < 6 * 60; ++Frame)
    {
        const float YawBefore = CarRotation().Yaw;
        Run(1.0f / 60.0f);
        LowestUpZ = FMath::Min(LowestUpZ, CarUpZ());
        // Yaw jumps from 180 to -180, so the difference is normalized first: 179 to -179 is -358,
        // which becomes 2 degrees. Times 60 frames that is 120 degrees a second.
        MostYawRate = FMath::Max(MostYawRate, FMath::Abs(FRotator::NormalizeAxis(CarRotation().Yaw - YawBefore)) * 60.0f);
    }
    EXPECT_GT(LowestUpZ, FMath::Cos(FMath::DegreesToRadians(10.0f))) << "leans less than 10 degrees";
    EXPECT_NEAR(CarLocation().Z, 0.0f, 10.0f) << "all four wheels stay on the ground";
    EXPECT_LT(MostYawRate, 120.0f) << "turns without spinning out";
    EXPECT_GT(Movement->GetForwardSpeed(), 500.0f) << "still rolling forward";
}

TEST_F(WheeledVehiclePhysicsTest, AWallStopsIt)
{
    AddGround();
    const float WallFace = 3000.0f;
    // The box is 50 cm deep on each side of its centre, so centring it 50 cm further on puts its
    // near face exactly at WallFace.
    AddBox(FVector(50.0f, 2000.0f, 200.0f), FVector(WallFace + 50.0f, 0.0f, 200.0f));
    SpawnCar();
    Movement->SetThrottleInput(1.0f);
    Run(8.0f);
    // The origin is 230 cm behind the nose, so contact is at X = 2770. The margins accept 2570 to
    // 2780, for a little penetration or a rebound, while the throttle keeps pushing.
    EXPECT_LT(CarLocation().X, WallFace - CarHalfLength + 10.0f);
    EXPECT_GT(CarLocation().X, WallFace - CarHalfLength - 200.0f);
    EXPECT_LT(FMath::Abs(Movement->GetForwardSpeed()), 100.0f);
}

TEST_F(WheeledVehiclePhysicsTest, DrivesTheSameAt30And60FramesASecond)
{
    FVector EndLocations[2];
    FRotator EndRotations[2];
    const float FrameSeconds[2] = {1.0f / 30.0f, 1.0f / 60.0f};
    for (int32 Rate = 0; Rate < 2; ++Rate)
    {
        StartOver();
        AddGround();
        SpawnCar();
        Movement->SetThrottleInput(1.0f);
        Movement->SetSteeringInput(0.3f);
        // 3 s is 90 frames at one rate and 180 at the other, so the inputs change at the same
        // simulated moment in both runs.
        Run(3.0f, FrameSeconds[Rate]);
        Movement->SetSteeringInput(-0.2f);
        Movement->SetThrottleInput(0.6f);
        Run(3.0f, FrameSeconds[Rate]);
        EndLocations[Rate] = CarLocation();
        EndRotations[Rate] = CarRotation();
    }
    // Makes sure the cars really drove; two cars that never moved would agree as well.
    EXPECT_GT(EndLocations[0].Size(), 1000.0f);
    EXPECT_LT(FVector::Dist(EndLocations[0], EndLocations[1]), 0.5f)
        << EndLocations[0].ToString().ToUtf8() << " vs " << EndLocations[1].ToString().ToUtf8();
    EXPECT_TRUE(EndRotations[0].Equals(EndRotations[1], 0.01f));
}

TEST_F(WheeledVehiclePhysicsTest, NaNInputsLeaveTheStateFinite)
{
    AddGround();
    SpawnCar();
    const float NaN = std::numeric_limits<float>::quiet_NaN();
    Movement->SetThrottleInput(NaN);
    Movement->SetSteeringInput(NaN);
    Movement->SetBrakeInput(NaN);
    Run(1.0f);
    // Straight to the simulation too, past the setters' limits.
    FVehicleInputs Inputs;
    Inputs.Throttle = NaN;
    Inputs.Steering = std::numeric_limits<float>::infinity();
    Inputs.Brake = NaN;
    // Runs one extra substep by hand with the bad values.
    Movement->GetSimulation()->Advance(Inputs, FPhysicsScene::FixedSubstepSeconds);
    // Ordinary frames afterwards would spread any NaN left inside the simulation to the location,
    // speeds and wheel states checked below.
    Run(1.0f);
    const FVector Location = CarLocation();
    EXPECT_TRUE(std::isfinite(Location.X) && std::isfinite(Location.Y) && std::isfinite(Location.Z));
    EXPECT_TRUE(std::isfinite(Movement->GetForwardSpeed()));
    EXPECT_TRUE(std::isfinite(Movement->GetEngineRotationSpeed()));
    for (const FWheelState& State : Movement->GetWheelStates())
    {
        EXPECT_TRUE(std::isfinite(State.RotationAngle) && std::isfinite(State.SteerAngle) &&
                    std::isfinite(State.SuspensionOffset));
    }
}

TEST_F(WheeledVehiclePhysicsTest, MovingTheCarPutsItThereAtRest)
{
    AddGround();
    SpawnCar();
    Movement->SetThrottleInput(1.0f);
    // Gets the car moving fast, so that any speed kept through the move would carry it out of the
    // 5 cm tolerance.
    Run(3.0f);
    Movement->SetThrottleInput(0.0f);
    // The movement component notices the move because the mesh is no longer where the simulation
    // last put it.
    Car->SetActorLocationAndRotation(FVector(-2000.0f, 500.0f, 2.0f), FRotator(0.0f, 90.0f, 0.0f));
    Run(1.0f);
    EXPECT_NEAR(CarLocation().X, -2000.0f, 5.0f);
    EXPECT_NEAR(CarLocation().Y, 500.0f, 5.0f);
    EXPECT_NEAR(CarRotation().Yaw, 90.0f, 0.5f);
    EXPECT_NEAR(Movement->GetForwardSpeed(), 0.0f, 5.0f);
}

TEST_F(WheeledVehiclePhysicsTest, LeavesThePhysicsSceneAsItFoundIt)
{
    AddGround();
    btDiscreteDynamicsWorld* Dynamics = World->GetPhysicsScene()->GetDynamicsWorld();
    const int32 GroundOnly = Dynamics->getNumCollisionObjects();
    SpawnCar();
    // The chassis is the car's only collision object; the wheels add none.
    EXPECT_EQ(Dynamics->getNumCollisionObjects(), GroundOnly + 1);
    const btRigidBody* Chassis = Movement->GetSimulation()->GetChassis();
    // The user pointer is untyped, so this cast depends on the simulation storing an
    // FPhysicsBodyOwner there.
    const auto* Owner = static_cast<const FPhysicsBodyOwner*>(Chassis->getUserPointer());
    ASSERT_NE(Owner, nullptr);
    EXPECT_EQ(Owner->Actor, Car);
    EXPECT_EQ(Owner->Component, Car->GetMesh());
    FHitResult Hit;
    // The ray falls from 5 m to below the ground through the origin, and the body's top at about
    // 145 cm comes first.
    EXPECT_TRUE(World->GetPhysicsScene()->LineTraceSingle(FVector(0, 0, 500), FVector(0, 0, -50), Hit));
    EXPECT_EQ(Hit.Actor, Car) << "traces meet the chassis";
    Car->Destroy();
    World->Tick(1.0f / 60.0f);
    // Movement is read before CollectGarbage, which may free it along with the car.
    EXPECT_EQ(Movement->GetSimulation(), nullptr);
    EXPECT_EQ(Dynamics->getNumCollisionObjects(), GroundOnly);
    // With the car collected, a step that still called it back would touch freed memory.
    CollectGarbage();
    World->Tick(1.0f / 60.0f);
}

TEST(WheeledVehicleMovementPhysics, StaysStillWithoutAPhysicsSceneOrAMovedComponent)
{
    // Created on its own and never registered, so nothing builds a simulation and the throttle has
    // nothing to drive.
    UWheeledVehicleMovementComponent4W* Movement = NewObject<UWheeledVehicleMovementComponent4W>();
    Movement->SetThrottleInput(1.0f);
    EXPECT_EQ(Movement->GetSimulation(), nullptr);
    EXPECT_EQ(Movement->GetForwardSpeed(), 0.0f);
}

