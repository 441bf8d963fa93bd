// FSlateBrush: how to paint one rectangle: an image resource (a texture, usually), its size, a
// tint, and whether it is drawn whole, as a nine-sliced box or border, or tiled. A renderer reads
// every member as it is; nothing here draws.
#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Styling/SlateColor.h"
#include "UObject/ObjectMacros.h"

class UObject;

// What the resource holds. Content and code set a resource without changing it, so a renderer
// draws ResourceObject whenever there is one. Without a resource, NoImage (the default) draws
// nothing and the other types a flat quad of the tint (FWidgetPainter).
UENUM(BlueprintType)
enum class ESlateBrushImageType : uint8
{
    NoImage,
    // The resource holds sRGB-encoded colour.
    FullColor,
    // The resource holds linear values.
    Linear,
};

UENUM(BlueprintType)
enum class ESlateBrushDrawType : uint8
{
    NoDrawType,
    // Nine slices cut by Margin: the corners keep their size, edges and centre stretch.
    Box,
    // As Box, without the centre.
    Border,
    Image,
};

UENUM(BlueprintType)
enum class ESlateBrushTileType : uint8
{
    NoTile,
    Horizontal,
    Vertical,
    Both,
};

USTRUCT(BlueprintType)
struct FSlateBrush
{
    GENERATED_STRUCT_BODY(FSlateBrush)

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FVector2D ImageSize = FVector2D(32.0f, 32.0f);
    // Fractions of the image (0..1) where Box and Border cut their slices.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FMargin Margin;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FSlateColor TintColor = FLinearColor::White;
    // Reflected so that the collector keeps the texture alive while a widget shows it.
    UPROPERTY(EditAnywhere, BlueprintReadOnly)
    UObject* ResourceObject = nullptr;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    ESlateBrushImageType ImageType = ESlateBrushImageType::NoImage;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    ESlateBrushDrawType DrawAs = ESlateBrushDrawType::Image;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    ESlateBrushTileType Tiling = ESlateBrushTileType::NoTile;

    FSlateBrush() = default;

    void SetResourceObject(UObject* InResourceObject) { ResourceObject = InResourceObject; }
    UObject* GetResourceObject() const { return ResourceObject; }
    const FVector2D& GetImageSize() const { return ImageSize; }
    void SetImageSize(const FVector2D& InImageSize) { ImageSize = InImageSize; }
    bool HasUObject() const { return ResourceObject != nullptr; }

    bool operator==(const FSlateBrush& Other) const;
    bool operator!=(const FSlateBrush& Other) const { return !(*this == Other); }
};
