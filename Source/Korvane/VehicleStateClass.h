// The running vehicle in one record: the driver's inputs, what the vehicle reports and the three
// front camera pictures.
//
// The pawn refills its own pixel arrays in place on the game thread, and they never leave it.
// Every copy made by UpdateFrom gets new arrays, written once inside UpdateFrom and only read
// afterwards, so an array handed to another holder (or through an ImageBuffer to another
// thread) is never written again and nothing needs a lock.
#pragma once

#include "CoreMinimal.h"

using FPixelArray = TArray<FColor>;
using FPixelArrayPtr = TSharedPtr<FPixelArray, ESPMode::ThreadSafe>;

class VehicleStateClass
{
public:
    VehicleStateClass();
    ~VehicleStateClass();
    VehicleStateClass(const VehicleStateClass&) = delete;
    VehicleStateClass& operator=(const VehicleStateClass&) = delete;

    // Gives the state three new arrays of ImageWidth x ImageHeight pixels whose values are not
    // set. Earlier arrays are only released: whoever still holds one keeps it intact.
    void InitImageBuffers();

    // Makes this state a deep copy of Source with new arrays. ImageWidth and ImageHeight stay this
    // state's own; a source array longer than this state's pictures is cut to their size.
    void UpdateFrom(TSharedPtr<VehicleStateClass> Source);

    // Pixel columns and rows of each camera picture; set here and changed by nobody.
    int32 ImageWidth;
    int32 ImageHeight;
    bool bHandbrake;
    // Signed forward speed in km/h, negative while rolling backwards.
    float Speed;
    // Inputs, -1 to 1; steering -1 is full left.
    float Throttle;
    float Steering;
    // Engine rotation speed in revolutions per minute.
    float EngineRPM;
    // Below 0 reverse, 0 neutral, 1 and up the forward gears.
    int32 Gear;
    // The picture size as floats: X the width, Y the height.
    FVector2D ImageSize;
    // Row-major pictures of ImageWidth pixels to a row, bytes blue, green, red, alpha.
    FPixelArrayPtr FrontLeftPixels;
    FPixelArrayPtr FrontCenterPixels;
    FPixelArrayPtr FrontRightPixels;
};
