/*
 * Keeps the renderer's meshes, textures and render targets for engine objects, creating each when
 * it is first asked for. Entries are keyed by object address, with a weak pointer beside it to
 * tell whether that object still lives. Lookups replace dead or outdated entries, Sweep frees
 * those of dead objects, and ReleaseAll frees everything. Handles belong to one renderer, so
 * SetRenderer empties the caches before it switches.
 */
#include "Rendering/RenderResources.h"

#include "Engine/StaticMesh.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Materials/MaterialInterface.h"
#include "Renderer.h"

#include <cstring>

DEFINE_LOG_CATEGORY_STATIC(LogRenderResources, Log, All);

namespace
{
// Mip 0 as BGRA bytes, converted from the formats textures are made in; false for others.
bool ReadMipZeroAsBGRA(const UTexture2D& Texture, TArray<uint8>& OutBGRA)
{
    const FTexturePlatformData* Data = Texture.PlatformData;
    if (!Data || Data->Mips.IsEmpty() || Data->SizeX <= 0 || Data->SizeY <= 0)
    {
        return false;
    }
    const int64 PixelCount = int64(Data->SizeX) * Data->SizeY;
    const int32 BytesPerPixel = GetPixelFormatBytes(Data->PixelFormat);
    const uint8* Source = Data->Mips[0].BulkData.GetData();
    // Data shorter than the picture is refused here, as the copies below read every pixel without
    // further checks. A 4 x 4 picture at 4 bytes per pixel needs 64 bytes.
    if (!Source || Data->Mips[0].BulkData.GetBulkDataSize() < PixelCount * BytesPerPixel)
    {
        return false;
    }
    OutBGRA.SetNumUninitialized(int32(PixelCount * 4));
    uint8* Dest = OutBGRA.GetData();
    switch (Data->PixelFormat)
    {
    case PF_B8G8R8A8:
        std::memcpy(Dest, Source, size_t(PixelCount) * 4);
        return true;
    case PF_R8G8B8A8:
        for (int64 Pixel = 0; Pixel < PixelCount; ++Pixel)
        {
            const uint8* In = Source + Pixel * 4;
            uint8* Out = Dest + Pixel * 4;
            // Red and blue trade places; green and alpha keep theirs.
            Out[0] = In[2];
            Out[1] = In[1];
            Out[2] = In[0];
            Out[3] = In[3];
        }
        return true;
    case PF_G8:
        for (int64 Pixel = 0; Pixel < PixelCount; ++Pixel)
        {
            uint8* Out = Dest + Pixel * 4;
            // Grey goes to all three colours, and the picture is made opaque.
            Out[0] = Out[1] = Out[2] = Source[Pixel];
            Out[3] = 255;
        }
        return true;
    default:
        return false;
    }
}

// Pictures made at run time change often (camera pictures): building mips for them every
// update would cost more than it gives.
bool WantsMipmaps(const UTexture2D& Texture)
{
    // A texture whose outer is the transient package counts as made at run time.
    return Texture.GetOuter() != GetTransientPackage();
}
} // namespace

// Releases through Renderer, so the renderer must still exist here, or have been taken away
// earlier with SetRenderer(nullptr).
FRenderResources::~FRenderResources()
{
    ReleaseAll();
}

void FRenderResources::SetRenderer(FRenderer* InRenderer)
{
    if (InRenderer != Renderer)
    {
        // Must come before the switch: the handles have to be destroyed by the renderer that made
        // them.
        ReleaseAll();
        Renderer = InRenderer;
    }
}

// Finds the owner's entry or adds an empty one. A new object can get the address of a destroyed
// one, so an entry whose weak pointer is dead is released and replaced; otherwise the new object
// would be drawn with the old one's meshes.
FRenderResources::FOwnedMeshes& FRenderResources::FindOrAddOwner(const UObject* Owner)
{
    FOwnedMeshes* Entry = Meshes.Find(Owner);
    if (Entry && !Entry->Weak.IsValid())
    {
        ReleaseMeshes(*Entry);
        Meshes.Remove(Owner);
        Entry = nullptr;
    }
    if (!Entry)
    {
        FOwnedMeshes NewEntry;
        NewEntry.Weak = Owner;
        Entry = &Meshes.Add(Owner, std::move(NewEntry));
    }
    return *Entry;
}

// Build runs only the first time an owner and key are seen; after that the stored handle is
// returned. Geometry that changes therefore needs a new key to be picked up.
FRenderHandle FRenderResources::FindOrCreateMesh(const UObject* Owner, int32 Key,
                                                 const std::function<void(FMeshData&)>& Build)
{
    if (!Renderer || !Owner)
    {
        return InvalidRenderHandle;
    }
    FOwnedMeshes& Entry = FindOrAddOwner(Owner);
    for (const TPair<int32, FRenderHandle>& Pair : Entry.Handles)
    {
        if (Pair.Key == Key)
        {
            return Pair.Value;
        }
    }
    FMeshData Data;
    // Entry refers into Meshes while this runs, so Build must not add or remove meshes in this
    // cache.
    Build(Data);
    // An empty piece is remembered as having no mesh, so it is not built again every frame.
    const FRenderHandle Handle = Data.Indices.IsEmpty() ? InvalidRenderHandle : Renderer->CreateMesh(Data);
    Entry.Handles.Add(TPair<int32, FRenderHandle>{Key, Handle});
    return Handle;
}

FRenderHandle FRenderResources::GetMeshHandle(const UStaticMesh* Mesh, int32 SectionIndex)
{
    const FMeshData* Data = Mesh ? Mesh->GetSectionMeshData(SectionIndex) : nullptr;
    if (!Data)
    {
        return InvalidRenderHandle;
    }
    // The section index serves as the key. Data is captured by pointer, which is enough because
    // Build is called before this returns, or not at all.
    return FindOrCreateMesh(Mesh, SectionIndex, [Data](FMeshData& Out) { Out = *Data; });
}

// Read afresh on each call, so changed material values show at once; only the texture behind it is
// cached. Without a material the result is a default FRenderMaterial.
FRenderMaterial FRenderResources::GetMaterial(const UMaterialInterface* Material)
{
    FRenderMaterial Out;
    if (!Material)
    {
        return Out;
    }
    Out.BaseColor = Material->GetBaseColor();
    Out.Texture = GetTextureHandle(Material->GetBaseTexture());
    Out.UVScale = Material->GetUVScale();
    Out.bUnlit = Material->IsUnlit();
    Out.bTwoSided = Material->IsTwoSided();
    Out.bTranslucent = Material->IsTranslucent();
    return Out;
}

// Uploads on first use and again whenever the texture's resource version differs from the one last
// uploaded.
FRenderHandle FRenderResources::GetTextureHandle(const UTexture2D* Texture)
{
    if (!Renderer || !Texture)
    {
        return InvalidRenderHandle;
    }
    FTextureEntry* Entry = Textures.Find(Texture);
    if (Entry && !Entry->Weak.IsValid())
    {
        ReleaseTexture(*Entry);
        Textures.Remove(Texture);
        Entry = nullptr;
    }
    if (!Entry)
    {
        FTextureEntry NewEntry;
        NewEntry.Weak = Texture;
        Entry = &Textures.Add(Texture, NewEntry);
        UploadTexture(*Texture, *Entry);
    }
    else if (Entry->Version != Texture->GetResourceVersion())
    {
        UploadTexture(*Texture, *Entry);
    }
    return Entry->Handle;
}

FRenderHandle FRenderResources::GetTextureHandle(const UTexture* Texture)
{
    // Other kinds of texture fail the cast and get InvalidRenderHandle.
    return GetTextureHandle(Cast<UTexture2D>(Texture));
}

FVector2D FRenderResources::MeasureText(const FCanvasText& Text) const
{
    return Renderer ? Renderer->MeasureText(Text) : FVector2D(0.0f, 0.0f);
}

void FRenderResources::UploadTexture(const UTexture2D& Texture, FTextureEntry& Entry)
{
    // Recorded even if the read below fails, so an unreadable texture is not tried again until its
    // version changes.
    Entry.Version = Texture.GetResourceVersion();
    TArray<uint8> BGRA;
    if (!ReadMipZeroAsBGRA(Texture, BGRA))
    {
        ReleaseTexture(Entry);
        Entry.Handle = InvalidRenderHandle;
        return;
    }
    const int32 SizeX = Texture.GetSizeX();
    const int32 SizeY = Texture.GetSizeY();
    if (Entry.Handle != InvalidRenderHandle && Entry.SizeX == SizeX && Entry.SizeY == SizeY)
    {
        // Same size: the pixels are replaced in place and the handle stays the same. A new size
        // needs a new texture and so a new handle.
        Renderer->UpdateTexture(Entry.Handle, SizeX, SizeY, BGRA.GetData());
        return;
    }
    ReleaseTexture(Entry);
    Entry.Handle = Renderer->CreateTexture(SizeX, SizeY, BGRA.GetData(), Texture.SRGB, WantsMipmaps(Texture));
    Entry.SizeX = SizeX;
    Entry.SizeY = SizeY;
}

// A target that changed size is destroyed and made anew, so callers should ask for the handle each
// time rather than keep it.
FRenderHandle FRenderResources::GetRenderTargetHandle(const UTextureRenderTarget2D* Target)
{
    if (!Renderer || !Target || Target->SizeX <= 0 || Target->SizeY <= 0)
    {
        return InvalidRenderHandle;
    }
    FTextureEntry* Entry = Targets.Find(Target);
    if (Entry && (!Entry->Weak.IsValid() || Entry->SizeX != Target->SizeX || Entry->SizeY != Target->SizeY))
    {
        ReleaseTarget(*Entry);
        Targets.Remove(Target);
        Entry = nullptr;
    }
    if (!Entry)
    {
        FTextureEntry NewEntry;
        NewEntry.Weak = Target;
        NewEntry.SizeX = Target->SizeX;
        NewEntry.SizeY = Target->SizeY;
        NewEntry.Handle = Renderer->CreateRenderTarget(NewEntry.SizeX, NewEntry.SizeY);
        Entry = &Targets.Add(Target, NewEntry);
    }
    return Entry->Handle;
}

// Frees what belonged to destroyed objects. Keys are gathered first and removed after each loop,
// because removing from a map while walking it would upset the walk. The gathered pointers are
// dead and serve only as keys; they must not be dereferenced.
void FRenderResources::Sweep()
{
    TArray<const UObject*> Stale;
    for (const auto& Pair : Meshes)
    {
        if (!Pair.Value.Weak.IsValid())
        {
            ReleaseMeshes(Pair.Value);
            Stale.Add(Pair.Key);
        }
    }
    for (const UObject* Key : Stale)
    {
        Meshes.Remove(Key);
    }
    Stale.Reset();
    for (const auto& Pair : Textures)
    {
        if (!Pair.Value.Weak.IsValid())
        {
            ReleaseTexture(Pair.Value);
            Stale.Add(Pair.Key);
        }
    }
    for (const UObject* Key : Stale)
    {
        Textures.Remove(Key);
    }
    Stale.Reset();
    for (const auto& Pair : Targets)
    {
        if (!Pair.Value.Weak.IsValid())
        {
            ReleaseTarget(Pair.Value);
            Stale.Add(Pair.Key);
        }
    }
    for (const UObject* Key : Stale)
    {
        Targets.Remove(Key);
    }
}

void FRenderResources::ReleaseAll()
{
    for (const auto& Pair : Meshes)
    {
        ReleaseMeshes(Pair.Value);
    }
    for (const auto& Pair : Textures)
    {
        ReleaseTexture(Pair.Value);
    }
    for (const auto& Pair : Targets)
    {
        ReleaseTarget(Pair.Value);
    }
    Meshes.Empty();
    Textures.Empty();
    Targets.Empty();
}

// Counts meshes that exist in the renderer, not remembered pieces: an owner with three keys, one
// of them empty, adds 2.
int32 FRenderResources::GetNumCachedMeshes() const
{
    int32 Count = 0;
    for (const auto& Pair : Meshes)
    {
        for (const TPair<int32, FRenderHandle>& Handle : Pair.Value.Handles)
        {
            Count += Handle.Value != InvalidRenderHandle ? 1 : 0;
        }
    }
    return Count;
}

// Destroys the meshes but leaves the entry as it is. The caller must then drop the entry, or the
// same handles would be destroyed twice.
void FRenderResources::ReleaseMeshes(const FOwnedMeshes& Entry)
{
    for (const TPair<int32, FRenderHandle>& Pair : Entry.Handles)
    {
        if (Renderer && Pair.Value != InvalidRenderHandle)
        {
            Renderer->DestroyMesh(Pair.Value);
        }
    }
}

// The handle in Entry is not cleared, so callers remove the entry or store a new handle right
// after.
void FRenderResources::ReleaseTexture(const FTextureEntry& Entry)
{
    if (Renderer && Entry.Handle != InvalidRenderHandle)
    {
        Renderer->DestroyTexture(Entry.Handle);
    }
}

// Targets share the entry type with textures but need their own destroy call.
void FRenderResources::ReleaseTarget(const FTextureEntry& Entry)
{
    if (Renderer && Entry.Handle != InvalidRenderHandle)
    {
        Renderer->DestroyRenderTarget(Entry.Handle);
    }
}
