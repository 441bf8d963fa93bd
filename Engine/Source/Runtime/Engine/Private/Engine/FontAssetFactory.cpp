// Font assets: a TrueType file and the pixel height of a line at scale 1.
//     { "Type": "Font", "FontFile": "/usr/share/fonts/.../Roboto-Regular.ttf", "Size": 24 }
// at Engine/Content/EngineFonts/X.json makes "/Engine/EngineFonts/X.X". The fonts are the
// system's, so "FontFile" is an absolute path; "Size" defaults to 24.
#include "AssetJson.h"
#include "Engine/AssetLoader.h"
#include "Engine/Font.h"

DEFINE_LOG_CATEGORY_STATIC(LogFontAsset, Log, All);

namespace
{
UObject* MakeFont(UPackage* Package, const FString& AssetName, const TSharedPtr<FJsonObject>& Description)
{
    FString FontFile;
    if (!Description->TryGetStringField(TEXT("FontFile"), FontFile) || FontFile.IsEmpty())
    {
        UE_LOG(LogFontAsset, Error, TEXT("Font %s names no \"FontFile\""), *AssetName);
        return nullptr;
    }
    UFont* Font = NewObject<UFont>(Package, UFont::StaticClass(), FName(AssetName), RF_Public | RF_Standalone);
    Font->FontFile = FontFile;
    float Size = float(Font->LegacyFontSize);
    FAssetJson::ReadNumber(*Description, TEXT("Size"), Size);
    // A line under one pixel draws nothing visible; the renderer clamps as well.
    Font->LegacyFontSize = FMath::Max(FMath::RoundToInt(Size), 1);
    // Content stays loaded once asked for, as Blueprint classes do.
    Font->AddToRoot();
    return Font;
}

struct FRegisterFontAssets
{
    FRegisterFontAssets() { FAssetLoader::RegisterAssetType(TEXT("Font"), &MakeFont); }
} GRegisterFontAssets;
} // namespace
