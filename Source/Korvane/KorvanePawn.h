// The sedan the player drives: a wheeled vehicle with a chase camera on a spring arm, an in-car
// camera, three forward-looking scene captures on their bases, two in-car text displays and
// the vehicle's live state.
#pragma once

#include "CoreMinimal.h"
#include "VehicleStateClass.h"
#include "WheeledVehicle.h"

class UActorComponent;
class UCameraComponent;
class USceneCaptureComponent2D;
class USceneComponent;
class USpringArmComponent;
class UTextRenderComponent;
class UTextureRenderTarget2D;
class AKorvaneGameMode;

UCLASS(config = Game)
class AKorvanePawn : public AWheeledVehicle
{
    GENERATED_BODY(AKorvanePawn, AWheeledVehicle)

public:
    AKorvanePawn();
    ~AKorvanePawn() override;

    void SetupPlayerInputComponent(UInputComponent* PlayerInputComponent) override;
    void BeginPlay() override;
    void Tick(float DeltaSeconds) override;

    // Driver input: the throttle adds a twentieth of the axis each frame, the steering follows it.
    void MoveForward(float Val);
    void MoveRight(float Val);
    void OnHandbrakePressed();
    void OnHandbrakeReleased();
    void OnToggleCamera();
    void OnResetVR();
    void OnToggleRecording();
    void OnToggleRemote();

    // The remote-control link's view of the pawn: whether it drives, and what it sets.
    bool GetRemoteControlled();
    void SetThrottle(float Throttle);
    void SetSteer(float Steering);

    // Switches between the chase view (false) and the in-car view (true); force applies the
    // view even when it is already the current one.
    void EnableIncarView(const bool bState, const bool bForce = false);

    // Rebuilds the speed and gear texts from the movement component.
    void UpdateHUDStrings();
    // Copies the texts onto the dashboard while a player drives.
    void SetupInCarHUD();

private:
    // The chase camera's arm and the chase camera at its end.
    UPROPERTY(Category = Camera, VisibleDefaultsOnly, BlueprintReadOnly)
    USpringArmComponent* SpringArm;
    UPROPERTY(Category = Camera, VisibleDefaultsOnly, BlueprintReadOnly)
    UCameraComponent* Camera;
    // The in-car camera and its mount.
    UPROPERTY(Category = Camera, VisibleDefaultsOnly, BlueprintReadOnly)
    USceneComponent* InternalCameraBase;
    UPROPERTY(Category = Camera, VisibleDefaultsOnly, BlueprintReadOnly)
    UCameraComponent* InternalCamera;
    // Mounts of the three front scene captures.
    UPROPERTY(Category = Camera, VisibleDefaultsOnly, BlueprintReadOnly)
    USceneComponent* FrontLeftCameraBase;
    UPROPERTY(Category = Camera, VisibleDefaultsOnly, BlueprintReadOnly)
    USceneComponent* FrontCenterCameraBase;
    UPROPERTY(Category = Camera, VisibleDefaultsOnly, BlueprintReadOnly)
    USceneComponent* FrontRightCameraBase;
    // Never made: the front pictures come from the scene captures.
    UPROPERTY(Category = Camera, VisibleDefaultsOnly, BlueprintReadOnly)
    UCameraComponent* FrontLeftCamera;
    UPROPERTY(Category = Camera, VisibleDefaultsOnly, BlueprintReadOnly)
    UCameraComponent* FrontCenterCamera;
    UPROPERTY(Category = Camera, VisibleDefaultsOnly, BlueprintReadOnly)
    UCameraComponent* FrontRightCamera;
    // Made on first need by the per-frame update.
    UPROPERTY(Category = Camera, EditAnywhere, BlueprintReadOnly)
    UTextureRenderTarget2D* FrontLeftRenderTarget;
    UPROPERTY(Category = Camera, EditAnywhere, BlueprintReadOnly)
    UTextureRenderTarget2D* FrontCenterRenderTarget;
    UPROPERTY(Category = Camera, EditAnywhere, BlueprintReadOnly)
    UTextureRenderTarget2D* FrontRightRenderTarget;
    // The three front cameras; they render only when asked to.
    UPROPERTY(Category = Camera, VisibleAnywhere, BlueprintReadOnly)
    USceneCaptureComponent2D* FrontLeftSceneCapture;
    UPROPERTY(Category = Camera, VisibleAnywhere, BlueprintReadOnly)
    USceneCaptureComponent2D* FrontCenterSceneCapture;
    UPROPERTY(Category = Camera, VisibleAnywhere, BlueprintReadOnly)
    USceneCaptureComponent2D* FrontRightSceneCapture;
    // The speed and gear texts on the dashboard.
    UPROPERTY(Category = Display, VisibleDefaultsOnly, BlueprintReadOnly)
    UTextRenderComponent* InCarSpeed;
    UPROPERTY(Category = Display, VisibleDefaultsOnly, BlueprintReadOnly)
    UTextRenderComponent* InCarGear;
    // The recorder and the remote-control link, held by their engine base type.
    UPROPERTY(Category = Components, VisibleDefaultsOnly, BlueprintReadOnly)
    UActorComponent* AVehicleStateWriter;
    UPROPERTY(Category = Components, VisibleDefaultsOnly, BlueprintReadOnly)
    UActorComponent* AVehicleRemoteController;

public:
    // The speed and gear texts, set every frame.
    UPROPERTY(Category = Display, VisibleDefaultsOnly, BlueprintReadOnly)
    FText SpeedDisplayString;
    UPROPERTY(Category = Display, VisibleDefaultsOnly, BlueprintReadOnly)
    FText GearDisplayString;
    // Colour of the gear text outside reverse, and in reverse.
    UPROPERTY(Category = Display, VisibleDefaultsOnly, BlueprintReadOnly)
    FColor GearDisplayColor;
    UPROPERTY(Category = Display, VisibleDefaultsOnly, BlueprintReadOnly)
    FColor GearDisplayReverseColor;
    // True while the in-car view is active.
    UPROPERTY(Category = Display, VisibleDefaultsOnly, BlueprintReadOnly)
    bool bInCarCameraActive;
    // True while the current gear is below 0.
    UPROPERTY(Category = Display, VisibleDefaultsOnly, BlueprintReadOnly)
    bool bInReverseGear;

    // The pawn's live state: shared with the recorder, read by the remote-control link.
    TSharedPtr<VehicleStateClass> VehicleState;
    // Where the in-car camera's mount sits; the head-mounted display reset returns to it.
    FVector InternalCameraLocation;
    // Where the three front camera mounts sit, relative to the mesh: ahead of it and 1 m up.
    FVector FrontLeftCameraOffset;
    FVector FrontCenterCameraOffset;
    FVector FrontRightCameraOffset;
    FName FrontLeftCameraBaseName;
    FName FrontCenterCameraBaseName;
    FName FrontRightCameraBaseName;
    FName FrontLeftCameraName;
    FName FrontCenterCameraName;
    FName FrontRightCameraName;
    FName FrontLeftSceneCaptureName;
    FName FrontCenterSceneCaptureName;
    FName FrontRightSceneCaptureName;

    // Input axes that turn the in-car camera.
    static const FName LookUpBinding;
    static const FName LookRightBinding;

    USpringArmComponent* GetSpringArm() const { return SpringArm; }
    UCameraComponent* GetCamera() const { return Camera; }
    UCameraComponent* GetInternalCamera() const { return InternalCamera; }
    USceneComponent* GetInternalCameraBase() const { return InternalCameraBase; }
    UTextRenderComponent* GetInCarSpeed() const { return InCarSpeed; }
    UTextRenderComponent* GetInCarGear() const { return InCarGear; }
    USceneCaptureComponent2D* GetFrontLeftSceneCapture() const { return FrontLeftSceneCapture; }
    USceneCaptureComponent2D* GetFrontCenterSceneCapture() const { return FrontCenterSceneCapture; }
    USceneCaptureComponent2D* GetFrontRightSceneCapture() const { return FrontRightSceneCapture; }
    UTextureRenderTarget2D* GetFrontLeftRenderTarget() const { return FrontLeftRenderTarget; }
    UTextureRenderTarget2D* GetFrontCenterRenderTarget() const { return FrontCenterRenderTarget; }
    UTextureRenderTarget2D* GetFrontRightRenderTarget() const { return FrontRightRenderTarget; }

private:
    AKorvaneGameMode* GetGameMode() const;
    // Makes the camera's render target the first time the camera is needed.
    void MakeRenderTargetOnNeed(UTextureRenderTarget2D*& RenderTarget, USceneCaptureComponent2D* SceneCapture);
    void UpdateCaptureActivation(bool bRecording, bool bRemote);
    void ApplyHeadLook();
};
