// One camera picture on its way from the recorder to its file: its size, the shared pixel
// array of the recorder's snapshot (never copied here) and the file name without extension.
#pragma once

#include "CoreMinimal.h"
#include "VehicleStateClass.h"

class ImageBuffer
{
public:
    ImageBuffer(const FString& InImageName, const FVector2D& InImageSize, const FPixelArrayPtr& InPixels);
    ImageBuffer(const ImageBuffer& Other);
    ~ImageBuffer();

    // Width (X) and height (Y) in pixels.
    FVector2D ImageSize;
    // Shared with the snapshot and other copies; the last holder frees it, on its own thread.
    FPixelArrayPtr Pixels;
    // File name without folder and extension.
    FString ImageName;
};
