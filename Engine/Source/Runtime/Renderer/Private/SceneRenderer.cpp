/*
 * Draws a scene by culling and sorting its items, then issuing them through one shader program.
 * Initialize has to succeed before Render is called. Gather fills Opaque and Translucent with
 * pointers into the scene and the resource table, and DrawItems reads them within the same Render
 * call. SetFrameUniforms writes what the whole view shares, and DrawMesh writes what changes per
 * mesh. World texts also go through DrawMesh but are not counted in the stats.
 */
#include <cstdlib>
#include "SceneRenderer.h"

#include "ShaderSources.h"

FSceneRenderer::FSceneRenderer(const FGpuTexture& InWhite, FFontCache& Fonts) : White(InWhite), WorldTexts(Fonts)
{
}

bool FSceneRenderer::Initialize()
{
    if (!Sky.Initialize() || !Program.Build("scene", ShaderSources::SceneVertex, ShaderSources::SceneFragment))
    {
        return false;
    }
    // Locations stay fixed once a program is linked, so finding them here saves lookups by name
    // for each draw.
    LocalToClip = Program.FindUniform("LocalToClip");
    LocalToWorld = Program.FindUniform("LocalToWorld");
    NormalToWorld = Program.FindUniform("NormalToWorld");
    UVScale = Program.FindUniform("UVScale");
    BaseColor = Program.FindUniform("BaseColor");
    Unlit = Program.FindUniform("bUnlit");
    SunDirection = Program.FindUniform("SunDirection");
    SunColor = Program.FindUniform("SunColor");
    SkyLightColor = Program.FindUniform("SkyLightColor");
    FogColor = Program.FindUniform("FogColor");
    FogHalfDistance = Program.FindUniform("FogHalfDistance");
    CameraPosition = Program.FindUniform("CameraPosition");
    EncodeSRGB = Program.FindUniform("bEncodeSRGB");
    // Uniform setters write to the program in use, so Use has to come before the sampler is
    // pointed at unit 0, where DrawMesh binds its texture.
    Program.Use();
    FShaderProgram::SetInt(Program.FindUniform("BaseTexture"), 0);
    return true;
}

FSceneStats FSceneRenderer::Render(const FRenderScene& Scene, const FSceneView& View, FIntPoint TargetSize,
                                   const FGpuResources& Resources, bool bEncodeSRGB)
{
    // The cast keeps the division in floats: 1920 x 1080 gives about 1.78, where integers would
    // give 1. TargetSize.Y must not be zero.
    const FViewMatrices Matrices = FViewMatrices::Make(View, static_cast<float>(TargetSize.X) / TargetSize.Y);
    const FViewFrustum Frustum(Matrices.WorldToClip);
    // glClear obeys the depth mask, so with writes off the old depths would survive. Colour is not
    // cleared here; the sky is drawn over the target instead.
    GL_CHECK(glDepthMask(GL_TRUE));
    GL_CHECK(glClearDepth(1.0));
    GL_CHECK(glClear(GL_DEPTH_BUFFER_BIT));
    Sky.Draw(Matrices, Scene.Lighting, bEncodeSRGB);

    Gather(Scene, Matrices, Frustum, Resources);
    // Selected after the sky is drawn and before SetFrameUniforms, whose values would otherwise
    // land in whichever program was current.
    Program.Use();
    SetFrameUniforms(Scene.Lighting, Matrices, bEncodeSRGB);
    GL_CHECK(glEnable(GL_DEPTH_TEST));
    GL_CHECK(glDepthFunc(GL_LESS));
    // Engine meshes wind clockwise seen from the front; the view keeps the picture's sense of
    // turning, so they stay clockwise on screen.
    GL_CHECK(glFrontFace(GL_CW));
    GL_CHECK(glCullFace(GL_BACK));

    FSceneStats Stats;
    GL_CHECK(glDisable(GL_BLEND));
    GL_CHECK(glDepthMask(GL_TRUE));
    DrawItems(Opaque, Matrices, Resources, Stats);

    GL_CHECK(glEnable(GL_BLEND));
    GL_CHECK(glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
    // The depth test stays on, so opaque surfaces still hide what lies behind them, but a
    // translucent surface leaves no depth that could reject one drawn later.
    GL_CHECK(glDepthMask(GL_FALSE));
    DrawWorldTexts(Scene, Matrices, Frustum);
    DrawItems(Translucent, Matrices, Resources, Stats);
    GL_CHECK(glDepthMask(GL_TRUE));
    GL_CHECK(glDisable(GL_BLEND));
    return Stats;
}

void FSceneRenderer::Gather(const FRenderScene& Scene, const FViewMatrices& View, const FViewFrustum& Frustum,
                            const FGpuResources& Resources)
{
    // Entries from the last frame point into a scene and meshes that may be gone, so both lists
    // are emptied before use.
    Opaque.Reset();
    Translucent.Reset();
    for (const FDrawItem& Item : Scene.Items)
    {
        const FGpuMesh* Mesh = Resources.FindMesh(Item.Mesh);
        if (!Mesh)
        {
            continue;
        }
        // The world box encloses the transformed local box, so a rotated item can be kept although
        // none of its triangles are in view.
        const FBox Bounds = Mesh->GetBounds().TransformBy(Item.LocalToWorld);
        if (!Frustum.IsBoxVisible(Bounds))
        {
            continue;
        }
        // Squared distances sort like distances without a square root: 2 and 3 compare as 4 and 9.
        // The measure is to the centre of the box, not to its nearest point.
        const float DistanceSquared = FVector::DistSquared(Bounds.GetCenter(), View.Origin);
        (Item.Material.bTranslucent ? Translucent : Opaque).Add({&Item, Mesh, DistanceSquared});
    }
    // Stable, so equal distances keep the scene's order and two runs draw alike.
    Opaque.StableSort([](const FVisibleItem& A, const FVisibleItem& B) { return A.DistanceSquared < B.DistanceSquared; });
    Translucent.StableSort(
        [](const FVisibleItem& A, const FVisibleItem& B) { return A.DistanceSquared > B.DistanceSquared; });
}

void FSceneRenderer::SetFrameUniforms(const FLightingSettings& Lighting, const FViewMatrices& View,
                                      bool bEncodeSRGB) const
{
    // A direction too short to normalise comes back as zero and is replaced by straight down, so
    // the sun term in the shader still has a unit vector.
    const FVector Sun = Lighting.SunDirection.GetSafeNormal();
    FShaderProgram::SetVector(SunDirection, Sun.IsZero() ? FVector(0.f, 0.f, -1.f) : Sun);
    FShaderProgram::SetColor3(SunColor, Lighting.SunColor);
    FShaderProgram::SetColor3(SkyLightColor, Lighting.SkyLightColor);
    FShaderProgram::SetColor3(FogColor, Lighting.FogColor);
    // A value of zero or less turns fog off in the fragment shader.
    FShaderProgram::SetFloat(FogHalfDistance, Lighting.FogHalfDistance);
    FShaderProgram::SetVector(CameraPosition, View.Origin);
    FShaderProgram::SetInt(EncodeSRGB, bEncodeSRGB ? 1 : 0);
    FShaderProgram::SetInt(Program.FindUniform("Taps"), getenv("KTAPS") ? atoi(getenv("KTAPS")) : 0);
}

void FSceneRenderer::DrawItems(const TArray<FVisibleItem>& Items, const FViewMatrices& View,
                               const FGpuResources& Resources, FSceneStats& Stats) const
{
    for (const FVisibleItem& Visible : Items)
    {
        const FRenderMaterial& Material = Visible.Item->Material;
        const FGpuTexture* Texture = Resources.FindTexture(Material.Texture);
        DrawMesh(*Visible.Mesh, Visible.Item->LocalToWorld, View, Material, Texture ? *Texture : White);
        ++Stats.DrawnItems;
        Stats.DrawnTriangles += Visible.Mesh->GetTriangleCount();
    }
}

void FSceneRenderer::DrawWorldTexts(const FRenderScene& Scene, const FViewMatrices& View, const FViewFrustum& Frustum)
{
    if (!WorldTexts.Build(Scene.Texts, Frustum))
    {
        return;
    }
    FRenderMaterial Material;
    Material.bUnlit = true;
    Material.bTranslucent = true;
    // With the identity transform, the text mesh's vertices are taken as world positions.
    DrawMesh(WorldTexts.GetMesh(), FTransform::Identity, View, Material, WorldTexts.GetTexture());
}

void FSceneRenderer::DrawMesh(const FGpuMesh& Mesh, const FTransform& Transform, const FViewMatrices& View,
                              const FRenderMaterial& Material, const FGpuTexture& Texture) const
{
    const FRenderMatrix World = FRenderMatrix::FromTransform(Transform);
    // World applies first and WorldToClip second. Multiplying once per draw spares the shader a
    // matrix product for each vertex.
    FShaderProgram::SetMatrix(LocalToClip, View.WorldToClip * World);
    FShaderProgram::SetMatrix(LocalToWorld, World);
    FShaderProgram::SetMatrix(NormalToWorld, FRenderMatrix::NormalsFromTransform(Transform));
    FShaderProgram::SetVector2(UVScale, Material.UVScale);
    FShaderProgram::SetColor4(BaseColor, Material.BaseColor);
    FShaderProgram::SetInt(Unlit, Material.bUnlit ? 1 : 0);
    // Culling is GL state that lasts from draw to draw, so both branches set it; otherwise a
    // two-sided mesh would leave culling off for the next one.
    if (Material.bTwoSided)
    {
        GL_CHECK(glDisable(GL_CULL_FACE));
    }
    else
    {
        GL_CHECK(glEnable(GL_CULL_FACE));
    }
    Texture.Bind(0);
    Mesh.Draw();
}
