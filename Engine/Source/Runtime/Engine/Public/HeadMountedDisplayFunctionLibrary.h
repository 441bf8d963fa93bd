// UHeadMountedDisplayFunctionLibrary: what the game asks about a head-mounted display. It reads
// GEngine->XRSystem, which is null on this platform.
#pragma once

#include "CoreUObject.h"

class UHeadMountedDisplayFunctionLibrary : public UObject
{
    GENERATED_BODY(UHeadMountedDisplayFunctionLibrary, UObject)

public:
    UHeadMountedDisplayFunctionLibrary();

    // True only when an XR system is installed and its head tracking is in use.
    static bool IsHeadMountedDisplayEnabled();
};
