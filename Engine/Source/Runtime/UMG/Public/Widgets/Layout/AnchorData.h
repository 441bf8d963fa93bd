// FAnchorData: the layout of one child of a canvas panel. The anchors pin the child to points
// of the panel; the offsets place it from them (position and size on an axis where the anchors
// meet, margins from them where they stretch); the alignment is the point of the child, as a
// fraction of its size, that the position names.
#pragma once

#include "Layout/Margin.h"
#include "Widgets/Layout/Anchors.h"

USTRUCT(BlueprintType)
struct FAnchorData
{
    GENERATED_STRUCT_BODY(FAnchorData)

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FMargin Offsets;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FAnchors Anchors;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FVector2D Alignment = FVector2D(0.0f, 0.0f);

    bool operator==(const FAnchorData& Other) const
    {
        return Offsets == Other.Offsets && Anchors == Other.Anchors && Alignment == Other.Alignment;
    }
    bool operator!=(const FAnchorData& Other) const { return !(*this == Other); }
};
