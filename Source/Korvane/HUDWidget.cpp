/*
 * Shows a car's speed, throttle, steering and three front camera pictures through child widgets
 * that fetch their values from bound getters. Load finds the children and binds them; after that
 * the setters only store numbers, and the getters hand them out when the delegates ask.
 * SetVehicleState drives the pictures: it creates missing textures and brushes for the cameras in
 * use, then copies the newest pixels into the textures. The recording and remote flags decide
 * which cameras are in use and shown, and SetFrontImagesSize has to supply a size before a texture
 * can be made.
 */
#include "HUDWidget.h"

#include "Blueprint/WidgetTree.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/TextBlock.h"
#include "Engine/Texture2D.h"
#include "UObject/ReflectionBuilder.h"

#include <cstring>

// The delegates find their getters by name through reflection, so each name that Load passes must
// match a function registered here.
IMPLEMENT_CLASS(UHUDWidget, nullptr, CLASS_None)
{
    constexpr EPropertyFlags Child = CPF_ExportObject | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic;
    REFLECT_PROPERTY(SpeedBarWidget, Child);
    REFLECT_PROPERTY(ThrottleBarWidget, Child);
    REFLECT_PROPERTY(FrontLeftImageWidget, Child);
    REFLECT_PROPERTY(FrontCenterImageWidget, Child);
    REFLECT_PROPERTY(FrontRightImageWidget, Child);
    REFLECT_PROPERTY(RecordingTextWidget, Child);
    REFLECT_PROPERTY(RemoteTextWidget, Child);
    REFLECT_PROPERTY(SteeringLeftBarWidget, Child);
    REFLECT_PROPERTY(SteeringRightBarWidget, Child);

    constexpr EFunctionFlags Getter =
        FUNC_Public | FUNC_Native | FUNC_Final | FUNC_Const | FUNC_BlueprintCallable | FUNC_BlueprintPure;
    REFLECT_FUNCTION(GetSpeedPercentage, Getter);
    REFLECT_FUNCTION(GetThrottlePercentage, Getter);
    REFLECT_FUNCTION(GetSteeringLeftPercentage, Getter);
    REFLECT_FUNCTION(GetSteeringRightPercentage, Getter);
    REFLECT_FUNCTION(GetFrontLeftImageBrush, Getter);
    REFLECT_FUNCTION(GetFrontCenterImageBrush, Getter);
    REFLECT_FUNCTION(GetFrontRightImageBrush, Getter);
    REFLECT_FUNCTION(IsFrontLeftImageEnabled, Getter);
    REFLECT_FUNCTION(IsFrontCenterImageEnabled, Getter);
    REFLECT_FUNCTION(IsFrontRightImageEnabled, Getter);
}

// Left, centre, right: the order of every per-camera step.
const UHUDWidget::FCamera UHUDWidget::Cameras[3] = {
    {&VehicleStateClass::FrontLeftPixels, &UHUDWidget::FrontLeftTexture, &UHUDWidget::FrontLeftTextureName,
     &UHUDWidget::FrontLeftBrush, &UHUDWidget::FrontLeftImageWidget},
    {&VehicleStateClass::FrontCenterPixels, &UHUDWidget::FrontCenterTexture, &UHUDWidget::FrontCenterTextureName,
     &UHUDWidget::FrontCenterBrush, &UHUDWidget::FrontCenterImageWidget},
    {&VehicleStateClass::FrontRightPixels, &UHUDWidget::FrontRightTexture, &UHUDWidget::FrontRightTextureName,
     &UHUDWidget::FrontRightBrush, &UHUDWidget::FrontRightImageWidget},
};

UHUDWidget::~UHUDWidget()
{
    VehicleState.Reset();
    // The brushes are this widget's alone. The textures stay in the root set: other objects may
    // already be gone while destructors run, so none is touched here.
    delete FrontLeftBrush;
    delete FrontCenterBrush;
    delete FrontRightBrush;
}

// Returns the child already stored in the property, or looks it up in the tree and stores it. The
// result is null when there is no tree or no fitting widget, so callers have to allow for that.
template <typename WidgetType>
WidgetType* UHUDWidget::FindChild(WidgetType*& Property, FName ShortName)
{
    // A widget of another kind under the short name is not taken.
    if (!Property && WidgetTree)
    {
        Property = Cast<WidgetType>(WidgetTree->FindWidget(ShortName));
    }
    return Property;
}

void UHUDWidget::Load()
{
    // Both flags start cleared, in step with BindImage, which hides every picture.
    bRecording = false;
    bRemote = false;
    BindProgressBar(FindChild(SpeedBarWidget, SpeedBarName), TEXT("GetSpeedPercentage"));
    BindProgressBar(FindChild(ThrottleBarWidget, ThrottleBarName), TEXT("GetThrottlePercentage"));
    BindImage(FindChild(FrontLeftImageWidget, FrontLeftImageName), TEXT("GetFrontLeftImageBrush"));
    BindImage(FindChild(FrontCenterImageWidget, FrontCenterImageName), TEXT("GetFrontCenterImageBrush"));
    BindImage(FindChild(FrontRightImageWidget, FrontRightImageName), TEXT("GetFrontRightImageBrush"));
    // The texts have no delegate. SetRecording and SetRemote write to them directly, so finding
    // them is enough.
    FindChild(RecordingTextWidget, RecordingTextName);
    FindChild(RemoteTextWidget, RemoteTextName);
    BindProgressBar(FindChild(SteeringLeftBarWidget, SteeringLeftBarName), TEXT("GetSteeringLeftPercentage"));
    BindProgressBar(FindChild(SteeringRightBarWidget, SteeringRightBarName), TEXT("GetSteeringRightPercentage"));
}

void UHUDWidget::BindProgressBar(UProgressBar* Bar, const TCHAR* GetterName)
{
    if (!Bar)
    {
        return;
    }
    Bar->PercentDelegate.BindUFunction(this, FName(GetterName));
    // Passes the new binding on to the underlying Slate widget if that has already been built.
    Bar->SynchronizeProperties();
}

void UHUDWidget::BindImage(UImage* Image, const TCHAR* GetterName)
{
    if (!Image)
    {
        return;
    }
    Image->BrushDelegate.BindUFunction(this, FName(GetterName));
    // Pictures stay hidden until SetRecording or SetRemote shows them.
    Image->Visibility = ESlateVisibility::Hidden;
    Image->SynchronizeProperties();
}

// Affects textures and brushes made from now on; existing ones keep their size. UploadPicture
// compares each picture with this size.
void UHUDWidget::SetFrontImagesSize(FVector2D Size)
{
    FrontImagesSize = Size;
}

void UHUDWidget::SetThrottle(float Value)
{
    Throttle = Value;
}

void UHUDWidget::SetSpeed(float Value)
{
    Speed = Value;
}

void UHUDWidget::SetSteering(float Value)
{
    Steering = Value;
}

// With only bRemote set, index 1 gives true while 0 and 2 give false. With bRecording set, all
// three give true.
bool UHUDWidget::IsCameraCaptured(int32 CameraIndex) const
{
    // Only the centre camera is captured for remote control alone.
    return CameraIndex == 1 ? (bRecording || bRemote) : bRecording;
}

void UHUDWidget::SetVehicleState(TSharedPtr<VehicleStateClass> State)
{
    VehicleState = State;
    for (int32 Index = 0; Index < 3; ++Index)
    {
        if (!(this->*Cameras[Index].Texture) && IsCameraCaptured(Index))
        {
            MakeCameraTexture(Cameras[Index]);
        }
    }
    // A second pass, because MakeCameraBrush reads the texture pointer that the first may just
    // have set.
    for (int32 Index = 0; Index < 3; ++Index)
    {
        if (!(this->*Cameras[Index].Brush) && IsCameraCaptured(Index))
        {
            MakeCameraBrush(Cameras[Index]);
        }
    }
    // Recording covers the centre camera too, so the remote case matters only when not recording.
    if (bRecording)
    {
        UploadPicture(Cameras[0]);
        UploadPicture(Cameras[1]);
        UploadPicture(Cameras[2]);
    }
    else if (bRemote)
    {
        UploadPicture(Cameras[1]);
    }
}

void UHUDWidget::MakeCameraTexture(const FCamera& Camera)
{
    UTexture2D* Texture = UTexture2D::CreateTransient(int32(FrontImagesSize.X), int32(FrontImagesSize.Y),
                                                      PF_B8G8R8A8, this->*Camera.TextureName);
    // Without a size there is no texture; the next frame tries again.
    if (!Texture)
    {
        return;
    }
    // This setting and the cleared SRGB flag keep the pixels uncompressed and without gamma
    // conversion, so the bytes copied in are shown as they are.
    Texture->CompressionSettings = TC_VectorDisplacementmap;
    Texture->SRGB = false;
    // The texture fields are not among the reflected properties above, so the root set is what
    // keeps the collector from freeing the texture.
    Texture->AddToRoot();
    Texture->UpdateResource();
    this->*Camera.Texture = Texture;
}

// The brush is a plain heap object owned by this widget and freed in its destructor. The field is
// filled once, as SetVehicleState calls this only while it is null.
void UHUDWidget::MakeCameraBrush(const FCamera& Camera)
{
    FSlateBrush* Brush = new FSlateBrush();
    Brush->ImageType = ESlateBrushImageType::NoImage;
    Brush->ImageSize = FrontImagesSize;
    Brush->Tiling = ESlateBrushTileType::NoTile;
    Brush->SetResourceObject(this->*Camera.Texture);
    this->*Camera.Brush = Brush;
}

void UHUDWidget::UploadPicture(const FCamera& Camera)
{
    UTexture2D* Texture = this->*Camera.Texture;
    if (!VehicleState || !Texture)
    {
        return;
    }
    // Held for the copy, so the array outlives it whatever the state does meanwhile.
    const FPixelArrayPtr Pixels = (*VehicleState).*Camera.Pixels;
    const int32 PixelCount = PicturePixelCount();
    // A picture of another size is skipped and the texture keeps the last one. At 320 x 160
    // exactly 51200 pixels are needed, which makes 204800 bytes at four bytes each.
    if (!Pixels || Pixels->Num() == 0 || Pixels->Num() != PixelCount)
    {
        return;
    }
    FByteBulkData& BulkData = Texture->PlatformData->Mips[0].BulkData;
    void* Destination = BulkData.Lock(LOCK_READ_WRITE);
    // Never more than the mip holds, should the picture size change after the texture was made.
    const int64 ByteCount = int64(PixelCount) * int64(sizeof(FColor));
    if (Destination && ByteCount <= BulkData.GetBulkDataSize())
    {
        std::memcpy(Destination, Pixels->GetData(), SIZE_T(ByteCount));
    }
    // Reached whether or not anything was copied, since every Lock needs its Unlock.
    // UpdateResource then rebuilds the render resource from the new bytes.
    BulkData.Unlock();
    Texture->UpdateResource();
}

// Each side is cut to a whole number before multiplying, the same way as when the texture is
// created: 320.9 x 160.9 counts as 320 x 160.
int32 UHUDWidget::PicturePixelCount() const
{
    return int32(FrontImagesSize.X) * int32(FrontImagesSize.Y);
}

void UHUDWidget::SetRecording(bool bValue)
{
    bRecording = bValue;
    if (RecordingTextWidget)
    {
        RecordingTextWidget->SetText(FText::FromString(bValue ? TEXT("Recording!") : TEXT("")));
    }
    SetImageVisibility(FrontLeftImageWidget, bValue, false);
    // The centre picture is shared with remote control: when recording stops while bRemote is set
    // it stays, and only the outer two are hidden.
    SetImageVisibility(FrontCenterImageWidget, bValue, bRemote);
    SetImageVisibility(FrontRightImageWidget, bValue, false);
    for (UImage* Image : {FrontLeftImageWidget, FrontCenterImageWidget, FrontRightImageWidget})
    {
        if (Image)
        {
            Image->SynchronizeProperties();
        }
    }
}

void UHUDWidget::SetRemote(bool bValue)
{
    bRemote = bValue;
    if (RemoteTextWidget)
    {
        RemoteTextWidget->SetText(FText::FromString(bValue ? TEXT("Auto") : TEXT("")));
    }
    // The mirror case of SetRecording: turning remote control off leaves the centre picture alone
    // while recording still needs it.
    SetImageVisibility(FrontCenterImageWidget, bValue, bRecording);
    if (FrontCenterImageWidget)
    {
        FrontCenterImageWidget->SynchronizeProperties();
    }
}

// Changes only the stored property; callers follow up with SynchronizeProperties to make it take
// effect. With bShow false and bKeepWhenHiding true the visibility stays as it was.
void UHUDWidget::SetImageVisibility(UImage* Image, bool bShow, bool bKeepWhenHiding)
{
    if (!Image)
    {
        return;
    }
    if (bShow)
    {
        Image->Visibility = ESlateVisibility::Visible;
    }
    else if (!bKeepWhenHiding)
    {
        Image->Visibility = ESlateVisibility::Hidden;
    }
}

// A fraction of MaxSpeed, not clamped here: a speed above the maximum gives more than 1.
float UHUDWidget::GetSpeedPercentage() const
{
    return Speed / MaxSpeed;
}

float UHUDWidget::GetThrottlePercentage() const
{
    return Throttle;
}

// Steering is split over two bars by its sign: -0.3 fills the left bar to 0.3 and leaves the right
// at 0, and 0 leaves both empty.
float UHUDWidget::GetSteeringLeftPercentage() const
{
    return Steering < 0.0f ? -Steering : 0.0f;
}

float UHUDWidget::GetSteeringRightPercentage() const
{
    return Steering > 0.0f ? Steering : 0.0f;
}

// Before a camera's first capture its brush is null, and the image then gets a default brush.
FSlateBrush UHUDWidget::CopyBrush(const FSlateBrush* Brush)
{
    return Brush ? *Brush : FSlateBrush();
}

FSlateBrush UHUDWidget::GetFrontLeftImageBrush() const
{
    return CopyBrush(FrontLeftBrush);
}

FSlateBrush UHUDWidget::GetFrontCenterImageBrush() const
{
    return CopyBrush(FrontCenterBrush);
}

FSlateBrush UHUDWidget::GetFrontRightImageBrush() const
{
    return CopyBrush(FrontRightBrush);
}

bool UHUDWidget::IsFrontLeftImageEnabled() const
{
    return bRecording;
}

// Follows the same rule as IsCameraCaptured for index 1, so the two have to change together.
bool UHUDWidget::IsFrontCenterImageEnabled() const
{
    return bRecording || bRemote;
}

bool UHUDWidget::IsFrontRightImageEnabled() const
{
    return bRecording;
}
