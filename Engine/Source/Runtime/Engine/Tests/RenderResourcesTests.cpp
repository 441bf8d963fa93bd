// The renderer's copies of engine assets: made on first use, uploaded again when a texture's
// pixels change, released when their object goes and when the renderer goes; nothing at all
// without a renderer.
#include "Engine/StaticMesh.h"
#include "Engine/Texture2D.h"
#include "Engine/TextureRenderTarget2D.h"
#include "Materials/Material.h"
#include "RenderTestHelpers.h"

#include <gtest/gtest.h>

using namespace RenderTestHelpers;

namespace
{
// Side of the square target the drawing tests use. DrawTextureAndReadCentre relies on it both for
// the quad that covers the target and for the pixel count it expects back, so a target passed to
// it has to be Size x Size.
constexpr int32 Size = 16;

// The texture comes back rooted so a garbage collection cannot take it; the caller ends that with
// RemoveFromRoot. The pixels are written between Lock and Unlock, and UpdateResource comes last so
// it sees the finished colour.
UTexture2D* MakeFilledTexture(const FColor& Color)
{
    UTexture2D* Texture = UTexture2D::CreateTransient(2, 2, PF_B8G8R8A8);
    Texture->AddToRoot();
    FColor* Pixels = static_cast<FColor*>(Texture->PlatformData->Mips[0].BulkData.Lock(LOCK_READ_WRITE));
    // Four texels, for 2 x 2; this count has to change together with the size given to
    // CreateTransient.
    for (int32 Index = 0; Index < 4; ++Index)
    {
        Pixels[Index] = Color;
    }
    Texture->PlatformData->Mips[0].BulkData.Unlock();
    Texture->UpdateResource();
    return Texture;
}

// Changes the pixels of a texture from MakeFilledTexture but does not call UpdateResource, so a
// test can look at what the renderer shows in between. It writes four FColors, so it fits only a 2
// x 2 texture of four bytes per pixel.
void FillTexture(UTexture2D* Texture, const FColor& Color)
{
    FColor* Pixels = static_cast<FColor*>(Texture->PlatformData->Mips[0].BulkData.Lock(LOCK_READ_WRITE));
    for (int32 Index = 0; Index < 4; ++Index)
    {
        Pixels[Index] = Color;
    }
    Texture->PlatformData->Mips[0].BulkData.Unlock();
}

// The colour a target shows with the texture stretched over all of it.
FColor DrawTextureAndReadCentre(FScopedTestEngine& Engine, FRenderHandle Target, UTexture2D* Texture)
{
    FCanvasDrawList Canvas;
    FCanvasQuad Quad;
    Quad.Size = FVector2D(float(Size), float(Size));
    // Asking for the handle is what brings the texture to the renderer: the first request uploads
    // it, and a request after UpdateResource uploads it again. That is why it is asked for anew on
    // every draw.
    Quad.Texture = Engine.Resources().GetTextureHandle(Texture);
    Canvas.AddQuad(Quad);
    Engine.Renderer()->RenderCanvas(Canvas, Target);
    TArray<FColor> Pixels;
    EXPECT_TRUE(Engine.Renderer()->ReadPixels(Target, Pixels));
    // PixelAt does not check its index, so the count is checked first. For 16 x 16 the centre is
    // index 8 * 16 + 8 = 136 of 256. A failed read gives black, which no test here expects, so the
    // caller's check fails as well.
    return Pixels.Num() == Size * Size ? PixelAt(Pixels, Size, Size / 2, Size / 2) : FColor::Black;
}

// The two sections differ in size, so a test can tell by a mesh's bounds which section it was made
// from. The asset is not rooted; a test that needs it to outlive a collection roots it.
UStaticMesh* MakeWallAsset()
{
    UStaticMesh* Mesh = NewObject<UStaticMesh>();
    Mesh->AddSection(MakeWallMesh(50.0f, 50.0f), 0);
    Mesh->AddSection(MakeWallMesh(10.0f, 10.0f), 0);
    return Mesh;
}
} // namespace

TEST(RenderResources, GivesNoHandlesAndCachesNothingWithoutARenderer)
{
    FScopedTestEngine Engine(false);
    FRenderResources& Resources = Engine.Resources();
    UStaticMesh* Mesh = MakeWallAsset();
    UTexture2D* Texture = MakeFilledTexture(FColor::Red);
    UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>();
    Target->InitAutoFormat(8, 8);
    int32 Builds = 0;
    EXPECT_EQ(Resources.GetMeshHandle(Mesh, 0), InvalidRenderHandle);
    // The builder must not even be called when there is no renderer to take the mesh; Builds
    // staying 0 below proves it.
    EXPECT_EQ(Resources.FindOrCreateMesh(Mesh, 7, [&Builds](FMeshData&) { ++Builds; }), InvalidRenderHandle);
    EXPECT_EQ(Resources.GetTextureHandle(Texture), InvalidRenderHandle);
    EXPECT_EQ(Resources.GetRenderTargetHandle(Target), InvalidRenderHandle);
    EXPECT_EQ(Builds, 0);
    // Counts cannot be negative, so a sum of 0 means that all three caches are empty.
    EXPECT_EQ(Resources.GetNumCachedMeshes() + Resources.GetNumCachedTextures() + Resources.GetNumCachedRenderTargets(),
              0);
    Texture->RemoveFromRoot();
}

TEST(RenderResources, MakesOneMeshPerSectionOnceAndNoneOutOfRange)
{
    FScopedTestEngine Engine;
    // Stops the test here when no renderer could be made, because the bounds check below
    // dereferences it.
    ASSERT_NE(Engine.Renderer(), nullptr);
    FRenderResources& Resources = Engine.Resources();
    UStaticMesh* Mesh = MakeWallAsset();
    Mesh->AddToRoot();
    const FRenderHandle First = Resources.GetMeshHandle(Mesh, 0);
    const FRenderHandle Second = Resources.GetMeshHandle(Mesh, 1);
    EXPECT_NE(First, InvalidRenderHandle);
    EXPECT_NE(Second, InvalidRenderHandle);
    EXPECT_NE(First, Second);
    EXPECT_EQ(Resources.GetMeshHandle(Mesh, 0), First) << "cached, not made again";
    // The asset has sections 0 and 1, so 2 is the first index past the end. Neither this request
    // nor the one for a null mesh may leave an entry, hence the count of 2 below.
    EXPECT_EQ(Resources.GetMeshHandle(Mesh, 2), InvalidRenderHandle);
    EXPECT_EQ(Resources.GetMeshHandle(nullptr, 0), InvalidRenderHandle);
    EXPECT_EQ(Resources.GetNumCachedMeshes(), 2);
    // Section 1 was made with half sizes 10 and 10 in the plane X = 0, which gives the extent (0,
    // 10, 10). Section 0 would give 50s, so this catches swapped sections.
    EXPECT_EQ(Engine.Renderer()->GetMeshBounds(Second).GetExtent(), FVector(0.0f, 10.0f, 10.0f));
    Mesh->RemoveFromRoot();
}

TEST(RenderResources, BuildsAMeshOncePerOwnerAndKey)
{
    FScopedTestEngine Engine;
    FRenderResources& Resources = Engine.Resources();
    // The mesh has no sections and serves only as an owner; the geometry comes from the builder
    // passed to FindOrCreateMesh.
    UObject* Owner = NewObject<UStaticMesh>();
    Owner->AddToRoot();
    int32 Builds = 0;
    const auto Build = [&Builds](FMeshData& Out) {
        ++Builds;
        Out = MakeWallMesh(5.0f, 5.0f);
    };
    const FRenderHandle A = Resources.FindOrCreateMesh(Owner, 3, Build);
    EXPECT_EQ(Resources.FindOrCreateMesh(Owner, 3, Build), A);
    const FRenderHandle B = Resources.FindOrCreateMesh(Owner, 4, Build);
    EXPECT_NE(A, B);
    // Three requests but two builds: key 3 was built once and then found, key 4 was built once.
    EXPECT_EQ(Builds, 2);
    EXPECT_EQ(Resources.FindOrCreateMesh(Owner, 5, [](FMeshData&) {}), InvalidRenderHandle) << "an empty mesh";
    // This builder would produce a real wall, so an invalid handle shows that it was not run: the
    // empty result of the call before is kept for key 5.
    EXPECT_EQ(Resources.FindOrCreateMesh(Owner, 5, Build), InvalidRenderHandle) << "remembered as empty";
    Owner->RemoveFromRoot();
}

TEST(RenderResources, TakesMaterialValuesAndUploadsTheirTexture)
{
    FScopedTestEngine Engine;
    UMaterial* Material = NewObject<UMaterial>();
    Material->AddToRoot();
    // The colour and the three flags all differ from what a null material gives further down, so a
    // value that was not carried over shows up.
    Material->BaseColor = FLinearColor(0.5f, 0.25f, 1.0f, 0.5f);
    Material->UVScale = FVector2D(4.0f, 2.0f);
    Material->bUnlit = true;
    Material->TwoSided = true;
    Material->bTranslucent = true;
    Material->Texture = MakeFilledTexture(FColor::Green);
    const FRenderMaterial Made = Engine.Resources().GetMaterial(Material);
    EXPECT_EQ(Made.BaseColor, Material->BaseColor);
    EXPECT_EQ(Made.UVScale, Material->UVScale);
    EXPECT_TRUE(Made.bUnlit && Made.bTwoSided && Made.bTranslucent);
    EXPECT_NE(Made.Texture, InvalidRenderHandle);
    // The material's texture goes through the same cache as a direct request, so both give one
    // handle.
    EXPECT_EQ(Made.Texture, Engine.Resources().GetTextureHandle(Material->Texture));

    const FRenderMaterial Default = Engine.Resources().GetMaterial(nullptr);
    EXPECT_EQ(Default.BaseColor, FLinearColor::White);
    EXPECT_EQ(Default.Texture, InvalidRenderHandle);
    EXPECT_FALSE(Default.bUnlit || Default.bTwoSided || Default.bTranslucent);
    Material->Texture->RemoveFromRoot();
    Material->RemoveFromRoot();
}

TEST(RenderResources, UploadsATextureAgainOnlyAfterUpdateResource)
{
    FScopedTestEngine Engine(true, Size, Size);
    ASSERT_NE(Engine.Renderer(), nullptr);
    const FRenderHandle Target = Engine.Renderer()->CreateRenderTarget(Size, Size);
    UTexture2D* Texture = MakeFilledTexture(FColor::Green);
    EXPECT_TRUE(IsColor(DrawTextureAndReadCentre(Engine, Target, Texture), FColor::Green));

    // Only the asset's own pixels turn blue here; the next draw must still show green from the
    // earlier upload.
    FillTexture(Texture, FColor::Blue);
    EXPECT_TRUE(IsColor(DrawTextureAndReadCentre(Engine, Target, Texture), FColor::Green))
        << "the renderer keeps its copy until told the pixels changed";
    Texture->UpdateResource();
    EXPECT_TRUE(IsColor(DrawTextureAndReadCentre(Engine, Target, Texture), FColor::Blue));
    // One entry after two uploads: the second replaced the pixels behind the existing entry and
    // did not add another.
    EXPECT_EQ(Engine.Resources().GetNumCachedTextures(), 1) << "updated in place";
    Texture->RemoveFromRoot();
}

TEST(RenderResources, ConvertsTheTextureFormatsTexturesAreMadeIn)
{
    struct FCase
    {
        EPixelFormat Format;
        // The bytes of one texel in the order they lie in memory, so their meaning depends on
        // Format.
        TArray<uint8> Pixel;
        FColor Expected;
    };
    // The first two cases hold the same bytes. Read as B, G, R, A the 255 in third place is red;
    // read as R, G, B, A it is blue. The one byte of PF_G8 has to fill all three colour channels
    // with full alpha to come out white.
    const FCase Cases[] = {
        {PF_B8G8R8A8, {0, 0, 255, 255}, FColor::Red},
        {PF_R8G8B8A8, {0, 0, 255, 255}, FColor::Blue},
        {PF_G8, {255}, FColor::White},
    };
    FScopedTestEngine Engine(true, Size, Size);
    const FRenderHandle Target = Engine.Renderer()->CreateRenderTarget(Size, Size);
    for (const FCase& Case : Cases)
    {
        SCOPED_TRACE(int(Case.Format));
        UTexture2D* Texture = UTexture2D::CreateTransient(1, 1, Case.Format);
        Texture->AddToRoot();
        uint8* Bytes = static_cast<uint8*>(Texture->PlatformData->Mips[0].BulkData.Lock(LOCK_READ_WRITE));
        // Copies as many bytes as one texel of the format has, four or one, which is all a 1 x 1
        // mip holds. The handle is first requested after this, so the upload takes these bytes.
        std::copy(Case.Pixel.begin(), Case.Pixel.end(), Bytes);
        Texture->PlatformData->Mips[0].BulkData.Unlock();
        EXPECT_TRUE(IsColor(DrawTextureAndReadCentre(Engine, Target, Texture), Case.Expected));
        Texture->RemoveFromRoot();
    }
    UTexture2D* Float = UTexture2D::CreateTransient(1, 1, PF_FloatRGBA);
    EXPECT_EQ(Engine.Resources().GetTextureHandle(Float), InvalidRenderHandle) << "not a format the renderer takes";
}

TEST(RenderResources, ReleasesWhatBelongedToObjectsThatAreGone)
{
    FScopedTestEngine Engine;
    FRenderResources& Resources = Engine.Resources();
    UStaticMesh* Mesh = MakeWallAsset();
    UTexture2D* Texture = MakeFilledTexture(FColor::Red);
    UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>();
    Target->InitAutoFormat(8, 8);
    Mesh->AddToRoot();
    Target->AddToRoot();
    const FRenderHandle MeshHandle = Resources.GetMeshHandle(Mesh, 0);
    Resources.GetTextureHandle(Texture);
    Resources.GetRenderTargetHandle(Target);
    // With all three objects still rooted, a sweep must release nothing.
    Resources.Sweep();
    EXPECT_EQ(Resources.GetNumCachedMeshes(), 1);
    EXPECT_EQ(Resources.GetNumCachedTextures(), 1);
    EXPECT_EQ(Resources.GetNumCachedRenderTargets(), 1);

    Mesh->RemoveFromRoot();
    Texture->RemoveFromRoot();
    Target->RemoveFromRoot();
    // The order matters: taking an object off the root only allows its collection, the collection
    // destroys it, and only then can Sweep find that it is gone and release its entry.
    CollectGarbage();
    Resources.Sweep();
    EXPECT_EQ(Resources.GetNumCachedMeshes(), 0);
    EXPECT_EQ(Resources.GetNumCachedTextures(), 0);
    EXPECT_EQ(Resources.GetNumCachedRenderTargets(), 0);
    // The handle kept from before is used to ask the renderer itself, since an empty cache alone
    // would not prove that the mesh was released there.
    EXPECT_FALSE(Engine.Renderer()->GetMeshBounds(MeshHandle).IsValid) << "the renderer's mesh is gone";
}

TEST(RenderResources, ReleasesEverythingWhenTheRendererGoes)
{
    FScopedTestEngine Engine;
    UStaticMesh* Mesh = MakeWallAsset();
    Mesh->AddToRoot();
    Engine.Resources().GetMeshHandle(Mesh, 0);
    EXPECT_EQ(Engine.Resources().GetNumCachedMeshes(), 1);
    // The asset is still rooted and alive, so the entry can only go because of the renderer. The
    // destructor of FScopedTestEngine makes the same call again, so it must also work with no
    // renderer set.
    Engine.Engine->SetRenderer(nullptr);
    EXPECT_EQ(Engine.Resources().GetNumCachedMeshes(), 0);
    EXPECT_EQ(Engine.Resources().GetRenderer(), nullptr);
    Mesh->RemoveFromRoot();
}

TEST(RenderResources, MakesARenderTargetAgainWhenItsSizeChanges)
{
    FScopedTestEngine Engine;
    UTextureRenderTarget2D* Target = NewObject<UTextureRenderTarget2D>();
    Target->AddToRoot();
    EXPECT_EQ(Engine.Resources().GetRenderTargetHandle(Target), InvalidRenderHandle) << "no size yet";
    Target->InitCustomFormat(8, 4, PF_B8G8R8A8, false);
    const FRenderHandle First = Engine.Resources().GetRenderTargetHandle(Target);
    EXPECT_NE(First, InvalidRenderHandle);
    EXPECT_EQ(Engine.Resources().GetRenderTargetHandle(Target), First);
    Target->InitCustomFormat(4, 4, PF_B8G8R8A8, false);
    const FRenderHandle Second = Engine.Resources().GetRenderTargetHandle(Target);
    TArray<FColor> Pixels;
    // A 4 x 4 target gives 16 pixels where the earlier 8 x 4 one would give 32. The size is
    // checked, not the handle's value, so the test does not depend on whether a handle number is
    // used again.
    ASSERT_TRUE(Engine.Renderer()->ReadPixels(Second, Pixels));
    EXPECT_EQ(Pixels.Num(), 16);
    // The new target takes the place of the old one in the cache and does not stand beside it.
    EXPECT_EQ(Engine.Resources().GetNumCachedRenderTargets(), 1);
    Target->RemoveFromRoot();
}
