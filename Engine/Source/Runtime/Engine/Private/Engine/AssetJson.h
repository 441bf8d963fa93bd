// FAssetJson: the value forms asset and map files share. Vectors are arrays of numbers
// ([X, Y, Z] in centimetres; rotations [Pitch, Yaw, Roll] in degrees), colours [R, G, B] or
// [R, G, B, A] in linear values, and files named by an asset are relative to its JSON file.
// Each reader returns false and leaves the value alone when the field is missing, and says so
// when it is there but malformed.
#pragma once

#include "CoreUObject.h"
#include "Dom/JsonObject.h"

class FAssetJson
{
public:
    static bool ReadVector(const FJsonObject& Object, const TCHAR* Field, FVector& InOutValue);
    static bool ReadRotator(const FJsonObject& Object, const TCHAR* Field, FRotator& InOutValue);
    // An array of three, or one number for the same scale on every axis.
    static bool ReadScale(const FJsonObject& Object, const TCHAR* Field, FVector& InOutValue);
    static bool ReadVector2D(const FJsonObject& Object, const TCHAR* Field, FVector2D& InOutValue);
    static bool ReadLinearColor(const FJsonObject& Object, const TCHAR* Field, FLinearColor& InOutValue);
    static bool ReadBool(const FJsonObject& Object, const TCHAR* Field, bool& InOutValue);
    static bool ReadNumber(const FJsonObject& Object, const TCHAR* Field, float& InOutValue);

    // The file Source names, beside the asset file of the package.
    static FString SourceFilename(const UPackage& Package, const FString& Source);

private:
    // The field's numbers when it is an array of MinCount to MaxCount of them.
    static bool ReadNumbers(const FJsonObject& Object, const TCHAR* Field, int32 MinCount, int32 MaxCount,
                            TArray<float>& OutNumbers);
};
