// IXRTrackingSystem: a head-mounted display's tracking, as the engine asks it. This platform has
// no such device, so GEngine->XRSystem stays null in the program; tests install their own.
#pragma once

#include "CoreMinimal.h"

class IXRTrackingSystem
{
public:
    virtual ~IXRTrackingSystem() = default;

    // Makes the current head pose the origin, facing Yaw degrees.
    virtual void ResetOrientationAndPosition(float Yaw = 0.f) = 0;
    // True while a display is worn and its tracking drives the view: the display is in use.
    virtual bool IsHeadTrackingAllowed() const = 0;
    // True while the view is drawn once per eye.
    virtual bool IsStereoEnabled() const = 0;
};
