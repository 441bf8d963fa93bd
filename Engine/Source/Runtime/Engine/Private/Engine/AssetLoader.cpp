/*
 * Finds assets by path, loading them from JSON files when they are not in memory yet. LoadAsset
 * splits the path into package and object, searches the existing objects, and otherwise has
 * LoadPackageFile parse the file and call the factory registered for its "Type". The factory
 * creates the objects, and a second search picks out the one asked for. Factories must be
 * registered before the first asset of their type is loaded.
 */
#include "Engine/AssetLoader.h"

#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"

#include <mutex>
#include <set>

DEFINE_LOG_CATEGORY_STATIC(LogAssetLoader, Log, All);

namespace
{
// A static inside a function is created at first use, so static objects in other source files can
// register their types during startup whatever the initialization order.
TMap<FName, FAssetLoader::FAssetFactory>& Factories()
{
    static TMap<FName, FAssetLoader::FAssetFactory> Registered;
    return Registered;
}

// Says a problem with an asset path once, however often the path is asked for.
void SayOnce(const FString& Path, const FString& Message)
{
    // Keyed by path, not by message: the first and most specific problem is logged, and the more
    // general ones that callers report later for the same path are swallowed.
    static std::set<std::wstring> Said;
    if (Said.insert(Path.ToWide()).second)
    {
        UE_LOG(LogAssetLoader, Error, TEXT("%s"), *Message);
    }
}

UObject* LoadPackageFile(const FString& PackageName, const FString& Path)
{
    const FString Filename = FAssetLoader::AssetPathToFilename(PackageName);
    FString Text;
    if (Filename.IsEmpty() || !FFileHelper::LoadFileToString(Text, *Filename))
    {
        SayOnce(Path, FString::Printf(TEXT("Failed to find asset %s (no file %s)"), *Path, *Filename));
        return nullptr;
    }
    TSharedPtr<FJsonObject> Description;
    if (!FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Description) || !Description)
    {
        SayOnce(Path, FString::Printf(TEXT("Asset file %s is not a JSON object"), *Filename));
        return nullptr;
    }
    const FString TypeName = Description->GetStringField(TEXT("Type"));
    const FAssetLoader::FAssetFactory* Factory = Factories().Find(FName(TypeName));
    if (!Factory)
    {
        SayOnce(Path, FString::Printf(TEXT("Asset file %s has the unknown type \"%s\""), *Filename, *TypeName));
        return nullptr;
    }
    FString Ignored;
    FString AssetName;
    // A package name holds no object part, so this yields its last segment: /Game/Cars/Body gives
    // Body.
    FAssetLoader::SplitObjectPath(PackageName, TEXT(""), Ignored, AssetName);
    return (*Factory)(CreatePackage(*PackageName), AssetName, Description);
}

// Gives LoadAsset the plain function form that SetObjectLoadHook takes.
UObject* LoadHook(UClass* Class, const TCHAR* Path)
{
    return FAssetLoader::LoadAsset(Class, Path);
}
} // namespace

void FAssetLoader::RegisterAssetType(const TCHAR* TypeName, FAssetFactory Factory)
{
    Factories().Add(FName(TypeName), Factory);
}

UObject* FAssetLoader::LoadAsset(UClass* ExpectedClass, const TCHAR* Path)
{
    // Classes made from assets are named with a _C ending, so a path that names no object gets it
    // when a class is wanted: /Game/UI/HUD becomes /Game/UI/HUD.HUD_C.
    const bool bWantsClass = ExpectedClass && ExpectedClass->IsChildOf(UClass::StaticClass());
    FString PackageName;
    FString ObjectName;
    SplitObjectPath(Path, bWantsClass ? TEXT("_C") : TEXT(""), PackageName, ObjectName);
    const FString FullPath = PackageName + TEXT(".") + ObjectName;
    UObject* Found = StaticFindObject(UObject::StaticClass(), nullptr, *FullPath);
    // Native types exist in memory or not at all; there is no file to try.
    if (!Found && PackageName.StartsWith(TEXT("/Script/")))
    {
        SayOnce(FullPath, FString::Printf(TEXT("Failed to find native type %s"), *FullPath));
        return nullptr;
    }
    // The factory's result only signals success. It need not be the object named in the path, so
    // the search is repeated by full path.
    if (!Found && LoadPackageFile(PackageName, FullPath))
    {
        Found = StaticFindObject(UObject::StaticClass(), nullptr, *FullPath);
    }
    if (!Found)
    {
        SayOnce(FullPath, FString::Printf(TEXT("Failed to find %s in its asset"), *FullPath));
        return nullptr;
    }
    if (ExpectedClass && !Found->IsA(ExpectedClass))
    {
        SayOnce(FullPath, FString::Printf(TEXT("%s is a %s, not a %s"), *FullPath, *Found->GetClass()->GetName(),
                                          *ExpectedClass->GetName()));
        return nullptr;
    }
    return Found;
}

UClass* FAssetLoader::LoadClassAsset(UClass* BaseClass, const TCHAR* Path)
{
    // The cast holds because LoadAsset has already rejected anything that is not a UClass.
    UClass* Class = static_cast<UClass*>(LoadAsset(UClass::StaticClass(), Path));
    if (Class && BaseClass && !Class->IsChildOf(BaseClass))
    {
        // The "#base" ending gives this message a key of its own, so an earlier problem with the
        // plain path does not silence it.
        SayOnce(FString(Path) + TEXT("#base"),
                FString::Printf(TEXT("%s does not derive from %s"), Path, *BaseClass->GetName()));
        return nullptr;
    }
    return Class;
}

FString FAssetLoader::AssetPathToFilename(const FString& PackageName)
{
    // ".." in an asset path would leave the content folders; such paths name no asset.
    if (PackageName.Contains(TEXT("..")) || PackageName.Contains(TEXT("\\")))
    {
        return FString();
    }
    if (PackageName.StartsWith(TEXT("/Game/"), ESearchCase::CaseSensitive))
    {
        // 6 is the length of "/Game/", as 8 is that of "/Engine/" below: /Game/UI/HUD becomes
        // UI/HUD.json in the project's content folder.
        return FPaths::ProjectContentDir() + PackageName.RightChop(6) + TEXT(".json");
    }
    if (PackageName.StartsWith(TEXT("/Engine/"), ESearchCase::CaseSensitive))
    {
        return FPaths::EngineContentDir() + PackageName.RightChop(8) + TEXT(".json");
    }
    return FString();
}

void FAssetLoader::SplitObjectPath(const FString& Path, const TCHAR* Suffix, FString& OutPackage, FString& OutObject)
{
    FString Trimmed = Path.TrimStartAndEnd();
    // Content paths may be quoted with their class, as in Class'/Game/A/B.B'.
    int32 Quote = INDEX_NONE;
    if (Trimmed.FindChar(L'\'', Quote) && Trimmed.EndsWith(TEXT("'")))
    {
        // For Class'/Game/A/B.B' the quote is at 5 and the length is 18, so 11 characters from
        // position 6 remain: /Game/A/B.B.
        Trimmed = Trimmed.Mid(Quote + 1, Trimmed.Len() - Quote - 2);
    }
    // An object named in the path is taken as written, without the suffix. The first dot divides,
    // so any later dots belong to the object name.
    if (Trimmed.Split(TEXT("."), &OutPackage, &OutObject, ESearchCase::CaseSensitive, ESearchDir::FromStart))
    {
        return;
    }
    OutPackage = Trimmed;
    int32 LastSlash = INDEX_NONE;
    OutObject = Trimmed.FindLastChar(L'/', LastSlash) ? Trimmed.RightChop(LastSlash + 1) : Trimmed;
    OutObject += Suffix;
}

void FAssetLoader::InstallAsObjectLoader()
{
    SetObjectLoadHook(&LoadHook);
}
