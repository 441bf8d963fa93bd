// What most gameplay files need: core, objects and the actor framework.
#pragma once

#include "CoreMinimal.h"
#include "CoreUObject.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
