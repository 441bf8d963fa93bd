// A head-mounted display exists only when an XR system is installed in the engine: with none
// (this platform) the game sees no display and no stereo; with one, its answers decide.
#include "../../../../../Tests/Korvane/TestTrackingSystem.h"
#include "HeadMountedDisplayFunctionLibrary.h"
#include "RenderTestHelpers.h"

#include <gtest/gtest.h>

using namespace RenderTestHelpers;

TEST(XR, NoSystemMeansNoDisplayAndNoStereo)
{
    {
        // The inner block ends the test engine before GEngine is replaced below.
        FScopedTestEngine Engine(false);
        EXPECT_FALSE(Engine.Engine->XRSystem.IsValid());
        EXPECT_FALSE(UHeadMountedDisplayFunctionLibrary::IsHeadMountedDisplayEnabled());
        EXPECT_FALSE(Engine.Engine->IsStereoscopic3D());
    }
    // Put back at the end so that later tests find the engine pointer they expect. The check
    // between uses EXPECT, which goes on after a failure and so still reaches that line.
    UEngine* const Previous = GEngine;
    GEngine = nullptr;
    EXPECT_FALSE(UHeadMountedDisplayFunctionLibrary::IsHeadMountedDisplayEnabled()) << "no engine at all";
    GEngine = Previous;
}

TEST(XR, AnInstalledSystemsAnswersDecide)
{
    struct FCase
    {
        const char* Name;
        bool bHeadTrackingAllowed;
        bool bStereoEnabled;
    };
    // All four combinations of the two flags, so neither answer can be taken from the other:
    // stereo may be on while tracking is off.
    const FCase Cases[] = {{"display in use, mono", true, false},
                           {"display in use, stereo", true, true},
                           {"display not worn", false, false},
                           {"stereo without tracking", false, true}};
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(Case.Name);
        FScopedTestEngine Engine(false);
        // Shared with the engine but kept here under its concrete type, so the test can still read
        // ResetYaws. A new system for each case keeps that list to a single yaw.
        TSharedPtr<FTestTrackingSystem, ESPMode::ThreadSafe> System = MakeShared<FTestTrackingSystem, ESPMode::ThreadSafe>();
        System->bHeadTrackingAllowed = Case.bHeadTrackingAllowed;
        System->bStereoEnabled = Case.bStereoEnabled;
        Engine.Engine->XRSystem = System;
        EXPECT_EQ(UHeadMountedDisplayFunctionLibrary::IsHeadMountedDisplayEnabled(), Case.bHeadTrackingAllowed);
        EXPECT_EQ(Engine.Engine->IsStereoscopic3D(), Case.bStereoEnabled);
        Engine.Engine->XRSystem->ResetOrientationAndPosition(30.0f);
        EXPECT_EQ(System->ResetYaws, TArray<float>({30.0f})) << "calls reach the installed system";
        // Drops the engine's reference only; System holds the object until the end of the pass.
        Engine.Engine->XRSystem.Reset();
    }
}
