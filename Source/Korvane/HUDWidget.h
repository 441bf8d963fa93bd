// The instrument panel: speed, throttle and steering bars, the front camera pictures while they
// are captured, and the "Recording!" and "Auto" labels. A layout asset derived from this class
// supplies the child widgets and their look; this class binds them and feeds them. The bars and
// pictures are bound to the reflected getters below, which the user interface calls whenever it
// lays out or paints the widget.
#pragma once

#include "Blueprint/UserWidget.h"
#include "CoreMinimal.h"
#include "Styling/SlateBrush.h"
#include "VehicleStateClass.h"

class UImage;
class UProgressBar;
class UTextBlock;
class UTexture2D;

UCLASS()
class UHUDWidget : public UUserWidget
{
    GENERATED_BODY(UHUDWidget, UUserWidget)

public:
    ~UHUDWidget() override;

    // Binds the bars and pictures and hides the pictures; called once the widget is shown.
    void Load();
    // The camera picture size in pixels; called once, before the first SetVehicleState.
    void SetFrontImagesSize(FVector2D Size);
    void SetThrottle(float Value);
    void SetSpeed(float Value);
    void SetSteering(float Value);
    // Keeps the state and uploads the pictures of the cameras that are being captured.
    void SetVehicleState(TSharedPtr<VehicleStateClass> State);
    void SetRecording(bool bValue);
    void SetRemote(bool bValue);

    UFUNCTION(BlueprintPure)
    float GetSpeedPercentage() const;
    UFUNCTION(BlueprintPure)
    float GetThrottlePercentage() const;
    UFUNCTION(BlueprintPure)
    float GetSteeringLeftPercentage() const;
    UFUNCTION(BlueprintPure)
    float GetSteeringRightPercentage() const;
    UFUNCTION(BlueprintPure)
    FSlateBrush GetFrontLeftImageBrush() const;
    UFUNCTION(BlueprintPure)
    FSlateBrush GetFrontCenterImageBrush() const;
    UFUNCTION(BlueprintPure)
    FSlateBrush GetFrontRightImageBrush() const;
    UFUNCTION(BlueprintPure)
    bool IsFrontLeftImageEnabled() const;
    UFUNCTION(BlueprintPure)
    bool IsFrontCenterImageEnabled() const;
    UFUNCTION(BlueprintPure)
    bool IsFrontRightImageEnabled() const;

    // km/h, negative when reversing.
    float Speed = 0.0f;
    // km/h at which the speed bar is full.
    float MaxSpeed = 200.0f;
    float Throttle = 0.0f;
    float Steering = 0.0f;
    // Camera picture size; each coordinate truncated toward zero where pixels are counted.
    FVector2D FrontImagesSize = FVector2D(0.0f, 0.0f);
    bool bRecording = false;
    bool bRemote = false;
    // Made once each, by the first SetVehicleState that captures the camera; kept for the life
    // of the widget. The textures are in the root set.
    FSlateBrush* FrontLeftBrush = nullptr;
    FSlateBrush* FrontCenterBrush = nullptr;
    FSlateBrush* FrontRightBrush = nullptr;
    UTexture2D* FrontLeftTexture = nullptr;
    UTexture2D* FrontCenterTexture = nullptr;
    UTexture2D* FrontRightTexture = nullptr;
    TSharedPtr<VehicleStateClass> VehicleState;

    // Short names of the child widgets, and object names of the camera textures.
    FName SpeedBarName = FName(TEXT("SpeedBar"));
    FName ThrottleBarName = FName(TEXT("ThrottleBar"));
    FName FrontLeftImageName = FName(TEXT("FrontLeftImage"));
    FName FrontLeftTextureName = FName(TEXT("FrontLeftTexture"));
    FName FrontCenterImageName = FName(TEXT("FrontCenterImage"));
    FName FrontCenterTextureName = FName(TEXT("FrontCenterTexture"));
    FName FrontRightImageName = FName(TEXT("FrontRightImage"));
    FName FrontRightTextureName = FName(TEXT("FrontRightTexture"));
    FName RecordingTextName = FName(TEXT("RecordingText"));
    FName RemoteTextName = FName(TEXT("RemoteText"));
    FName SteeringLeftBarName = FName(TEXT("SteeringLeftBar"));
    FName SteeringRightBarName = FName(TEXT("SteeringRightBar"));

    // The layout's child widgets: filled by name when the widget initialises, else by Load.
    UPROPERTY()
    UProgressBar* SpeedBarWidget = nullptr;
    UPROPERTY()
    UProgressBar* ThrottleBarWidget = nullptr;
    UPROPERTY()
    UImage* FrontLeftImageWidget = nullptr;
    UPROPERTY()
    UImage* FrontCenterImageWidget = nullptr;
    UPROPERTY()
    UImage* FrontRightImageWidget = nullptr;
    UPROPERTY()
    UTextBlock* RecordingTextWidget = nullptr;
    UPROPERTY()
    UTextBlock* RemoteTextWidget = nullptr;
    UPROPERTY()
    UProgressBar* SteeringLeftBarWidget = nullptr;
    UPROPERTY()
    UProgressBar* SteeringRightBarWidget = nullptr;

private:
    // One camera: its picture, texture, brush and image widget.
    struct FCamera
    {
        FPixelArrayPtr VehicleStateClass::*Pixels;
        UTexture2D* UHUDWidget::*Texture;
        FName UHUDWidget::*TextureName;
        FSlateBrush* UHUDWidget::*Brush;
        UImage* UHUDWidget::*Image;
    };
    static const FCamera Cameras[3];

    // The property's widget, looked up by its short name while the property is empty.
    template <typename WidgetType>
    WidgetType* FindChild(WidgetType*& Property, FName ShortName);
    void BindProgressBar(UProgressBar* Bar, const TCHAR* GetterName);
    void BindImage(UImage* Image, const TCHAR* GetterName);
    // Index 0 left, 1 centre, 2 right.
    bool IsCameraCaptured(int32 CameraIndex) const;
    void MakeCameraTexture(const FCamera& Camera);
    void MakeCameraBrush(const FCamera& Camera);
    void UploadPicture(const FCamera& Camera);
    // W x H of the picture size, each truncated toward zero.
    int32 PicturePixelCount() const;
    // Shows the image, or hides it unless bKeepWhenHiding says the other switch still shows it.
    static void SetImageVisibility(UImage* Image, bool bShow, bool bKeepWhenHiding);
    static FSlateBrush CopyBrush(const FSlateBrush* Brush);
};
