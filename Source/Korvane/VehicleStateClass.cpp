#include "VehicleStateClass.h"

#include <cstring>

namespace
{
// A new array of Count pixels in one allocation with its reference counts; the pixels are not
// set, since the caller overwrites them at once.
FPixelArrayPtr MakePixelArray(int32 Count)
{
    FPixelArrayPtr Pixels = MakeShared<FPixelArray, ESPMode::ThreadSafe>();
    Pixels->SetNumUninitialized(Count);
    return Pixels;
}

void CopyPixels(FPixelArray& Destination, const FPixelArrayPtr& Source)
{
    if (!Source)
    {
        return;
    }
    const int32 Count = FMath::Min(Source->Num(), Destination.Num());
    if (Count > 0)
    {
        std::memcpy(Destination.GetData(), Source->GetData(), SIZE_T(Count) * sizeof(FColor));
    }
}
} // namespace

VehicleStateClass::VehicleStateClass()
    : ImageWidth(256),
      ImageHeight(256),
      bHandbrake(false),
      Speed(0.0f),
      Throttle(0.0f),
      Steering(0.0f),
      EngineRPM(0.0f),
      Gear(0),
      ImageSize(256.0f, 256.0f)
{
}

VehicleStateClass::~VehicleStateClass()
{
    FrontLeftPixels.Reset();
    FrontCenterPixels.Reset();
    FrontRightPixels.Reset();
}

void VehicleStateClass::InitImageBuffers()
{
    const int32 PixelCount = ImageWidth * ImageHeight;
    FrontLeftPixels = MakePixelArray(PixelCount);
    FrontCenterPixels = MakePixelArray(PixelCount);
    FrontRightPixels = MakePixelArray(PixelCount);
}

void VehicleStateClass::UpdateFrom(TSharedPtr<VehicleStateClass> Source)
{
    // Copying a state onto itself would release its arrays before reading them.
    check(Source.IsValid() && Source.Get() != this);
    if (!Source.IsValid() || Source.Get() == this)
    {
        return;
    }
    bHandbrake = Source->bHandbrake;
    Speed = Source->Speed;
    Throttle = Source->Throttle;
    Steering = Source->Steering;
    EngineRPM = Source->EngineRPM;
    Gear = Source->Gear;
    ImageSize = Source->ImageSize;

    InitImageBuffers();
    CopyPixels(*FrontLeftPixels, Source->FrontLeftPixels);
    CopyPixels(*FrontCenterPixels, Source->FrontCenterPixels);
    CopyPixels(*FrontRightPixels, Source->FrontRightPixels);
}
