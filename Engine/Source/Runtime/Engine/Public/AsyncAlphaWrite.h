// TAsyncAlphaWrite: a pixel pre-processor for FImageWriteTask that sets every pixel's alpha.
// It runs on the write queue's thread, so the game thread hands its pixels over untouched.
//
//   Task->PixelPreProcessors.Add(TAsyncAlphaWrite<FColor>(255));
#pragma once

#include "ImagePixelData.h"

template <typename PixelType>
struct TAsyncAlphaWrite
{
    explicit TAsyncAlphaWrite(uint8 InAlpha) : Alpha(InAlpha) {}

    void operator()(FImagePixelData* PixelData) const
    {
        check(PixelData && PixelData->GetType() == TImagePixelDataTraits<PixelType>::Type);
        if (!PixelData || PixelData->GetType() != TImagePixelDataTraits<PixelType>::Type)
        {
            return;
        }
        for (PixelType& Pixel : static_cast<TImagePixelData<PixelType>*>(PixelData)->Pixels)
        {
            Pixel.A = Alpha;
        }
    }

    uint8 Alpha;
};
