#include "Engine/MapLoader.h"

#include "Engine/AssetLoader.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "Misc/FileHelper.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"

DEFINE_LOG_CATEGORY_STATIC(LogLoad, Log, All);

UWorld* FMapLoader::CreateWorld(const FString& MapName)
{
    FString PackageName;
    FString WorldName;
    FAssetLoader::SplitObjectPath(MapName, TEXT(""), PackageName, WorldName);
    UPackage* Package = CreatePackage(*PackageName);
    UWorld* World = NewObject<UWorld>(Package, UWorld::StaticClass(), FName(WorldName));
    SpawnPlacedActors(World, PackageName);
    return World;
}

void FMapLoader::SpawnPlacedActors(UWorld* World, const FString& PackageName)
{
    const FString Filename = FAssetLoader::AssetPathToFilename(PackageName);
    FString Text;
    TSharedPtr<FJsonObject> Map;
    if (Filename.IsEmpty() || !FFileHelper::LoadFileToString(Text, *Filename) ||
        !FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Map) || !Map)
    {
        UE_LOG(LogLoad, Warning, TEXT("Map %s could not be read from %s; playing an empty world"), *PackageName,
               *Filename);
        return;
    }
    for (const TSharedPtr<FJsonValue>& Entry : Map->GetArrayField(TEXT("Actors")))
    {
        const TSharedPtr<FJsonObject> Placed = Entry ? Entry->AsObject() : nullptr;
        if (!Placed)
        {
            continue;
        }
        const FString ClassPath = Placed->GetStringField(TEXT("Class"));
        UClass* ActorClass = FAssetLoader::LoadClassAsset(AActor::StaticClass(), *ClassPath);
        if (!ActorClass)
        {
            continue;
        }
        FActorSpawnParameters Parameters;
        Parameters.Name = FName(Placed->GetStringField(TEXT("Name")));
        AActor* Actor = World->SpawnActor(ActorClass, FTransform(), Parameters);
        const TSharedPtr<FJsonObject> Properties = Placed->GetObjectField(TEXT("Properties"));
        if (!Actor || !Properties)
        {
            continue;
        }
        for (const auto& Pair : Properties->Values)
        {
            FProperty* Property = ActorClass->FindPropertyByName(FName(Pair.Key));
            if (!Property || !Pair.Value || !Property->ImportText(*Pair.Value->AsString(), Property->ContainerPtrToValuePtr(Actor)))
            {
                UE_LOG(LogLoad, Warning, TEXT("Map %s: %s.%s could not be set"), *PackageName, *ClassPath, *Pair.Key);
            }
        }
    }
}

UClass* FMapLoader::GameModeClassFromOptions(const FString& Options, UClass* Default)
{
    const FString GamePath = ParseOption(Options, TEXT("game"));
    if (GamePath.IsEmpty())
    {
        return Default;
    }
    UClass* GameModeClass = FAssetLoader::LoadClassAsset(AGameModeBase::StaticClass(), *GamePath);
    return GameModeClass ? GameModeClass : Default;
}

FString FMapLoader::ParseOption(const FString& Options, const TCHAR* Key)
{
    TArray<FString> Pairs;
    Options.ParseIntoArray(Pairs, TEXT("?"), true);
    for (const FString& Pair : Pairs)
    {
        FString Name;
        FString Value;
        if (Pair.Split(TEXT("="), &Name, &Value) && Name == Key)
        {
            return Value;
        }
    }
    return FString();
}
