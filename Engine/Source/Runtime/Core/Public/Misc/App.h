// FApp: facts about the running application, set by the launcher at start.
#pragma once

#include "CoreTypes.h"

class FApp
{
public:
    // Empty until SetProjectName; the launcher passes GInternalProjectName.
    static const TCHAR* GetProjectName();
    static void SetProjectName(const TCHAR* InProjectName);

    // Seconds of game time the current frame advances, set by the engine loop each frame.
    static double GetDeltaTime();
    static void SetDeltaTime(double Seconds);
    // Seconds of game time since start, as of the current frame.
    static double GetCurrentTime();
    static void SetCurrentTime(double Seconds);
};
