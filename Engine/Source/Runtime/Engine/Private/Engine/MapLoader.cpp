/*
 * Turns a map's JSON description into a populated world. CreateWorld makes the package and the
 * world, then LoadMap reads the file, applies the lighting and spawns the placed actors one after
 * another. Each actor is spawned with its construction deferred, given its placed property values
 * and only then finished. Problems in the data are skipped or logged rather than returned, so
 * CreateWorld hands back its world even when the map file is unreadable. The options string is
 * parsed here too, to choose the game mode class.
 */
#include "Engine/MapLoader.h"

#include "Components/SceneComponent.h"
#include "Engine/AssetJson.h"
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
    LoadMap(World, PackageName);
    return World;
}

void FMapLoader::LoadMap(UWorld* World, const FString& PackageName)
{
    const FString Filename = FAssetLoader::AssetPathToFilename(PackageName);
    FString Text;
    TSharedPtr<FJsonObject> Map;
    // The order of these tests matters: Text must be loaded before it is parsed, and the last test
    // catches a parse that succeeds without yielding an object.
    if (Filename.IsEmpty() || !FFileHelper::LoadFileToString(Text, *Filename) ||
        !FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Text), Map) || !Map)
    {
        UE_LOG(LogLoad, Warning, TEXT("Map %s could not be read from %s; playing an empty world"), *PackageName,
               *Filename);
        return;
    }
    const TSharedPtr<FJsonObject>* Lighting = nullptr;
    if (Map->TryGetObjectField(TEXT("Lighting"), Lighting) && *Lighting)
    {
        ReadLighting(**Lighting, World->Lighting);
    }
    const TArray<TSharedPtr<FJsonValue>>* Actors = nullptr;
    // A map without an "Actors" array ends here quietly, keeping the lighting applied above.
    if (!Map->TryGetArrayField(TEXT("Actors"), Actors))
    {
        return;
    }
    for (const TSharedPtr<FJsonValue>& Entry : *Actors)
    {
        const TSharedPtr<FJsonObject> Placed = Entry ? Entry->AsObject() : nullptr;
        if (Placed)
        {
            SpawnPlacedActor(World, PackageName, *Placed);
        }
    }
}

void FMapLoader::ReadLighting(const FJsonObject& Lighting, FLightingSettings& OutLighting)
{
    FVector SunDirection = OutLighting.SunDirection;
    // A near-zero vector has no direction to normalise, so it leaves the current sun direction in
    // place. (0, 0, -2) is stored as (0, 0, -1).
    if (FAssetJson::ReadVector(Lighting, TEXT("SunDirection"), SunDirection) && !SunDirection.IsNearlyZero())
    {
        OutLighting.SunDirection = SunDirection.GetSafeNormal();
    }
    FAssetJson::ReadLinearColor(Lighting, TEXT("SunColor"), OutLighting.SunColor);
    FAssetJson::ReadLinearColor(Lighting, TEXT("SkyLightColor"), OutLighting.SkyLightColor);
    FAssetJson::ReadLinearColor(Lighting, TEXT("HorizonColor"), OutLighting.HorizonColor);
    FAssetJson::ReadLinearColor(Lighting, TEXT("ZenithColor"), OutLighting.ZenithColor);
    FAssetJson::ReadLinearColor(Lighting, TEXT("FogColor"), OutLighting.FogColor);
    FAssetJson::ReadNumber(Lighting, TEXT("FogHalfDistance"), OutLighting.FogHalfDistance);
}

void FMapLoader::SpawnPlacedActor(UWorld* World, const FString& PackageName, const FJsonObject& Placed)
{
    const FString ClassPath = Placed.GetStringField(TEXT("Class"));
    UClass* ActorClass = FAssetLoader::LoadClassAsset(AActor::StaticClass(), *ClassPath);
    if (!ActorClass)
    {
        return;
    }
    FVector Location = FVector::ZeroVector;
    FRotator Rotation = FRotator::ZeroRotator;
    FVector Scale = FVector::OneVector;
    FAssetJson::ReadVector(Placed, TEXT("Location"), Location);
    FAssetJson::ReadRotator(Placed, TEXT("Rotation"), Rotation);
    FAssetJson::ReadScale(Placed, TEXT("Scale"), Scale);
    const FTransform Transform(Rotation, Location, Scale);

    FActorSpawnParameters Parameters;
    Parameters.Name = FName(Placed.GetStringField(TEXT("Name")));
    // Deferring leaves a gap between spawning and FinishSpawning in which the placed values are
    // written, so construction sees them instead of the class defaults.
    Parameters.bDeferConstruction = true;
    AActor* Actor = World->SpawnActor(ActorClass, Transform, Parameters);
    if (!Actor)
    {
        return;
    }
    const TSharedPtr<FJsonObject>* Properties = nullptr;
    if (Placed.TryGetObjectField(TEXT("Properties"), Properties) && *Properties)
    {
        SetPlacedProperties(Actor, PackageName, **Properties);
    }
    // Runs for actors without "Properties" as well, because every actor spawned above was deferred
    // and would otherwise stay unfinished.
    Actor->FinishSpawning(Transform);
}

// Looks each key up on the actor's class first and then on its root component's class, so a name
// both of them have goes to the actor. A value that cannot be set is logged and the remaining ones
// are still tried.
void FMapLoader::SetPlacedProperties(AActor* Actor, const FString& PackageName, const FJsonObject& Properties)
{
    for (const auto& Pair : Properties.Values)
    {
        const FName Name(Pair.Key);
        UObject* Target = Actor;
        FProperty* Property = Actor->GetClass()->FindPropertyByName(Name);
        if (!Property && Actor->GetRootComponent())
        {
            // Target and Property change together: the value's address is computed from Target, so
            // it must be an object of the class the property was found on.
            Target = Actor->GetRootComponent();
            Property = Target->GetClass()->FindPropertyByName(Name);
        }
        if (!Property || !Pair.Value ||
            !Property->ImportText(*Pair.Value->AsString(), Property->ContainerPtrToValuePtr(Target)))
        {
            UE_LOG(LogLoad, Warning, TEXT("Map %s: %s.%s could not be set"), *PackageName,
                   *Actor->GetClass()->GetName(), *Pair.Key);
        }
    }
}

// Default is returned both when the option is absent and when the class it names does not load.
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

// Splits the options at "?" and returns the value of the first pair whose name matches. With
// "?game=/Game/Race?listen" the key "game" gives "/Game/Race", while "listen" has no "=" and is
// passed over. A missing key and a key with an empty value both give an empty string.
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
