// FSceneRenderer: one 3-D view into the bound target. The order matters: the sky first without
// depth; opaque items front to back (llvmpipe then skips shading hidden pixels); world texts;
// translucent items back to front without writing depth. Items whose world bounds miss the
// view are not drawn at all: on llvmpipe a view costs what its geometry costs.
#pragma once

#include "CoreMinimal.h"
#include "FontCache.h"
#include "RenderResources.h"
#include "RenderTypes.h"
#include "ShaderProgram.h"
#include "SkyRenderer.h"
#include "ViewMatrices.h"
#include "WorldTextRenderer.h"

struct FSceneStats
{
    int32 DrawnItems = 0;
    int64 DrawnTriangles = 0;
};

class FSceneRenderer
{
public:
    // White stands in for a missing texture; both must outlive the renderer.
    FSceneRenderer(const FGpuTexture& InWhite, FFontCache& Fonts);

    bool Initialize();
    FSceneStats Render(const FRenderScene& Scene, const FSceneView& View, FIntPoint TargetSize,
                       const FGpuResources& Resources, bool bEncodeSRGB);

private:
    struct FVisibleItem
    {
        const FDrawItem* Item = nullptr;
        const FGpuMesh* Mesh = nullptr;
        float DistanceSquared = 0.f;
    };

    // Splits the items in view into opaque and translucent, each sorted in drawing order.
    void Gather(const FRenderScene& Scene, const FViewMatrices& View, const FViewFrustum& Frustum,
                const FGpuResources& Resources);
    void SetFrameUniforms(const FLightingSettings& Lighting, const FViewMatrices& View, bool bEncodeSRGB) const;
    void DrawItems(const TArray<FVisibleItem>& Items, const FViewMatrices& View, const FGpuResources& Resources,
                   FSceneStats& Stats) const;
    void DrawWorldTexts(const FRenderScene& Scene, const FViewMatrices& View, const FViewFrustum& Frustum);
    void DrawMesh(const FGpuMesh& Mesh, const FTransform& LocalToWorld, const FViewMatrices& View,
                  const FRenderMaterial& Material, const FGpuTexture& Texture) const;

    const FGpuTexture& White;
    FSkyRenderer Sky;
    FWorldTextRenderer WorldTexts;
    FShaderProgram Program;
    // Kept between frames for their capacity.
    TArray<FVisibleItem> Opaque;
    TArray<FVisibleItem> Translucent;

    GLint LocalToClip = -1;
    GLint LocalToWorld = -1;
    GLint NormalToWorld = -1;
    GLint UVScale = -1;
    GLint BaseColor = -1;
    GLint Unlit = -1;
    GLint SunDirection = -1;
    GLint SunColor = -1;
    GLint SkyLightColor = -1;
    GLint FogColor = -1;
    GLint FogHalfDistance = -1;
    GLint CameraPosition = -1;
    GLint EncodeSRGB = -1;
};
