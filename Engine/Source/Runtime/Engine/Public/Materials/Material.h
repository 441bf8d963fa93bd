// UMaterial: a material given by its values. Content makes them from "Material" asset files:
//     { "Type": "Material", "BaseColor": [0.2, 0.2, 0.2, 1.0], "Texture": "/Game/Textures/T_Road.T_Road",
//       "UVScale": [4.0, 1.0], "Unlit": false, "TwoSided": false, "Translucent": false }
// at Content/Materials/M_Road.json makes "/Game/Materials/M_Road.M_Road". Every field may be left
// out (defaults below). BaseColor is linear, three or four numbers (alpha 1 when three); the
// texture is a "Texture" asset loaded by its path.
#pragma once

#include "Materials/MaterialInterface.h"

class UMaterial : public UMaterialInterface
{
    GENERATED_BODY(UMaterial, UMaterialInterface)

public:
    UMaterial();

    // Multiplies the texture and the vertex colours; alpha is the opacity of translucent ones.
    UPROPERTY(EditAnywhere)
    FLinearColor BaseColor = FLinearColor::White;
    // Null draws the base colour alone.
    UPROPERTY(EditAnywhere)
    UTexture2D* Texture = nullptr;
    UPROPERTY(EditAnywhere)
    FVector2D UVScale = FVector2D(1.0f, 1.0f);
    // Shown at its own colour, without sun or sky light (sky dome, emissive signs).
    UPROPERTY(EditAnywhere)
    bool bUnlit = false;
    UPROPERTY(EditAnywhere)
    bool TwoSided = false;
    UPROPERTY(EditAnywhere)
    bool bTranslucent = false;

    UMaterial* GetMaterial() override { return this; }
    const UMaterial* GetMaterial() const override { return this; }
    FLinearColor GetBaseColor() const override { return BaseColor; }
    UTexture2D* GetBaseTexture() const override { return Texture; }
    FVector2D GetUVScale() const override { return UVScale; }
    bool IsUnlit() const override { return bUnlit; }
    bool IsTwoSided() const override { return TwoSided; }
    bool IsTranslucent() const override { return bTranslucent; }
};
