// Material assets: the values of a UMaterial (see Materials/Material.h for the file's form).
#include "Engine/AssetJson.h"
#include "Engine/AssetLoader.h"
#include "Engine/Texture2D.h"
#include "Materials/Material.h"

namespace
{
UObject* MakeMaterial(UPackage* Package, const FString& AssetName, const TSharedPtr<FJsonObject>& Description)
{
    UMaterial* Material =
        NewObject<UMaterial>(Package, UMaterial::StaticClass(), FName(AssetName), RF_Public | RF_Standalone);
    FAssetJson::ReadLinearColor(*Description, TEXT("BaseColor"), Material->BaseColor);
    FString TexturePath;
    if (Description->TryGetStringField(TEXT("Texture"), TexturePath) && !TexturePath.IsEmpty())
    {
        // A missing texture is said by the loader; the material still draws its colour.
        Material->Texture = Cast<UTexture2D>(FAssetLoader::LoadAsset(UTexture2D::StaticClass(), *TexturePath));
    }
    FAssetJson::ReadVector2D(*Description, TEXT("UVScale"), Material->UVScale);
    FAssetJson::ReadBool(*Description, TEXT("Unlit"), Material->bUnlit);
    FAssetJson::ReadBool(*Description, TEXT("TwoSided"), Material->TwoSided);
    FAssetJson::ReadBool(*Description, TEXT("Translucent"), Material->bTranslucent);
    Material->AddToRoot();
    return Material;
}

struct FRegisterMaterialAssets
{
    FRegisterMaterialAssets() { FAssetLoader::RegisterAssetType(TEXT("Material"), &MakeMaterial); }
} GRegisterMaterialAssets;
} // namespace
