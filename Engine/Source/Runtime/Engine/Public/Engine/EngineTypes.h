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
    // Spawn without running BeginPlay even when the world has begun play; the caller finishes.
    bool bDeferConstruction = false;
};
