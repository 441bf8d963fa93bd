// UCameraComponent: a place to see the world from. The player's view is its view target's
// first active camera: the camera's world place, or with bUsePawnControlRotation the owning
// pawn's control rotation at the camera's place. Cameras activate when they register.
#pragma once

#include "Camera/CameraTypes.h"
#include "Components/SceneComponent.h"

class UCameraComponent : public USceneComponent
{
    GENERATED_BODY(UCameraComponent, USceneComponent)

public:
    UCameraComponent();
    explicit UCameraComponent(const FObjectInitializer& ObjectInitializer);

    // Horizontal, in degrees.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float FieldOfView = 90.0f;
    // Width over height, used when bConstrainAspectRatio.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float AspectRatio = 1.777778f;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool bConstrainAspectRatio = false;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    bool bUsePawnControlRotation = false;
    ECameraProjectionMode::Type ProjectionMode = ECameraProjectionMode::Perspective;

    void SetFieldOfView(float InFieldOfView) { FieldOfView = InFieldOfView; }
    void SetAspectRatio(float InAspectRatio) { AspectRatio = InAspectRatio; }
    void SetConstraintAspectRatio(bool bInConstrainAspectRatio) { bConstrainAspectRatio = bInConstrainAspectRatio; }

    // The view from here. Turns the camera to its pawn's control rotation first when asked to.
    virtual void GetCameraView(float DeltaTime, FMinimalViewInfo& OutView);
};
