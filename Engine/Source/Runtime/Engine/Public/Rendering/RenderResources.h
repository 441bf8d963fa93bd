// FRenderResources: the renderer's copies of the engine's assets. Each object that is drawn
// (a static or skeletal mesh section, a texture, a render target) gets its renderer handle on
// first use and keeps it while the object lives; once the object is gone the handle is released
// by the next Sweep (every frame) or by ReleaseAll (at shutdown, before the renderer goes).
//
// Entries are keyed by the object's address and hold a weak pointer to it: an address reused by
// a later object reads as a stale entry, not as the old object's handle.
//
// Without a renderer (most unit tests, -nullrhi) every handle is InvalidRenderHandle and nothing
// is cached, so callers need no special case: they build draw items that are never drawn.
#pragma once

#include "CoreUObject.h"
#include "RenderTypes.h"

#include <functional>

class FRenderer;
class UMaterialInterface;
class UStaticMesh;
class UTexture;
class UTexture2D;
class UTextureRenderTarget2D;

class FRenderResources
{
public:
    FRenderResources() = default;
    ~FRenderResources();
    FRenderResources(const FRenderResources&) = delete;
    FRenderResources& operator=(const FRenderResources&) = delete;

    // The renderer handles are made with; changing it releases everything made with the old one.
    void SetRenderer(FRenderer* InRenderer);
    FRenderer* GetRenderer() const { return Renderer; }

    // The renderer's mesh of one section of a static mesh; invalid for a null mesh, a section
    // out of range or no renderer.
    FRenderHandle GetMeshHandle(const UStaticMesh* Mesh, int32 SectionIndex);
    // The material as the renderer draws it, its textures uploaded; the default (white, lit)
    // material for null.
    FRenderMaterial GetMaterial(const UMaterialInterface* Material);

    // A mesh of any asset: Build fills the mesh data once per (Owner, Key) while Owner lives.
    // Skeletal meshes key their (bone, section) pieces this way.
    FRenderHandle FindOrCreateMesh(const UObject* Owner, int32 Key, const std::function<void(FMeshData&)>& Build);

    // A 2-D texture's pixels (mip 0 of its platform data), uploaded on first use and again
    // whenever its resource version changes. Invalid for formats the renderer cannot take.
    FRenderHandle GetTextureHandle(const UTexture2D* Texture);
    // Any texture the renderer can sample: a 2-D texture as above. Render targets are drawn
    // into and read back, not sampled, so they give InvalidRenderHandle here.
    FRenderHandle GetTextureHandle(const UTexture* Texture);
    // The renderer-side target of a render target, made at its size on first use and made again
    // when the size changes.
    FRenderHandle GetRenderTargetHandle(const UTextureRenderTarget2D* Target);

    // The pixel size the renderer draws the canvas text at; zero without a renderer, where
    // nothing is drawn anyway.
    FVector2D MeasureText(const FCanvasText& Text) const;

    // Releases the handles of objects that are gone.
    void Sweep();
    // Releases every handle; the renderer stays.
    void ReleaseAll();

    int32 GetNumCachedMeshes() const;
    int32 GetNumCachedTextures() const { return Textures.Num(); }
    int32 GetNumCachedRenderTargets() const { return Targets.Num(); }

private:
    // The meshes one object owns, by the key it gave; few per owner (a mesh's sections).
    struct FOwnedMeshes
    {
        TWeakObjectPtr<UObject> Weak;
        TArray<TPair<int32, FRenderHandle>> Handles;
    };
    struct FTextureEntry
    {
        TWeakObjectPtr<UObject> Weak;
        FRenderHandle Handle = InvalidRenderHandle;
        // The resource version the renderer's copy was made from.
        uint64 Version = 0;
        int32 SizeX = 0;
        int32 SizeY = 0;
    };

    FOwnedMeshes& FindOrAddOwner(const UObject* Owner);
    void UploadTexture(const UTexture2D& Texture, FTextureEntry& Entry);
    void ReleaseMeshes(const FOwnedMeshes& Entry);
    void ReleaseTexture(const FTextureEntry& Entry);
    void ReleaseTarget(const FTextureEntry& Entry);

    FRenderer* Renderer = nullptr;
    // Keyed by address; the weak pointer tells a live owner from a later object at its address.
    TMap<const UObject*, FOwnedMeshes> Meshes;
    TMap<const UObject*, FTextureEntry> Textures;
    TMap<const UObject*, FTextureEntry> Targets;
};
