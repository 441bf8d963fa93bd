/*
 * Drives the car from local input or through public setters, and gathers each frame's vehicle
 * state. The constructor builds the wheels, the two view cameras, the three front captures and the
 * dashboard texts. Input handlers and setters write each control both to the movement component
 * and to VehicleState, so the two must be kept in step. Tick then refreshes the display strings,
 * prepares the captures that the game mode's switches call for, reads their pictures, adds speed,
 * gear and engine speed, and last of all hands the state to the game mode.
 */
#include "KorvanePawn.h"

#include "Components/CameraComponent.h"
#include "Components/InputComponent.h"
#include "Components/SceneCaptureComponent2D.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/TextRenderComponent.h"
#include "Engine/Engine.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/SpringArmComponent.h"
#include "HeadMountedDisplayFunctionLibrary.h"
#include "IXRTrackingSystem.h"
#include "KorvaneGameMode.h"
#include "KorvaneWheelFront.h"
#include "KorvaneWheelRear.h"
#include "Materials/Material.h"
#include "UObject/ConstructorHelpers.h"
#include "UObject/ReflectionBuilder.h"
#include "VehicleRemoteController.h"
#include "VehicleStateWriter.h"
#include "WheeledVehicleMovementComponent4W.h"

IMPLEMENT_CLASS(AKorvanePawn, TEXT("Game"), CLASS_None)
{
    constexpr EPropertyFlags Component = CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance | CPF_BlueprintVisible |
                                         CPF_BlueprintReadOnly | CPF_ExportObject | CPF_InstancedReference |
                                         CPF_NativeAccessSpecifierPrivate;
    // Without the instance restriction the capture components can also be inspected on a placed
    // pawn, still read-only.
    constexpr EPropertyFlags Capture = Component & ~CPF_DisableEditOnInstance;
    constexpr EPropertyFlags Target =
        CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPrivate;
    constexpr EPropertyFlags Display = CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance | CPF_BlueprintVisible |
                                       CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic;
    REFLECT_PROPERTY(SpringArm, Component);
    REFLECT_PROPERTY(Camera, Component);
    REFLECT_PROPERTY(InternalCameraBase, Component);
    REFLECT_PROPERTY(InternalCamera, Component);
    REFLECT_PROPERTY(FrontLeftCameraBase, Component);
    REFLECT_PROPERTY(FrontCenterCameraBase, Component);
    REFLECT_PROPERTY(FrontRightCameraBase, Component);
    REFLECT_PROPERTY(FrontLeftCamera, Component);
    REFLECT_PROPERTY(FrontCenterCamera, Component);
    REFLECT_PROPERTY(FrontRightCamera, Component);
    REFLECT_PROPERTY(FrontLeftRenderTarget, Target);
    REFLECT_PROPERTY(FrontCenterRenderTarget, Target);
    REFLECT_PROPERTY(FrontRightRenderTarget, Target);
    REFLECT_PROPERTY(FrontLeftSceneCapture, Capture);
    REFLECT_PROPERTY(FrontCenterSceneCapture, Capture);
    REFLECT_PROPERTY(FrontRightSceneCapture, Capture);
    REFLECT_PROPERTY(InCarSpeed, Component);
    REFLECT_PROPERTY(InCarGear, Component);
    REFLECT_PROPERTY(AVehicleStateWriter, Component);
    REFLECT_PROPERTY(AVehicleRemoteController, Component);
    REFLECT_PROPERTY(SpeedDisplayString, Display);
    REFLECT_PROPERTY(GearDisplayString, Display);
    REFLECT_PROPERTY(GearDisplayColor, Display);
    REFLECT_PROPERTY(GearDisplayReverseColor, Display);
    REFLECT_PROPERTY(bInCarCameraActive, Display);
    REFLECT_PROPERTY(bInReverseGear, Display);
}

const FName AKorvanePawn::LookUpBinding("LookUp");
const FName AKorvanePawn::LookRightBinding("LookRight");

namespace
{
// One row of the wheel table. The constructor uses a row's index as the index into the movement's
// WheelSetups, so rows cannot be reordered freely.
struct FWheelPlacement
{
    bool bFront;
    const char* BoneName;
    // Sideways shift of the wheel from its bone: out from the body on each side.
    float OffsetY;
};

// Front left, front right, rear left, rear right: the order of the movement's wheel setups.
const FWheelPlacement WheelPlacements[4] = {
    {true, "Wheel_Front_Left", -12.0f},
    {true, "Wheel_Front_Right", 12.0f},
    {false, "Wheel_Rear_Left", -12.0f},
    {false, "Wheel_Rear_Right", 12.0f},
};
} // namespace

AKorvanePawn::AKorvanePawn()
    : AWheeledVehicle(FObjectInitializer::Get()),
      FrontLeftCameraBaseName(TEXT("FrontLeftCameraBase")),
      FrontCenterCameraBaseName(TEXT("FrontCenterCameraBase")),
      FrontRightCameraBaseName(TEXT("FrontRightCameraBase")),
      FrontLeftCameraName(TEXT("FrontLeftCamera")),
      FrontCenterCameraName(TEXT("FrontCenterCamera")),
      FrontRightCameraName(TEXT("FrontRightCamera")),
      FrontLeftSceneCaptureName(TEXT("FrontLeftSceneCapture")),
      FrontCenterSceneCaptureName(TEXT("FrontCenterSceneCapture")),
      FrontRightSceneCaptureName(TEXT("FrontRightSceneCapture"))
{
    static ConstructorHelpers::FObjectFinder<USkeletalMesh> CarMesh(
        TEXT("/Game/Vehicle/Sedan/Sedan_SkelMesh.Sedan_SkelMesh"));
    GetMesh()->SetSkeletalMesh(CarMesh.Object, true);
    // The path has no dot, so the finder itself completes it to the class generated by the
    // animation Blueprint.
    static ConstructorHelpers::FClassFinder<UObject> AnimBPClass(TEXT("/Game/Vehicle/Sedan/Sedan_AnimBP"));
    GetMesh()->SetAnimInstanceClass(AnimBPClass.Class);

    UWheeledVehicleMovementComponent* Movement = GetVehicleMovementComponent();
    // Relies on the four wheel setups that the four-wheel movement component of AWheeledVehicle
    // creates for itself; the loop fills them in and adds none.
    for (int32 Index = 0; Index < 4; ++Index)
    {
        const FWheelPlacement& Placement = WheelPlacements[Index];
        FWheelSetup& Setup = Movement->WheelSetups[Index];
        Setup.WheelClass = Placement.bFront ? UKorvaneWheelFront::StaticClass() : UKorvaneWheelRear::StaticClass();
        Setup.BoneName = FName(Placement.BoneName);
        Setup.AdditionalOffset = FVector(0.0f, Placement.OffsetY, 0.0f);
    }

    // Saved Blueprints and levels match components by these subobject names, so changing a name
    // drops the settings stored for that component.
    SpringArm = CreateDefaultSubobject<USpringArmComponent>(TEXT("SpringArm0"));
    SpringArm->TargetOffset = FVector(0.0f, 0.0f, 200.0f);
    SpringArm->SetRelativeRotation(FRotator(-15.0f, 0.0f, 0.0f));
    SpringArm->SetupAttachment(RootComponent);
    SpringArm->TargetArmLength = 600.0f;
    SpringArm->bEnableCameraRotationLag = true;
    SpringArm->CameraRotationLagSpeed = 7.0f;
    // With pitch and roll not inherited, the chase view follows the car's heading but stays level
    // when the car climbs or leans. The downward tilt of 15 degrees set above therefore stays
    // constant.
    SpringArm->bInheritPitch = false;
    SpringArm->bInheritRoll = false;

    Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera0"));
    // The socket is the far end of the arm. Without it the camera would sit at the arm's origin
    // and ignore the arm's length and lag.
    Camera->SetupAttachment(SpringArm, USpringArmComponent::SocketName);
    Camera->bUsePawnControlRotation = false;
    Camera->FieldOfView = 90.0f;

    InternalCameraLocation = FVector(0.0f, -40.0f, 120.0f);
    InternalCameraBase = CreateDefaultSubobject<USceneComponent>(TEXT("InternalCameraBase"));
    InternalCameraBase->SetRelativeLocation(InternalCameraLocation);
    InternalCameraBase->SetupAttachment(RootComponent);

    InternalCamera = CreateDefaultSubobject<UCameraComponent>(TEXT("InternalCamera"));
    // ApplyHeadLook turns this camera through its relative rotation, which the control rotation
    // would override if it were used here.
    InternalCamera->bUsePawnControlRotation = false;
    InternalCamera->FieldOfView = 90.0f;
    InternalCamera->SetupAttachment(InternalCameraBase);

    // Centimetres from the root component: all three cameras sit 235 ahead and 100 up, with the
    // left and right ones 80 to either side, so the outer pair is 160 apart.
    FrontLeftCameraOffset = FVector(235.0f, -80.0f, 100.0f);
    FrontCenterCameraOffset = FVector(235.0f, 0.0f, 100.0f);
    FrontRightCameraOffset = FVector(235.0f, 80.0f, 100.0f);

    FrontLeftCameraBase = CreateDefaultSubobject<USceneComponent>(FrontLeftCameraBaseName);
    FrontCenterCameraBase = CreateDefaultSubobject<USceneComponent>(FrontCenterCameraBaseName);
    FrontRightCameraBase = CreateDefaultSubobject<USceneComponent>(FrontRightCameraBaseName);
    FrontLeftSceneCapture = CreateDefaultSubobject<USceneCaptureComponent2D>(FrontLeftSceneCaptureName);
    FrontCenterSceneCapture = CreateDefaultSubobject<USceneCaptureComponent2D>(FrontCenterSceneCaptureName);
    FrontRightSceneCapture = CreateDefaultSubobject<USceneCaptureComponent2D>(FrontRightSceneCaptureName);

    // Gives the three captures identical settings, so their pictures differ only by position.
    // Neither frames nor movement trigger a render and none starts active: a picture is made only
    // when CaptureFrontImage calls CaptureScene, which keeps the cost at nothing while both
    // switches are off.
    const auto SetupFrontCaptureRig = [this](USceneComponent* CameraBase, const FVector& Offset,
                                             USceneCaptureComponent2D* SceneCapture) {
        CameraBase->SetRelativeLocation(Offset);
        CameraBase->SetupAttachment(RootComponent);
        SceneCapture->ProjectionType = ECameraProjectionMode::Perspective;
        SceneCapture->bCaptureEveryFrame = false;
        SceneCapture->bCaptureOnMovement = false;
        // The final low dynamic range colour is the tone-mapped picture, which fits the 8-bit
        // FColor pixels that are read back.
        SceneCapture->CaptureSource = SCS_FinalColorLDR;
        SceneCapture->CompositeMode = SCCM_Overwrite;
        SceneCapture->MaxViewDistanceOverride = -1.0f;
        SceneCapture->bAutoActivate = false;
        SceneCapture->DetailMode = DM_High;
        SceneCapture->SetupAttachment(CameraBase);
    };
    SetupFrontCaptureRig(FrontLeftCameraBase, FrontLeftCameraOffset, FrontLeftSceneCapture);
    SetupFrontCaptureRig(FrontCenterCameraBase, FrontCenterCameraOffset, FrontCenterSceneCapture);
    SetupFrontCaptureRig(FrontRightCameraBase, FrontRightCameraOffset, FrontRightSceneCapture);

    static ConstructorHelpers::FObjectFinder<UMaterial> TextMaterial(
        TEXT("Material'/Engine/EngineMaterials/AntiAliasedTextMaterialTranslucent.AntiAliasedTextMaterialTranslucent'"));

    InCarSpeed = CreateDefaultSubobject<UTextRenderComponent>(TEXT("IncarSpeed"));
    InCarSpeed->SetTextMaterial(TextMaterial.Object);
    InCarSpeed->SetRelativeLocation(FVector(70.0f, -75.0f, 99.0f));
    // The yaw of 180 degrees turns the text back towards a driver who looks along the car's
    // forward axis; the pitch tilts it like a dashboard.
    InCarSpeed->SetRelativeRotation(FRotator(18.0f, 180.0f, 0.0f));
    InCarSpeed->SetupAttachment(GetMesh());
    InCarSpeed->SetRelativeScale3D(FVector(1.0f, 0.4f, 0.4f));

    InCarGear = CreateDefaultSubobject<UTextRenderComponent>(TEXT("IncarGear"));
    InCarGear->SetTextMaterial(TextMaterial.Object);
    InCarGear->SetRelativeLocation(FVector(66.0f, -9.0f, 95.0f));
    InCarGear->SetRelativeRotation(FRotator(25.0f, 180.0f, 0.0f));
    InCarGear->SetRelativeScale3D(FVector(1.0f, 0.4f, 0.4f));
    InCarGear->SetupAttachment(GetMesh());

    GearDisplayColor = FColor(255, 255, 255, 255);
    GearDisplayReverseColor = FColor(255, 0, 0, 255);
    bInReverseGear = false;

    // Needed before the first Tick, since CaptureFrontImage writes through the state's pixel
    // arrays without checking them for null.
    VehicleState = MakeShared<VehicleStateClass>();
    VehicleState->InitImageBuffers();

    // The toggle handlers flip flags in the game mode and never activate or deactivate these two
    // components, so both have to be active from the start.
    AVehicleStateWriter = CreateDefaultSubobject<UVehicleStateWriter>(TEXT("AVehicleStateWriter"));
    AVehicleStateWriter->bAutoActivate = true;
    AVehicleRemoteController = CreateDefaultSubobject<UVehicleRemoteController>(TEXT("AVehicleRemoteController"));
    AVehicleRemoteController->bAutoActivate = true;
}

// Releases the state, then the gear text, then the speed text, by the members' order.
AKorvanePawn::~AKorvanePawn() = default;

namespace
{
// -1 below -1, the value below 1, else 1: a value that is not a number becomes 1.
float LimitToUnit(float Value)
{
    return Value < -1.0f ? -1.0f : (Value < 1.0f ? Value : 1.0f);
}

// cm/s to km/h, in single precision as the displays and the recorder show it.
constexpr float KilometresPerHourPerCentimetrePerSecond = 0.036f;

// Renders the capture into its target and reads the picture into the array, every alpha 255.
void CaptureFrontImage(USceneCaptureComponent2D* SceneCapture, TSharedPtr<TArray<FColor>, ESPMode::ThreadSafe> Pixels)
{
    // An inactive capture leaves the array as it was, so the state keeps the last picture read
    // from that camera.
    if (!SceneCapture || !SceneCapture->IsActive())
    {
        return;
    }
    UTextureRenderTarget2D* RenderTarget = SceneCapture->TextureTarget;
    // Renders now instead of at the end of the frame, so the read below gets this tick's picture.
    SceneCapture->CaptureScene();
    if (!RenderTarget)
    {
        return;
    }
    const int32 Width = int32(RenderTarget->GetSurfaceWidth());
    const int32 Height = int32(RenderTarget->GetSurfaceHeight());
    const int32 Count = Width * Height;
    // The read below writes Count pixels through a bare pointer, so the array must have that
    // length first. At an unchanged size this neither allocates nor clears anything.
    Pixels->SetNumUninitialized(Count);
    FTextureRenderTargetResource* Resource = RenderTarget->GameThread_GetRenderTargetResource();
    if (!Resource)
    {
        return;
    }
    // An all-zero rectangle stands for the whole surface. The read waits for the rendering thread
    // to finish its queued work, so each captured camera stalls the game thread once per tick.
    Resource->ReadPixelsPtr(Pixels->GetData(), FReadSurfaceDataFlags(), FIntRect(0, 0, 0, 0));
    FColor* Pixel = Pixels->GetData();
    for (int32 Index = 0; Index < Count; ++Index)
    {
        // Replaces whatever alpha the render left, so that the picture is opaque wherever alpha is
        // honoured.
        Pixel[Index].A = 255;
    }
}
} // namespace

// The cast is not checked at run time, so the pawn may only be used in a world whose game mode is
// AKorvaneGameMode or a class derived from it.
AKorvaneGameMode* AKorvanePawn::GetGameMode() const
{
    // Standalone with one local player: the authority game mode is always Korvane's.
    return static_cast<AKorvaneGameMode*>(GetWorld()->AuthorityGameMode);
}

void AKorvanePawn::SetupPlayerInputComponent(UInputComponent* PlayerInputComponent)
{
    PlayerInputComponent->BindAxis("MoveForward", this, &AKorvanePawn::MoveForward);
    PlayerInputComponent->BindAxis("MoveRight", this, &AKorvanePawn::MoveRight);
    // Bound without a handler: this only makes the input component track the two axes, so that
    // ApplyHeadLook can ask for their values. An axis that was never bound reads as 0.
    PlayerInputComponent->BindAxis(LookUpBinding);
    PlayerInputComponent->BindAxis(LookRightBinding);
    PlayerInputComponent->BindAction("Handbrake", IE_Pressed, this, &AKorvanePawn::OnHandbrakePressed);
    PlayerInputComponent->BindAction("Handbrake", IE_Released, this, &AKorvanePawn::OnHandbrakeReleased);
    PlayerInputComponent->BindAction("SwitchCamera", IE_Pressed, this, &AKorvanePawn::OnToggleCamera);
    PlayerInputComponent->BindAction("ResetVR", IE_Pressed, this, &AKorvanePawn::OnResetVR);
    PlayerInputComponent->BindAction("ToggleRecording", IE_Pressed, this, &AKorvanePawn::OnToggleRecording);
    PlayerInputComponent->BindAction("ToggleRemote", IE_Pressed, this, &AKorvanePawn::OnToggleRemote);
}

void AKorvanePawn::MoveForward(float Val)
{
    // Axis handlers run every frame, even with no key held. Without this check here and in
    // MoveRight, local input would keep changing the values set through SetThrottle and SetSteer.
    if (GetGameMode()->bRemoteControl)
    {
        return;
    }
    // The throttle works like a lever: the axis moves it and a released key leaves it where it is.
    // A full axis value of 1 adds 0.05 per call, so going from 0 to full takes about twenty calls,
    // and the limit stops it at -1 and 1.
    VehicleState->Throttle = LimitToUnit(Val / 20.0f + VehicleState->Throttle);
    GetVehicleMovementComponent()->SetThrottleInput(VehicleState->Throttle);
}

void AKorvanePawn::MoveRight(float Val)
{
    if (GetGameMode()->bRemoteControl)
    {
        return;
    }
    // Steering follows the axis directly and does not accumulate, so releasing the key brings the
    // state's steering back to 0.
    VehicleState->Steering = LimitToUnit(Val);
    GetVehicleMovementComponent()->SetSteeringInput(Val);
}

// Neither handbrake handler looks at the remote switch, so the key works under remote control as
// well.
void AKorvanePawn::OnHandbrakePressed()
{
    GetVehicleMovementComponent()->SetHandbrakeInput(true);
    VehicleState->bHandbrake = true;
}

void AKorvanePawn::OnHandbrakeReleased()
{
    GetVehicleMovementComponent()->SetHandbrakeInput(false);
    VehicleState->bHandbrake = false;
}

void AKorvanePawn::OnToggleCamera()
{
    // The requested state always differs from the current one, so the call takes effect without
    // being forced.
    EnableIncarView(!bInCarCameraActive, false);
}

void AKorvanePawn::OnResetVR()
{
    // On a plain screen this returns at once, so entering the in-car view there keeps the
    // direction the driver last looked in.
    if (!GEngine->XRSystem.IsValid())
    {
        return;
    }
    GEngine->XRSystem->ResetOrientationAndPosition(0.0f);
    InternalCamera->SetRelativeLocationAndRotation(InternalCameraLocation, InternalCamera->GetRelativeRotation());
    // A pawn nobody controls has no control rotation to reset.
    if (Controller)
    {
        Controller->SetControlRotation(FRotator::ZeroRotator);
    }
}

void AKorvanePawn::OnToggleRecording()
{
    AKorvaneGameMode* GameMode = GetGameMode();
    GameMode->bRecordVehicleState = !GameMode->bRecordVehicleState;
}

void AKorvanePawn::OnToggleRemote()
{
    AKorvaneGameMode* GameMode = GetGameMode();
    // The controls are not reset. When local input takes over again, MoveForward continues from
    // the last throttle, while the next MoveRight call replaces the steering.
    GameMode->bRemoteControl = !GameMode->bRemoteControl;
}

bool AKorvanePawn::GetRemoteControlled()
{
    return GetGameMode()->bRemoteControl;
}

// Sets the throttle outright, where MoveForward adds to it: 0.3 gives 0.3 whatever it was before.
// Neither this nor SetSteer checks the remote switch, so the caller has to ask GetRemoteControlled
// when that matters.
void AKorvanePawn::SetThrottle(float Throttle)
{
    VehicleState->Throttle = LimitToUnit(Throttle);
    GetVehicleMovementComponent()->SetThrottleInput(VehicleState->Throttle);
}

void AKorvanePawn::SetSteer(float Steering)
{
    VehicleState->Steering = LimitToUnit(Steering);
    GetVehicleMovementComponent()->SetSteeringInput(Steering);
}

// Switches between the chase and in-car cameras and shows the dashboard texts only in the car. The
// flag set here also makes AKorvaneHud stop drawing its own texts, so speed and gear are not shown
// twice.
void AKorvanePawn::EnableIncarView(const bool bState, const bool bForce)
{
    if (bState == bInCarCameraActive && !bForce)
    {
        return;
    }
    bInCarCameraActive = bState;
    if (bState)
    {
        OnResetVR();
        Camera->Deactivate();
        InternalCamera->Activate(false);
    }
    else
    {
        InternalCamera->Deactivate();
        Camera->Activate(false);
    }
    InCarSpeed->SetVisibility(bInCarCameraActive, false);
    InCarGear->SetVisibility(bInCarCameraActive, false);
}

void AKorvanePawn::BeginPlay()
{
    Super::BeginPlay();
    if (!VehicleState.IsValid())
    {
        VehicleState = MakeShared<VehicleStateClass>();
        VehicleState->InitImageBuffers();
    }
    // Forced, because the flag may already hold the wanted value while the cameras and texts have
    // not yet been brought in line with it.
    EnableIncarView(UHeadMountedDisplayFunctionLibrary::IsHeadMountedDisplayEnabled(), true);
}

void AKorvanePawn::Tick(float DeltaSeconds)
{
    Super::Tick(DeltaSeconds);
    UWheeledVehicleMovementComponent* Movement = GetVehicleMovementComponent();
    // Must come first: UpdateHUDStrings picks the gear text and SetupInCarHUD its colour from this
    // flag, and SetupInCarHUD in turn shows the strings just made.
    bInReverseGear = Movement->GetCurrentGear() < 0;
    UpdateHUDStrings();
    SetupInCarHUD();
    ApplyHeadLook();

    AKorvaneGameMode* GameMode = GetGameMode();
    // Each switch is read once, so the targets, the activation and the captures below all follow
    // the same setting within one tick.
    const bool bRecording = GameMode->bRecordVehicleState;
    const bool bRemote = GameMode->bRemoteControl;
    // Targets are made first, then captures activated, then pictures read, because
    // CaptureFrontImage gives up on a capture that is inactive or has no target. Recording needs
    // all three cameras and remote control only the centre one, so with both on the recording
    // branch already covers the remote one.
    if (bRecording)
    {
        MakeRenderTargetOnNeed(FrontLeftRenderTarget, FrontLeftSceneCapture);
    }
    if (bRecording || bRemote)
    {
        MakeRenderTargetOnNeed(FrontCenterRenderTarget, FrontCenterSceneCapture);
    }
    if (bRecording)
    {
        MakeRenderTargetOnNeed(FrontRightRenderTarget, FrontRightSceneCapture);
    }
    UpdateCaptureActivation(bRecording, bRemote);
    if (bRecording)
    {
        CaptureFrontImage(FrontLeftSceneCapture, VehicleState->FrontLeftPixels);
        CaptureFrontImage(FrontCenterSceneCapture, VehicleState->FrontCenterPixels);
        CaptureFrontImage(FrontRightSceneCapture, VehicleState->FrontRightPixels);
    }
    else if (bRemote)
    {
        CaptureFrontImage(FrontCenterSceneCapture, VehicleState->FrontCenterPixels);
    }

    // Keeps its sign, unlike the displayed speed: -500 cm/s is stored as about -18 km/h.
    VehicleState->Speed = Movement->GetForwardSpeed() * KilometresPerHourPerCentimetrePerSecond;
    VehicleState->Gear = Movement->GetCurrentGear();
    VehicleState->EngineRPM = Movement->GetEngineRotationSpeed();
    // Comes last so that the game mode copies this tick's pictures and readings rather than those
    // of the tick before.
    GameMode->SetVehicleState(VehicleState);
}

void AKorvanePawn::ApplyHeadLook()
{
    // A head-mounted display turns the in-car camera itself.
    if (GEngine->XRSystem.IsValid() && (GEngine->XRSystem->IsHeadTrackingAllowed() || GEngine->IsStereoscopic3D()))
    {
        return;
    }
    if (!InputComponent || !bInCarCameraActive)
    {
        return;
    }
    // Straight into the field: the new rotation shows whenever the camera's transform is next
    // updated, as the look needs no update of its own.
    FRotator HeadRotation = InternalCamera->GetRelativeRotation();
    // The axis values are degrees added on every tick, so the look accumulates: 0.5 held for ten
    // ticks turns the camera by 5 degrees, and letting go leaves it there.
    HeadRotation.Pitch += InputComponent->GetAxisValue(LookUpBinding);
    HeadRotation.Yaw += InputComponent->GetAxisValue(LookRightBinding);
    InternalCamera->RelativeRotation = HeadRotation;
}

// The pointer is taken by reference, so the new target lands in the pawn's own member and later
// calls return at once. The size is therefore fixed at first use, with fractions cut off: a width
// of 320.5 would give 320.
void AKorvanePawn::MakeRenderTargetOnNeed(UTextureRenderTarget2D*& RenderTarget, USceneCaptureComponent2D* SceneCapture)
{
    if (RenderTarget)
    {
        return;
    }
    // Lives in the transient package and is never saved; the pawn's property and the capture's
    // TextureTarget refer to it.
    RenderTarget = NewObject<UTextureRenderTarget2D>(GetTransientPackage(), NAME_None, RF_NoFlags);
    // This format has the same byte order as FColor, the type the pixels are read back into.
    RenderTarget->InitCustomFormat(uint32(VehicleState->ImageSize.X), uint32(VehicleState->ImageSize.Y),
                                   PF_B8G8R8A8, true);
    RenderTarget->ClearColor = FLinearColor(0.0f, 0.0f, 0.0f, 255.0f);
    RenderTarget->UpdateResourceImmediate(true);
    SceneCapture->TextureTarget = RenderTarget;
    RenderTarget->TargetGamma = 1.2f;
}

// Acts only on captures whose activity has to change, as it runs on every tick. The remote branch
// leaves the side captures alone: if recording stops while remote control is on, they stay active,
// but Tick reads only the centre one.
void AKorvanePawn::UpdateCaptureActivation(bool bRecording, bool bRemote)
{
    USceneCaptureComponent2D* const Captures[] = {FrontLeftSceneCapture, FrontCenterSceneCapture,
                                                  FrontRightSceneCapture};
    if (bRecording)
    {
        for (USceneCaptureComponent2D* SceneCapture : Captures)
        {
            if (!SceneCapture->IsActive())
            {
                SceneCapture->Activate(false);
            }
        }
    }
    else if (bRemote)
    {
        if (!FrontCenterSceneCapture->IsActive())
        {
            FrontCenterSceneCapture->Activate(false);
        }
    }
    else
    {
        for (USceneCaptureComponent2D* SceneCapture : Captures)
        {
            if (SceneCapture->IsActive())
            {
                SceneCapture->Deactivate();
            }
        }
    }
}

void AKorvanePawn::UpdateHUDStrings()
{
    UWheeledVehicleMovementComponent* Movement = GetVehicleMovementComponent();
    // The sign is dropped before rounding down, so both directions read alike: 1234 cm/s and -1234
    // cm/s are about 44.4 km/h and show as 44, where rounding -44.4 down would give -45.
    const float KilometresPerHour =
        FMath::Abs(Movement->GetForwardSpeed() * KilometresPerHourPerCentimetrePerSecond);
    const int32 WholeKilometresPerHour = FMath::FloorToInt(KilometresPerHour);
    SpeedDisplayString =
        FText::Format(NSLOCTEXT("VehiclePawn", "SpeedFormat", "{0} km/h"), FText::AsNumber(WholeKilometresPerHour));
    // Uses the flag set by Tick rather than the gear itself, so any reverse gear shows as R.
    // Otherwise gear 0 shows as N and gear 2 as 2.
    if (bInReverseGear)
    {
        GearDisplayString = NSLOCTEXT("VehiclePawn", "ReverseGear", "R");
        return;
    }
    const int32 Gear = Movement->GetCurrentGear();
    GearDisplayString = Gear == 0 ? NSLOCTEXT("VehiclePawn", "N", "N") : FText::AsNumber(Gear);
}

void AKorvanePawn::SetupInCarHUD()
{
    // A pawn without a player has nobody to read the dashboard, so its texts are not rebuilt.
    if (!Cast<APlayerController>(GetController()) || !InCarSpeed || !InCarGear)
    {
        return;
    }
    InCarSpeed->SetText(SpeedDisplayString);
    InCarGear->SetText(GearDisplayString);
    InCarGear->SetTextRenderColor(bInReverseGear ? GearDisplayReverseColor : GearDisplayColor);
}
