/*
 * Reads typed values out of JSON objects and resolves the source files that assets name. The
 * vector, rotator and colour readers go through ReadNumbers, which checks the element count and
 * types before a caller touches its output. A caller can therefore put its default in the output
 * first and ignore the result.
 */
#include "AssetJson.h"

#include "Engine/AssetLoader.h"
#include "Misc/Paths.h"

DEFINE_LOG_CATEGORY_STATIC(LogAssetJson, Log, All);

bool FAssetJson::ReadNumbers(const FJsonObject& Object, const TCHAR* Field, int32 MinCount, int32 MaxCount,
                             TArray<float>& OutNumbers)
{
    // A missing field is normal and stays silent; only a field that is present but unusable gets
    // the warning below.
    if (!Object.HasField(Field))
    {
        return false;
    }
    const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
    // The order matters: Array is still null if the field is no array, and the short circuit keeps
    // it from being dereferenced, as bValid does in the loop.
    bool bValid = Object.TryGetArrayField(Field, Array) && Array->Num() >= MinCount && Array->Num() <= MaxCount;
    OutNumbers.Reset();
    for (int32 Index = 0; bValid && Index < Array->Num(); ++Index)
    {
        double Number = 0.0;
        bValid = (*Array)[Index] && (*Array)[Index]->TryGetNumber(Number);
        // After a bad element OutNumbers holds a partial list, so callers use it only when the
        // result is true.
        OutNumbers.Add(float(Number));
    }
    if (!bValid)
    {
        UE_LOG(LogAssetJson, Warning, TEXT("\"%s\" should be an array of %d to %d numbers; it is ignored"), Field,
               MinCount, MaxCount);
    }
    return bValid;
}

bool FAssetJson::ReadVector(const FJsonObject& Object, const TCHAR* Field, FVector& InOutValue)
{
    TArray<float> Numbers;
    if (!ReadNumbers(Object, Field, 3, 3, Numbers))
    {
        return false;
    }
    InOutValue = FVector(Numbers[0], Numbers[1], Numbers[2]);
    return true;
}

bool FAssetJson::ReadRotator(const FJsonObject& Object, const TCHAR* Field, FRotator& InOutValue)
{
    TArray<float> Numbers;
    if (!ReadNumbers(Object, Field, 3, 3, Numbers))
    {
        return false;
    }
    InOutValue = FRotator(Numbers[0], Numbers[1], Numbers[2]);
    return true;
}

bool FAssetJson::ReadScale(const FJsonObject& Object, const TCHAR* Field, FVector& InOutValue)
{
    double Uniform = 0.0;
    // The single number is tried first and without a warning, because an array is equally valid
    // here. The value 2 gives (2, 2, 2); anything else is left to ReadVector to accept or report.
    if (Object.TryGetNumberField(Field, Uniform))
    {
        InOutValue = FVector(float(Uniform));
        return true;
    }
    return ReadVector(Object, Field, InOutValue);
}

bool FAssetJson::ReadVector2D(const FJsonObject& Object, const TCHAR* Field, FVector2D& InOutValue)
{
    TArray<float> Numbers;
    if (!ReadNumbers(Object, Field, 2, 2, Numbers))
    {
        return false;
    }
    InOutValue = FVector2D(Numbers[0], Numbers[1]);
    return true;
}

bool FAssetJson::ReadLinearColor(const FJsonObject& Object, const TCHAR* Field, FLinearColor& InOutValue)
{
    TArray<float> Numbers;
    if (!ReadNumbers(Object, Field, 3, 4, Numbers))
    {
        return false;
    }
    // Alpha is optional and defaults to opaque: [0.2, 0.4, 0.6] gets an alpha of 1.
    InOutValue = FLinearColor(Numbers[0], Numbers[1], Numbers[2], Numbers.Num() == 4 ? Numbers[3] : 1.0f);
    return true;
}

bool FAssetJson::ReadBool(const FJsonObject& Object, const TCHAR* Field, bool& InOutValue)
{
    if (!Object.HasField(Field))
    {
        return false;
    }
    if (!Object.TryGetBoolField(Field, InOutValue))
    {
        UE_LOG(LogAssetJson, Warning, TEXT("\"%s\" should be true or false; it is ignored"), Field);
        return false;
    }
    return true;
}

bool FAssetJson::ReadNumber(const FJsonObject& Object, const TCHAR* Field, float& InOutValue)
{
    if (!Object.HasField(Field))
    {
        return false;
    }
    double Number = 0.0;
    if (!Object.TryGetNumberField(Field, Number))
    {
        UE_LOG(LogAssetJson, Warning, TEXT("\"%s\" should be a number; it is ignored"), Field);
        return false;
    }
    InOutValue = float(Number);
    return true;
}

// For the package /Game/Cars/Body and the source Body.obj, the asset file is Cars/Body.json in the
// project's content folder, and the result is Cars/Body.obj there. A package outside the content
// roots or an empty source gives an empty string.
FString FAssetJson::SourceFilename(const UPackage& Package, const FString& Source)
{
    const FString AssetFile = FAssetLoader::AssetPathToFilename(Package.GetName());
    if (AssetFile.IsEmpty() || Source.IsEmpty())
    {
        return FString();
    }
    return FPaths::Combine(FPaths::GetPath(AssetFile), Source);
}
