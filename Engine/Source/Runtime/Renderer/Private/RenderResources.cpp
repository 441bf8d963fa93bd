/*
 * Moves each new GPU object into the map of its kind and returns the next number from the shared
 * counter; removing an object does not free its number, so an old handle does not find a newer
 * object.
 */
#include "RenderResources.h"

FRenderHandle FGpuResources::AddMesh(std::unique_ptr<FGpuMesh> Mesh)
{
    const FRenderHandle Handle = NextHandle++;
    Meshes.emplace(Handle, std::move(Mesh));
    return Handle;
}

FRenderHandle FGpuResources::AddTexture(std::unique_ptr<FGpuTexture> Texture)
{
    const FRenderHandle Handle = NextHandle++;
    Textures.emplace(Handle, std::move(Texture));
    return Handle;
}

FRenderHandle FGpuResources::AddRenderTarget(std::unique_ptr<FGpuRenderTarget> Target)
{
    const FRenderHandle Handle = NextHandle++;
    Targets.emplace(Handle, std::move(Target));
    return Handle;
}

void FGpuResources::Clear()
{
    Meshes.clear();
    Textures.clear();
    Targets.clear();
}
