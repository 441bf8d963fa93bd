// FCanvasRenderer: a 2-D overlay of quads and text in pixels, top-left origin, alpha-blended over
// the bound target in the order given. Quads go into one vertex buffer per overlay and are drawn
// in runs that share a texture.
#pragma once

#include "CoreMinimal.h"
#include "FontCache.h"
#include "RenderResources.h"
#include "RenderTypes.h"
#include "ShaderProgram.h"

class FCanvasRenderer
{
public:
    // White stands in for a missing texture; both must outlive the renderer.
    FCanvasRenderer(const FGpuTexture& InWhite, FFontCache& InFonts);
    ~FCanvasRenderer();
    FCanvasRenderer(const FCanvasRenderer&) = delete;
    FCanvasRenderer& operator=(const FCanvasRenderer&) = delete;

    bool Initialize();
    void Render(const FCanvasDrawList& Canvas, FIntPoint TargetSize, const FGpuResources& Resources,
                bool bEncodeSRGB);
    // The pixel size of the text's box, as Render lays it out.
    FVector2D MeasureText(const FCanvasText& Text);

private:
    struct FVertex
    {
        FVector2D Position;
        FVector2D UV;
        FLinearColor Color;
    };
    struct FRun
    {
        const FGpuTexture* Texture = nullptr;
        int32 FirstVertex = 0;
        int32 VertexCount = 0;
    };

    void AddQuad(const FVector2D& Position, const FVector2D& Size, const FVector2D& UV0, const FVector2D& UV1,
                 const FLinearColor& Color, const FGpuTexture& Texture);
    void AddText(const FCanvasText& Text);
    // The atlas for the text and the scale from its pixels to the text's size; null atlas when
    // no font can be read.
    FFontAtlas* FindAtlas(const FCanvasText& Text, float& OutScale);
    void Draw(FIntPoint TargetSize, bool bEncodeSRGB);

    const FGpuTexture& White;
    FFontCache& Fonts;
    FShaderProgram Program;
    GLuint VertexArray = 0;
    GLuint VertexBuffer = 0;
    GLint TargetSizeUniform = -1;
    GLint EncodeSRGB = -1;
    // Kept between overlays for their capacity.
    TArray<FVertex> Vertices;
    TArray<FRun> Runs;
};
