// FWorldScene: what one view of a world draws: the draw items and world texts of every visible
// primitive of the world's actors, with the world's lighting. The renderer culls per view, so
// the same scene serves the main view and every capture of the frame.
#pragma once

#include "RenderTypes.h"

class FRenderResources;
class UPrimitiveComponent;
class UWorld;

class FWorldScene
{
public:
    static void Collect(const UWorld& World, FRenderResources& Resources, FRenderScene& OutScene);
    // Registered, visible in its tree, not hidden in game, and shown in views.
    static bool IsDrawn(const UPrimitiveComponent& Primitive);
};
