/*
 * Keeps a socket at the end of an arm reaching back from the component, where a camera can be
 * attached. On each tick UpdateDesiredArmLocation takes the rotation from GetTargetRotation, lets
 * rotation and origin trail behind if asked, places the arm's end and pulls it in when a sphere
 * sweep hits something. The result is stored relative to the component, and GetSocketTransform
 * turns it back into world space. OnRegister sets the two Previous values that the lag starts
 * from.
 */
#include "GameFramework/SpringArmComponent.h"

#include "Engine/PhysicsScene.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

IMPLEMENT_CLASS(USpringArmComponent, TEXT("Engine"), CLASS_None)
{
    REFLECT_PROPERTY(TargetArmLength, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(SocketOffset, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(TargetOffset, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(ProbeSize, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bDoCollisionTest, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bUsePawnControlRotation, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bInheritPitch, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bInheritYaw, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bInheritRoll, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bEnableCameraLag, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(bEnableCameraRotationLag, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(CameraLagSpeed, CPF_Edit | CPF_BlueprintVisible);
    REFLECT_PROPERTY(CameraRotationLagSpeed, CPF_Edit | CPF_BlueprintVisible);
}

const FName USpringArmComponent::SocketName(TEXT("SpringEndpoint"));

namespace
{
// Moves each angle a share of the shorter way to the target that grows with Speed, as the
// engine's RInterpTo does; a speed of zero or less snaps to the target.
FRotator InterpolateRotation(const FRotator& Current, const FRotator& Target, float DeltaTime, float Speed)
{
    if (DeltaTime <= 0.0f || Current == Target)
    {
        return Current;
    }
    if (Speed <= 0.0f)
    {
        return Target;
    }
    // Normalising picks the shorter way round: from yaw 170 to -170 the raw difference is -340,
    // which becomes 20, so the turn passes through 180.
    const FRotator Delta = (Target - Current).GetNormalized();
    if (Delta.IsNearlyZero())
    {
        return Target;
    }
    return (Current + Delta * FMath::Clamp(Speed * DeltaTime, 0.0f, 1.0f)).GetNormalized();
}

// Covers Speed * DeltaTime of the remaining distance: a speed of 10 over 0.02 s moves a fifth of
// the way. The clamp keeps a long frame from overshooting the target.
FVector InterpolateLocation(const FVector& Current, const FVector& Target, float DeltaTime, float Speed)
{
    if (Speed <= 0.0f)
    {
        return Target;
    }
    const FVector Delta = Target - Current;
    if (Delta.SizeSquared() < KINDA_SMALL_NUMBER)
    {
        return Target;
    }
    return Current + Delta * FMath::Clamp(Speed * DeltaTime, 0.0f, 1.0f);
}
} // namespace

USpringArmComponent::USpringArmComponent() : USpringArmComponent(FObjectInitializer::Get())
{
}

USpringArmComponent::USpringArmComponent(const FObjectInitializer& ObjectInitializer)
    : USceneComponent(ObjectInitializer)
{
    PrimaryComponentTick.bCanEverTick = true;
    // Ticking after physics lets the arm follow where its owner ended up this frame.
    PrimaryComponentTick.TickGroup = TG_PostPhysics;
}

FRotator USpringArmComponent::GetTargetRotation() const
{
    FRotator Desired = GetComponentRotation();
    if (bUsePawnControlRotation)
    {
        const APawn* Pawn = Cast<APawn>(GetOwner());
        if (const AController* Controller = Pawn ? Pawn->GetController() : nullptr)
        {
            Desired = Controller->GetControlRotation();
        }
    }
    // An axis not inherited is held at the relative angle, now read as an absolute one.
    if (!bInheritPitch)
    {
        Desired.Pitch = RelativeRotation.Pitch;
    }
    if (!bInheritYaw)
    {
        Desired.Yaw = RelativeRotation.Yaw;
    }
    if (!bInheritRoll)
    {
        Desired.Roll = RelativeRotation.Roll;
    }
    return Desired;
}

void USpringArmComponent::OnRegister()
{
    USceneComponent::OnRegister();
    // Start with no lag, so the first tick does not swing in from the origin.
    PreviousDesiredRotation = GetTargetRotation();
    PreviousDesiredLocation = GetComponentLocation() + TargetOffset;
    // Gives the socket a place before the first tick, without sweep or lag.
    UpdateDesiredArmLocation(false, false, false, 0.0f);
}

void USpringArmComponent::TickComponent(float DeltaTime, ELevelTick TickType,
                                        FActorComponentTickFunction* ThisTickFunction)
{
    USceneComponent::TickComponent(DeltaTime, TickType, ThisTickFunction);
    UpdateDesiredArmLocation(bDoCollisionTest, bEnableCameraLag, bEnableCameraRotationLag, DeltaTime);
}

void USpringArmComponent::UpdateDesiredArmLocation(bool bDoTrace, bool bDoLocationLag, bool bDoRotationLag,
                                                   float DeltaTime)
{
    FRotator DesiredRotation = GetTargetRotation();
    if (bDoRotationLag)
    {
        DesiredRotation =
            InterpolateRotation(PreviousDesiredRotation, DesiredRotation, DeltaTime, CameraRotationLagSpeed);
    }
    PreviousDesiredRotation = DesiredRotation;

    const FVector ArmOrigin = GetComponentLocation() + TargetOffset;
    FVector DesiredLocation = ArmOrigin;
    if (bDoLocationLag)
    {
        DesiredLocation = InterpolateLocation(PreviousDesiredLocation, ArmOrigin, DeltaTime, CameraLagSpeed);
    }
    // Saved before arm length and SocketOffset are applied, because the lag works on the arm's
    // origin. Saving the camera's position instead would drag the origin back toward the camera on
    // the next tick.
    PreviousDesiredLocation = DesiredLocation;

    // With no rotation and a TargetArmLength of 300 the end lies 300 units behind the origin along
    // X. SocketOffset turns with the arm, while TargetOffset was added in world axes.
    DesiredLocation -= DesiredRotation.Vector() * TargetArmLength;
    DesiredLocation += DesiredRotation.RotateVector(SocketOffset);
    UnfixedCameraPosition = DesiredLocation;

    FVector ResultLocation = DesiredLocation;
    bIsCameraFixed = false;
    const UWorld* World = GetWorld();
    const FPhysicsScene* Scene = World ? World->GetPhysicsScene() : nullptr;
    FHitResult Hit;
    // The sweep starts at the true ArmOrigin, not the lagged one. A hit changes only
    // ResultLocation, so UnfixedCameraPosition still tells where the arm would have ended.
    if (bDoTrace && TargetArmLength != 0.0f && Scene &&
        Scene->SweepSphereSingle(ArmOrigin, DesiredLocation, ProbeSize, Hit, GetOwner()))
    {
        ResultLocation = Hit.Location;
        bIsCameraFixed = true;
    }

    const FTransform ComponentToWorld = GetComponentTransform();
    // Stored relative to the component so the socket moves along with it between updates.
    RelativeSocketLocation = ComponentToWorld.InverseTransformPosition(ResultLocation);
    RelativeSocketRotation = ComponentToWorld.GetRotation().Inverse() * DesiredRotation.Quaternion();
    MarkChildrenTransformDirty();
}

bool USpringArmComponent::DoesSocketExist(FName InSocketName) const
{
    return InSocketName == SocketName;
}

FTransform USpringArmComponent::GetSocketTransform(FName InSocketName) const
{
    if (InSocketName != SocketName)
    {
        return USceneComponent::GetSocketTransform(InSocketName);
    }
    return FTransform(RelativeSocketRotation, RelativeSocketLocation) * GetComponentTransform();
}
