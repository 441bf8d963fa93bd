// Tick functions: whether and how often an actor or component is ticked.
#pragma once

#include "CoreMinimal.h"

enum ETickingGroup
{
    TG_PrePhysics,
    TG_StartPhysics,
    TG_DuringPhysics,
    TG_EndPhysics,
    TG_PostPhysics,
    TG_PostUpdateWork,
    TG_LastDemotable,
};

struct FTickFunction
{
    // Set by constructors: the object ticks at all once registered.
    bool bCanEverTick = false;
    // The tick starts enabled when the object registers.
    bool bStartWithTickEnabled = true;
    ETickingGroup TickGroup = TG_PrePhysics;
    // Seconds between ticks; 0 ticks every frame.
    float TickInterval = 0.0f;

    // Enables or disables ticking; has no effect on an object that can never tick.
    void SetTickFunctionEnable(bool bInEnabled) { bTickEnabled = bInEnabled; }
    bool IsTickFunctionEnabled() const { return bTickEnabled; }
    // Ticks only when it can and is enabled.
    bool ShouldTick() const { return bCanEverTick && bTickEnabled; }

private:
    bool bTickEnabled = false;
};

struct FActorTickFunction : FTickFunction
{
};

// Components tick once their actor's pre-physics work is done, while physics runs, unless they
// ask for another group (movement before physics, a camera arm after it).
struct FActorComponentTickFunction : FTickFunction
{
    FActorComponentTickFunction() { TickGroup = TG_DuringPhysics; }
};
