// UTextRenderComponent: a line of text placed in the world (the dashboard's speed and gear).
// The text's front faces the component's +X: it reads left to right for a viewer in front of
// it, looking along the component's -X; it runs along the component's -Y and up its Z. A
// component turned by yaw 180 thus reads for a viewer looking along the parent's +X.
#pragma once

#include "Components/PrimitiveComponent.h"

class UMaterialInterface;

enum EHorizTextAligment : uint8
{
    EHTA_Left,
    EHTA_Center,
    EHTA_Right,
};

enum EVerticalTextAligment : uint8
{
    EVRTA_TextTop,
    EVRTA_TextCenter,
    EVRTA_TextBottom,
    EVRTA_QuadTop,
};

class UTextRenderComponent : public UPrimitiveComponent
{
    GENERATED_BODY(UTextRenderComponent, UPrimitiveComponent)

public:
    UTextRenderComponent();
    explicit UTextRenderComponent(const FObjectInitializer& ObjectInitializer);

    FText Text;
    // Kept for content that names it: the renderer draws world text with its own material.
    UMaterialInterface* TextMaterial = nullptr;
    FColor TextRenderColor = FColor(255, 255, 255, 255);
    EHorizTextAligment HorizontalAlignment = EHTA_Left;
    EVerticalTextAligment VerticalAlignment = EVRTA_TextBottom;
    // Height of a line in centimetres, before the component's scale.
    float WorldSize = 26.0f;
    // Stretch along the line and up it.
    float XScale = 1.0f;
    float YScale = 1.0f;

    void SetText(const FText& Value) { Text = Value; }
    void SetTextRenderColor(FColor Value) { TextRenderColor = Value; }
    void SetTextMaterial(UMaterialInterface* Material) { TextMaterial = Material; }
    void SetHorizontalAlignment(EHorizTextAligment Value) { HorizontalAlignment = Value; }
    void SetVerticalAlignment(EVerticalTextAligment Value) { VerticalAlignment = Value; }
    void SetWorldSize(float Value) { WorldSize = Value; }
    void SetXScale(float Value) { XScale = Value; }
    void SetYScale(float Value) { YScale = Value; }

    void GetDrawItems(FRenderResources& Resources, FRenderScene& OutScene) const override;
    // The text as the renderer draws it, placed in the world.
    FWorldText MakeWorldText() const;
};
