// FAnchors: where a canvas slot's corners are pinned, as fractions of the parent's size
// ((0,0) top left, (1,1) bottom right). Equal minimum and maximum pin the slot to one point.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

USTRUCT(BlueprintType)
struct FAnchors
{
    GENERATED_STRUCT_BODY(FAnchors)

    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FVector2D Minimum = FVector2D(0.0f, 0.0f);
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FVector2D Maximum = FVector2D(0.0f, 0.0f);

    FAnchors() = default;
    FAnchors(float UniformAnchors) : Minimum(UniformAnchors, UniformAnchors), Maximum(UniformAnchors, UniformAnchors) {}
    FAnchors(float Horizontal, float Vertical) : Minimum(Horizontal, Vertical), Maximum(Horizontal, Vertical) {}
    FAnchors(float MinX, float MinY, float MaxX, float MaxY) : Minimum(MinX, MinY), Maximum(MaxX, MaxY) {}

    // Stretching on an axis makes the slot's offsets margins on that axis instead of a size.
    bool IsStretchedHorizontal() const { return Minimum.X != Maximum.X; }
    bool IsStretchedVertical() const { return Minimum.Y != Maximum.Y; }

    bool operator==(const FAnchors& Other) const { return Minimum == Other.Minimum && Maximum == Other.Maximum; }
    bool operator!=(const FAnchors& Other) const { return !(*this == Other); }
};
