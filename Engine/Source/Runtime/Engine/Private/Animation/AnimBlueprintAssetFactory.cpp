// Animation blueprint assets: an anim instance class that content derives from a native one,
// with no code of its own. The file
//     { "Type": "AnimBlueprint", "ParentClass": "/Script/Engine.VehicleAnimInstance",
//       "TargetSkeleton": "/Game/Vehicle/Sedan/Sedan_SkelMesh.Sedan_SkelMesh" }
// at Content/Vehicle/Sedan/Sedan_AnimBP.json makes the class
// "/Game/Vehicle/Sedan/Sedan_AnimBP.Sedan_AnimBP_C". The target skeleton documents which mesh
// the class was made for; the instance finds its bones by name on whatever mesh it poses.
#include "Animation/AnimInstance.h"
#include "Engine/AssetLoader.h"

DEFINE_LOG_CATEGORY_STATIC(LogAnimBlueprint, Log, All);

namespace
{
UObject* MakeAnimBlueprintClass(UPackage* Package, const FString& AssetName, const TSharedPtr<FJsonObject>& Description)
{
    FString ParentPath = Description->GetStringField(TEXT("ParentClass"));
    if (ParentPath.IsEmpty())
    {
        ParentPath = UAnimInstance::StaticClass()->GetPathName();
    }
    UClass* Parent = FAssetLoader::LoadClassAsset(UAnimInstance::StaticClass(), *ParentPath);
    if (!Parent)
    {
        UE_LOG(LogAnimBlueprint, Error, TEXT("Anim blueprint %s: parent class %s is not an anim instance class"),
               *AssetName, *ParentPath);
        return nullptr;
    }
    return FAssetLoader::MakeGeneratedClass(Parent, Package, AssetName, Description);
}

struct FRegisterAnimBlueprintAssets
{
    FRegisterAnimBlueprintAssets()
    {
        FAssetLoader::RegisterAssetType(TEXT("AnimBlueprint"), &MakeAnimBlueprintClass);
    }
} GRegisterAnimBlueprintAssets;
} // namespace
