#include "KorvanePawn.h"

#include "Components/CameraComponent.h"
#include "Components/SceneCaptureComponent2D.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/TextRenderComponent.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/TextureRenderTarget2D.h"
#include "GameFramework/SpringArmComponent.h"
#include "KorvaneWheelFront.h"
#include "KorvaneWheelRear.h"
#include "Materials/Material.h"
#include "UObject/ConstructorHelpers.h"
#include "UObject/ReflectionBuilder.h"
#include "WheeledVehicleMovementComponent4W.h"

IMPLEMENT_CLASS(AKorvanePawn, TEXT("Game"), CLASS_None)
{
    constexpr EPropertyFlags Component = CPF_Edit | CPF_EditConst | CPF_DisableEditOnInstance | CPF_BlueprintVisible |
                                         CPF_BlueprintReadOnly | CPF_ExportObject | CPF_InstancedReference |
                                         CPF_NativeAccessSpecifierPrivate;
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
    static ConstructorHelpers::FClassFinder<UObject> AnimBPClass(TEXT("/Game/Vehicle/Sedan/Sedan_AnimBP"));
    GetMesh()->SetAnimInstanceClass(AnimBPClass.Class);

    UWheeledVehicleMovementComponent* Movement = GetVehicleMovementComponent();
    for (int32 Index = 0; Index < 4; ++Index)
    {
        const FWheelPlacement& Placement = WheelPlacements[Index];
        FWheelSetup& Setup = Movement->WheelSetups[Index];
        Setup.WheelClass = Placement.bFront ? UKorvaneWheelFront::StaticClass() : UKorvaneWheelRear::StaticClass();
        Setup.BoneName = FName(Placement.BoneName);
        Setup.AdditionalOffset = FVector(0.0f, Placement.OffsetY, 0.0f);
    }

    SpringArm = CreateDefaultSubobject<USpringArmComponent>(TEXT("SpringArm0"));
    SpringArm->TargetOffset = FVector(0.0f, 0.0f, 200.0f);
    SpringArm->SetRelativeRotation(FRotator(-15.0f, 0.0f, 0.0f));
    SpringArm->SetupAttachment(RootComponent);
    SpringArm->TargetArmLength = 600.0f;
    SpringArm->bEnableCameraRotationLag = true;
    SpringArm->CameraRotationLagSpeed = 7.0f;
    SpringArm->bInheritPitch = false;
    SpringArm->bInheritRoll = false;

    Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera0"));
    Camera->SetupAttachment(SpringArm, USpringArmComponent::SocketName);
    Camera->bUsePawnControlRotation = false;
    Camera->FieldOfView = 90.0f;

    InternalCameraLocation = FVector(0.0f, -40.0f, 120.0f);
    InternalCameraBase = CreateDefaultSubobject<USceneComponent>(TEXT("InternalCameraBase"));
    InternalCameraBase->SetRelativeLocation(InternalCameraLocation);
    InternalCameraBase->SetupAttachment(RootComponent);

    InternalCamera = CreateDefaultSubobject<UCameraComponent>(TEXT("InternalCamera"));
    InternalCamera->bUsePawnControlRotation = false;
    InternalCamera->FieldOfView = 90.0f;
    InternalCamera->SetupAttachment(InternalCameraBase);

    FrontLeftCameraOffset = FVector(235.0f, -80.0f, 100.0f);
    FrontCenterCameraOffset = FVector(235.0f, 0.0f, 100.0f);
    FrontRightCameraOffset = FVector(235.0f, 80.0f, 100.0f);

    FrontLeftCameraBase = CreateDefaultSubobject<USceneComponent>(FrontLeftCameraBaseName);
    FrontCenterCameraBase = CreateDefaultSubobject<USceneComponent>(FrontCenterCameraBaseName);
    FrontRightCameraBase = CreateDefaultSubobject<USceneComponent>(FrontRightCameraBaseName);
    FrontLeftSceneCapture = CreateDefaultSubobject<USceneCaptureComponent2D>(FrontLeftSceneCaptureName);
    FrontCenterSceneCapture = CreateDefaultSubobject<USceneCaptureComponent2D>(FrontCenterSceneCaptureName);
    FrontRightSceneCapture = CreateDefaultSubobject<USceneCaptureComponent2D>(FrontRightSceneCaptureName);

    const auto SetupFrontCaptureRig = [this](USceneComponent* CameraBase, const FVector& Offset,
                                             USceneCaptureComponent2D* SceneCapture) {
        CameraBase->SetRelativeLocation(Offset);
        CameraBase->SetupAttachment(RootComponent);
        SceneCapture->ProjectionType = ECameraProjectionMode::Perspective;
        SceneCapture->bCaptureEveryFrame = false;
        SceneCapture->bCaptureOnMovement = false;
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

    VehicleState = MakeShared<VehicleStateClass>();
    VehicleState->InitImageBuffers();
}

AKorvanePawn::~AKorvanePawn() = default;
