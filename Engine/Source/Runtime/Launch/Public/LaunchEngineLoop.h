// The engine loop: start-up from the command line and the project's configuration, the frame
// loop, and an orderly shutdown.
#pragma once

#include "CoreMinimal.h"

class FEngineLoop
{
public:
    // Reads the command line and configuration, loads the game module and its types, makes the
    // engine with its renderer (see the flags in LaunchEngineLoop.cpp) and opens the map. Returns a non-zero exit status when the game cannot start.
    int32 PreInit(int32 ArgC, char* ArgV[]);
    // One frame: time step, world tick, window events, drawing and presenting, frame-rate cap.
    void Tick();
    bool ShouldExit() const;
    // Ends play, releases the render resources and the renderer, destroys every object, shuts the
    // modules down.
    void Exit();

private:
    float NextDeltaSeconds();
    static void RunExecCmds(const FString& Commands);

    double LastFrameSeconds = 0.0;
    double LastCollectSeconds = 0.0;
    // 0 means no cap / no limit.
    float MaxFPS = 0.0f;
    float FixedDeltaSeconds = 0.0f;
    int64 FrameLimit = 0;
    int64 FramesDone = 0;
    FString ExecCmds;
    // Run after the last frame, while the world still stands: what a scripted run ended with.
    FString ExecCmdsAtExit;
};

// Runs the whole program: PreInit, frames until asked to stop, Exit.
int32 GuardedMain(int32 ArgC, char* ArgV[]);

// Set by SIGINT/SIGTERM and by code that wants the game to end after the current frame.
void RequestEngineExit();
bool IsEngineExitRequested();
