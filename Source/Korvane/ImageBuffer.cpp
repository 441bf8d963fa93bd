/*
 * Constructing or copying a buffer only adds a holder to the shared pixel array, while the size
 * and the name are duplicated.
 */
#include "ImageBuffer.h"

ImageBuffer::ImageBuffer(const FString& InImageName, const FVector2D& InImageSize, const FPixelArrayPtr& InPixels)
    : ImageSize(InImageSize), Pixels(InPixels), ImageName(InImageName)
{
}

ImageBuffer::ImageBuffer(const ImageBuffer& Other)
    : ImageSize(Other.ImageSize), Pixels(Other.Pixels), ImageName(Other.ImageName)
{
}

ImageBuffer::~ImageBuffer() = default;
