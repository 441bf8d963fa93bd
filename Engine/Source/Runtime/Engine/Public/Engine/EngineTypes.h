// Small enums and records shared across the actor framework.
#pragma once

#include "CoreMinimal.h"

enum ELevelTick
{
    LEVELTICK_TimeOnly = 0,
    LEVELTICK_ViewportsOnly = 1,
    LEVELTICK_All = 2,
    LEVELTICK_PauseTick = 3,
};

namespace EEndPlayReason
{
enum Type
{
    Destroyed,
    LevelTransition,
    EndPlayInEditor,
    RemovedFromWorld,
    Quit,
};
}

enum class ESpawnActorCollisionHandlingMethod : uint8
{
    Undefined,
    AlwaysSpawn,
    AdjustIfPossibleButAlwaysSpawn,
    AdjustIfPossibleButDontSpawnIfColliding,
    DontSpawnIfColliding,
};

class AActor;
class UObject;

struct FActorSpawnParameters
{
    FName Name;
    AActor* Owner = nullptr;
    ESpawnActorCollisionHandlingMethod SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::Undefined;
    // Only make and place the actor: its components are not registered and it does not begin
    // play until the caller, having set its properties, calls AActor::FinishSpawning.
    bool bDeferConstruction = false;
};
