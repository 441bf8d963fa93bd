// FTestTrackingSystem: a head-mounted display's tracking for tests, installed as
// GEngine->XRSystem. It answers what the test sets and records what it was asked to do.
#pragma once

#include "IXRTrackingSystem.h"

class FTestTrackingSystem : public IXRTrackingSystem
{
public:
    void ResetOrientationAndPosition(float Yaw = 0.f) override { ResetYaws.Add(Yaw); }
    bool IsHeadTrackingAllowed() const override { return bHeadTrackingAllowed; }
    bool IsStereoEnabled() const override { return bStereoEnabled; }

    // The answers.
    bool bHeadTrackingAllowed = true;
    bool bStereoEnabled = false;
    // The yaw of every ResetOrientationAndPosition call, in order.
    TArray<float> ResetYaws;
};
