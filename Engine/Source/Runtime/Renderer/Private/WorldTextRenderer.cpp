#include "WorldTextRenderer.h"

#include "TextLayout.h"

namespace
{
// Pixels per line of the world-text atlas: sharp up close in a 1280-wide view, and the mipmaps
// keep it calm far away.
constexpr int32 AtlasLineHeight = 64;

// Text plane (X to the right, Y down, in world units) to the text's local space: right is +Y,
// up is +Z, the text faces -X.
FVector ToLocal(const FVector2D& Point)
{
    return FVector(0.f, Point.X, -Point.Y);
}
} // namespace

bool FWorldTextRenderer::Build(const TArray<FWorldText>& Texts, const FViewFrustum& Frustum)
{
    Geometry.Vertices.Reset();
    Geometry.Indices.Reset();
    FFontAtlas* Atlas = Texts.IsEmpty() ? nullptr : Fonts.Find(FString(), AtlasLineHeight);
    if (!Atlas)
    {
        return false;
    }
    for (const FWorldText& Text : Texts)
    {
        AddText(*Atlas, Text, Frustum);
    }
    if (Geometry.Indices.IsEmpty())
    {
        return false;
    }
    if (!Mesh)
    {
        Mesh = std::make_unique<FGpuMesh>();
    }
    Mesh->Upload(Geometry);
    Texture = &Atlas->GetTexture();
    return true;
}

void FWorldTextRenderer::AddText(FFontAtlas& Atlas, const FWorldText& Text, const FViewFrustum& Frustum)
{
    const float Scale = Text.WorldSize / AtlasLineHeight;
    const FTextLayout Layout = FTextLayout::Make(Atlas, Text.Text, Scale);
    const FVector2D Origin(-Layout.Size.X * Text.HorizontalAlignment, -Layout.Size.Y * Text.VerticalAlignment);
    const FVector Corners[4] = {ToLocal(Origin), ToLocal(Origin + FVector2D(Layout.Size.X, 0.f)),
                                ToLocal(Origin + Layout.Size), ToLocal(Origin + FVector2D(0.f, Layout.Size.Y))};
    FBox Bounds;
    for (const FVector& Corner : Corners)
    {
        Bounds += Text.Transform.TransformPosition(Corner);
    }
    if (Layout.Quads.IsEmpty() || !Frustum.IsBoxVisible(Bounds))
    {
        return;
    }
    const FVector Normal = Text.Transform.TransformVectorNoScale(FVector(-1.f, 0.f, 0.f));
    for (const FTextQuad& Quad : Layout.Quads)
    {
        const uint32 First = static_cast<uint32>(Geometry.Vertices.Num());
        const FVector2D TopLeft = Origin + Quad.Position;
        // Top left, top right, bottom right, bottom left as the reader sees them.
        const FVector2D Points[4] = {TopLeft, TopLeft + FVector2D(Quad.Size.X, 0.f), TopLeft + Quad.Size,
                                     TopLeft + FVector2D(0.f, Quad.Size.Y)};
        const FVector2D UVs[4] = {Quad.UV0, FVector2D(Quad.UV1.X, Quad.UV0.Y), Quad.UV1,
                                  FVector2D(Quad.UV0.X, Quad.UV1.Y)};
        for (int32 Corner = 0; Corner < 4; ++Corner)
        {
            Geometry.Vertices.Add({Text.Transform.TransformPosition(ToLocal(Points[Corner])), Normal, UVs[Corner],
                                   Text.Color});
        }
        for (uint32 Index : {0u, 1u, 2u, 0u, 2u, 3u})
        {
            Geometry.Indices.Add(First + Index);
        }
    }
}
