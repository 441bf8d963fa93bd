// Opening a map: the world object of a map asset ("/Game/Maps/Circuit" is Content/Maps/Circuit.json,
// type "World"), its lighting and the actors placed in it. A map file reads
//     { "Type": "World",
//       "Lighting": { "SunDirection": [-0.4, 0.3, -0.8], "SunColor": [1, 0.95, 0.85],
//                     "SkyLightColor": [...], "HorizonColor": [...], "ZenithColor": [...],
//                     "FogColor": [...], "FogHalfDistance": 50000 },
//       "Actors": [ { "Class": "/Script/Engine.StaticMeshActor", "Name": "Road",
//                     "Location": [0, 0, 0], "Rotation": [0, 90, 0], "Scale": [1, 1, 1],
//                     "Properties": { "StaticMesh": "/Game/Environment/SM_Road.SM_Road" } }, ... ] }
// Lighting fields left out keep FLightingSettings' defaults (colours linear, three or four
// numbers; the sun's direction is normalised). An actor's Location is in centimetres, its
// Rotation [Pitch, Yaw, Roll] in degrees, its Scale three numbers or one; all optional.
// Actors are spawned in order before the game mode. Each one's properties are set, from their
// text form, before its components register; a name the actor's class lacks is looked up on
// its root component (so "StaticMesh" sets a static mesh actor's mesh).
#pragma once

#include "CoreUObject.h"
#include "Dom/JsonObject.h"

class AActor;
class UWorld;
struct FLightingSettings;

class FMapLoader
{
public:
    // A new world for the map with its lighting and placed actors; a map that cannot be read is
    // said once and played as an empty world.
    static UWorld* CreateWorld(const FString& MapName);
    // The class named by the "game" option of a map URL's options ("?game=/Game/X.X_C"), or
    // Default when there is none or it names no game mode class (said once).
    static UClass* GameModeClassFromOptions(const FString& Options, UClass* Default);
    // The value of one "?Key=Value" option, or empty.
    static FString ParseOption(const FString& Options, const TCHAR* Key);

private:
    static void LoadMap(UWorld* World, const FString& PackageName);
    static void ReadLighting(const FJsonObject& Lighting, FLightingSettings& OutLighting);
    static void SpawnPlacedActor(UWorld* World, const FString& PackageName, const FJsonObject& Placed);
    static void SetPlacedProperties(AActor* Actor, const FString& PackageName, const FJsonObject& Properties);
};
