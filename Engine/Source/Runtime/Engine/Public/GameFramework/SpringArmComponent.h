// USpringArmComponent: holds its children (a camera at SocketName) at the end of an arm
// TargetArmLength behind the arm's origin, pulling the end in where the world is in the way.
//
// Every tick (after physics, so it sees where the physics left its owner):
//   rotation = the component's world rotation (or the pawn's control rotation), except that an
//              axis not inherited takes the relative rotation's angle as an absolute one;
//              with rotation lag it moves toward that at CameraRotationLagSpeed;
//   origin   = the component's location + TargetOffset (world space), lagged toward with
//              CameraLagSpeed when bEnableCameraLag;
//   end      = origin - rotation's forward * TargetArmLength + rotation applied to SocketOffset;
//   with bDoCollisionTest a sphere of ProbeSize swept from the unlagged origin to the end,
//   ignoring the owner, stops the end where it first touches.
// The socket is then (rotation, end), kept relative to the component so that its children
// follow the owner between ticks as well.
#pragma once

#include "Components/SceneComponent.h"

class USpringArmComponent : public USceneComponent
{
    GENERATED_BODY(USpringArmComponent, USceneComponent)

public:
    USpringArmComponent();
    explicit USpringArmComponent(const FObjectInitializer& ObjectInitializer);

    static const FName SocketName;

    // Centimetres from the origin to the end, before collision.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float TargetArmLength = 300.0f;
    // Added at the end of the arm, in the arm's rotated space.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FVector SocketOffset = FVector::ZeroVector;
    // Added at the start of the arm, in world space.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FVector TargetOffset = FVector::ZeroVector;
    // Radius of the sphere swept along the arm, in centimetres.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float ProbeSize = 12.0f;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool bDoCollisionTest = true;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool bUsePawnControlRotation = false;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool bInheritPitch = true;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool bInheritYaw = true;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool bInheritRoll = true;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool bEnableCameraLag = false;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool bEnableCameraRotationLag = false;
    // How fast the lagged origin and rotation close on their targets; 0 or less: no lag.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float CameraLagSpeed = 10.0f;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float CameraRotationLagSpeed = 10.0f;

    // The rotation the arm aims at this tick, before rotation lag.
    FRotator GetTargetRotation() const;
    // Where the end would be without the collision test, in the world.
    FVector GetUnfixedCameraPosition() const { return UnfixedCameraPosition; }
    // Whether the last update pulled the end in.
    bool IsCollisionFixApplied() const { return bIsCameraFixed; }

    bool DoesSocketExist(FName InSocketName) const override;
    FTransform GetSocketTransform(FName InSocketName) const override;

    void OnRegister() override;
    void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

protected:
    // Recomputes the end of the arm and moves the children with it.
    virtual void UpdateDesiredArmLocation(bool bDoTrace, bool bDoLocationLag, bool bDoRotationLag, float DeltaTime);

private:
    FRotator PreviousDesiredRotation = FRotator::ZeroRotator;
    FVector PreviousDesiredLocation = FVector::ZeroVector;
    FVector UnfixedCameraPosition = FVector::ZeroVector;
    bool bIsCameraFixed = false;
    // The socket relative to the component.
    FVector RelativeSocketLocation = FVector::ZeroVector;
    FQuat RelativeSocketRotation = FQuat::Identity;
};
