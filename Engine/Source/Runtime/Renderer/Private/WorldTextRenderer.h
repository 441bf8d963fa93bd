// FWorldTextRenderer: turns a view's world texts into one mesh of glyph quads in world space,
// from one atlas of the default font, so all of them draw in one call. Texts outside the view
// are left out.
#pragma once

#include "CoreMinimal.h"
#include "FontCache.h"
#include "GpuMesh.h"
#include "RenderTypes.h"
#include "ViewFrustum.h"

#include <memory>

class FWorldTextRenderer
{
public:
    explicit FWorldTextRenderer(FFontCache& InFonts) : Fonts(InFonts) {}

    // False when no text is visible (or no font can be read): nothing to draw.
    bool Build(const TArray<FWorldText>& Texts, const FViewFrustum& Frustum);
    // Valid after Build returned true: glyph quads in world space, clockwise seen from the text's
    // front, vertex colours the texts' colours.
    const FGpuMesh& GetMesh() const { return *Mesh; }
    const FGpuTexture& GetTexture() const { return *Texture; }

private:
    // Appends the text's quads when any part of it is in view.
    void AddText(FFontAtlas& Atlas, const FWorldText& Text, const FViewFrustum& Frustum);

    FFontCache& Fonts;
    std::unique_ptr<FGpuMesh> Mesh;
    const FGpuTexture* Texture = nullptr;
    // Kept between frames for its capacity.
    FMeshData Geometry;
};
