#include "VehicleSimulation.h"

#include "VehicleTuning.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace
{
constexpr float Gravity = 9.81f;
constexpr float MetresPerCentimetre = FPhysicsScene::MetresPerCentimetre;

// The wheels' rays: the closest rigid body that is not part of the vehicle's own actor (its
// chassis, or anything attached to it that blocks the world).
class FVehicleRaycaster : public btVehicleRaycaster
{
public:
    FVehicleRaycaster(btDynamicsWorld& InWorld, const btCollisionObject& InChassis, const AActor* InOwnerActor)
        : World(InWorld), Chassis(InChassis), OwnerActor(InOwnerActor)
    {
    }

    void* castRay(const btVector3& From, const btVector3& To, btVehicleRaycasterResult& Result) override
    {
        FRayCallback Callback(From, To, *this);
        World.rayTest(From, To, Callback);
        const btRigidBody* Body = Callback.hasHit() ? btRigidBody::upcast(Callback.m_collisionObject) : nullptr;
        if (!Body || !Body->hasContactResponse())
        {
            return nullptr;
        }
        // Triangles report their normal on either side; the suspension needs the one facing up
        // the ray, or it reads the ground as a wall and pushes ten times too hard.
        btVector3 Normal = Callback.m_hitNormalWorld.normalized();
        if (Normal.dot(To - From) > 0.0f)
        {
            Normal = -Normal;
        }
        Result.m_hitPointInWorld = Callback.m_hitPointWorld;
        Result.m_hitNormalInWorld = Normal;
        Result.m_distFraction = Callback.m_closestHitFraction;
        return const_cast<btRigidBody*>(Body);
    }

private:
    struct FRayCallback : btCollisionWorld::ClosestRayResultCallback
    {
        FRayCallback(const btVector3& From, const btVector3& To, const FVehicleRaycaster& InRaycaster)
            : ClosestRayResultCallback(From, To), Raycaster(InRaycaster)
        {
        }
        bool needsCollision(btBroadphaseProxy* Proxy) const override
        {
            return ClosestRayResultCallback::needsCollision(Proxy) &&
                   !Raycaster.IsPartOfVehicle(static_cast<const btCollisionObject*>(Proxy->m_clientObject));
        }
        const FVehicleRaycaster& Raycaster;
    };

    bool IsPartOfVehicle(const btCollisionObject* Object) const
    {
        if (Object == &Chassis)
        {
            return true;
        }
        const auto* Owner = static_cast<const FPhysicsBodyOwner*>(Object->getUserPointer());
        return OwnerActor && Owner && Owner->Actor == OwnerActor;
    }

    btDynamicsWorld& World;
    const btCollisionObject& Chassis;
    const AActor* OwnerActor;
};

// The box the chassis collides with: the body's bounds, cut off at the wheel centres so that
// on any ground the wheels can ride over, the wheels touch it and the body does not.
FBox ChassisBox(const FVehicleSetup& Setup)
{
    FBox Box = Setup.ChassisBounds;
    float LowestWheelCentre = Setup.Wheels[0].Position.Z;
    for (const FVehicleWheelSetup& Wheel : Setup.Wheels)
    {
        LowestWheelCentre = FMath::Min(LowestWheelCentre, Wheel.Position.Z);
    }
    Box.Min.Z = FMath::Max(Box.Min.Z, LowestWheelCentre);
    Box.Max.Z = FMath::Max(Box.Max.Z, Box.Min.Z + 1.0f);
    return Box;
}

FVector WheelsCentre(const TArray<FVehicleWheelSetup>& Wheels)
{
    FVector Sum = FVector::ZeroVector;
    for (const FVehicleWheelSetup& Wheel : Wheels)
    {
        Sum += Wheel.Position;
    }
    return Sum / float(Wheels.Num());
}

float WheelbaseMetres(const TArray<FVehicleWheelSetup>& Wheels)
{
    float Front = Wheels[0].Position.X;
    float Rear = Front;
    for (const FVehicleWheelSetup& Wheel : Wheels)
    {
        Front = FMath::Max(Front, Wheel.Position.X);
        Rear = FMath::Min(Rear, Wheel.Position.X);
    }
    return (Front - Rear) * MetresPerCentimetre;
}

float DrivenWheelRadiusMetres(const TArray<FVehicleWheelSetup>& Wheels)
{
    float Sum = 0.0f;
    int32 Count = 0;
    for (const FVehicleWheelSetup& Wheel : Wheels)
    {
        Sum += Wheel.bDriven ? Wheel.Radius : 0.0f;
        Count += Wheel.bDriven ? 1 : 0;
    }
    return Count > 0 ? Sum / float(Count) * MetresPerCentimetre : 0.0f;
}

float Finite(float Value, float Fallback)
{
    return std::isfinite(Value) ? Value : Fallback;
}
} // namespace

struct FVehicleSimulation::FSubstepAction : btActionInterface
{
    explicit FSubstepAction(std::function<void(float)> InOnSubstep) : OnSubstep(std::move(InOnSubstep)) {}
    void updateAction(btCollisionWorld*, btScalar DeltaSeconds) override { OnSubstep(DeltaSeconds); }
    void debugDraw(btIDebugDraw*) override {}
    std::function<void(float)> OnSubstep;
};

FVehicleSimulation::FVehicleSimulation(FPhysicsScene& InScene, const FVehicleSetup& Setup,
                                       std::function<void(float)> OnSubstep)
    : Scene(InScene), Wheels(Setup.Wheels), Mass(Setup.Mass), Owner(Setup.Owner)
{
    check(Wheels.Num() > 0 && Mass > 0.0f);
    WheelRotationAngles.SetNumZeroed(Wheels.Num());
    CentreOfMass = WheelsCentre(Wheels) +
                   FVector(0.0f, 0.0f, FVehicleTuning::CentreOfMassAboveWheelCentres / MetresPerCentimetre);
    Wheelbase = WheelbaseMetres(Wheels);
    DrivenWheelRadius = DrivenWheelRadiusMetres(Wheels);

    const FBox Box = ChassisBox(Setup);
    BoxShape = std::make_unique<btBoxShape>(FPhysicsScene::ToBullet(Box.GetExtent()));
    ChassisShape = std::make_unique<btCompoundShape>();
    btTransform BoxInChassis = btTransform::getIdentity();
    BoxInChassis.setOrigin(FPhysicsScene::ToBullet(Box.GetCenter() - CentreOfMass));
    ChassisShape->addChildShape(BoxInChassis, BoxShape.get());

    btVector3 Inertia(0.0f, 0.0f, 0.0f);
    BoxShape->calculateLocalInertia(Mass, Inertia);
    btRigidBody::btRigidBodyConstructionInfo Info(Mass, nullptr, ChassisShape.get(), Inertia);
    Chassis = std::make_unique<btRigidBody>(Info);
    // A parked car must still answer its inputs: Bullet would otherwise put it to sleep.
    Chassis->setActivationState(DISABLE_DEACTIVATION);
    Chassis->setUserPointer(&Owner);
    Teleport(Setup.ComponentToWorld);

    btDiscreteDynamicsWorld& World = *Scene.GetDynamicsWorld();
    Raycaster = std::make_unique<FVehicleRaycaster>(World, *Chassis, Owner.Actor);
    const btRaycastVehicle::btVehicleTuning WheelTuning;
    Vehicle = std::make_unique<btRaycastVehicle>(WheelTuning, Chassis.get(), Raycaster.get());
    // Right is Y, up is Z, forward is X, as in the engine.
    Vehicle->setCoordinateSystem(1, 2, 0);
    const float WheelsPerChassis = float(Wheels.Num());
    for (const FVehicleWheelSetup& Wheel : Wheels)
    {
        // The spring sits above the wheel's rest position by its travel, so the wheel rests at
        // its setup position and travels that far up and down. Bullet scales the spring and
        // damper by the chassis's mass: per wheel, a stiffness of w^2 / wheels gives the natural
        // frequency w to the share of the mass the wheel carries.
        const float Travel = FMath::Max(Wheel.SuspensionMaxRaise, Wheel.SuspensionMaxDrop);
        const float RestLength = Travel * MetresPerCentimetre;
        const btVector3 Connection =
            FPhysicsScene::ToBullet(Wheel.Position - CentreOfMass) + btVector3(0.0f, 0.0f, RestLength);
        btWheelInfo& WheelInfo =
            Vehicle->addWheel(Connection, btVector3(0.0f, 0.0f, -1.0f), btVector3(0.0f, -1.0f, 0.0f), RestLength,
                              Wheel.Radius * MetresPerCentimetre, WheelTuning, Wheel.SteerAngle != 0.0f);
        const float Omega = 2.0f * PI * Wheel.SuspensionNaturalFrequency;
        WheelInfo.m_suspensionStiffness = Omega * Omega / WheelsPerChassis;
        WheelInfo.m_wheelsDampingCompression = 2.0f * Wheel.SuspensionDampingRatio * Omega / WheelsPerChassis;
        WheelInfo.m_wheelsDampingRelaxation = WheelInfo.m_wheelsDampingCompression;
        // Bullet takes this one in centimetres.
        WheelInfo.m_maxSuspensionTravelCm = Travel;
        WheelInfo.m_maxSuspensionForce = FVehicleTuning::MaxSuspensionForceInWeights * Mass * Gravity;
        WheelInfo.m_frictionSlip = FVehicleTuning::TyreFriction;
        WheelInfo.m_rollInfluence = FVehicleTuning::RollInfluence;
    }
    Vehicle->resetSuspension();
    for (int32 Wheel = 0; Wheel < Wheels.Num(); ++Wheel)
    {
        Vehicle->updateWheelTransform(Wheel, false);
    }

    Action = std::make_unique<FSubstepAction>(std::move(OnSubstep));
    World.addRigidBody(Chassis.get());
    World.addAction(Action.get());
}

FVehicleSimulation::~FVehicleSimulation()
{
    btDiscreteDynamicsWorld& World = *Scene.GetDynamicsWorld();
    World.removeAction(Action.get());
    World.removeRigidBody(Chassis.get());
}

void FVehicleSimulation::Advance(const FVehicleInputs& Inputs, float DeltaSeconds)
{
    if (!(DeltaSeconds > 0.0f))
    {
        return;
    }
    // NaN must never reach Bullet: one bad number would spread to every body it touches.
    FVehicleInputs Safe;
    Safe.Throttle = FMath::Clamp(Finite(Inputs.Throttle, 0.0f), -1.0f, 1.0f);
    Safe.Steering = FMath::Clamp(Finite(Inputs.Steering, 0.0f), -1.0f, 1.0f);
    Safe.Brake = FMath::Clamp(Finite(Inputs.Brake, 0.0f), 0.0f, 1.0f);
    Safe.bHandbrake = Inputs.bHandbrake;
    DriveWheels(Safe, DeltaSeconds);
    ApplyResistance(DeltaSeconds);
    Vehicle->updateVehicle(DeltaSeconds);
    AdvanceWheelRotations(Safe);
}

void FVehicleSimulation::DriveWheels(const FVehicleInputs& Inputs, float DeltaSeconds)
{
    const FDrivetrainOutput Drive =
        Drivetrain.Step(Inputs.Throttle, ForwardSpeedMetres(), DrivenWheelRadius, Mass, DeltaSeconds);
    int32 NumDriven = 0;
    for (const FVehicleWheelSetup& Wheel : Wheels)
    {
        NumDriven += Wheel.bDriven ? 1 : 0;
    }
    float HoldingImpulse = 0.0f;
    for (int32 Index = 0; Index < Wheels.Num(); ++Index)
    {
        const FVehicleWheelSetup& Wheel = Wheels[Index];
        float BrakeTorque = FMath::Max(Inputs.Brake, Drive.BrakeFraction) * Wheel.MaxBrakeTorque;
        if (Inputs.bHandbrake && Wheel.bAffectedByHandbrake)
        {
            BrakeTorque = FMath::Max(BrakeTorque, Wheel.MaxHandBrakeTorque);
        }
        // Bullet weighs a tyre's forward force at half its sideways force, so it would let a
        // tyre brake or drive at twice its grip: both are held to the grip of the wheel's load.
        const float Grip = TyreGrip(Index) * DeltaSeconds;
        // Bullet's brake is the most impulse per substep the tyre may use to stop rolling; its
        // engine force replaces the brake, so a braked wheel gets none.
        const float BrakeImpulse =
            FMath::Min(BrakeTorque / (Wheel.Radius * MetresPerCentimetre) * DeltaSeconds, Grip);
        const bool bDrives = Wheel.bDriven && BrakeTorque <= 0.0f && NumDriven > 0;
        const float EngineForce = bDrives ? Drive.DriveForce / float(NumDriven) : 0.0f;
        Vehicle->setBrake(BrakeImpulse, Index);
        Vehicle->applyEngineForce(FMath::Clamp(EngineForce * DeltaSeconds, -Grip, Grip) / DeltaSeconds, Index);
        const float SteerAngle = Inputs.Steering * SpeedLimitedSteerAngle(Wheel.SteerAngle);
        Vehicle->setSteeringValue(FMath::DegreesToRadians(SteerAngle), Index);
        HoldingImpulse += BrakeImpulse;
    }
    HoldWhileStopped(HoldingImpulse, DeltaSeconds);
}

float FVehicleSimulation::TyreGrip(int32 Wheel) const
{
    const btWheelInfo& Info = Vehicle->getWheelInfo(Wheel);
    if (!Info.m_raycastInfo.m_isInContact)
    {
        return 0.0f;
    }
    return FVehicleTuning::TyreFriction * FMath::Max(0.0f, float(Info.m_wheelsSuspensionForce));
}

void FVehicleSimulation::HoldWhileStopped(float BrakeImpulse, float DeltaSeconds)
{
    // Bullet shares the stopping of a rolling car among all wheels on the ground, braked or not,
    // so on a slope a car held by two braked wheels would creep down at a few centimetres a
    // second. At a crawl the brakes instead hold the chassis still along its length: they take
    // out its speed and, ahead of time, what gravity adds to it in the next substep.
    const float Speed = ForwardSpeedMetres();
    if (BrakeImpulse <= 0.0f || FMath::Abs(Speed) > FVehicleTuning::StandstillSpeed)
    {
        return;
    }
    const btVector3 Forward = Chassis->getWorldTransform().getBasis().getColumn(0);
    const float GravityAlong = Forward.dot(Scene.GetDynamicsWorld()->getGravity());
    const float Needed = -(Speed + GravityAlong * DeltaSeconds) * Mass;
    Chassis->applyCentralImpulse(Forward * FMath::Clamp(Needed, -BrakeImpulse, BrakeImpulse));
}

void FVehicleSimulation::ApplyResistance(float DeltaSeconds)
{
    const btVector3 Velocity = Chassis->getLinearVelocity();
    const float Speed = Velocity.length();
    if (Speed < KINDA_SMALL_NUMBER)
    {
        return;
    }
    const float Drag = 0.5f * FVehicleTuning::AirDensity * FVehicleTuning::DragArea * Speed * Speed;
    const float Rolling = FVehicleTuning::RollingResistance * Mass * Gravity *
                          FMath::Min(1.0f, Speed / FVehicleTuning::RollingResistanceFadeSpeed);
    // Resistance slows the car down to a stop, never past it.
    const float Impulse = FMath::Min((Drag + Rolling) * DeltaSeconds, Speed * Mass);
    Chassis->applyCentralImpulse(Velocity * (-Impulse / Speed));
}

void FVehicleSimulation::AdvanceWheelRotations(const FVehicleInputs& Inputs)
{
    for (int32 Index = 0; Index < Wheels.Num(); ++Index)
    {
        // A wheel the handbrake locks slides instead of turning.
        if (Inputs.bHandbrake && Wheels[Index].bAffectedByHandbrake)
        {
            continue;
        }
        const float Turned = FMath::RadiansToDegrees(float(Vehicle->getWheelInfo(Index).m_deltaRotation));
        float Angle = FMath::Fmod(WheelRotationAngles[Index] + Finite(Turned, 0.0f), 360.0f);
        WheelRotationAngles[Index] = Angle < 0.0f ? Angle + 360.0f : Angle;
    }
}

float FVehicleSimulation::SpeedLimitedSteerAngle(float MaxSteerAngle) const
{
    const float Speed = ForwardSpeedMetres();
    const float SpeedSquared = Speed * Speed;
    if (Wheelbase <= 0.0f || SpeedSquared < KINDA_SMALL_NUMBER)
    {
        return MaxSteerAngle;
    }
    // A turn of radius Wheelbase / tan(angle) at this speed asks v^2 / radius of the tyres.
    const float Limit = FMath::RadiansToDegrees(
        std::atan(FVehicleTuning::MaxSteeringLateralAcceleration * Wheelbase / SpeedSquared));
    return FMath::Min(FMath::Abs(MaxSteerAngle), Limit) * (MaxSteerAngle < 0.0f ? -1.0f : 1.0f);
}

void FVehicleSimulation::Teleport(const FTransform& ComponentToWorld)
{
    FTransform CentreToWorld(ComponentToWorld.GetRotation(), ComponentToWorld.TransformPosition(CentreOfMass));
    Chassis->setWorldTransform(FPhysicsScene::ToBullet(CentreToWorld));
    Chassis->setInterpolationWorldTransform(Chassis->getWorldTransform());
    Chassis->setLinearVelocity(btVector3(0.0f, 0.0f, 0.0f));
    Chassis->setAngularVelocity(btVector3(0.0f, 0.0f, 0.0f));
    Chassis->clearForces();
    if (Chassis->getBroadphaseHandle())
    {
        Scene.GetDynamicsWorld()->updateSingleAabb(Chassis.get());
    }
}

FTransform FVehicleSimulation::GetComponentTransform() const
{
    const FTransform CentreToWorld = FPhysicsScene::FromBullet(Chassis->getWorldTransform());
    const FQuat Rotation = CentreToWorld.GetRotation();
    return FTransform(Rotation, CentreToWorld.GetTranslation() - Rotation.RotateVector(CentreOfMass));
}

float FVehicleSimulation::GetForwardSpeed() const
{
    return ForwardSpeedMetres() / MetresPerCentimetre;
}

float FVehicleSimulation::ForwardSpeedMetres() const
{
    const btVector3 Forward = Chassis->getWorldTransform().getBasis().getColumn(0);
    return Forward.dot(Chassis->getLinearVelocity());
}

float FVehicleSimulation::GetWheelRotationAngle(int32 Wheel) const
{
    return WheelRotationAngles.IsValidIndex(Wheel) ? WheelRotationAngles[Wheel] : 0.0f;
}

float FVehicleSimulation::GetWheelSteerAngle(int32 Wheel) const
{
    return Wheels.IsValidIndex(Wheel) ? FMath::RadiansToDegrees(float(Vehicle->getSteeringValue(Wheel))) : 0.0f;
}

float FVehicleSimulation::GetWheelSuspensionOffset(int32 Wheel) const
{
    if (!Wheels.IsValidIndex(Wheel))
    {
        return 0.0f;
    }
    const btWheelInfo& Info = Vehicle->getWheelInfo(Wheel);
    return (Info.getSuspensionRestLength() - Info.m_raycastInfo.m_suspensionLength) / MetresPerCentimetre;
}
