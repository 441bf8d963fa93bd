// FImagePixelData: a picture in memory, its size and its pixels, on its way to a file.
// TImagePixelData<FColor> is the one kind recorded: 8-bit B, G, R, A pixels, row after row from
// the top, no padding between rows.
//
//   TUniquePtr<TImagePixelData<FColor>> Data = MakeUnique<TImagePixelData<FColor>>(FIntPoint(256, 256));
//   Data->Pixels = Copy;    // Size.X * Size.Y pixels
#pragma once

#include "Containers/Array.h"
#include "CoreTypes.h"
#include "Math/Color.h"
#include "Math/IntPoint.h"
#include "Templates/UnrealTemplate.h"

enum class EImagePixelType : uint8
{
    Color,
};

template <typename PixelType>
struct TImagePixelDataTraits;

template <>
struct TImagePixelDataTraits<FColor>
{
    static constexpr EImagePixelType Type = EImagePixelType::Color;
};

class FImagePixelData
{
public:
    virtual ~FImagePixelData() = default;

    FIntPoint GetSize() const { return Size; }
    EImagePixelType GetType() const { return Type; }
    virtual const void* GetRawData() const = 0;
    virtual int64 GetNumPixels() const = 0;
    // A positive size and exactly Size.X * Size.Y pixels: anything else cannot be encoded.
    bool IsDataWellFormed() const
    {
        return Size.X > 0 && Size.Y > 0 && GetNumPixels() == int64(Size.X) * int64(Size.Y);
    }

protected:
    FImagePixelData(const FIntPoint& InSize, EImagePixelType InType) : Size(InSize), Type(InType) {}

private:
    FIntPoint Size;
    EImagePixelType Type;
};

template <typename PixelType>
class TImagePixelData final : public FImagePixelData
{
public:
    // Pixels starts empty: the caller fills it.
    explicit TImagePixelData(const FIntPoint& InSize)
        : FImagePixelData(InSize, TImagePixelDataTraits<PixelType>::Type)
    {
    }
    TImagePixelData(const FIntPoint& InSize, TArray<PixelType>&& InPixels)
        : FImagePixelData(InSize, TImagePixelDataTraits<PixelType>::Type), Pixels(MoveTemp(InPixels))
    {
    }

    const void* GetRawData() const override { return Pixels.GetData(); }
    int64 GetNumPixels() const override { return Pixels.Num(); }

    TArray<PixelType> Pixels;
};
