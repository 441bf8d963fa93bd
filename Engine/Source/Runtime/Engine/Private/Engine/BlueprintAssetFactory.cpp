// Blueprint assets: classes that content derives from a native class and whose class defaults
// it overrides, with no code of their own. The file
//     { "Type": "Blueprint", "ParentClass": "/Script/Korvane.KorvaneGameMode",
//       "Defaults": { "StartingWidgetClass": "/Game/UI/HUDWidget_W.HUDWidget_W_C",
//                     "bRecordVehicleState": true } }
// at Content/Blueprints/Name.json makes the class "/Game/Blueprints/Name.Name_C". Default values
// are written in the text form of their property (numbers and booleans may be plain JSON).
#include "Engine/AssetLoader.h"

DEFINE_LOG_CATEGORY_STATIC(LogBlueprint, Log, All);

namespace
{
UObject* MakeBlueprintClass(UPackage* Package, const FString& AssetName, const TSharedPtr<FJsonObject>& Description)
{
    const FString ParentPath = Description->GetStringField(TEXT("ParentClass"));
    UClass* Parent = FAssetLoader::LoadClassAsset(UObject::StaticClass(), *ParentPath);
    if (!Parent)
    {
        UE_LOG(LogBlueprint, Error, TEXT("Blueprint %s: parent class %s not found"), *AssetName, *ParentPath);
        return nullptr;
    }
    return FAssetLoader::MakeGeneratedClass(Parent, Package, AssetName, Description);
}

struct FRegisterBlueprintAssets
{
    FRegisterBlueprintAssets() { FAssetLoader::RegisterAssetType(TEXT("Blueprint"), &MakeBlueprintClass); }
} GRegisterBlueprintAssets;
} // namespace

UClass* FAssetLoader::MakeGeneratedClass(UClass* Parent, UPackage* Package, const FString& AssetName,
                                         const TSharedPtr<FJsonObject>& Description)
{
    UClass* Class = NewRuntimeClass(Parent, Package, FName(AssetName + TEXT("_C")));
    const TSharedPtr<FJsonObject> Defaults = Description->GetObjectField(TEXT("Defaults"));
    if (Defaults)
    {
        for (const auto& Pair : Defaults->Values)
        {
            if (Pair.Value)
            {
                Class->AddDefaultValueOverride(FName(Pair.Key), Pair.Value->AsString());
            }
        }
    }
    return Class;
}

