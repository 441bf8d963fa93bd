// Content assets, looked up by engine path. "/Game/Folder/Name.Object" is the object "Object"
// of the asset file Content/Folder/Name.json of the project; "/Engine/..." the same under the
// engine's own content. An asset file is one JSON object whose "Type" names the factory that
// makes its objects ("Blueprint", "WidgetBlueprint", ...); modules register their factories at
// start. A class path without an object part ("/Game/UI/HUD") means "/Game/UI/HUD.HUD_C" for
// classes and "/Game/UI/HUD.HUD" for other objects.
#pragma once

#include "CoreUObject.h"
#include "Dom/JsonObject.h"

class FAssetLoader
{
public:
    // Makes the objects of one asset file inside its package; returns the asset's main object
    // (for a Blueprint, its generated class) or null when the description is unusable.
    using FAssetFactory = UObject* (*)(UPackage* Package, const FString& AssetName,
                                       const TSharedPtr<FJsonObject>& Description);

    static void RegisterAssetType(const TCHAR* TypeName, FAssetFactory Factory);

    // The generated class of a Blueprint-like asset: "<AssetName>_C" derived from Parent, with the
    // description's "Defaults" as class default overrides.
    static UClass* MakeGeneratedClass(UClass* Parent, UPackage* Package, const FString& AssetName,
                                      const TSharedPtr<FJsonObject>& Description);

    // The object at the path, loading its asset file if needed. A missing or unreadable asset,
    // or an object of another class, gives null and is said once per path.
    static UObject* LoadAsset(UClass* ExpectedClass, const TCHAR* Path);
    static UClass* LoadClassAsset(UClass* BaseClass, const TCHAR* Path);

    // The file an asset path is stored in, or empty for a path outside /Game and /Engine.
    static FString AssetPathToFilename(const FString& PackageName);
    // Splits "/Game/A/B.C" into "/Game/A/B" and "C"; a path without "." gives the last path
    // element plus Suffix as the object name.
    static void SplitObjectPath(const FString& Path, const TCHAR* Suffix, FString& OutPackage, FString& OutObject);

    // Installs LoadAsset as the object system's loader; called once by the engine at start.
    static void InstallAsObjectLoader();
};
