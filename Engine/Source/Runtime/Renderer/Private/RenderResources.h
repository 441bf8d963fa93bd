// FGpuResources: the meshes, textures and render targets behind the renderer's handles. One
// counter numbers all three kinds, so a handle of one kind is never found as another.
#pragma once

#include "CoreMinimal.h"
#include "GpuMesh.h"
#include "GpuRenderTarget.h"
#include "GpuTexture.h"
#include "RenderTypes.h"

#include <memory>
#include <unordered_map>

class FGpuResources
{
public:
    FRenderHandle AddMesh(std::unique_ptr<FGpuMesh> Mesh);
    FRenderHandle AddTexture(std::unique_ptr<FGpuTexture> Texture);
    FRenderHandle AddRenderTarget(std::unique_ptr<FGpuRenderTarget> Target);

    // Null for an unknown handle, or one of another kind.
    const FGpuMesh* FindMesh(FRenderHandle Handle) const { return Find(Meshes, Handle); }
    FGpuTexture* FindTexture(FRenderHandle Handle) const { return Find(Textures, Handle); }
    FGpuRenderTarget* FindRenderTarget(FRenderHandle Handle) const { return Find(Targets, Handle); }

    void RemoveMesh(FRenderHandle Handle) { Meshes.erase(Handle); }
    void RemoveTexture(FRenderHandle Handle) { Textures.erase(Handle); }
    void RemoveRenderTarget(FRenderHandle Handle) { Targets.erase(Handle); }
    // Frees every GL object while the context is still current.
    void Clear();

private:
    template <typename T>
    static T* Find(const std::unordered_map<FRenderHandle, std::unique_ptr<T>>& Map, FRenderHandle Handle)
    {
        const auto Found = Map.find(Handle);
        return Found == Map.end() ? nullptr : Found->second.get();
    }

    // Starts past InvalidRenderHandle; 32 bits last four billion creations.
    FRenderHandle NextHandle = InvalidRenderHandle + 1;
    std::unordered_map<FRenderHandle, std::unique_ptr<FGpuMesh>> Meshes;
    std::unordered_map<FRenderHandle, std::unique_ptr<FGpuTexture>> Textures;
    std::unordered_map<FRenderHandle, std::unique_ptr<FGpuRenderTarget>> Targets;
};
