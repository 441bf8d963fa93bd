// UMaterialInterface: what a surface looks like to the renderer: a base colour that multiplies
// an optional texture (and the mesh's vertex colours), the texture's tiling, and whether the
// surface is lit, drawn from both sides or blended over what is behind it. UMaterial holds
// these values; other kinds of material would answer the same questions.
#pragma once

#include "CoreUObject.h"

class UMaterial;
class UTexture2D;

class UMaterialInterface : public UObject
{
    GENERATED_BODY(UMaterialInterface, UObject)

public:
    UMaterialInterface();

    // The material whose values these are; null when there is none behind this one.
    virtual UMaterial* GetMaterial() { return nullptr; }
    virtual const UMaterial* GetMaterial() const { return nullptr; }

    // Linear colour; white when not set.
    virtual FLinearColor GetBaseColor() const { return FLinearColor::White; }
    virtual UTexture2D* GetBaseTexture() const { return nullptr; }
    // Texture coordinates are multiplied by this.
    virtual FVector2D GetUVScale() const { return FVector2D(1.0f, 1.0f); }
    virtual bool IsUnlit() const { return false; }
    virtual bool IsTwoSided() const { return false; }
    virtual bool IsTranslucent() const { return false; }
};
