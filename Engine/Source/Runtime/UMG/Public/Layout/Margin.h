// FMargin: space around the four sides of a box, in pixels. Also the offsets of a canvas slot,
// where Right and Bottom hold the size when the slot's anchors meet in a point.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

USTRUCT(BlueprintType)
struct FMargin
{
    GENERATED_STRUCT_BODY(FMargin)

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float Left = 0.0f;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float Top = 0.0f;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float Right = 0.0f;
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    float Bottom = 0.0f;

    FMargin() = default;
    FMargin(float Uniform) : Left(Uniform), Top(Uniform), Right(Uniform), Bottom(Uniform) {}
    FMargin(float Horizontal, float Vertical) : Left(Horizontal), Top(Vertical), Right(Horizontal), Bottom(Vertical) {}
    FMargin(float InLeft, float InTop, float InRight, float InBottom)
        : Left(InLeft), Top(InTop), Right(InRight), Bottom(InBottom)
    {
    }

    FVector2D GetDesiredSize() const { return FVector2D(Left + Right, Top + Bottom); }

    bool operator==(const FMargin& Other) const
    {
        return Left == Other.Left && Top == Other.Top && Right == Other.Right && Bottom == Other.Bottom;
    }
    bool operator!=(const FMargin& Other) const { return !(*this == Other); }
};
