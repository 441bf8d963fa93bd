// FSlateFontInfo: which font a text is drawn in and how large. A null font object means the
// renderer's default font.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class UObject;

USTRUCT(BlueprintType)
struct FSlateFontInfo
{
    GENERATED_STRUCT_BODY(FSlateFontInfo)

    // Reflected so that the collector keeps the font alive while a widget uses it.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    UObject* FontObject = nullptr;
    // A face inside a font family ("Bold", "Regular"); None for the family's default.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    FName TypefaceFontName;
    // In points.
    UPROPERTY(EditAnywhere, BlueprintReadWrite)
    int32 Size = 24;

    FSlateFontInfo() = default;
    FSlateFontInfo(UObject* InFontObject, int32 InSize, FName InTypefaceFontName = NAME_None)
        : FontObject(InFontObject), TypefaceFontName(InTypefaceFontName), Size(InSize)
    {
    }

    bool operator==(const FSlateFontInfo& Other) const
    {
        return FontObject == Other.FontObject && TypefaceFontName == Other.TypefaceFontName && Size == Other.Size;
    }
    bool operator!=(const FSlateFontInfo& Other) const { return !(*this == Other); }
};
