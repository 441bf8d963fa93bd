// Opening a map: the world object of a map asset ("/Game/Maps/Circuit" is Content/Maps/Circuit.json,
// type "World") and the actors placed in it. A map file lists its actors as
//     "Actors": [ { "Class": "/Script/Engine.PlayerStart", "Name": "PlayerStart",
//                   "Properties": { "Property": "value as text", ... } }, ... ]
// and they are spawned in that order before the game mode.
#pragma once

#include "CoreUObject.h"

class UWorld;

class FMapLoader
{
public:
    // A new world for the map with its placed actors spawned; a map that cannot be read is said
    // once and played as an empty world.
    static UWorld* CreateWorld(const FString& MapName);
    // The class named by the "game" option of a map URL's options ("?game=/Game/X.X_C"), or
    // Default when there is none or it names no game mode class (said once).
    static UClass* GameModeClassFromOptions(const FString& Options, UClass* Default);
    // The value of one "?Key=Value" option, or empty.
    static FString ParseOption(const FString& Options, const TCHAR* Key);

private:
    static void SpawnPlacedActors(UWorld* World, const FString& MapName);
};
