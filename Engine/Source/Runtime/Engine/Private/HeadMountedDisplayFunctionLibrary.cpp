/*
 * Tells whether the engine's XR system allows head tracking, answering false when there is no
 * engine or no such system.
 */
#include "HeadMountedDisplayFunctionLibrary.h"

#include "Engine/Engine.h"
#include "IXRTrackingSystem.h"

IMPLEMENT_CLASS(UHeadMountedDisplayFunctionLibrary, TEXT("Engine"), CLASS_Abstract)
{
}

UHeadMountedDisplayFunctionLibrary::UHeadMountedDisplayFunctionLibrary()
{
}

bool UHeadMountedDisplayFunctionLibrary::IsHeadMountedDisplayEnabled()
{
    return GEngine && GEngine->XRSystem.IsValid() && GEngine->XRSystem->IsHeadTrackingAllowed();
}
