/*
 * Draws a list of 2D quads and texts with OpenGL in as few draw calls as their order allows.
 * Initialize must succeed before Render, which turns each item into triangles in one vertex array,
 * split into runs that share a texture, and then uploads and draws them in a single pass. Text
 * becomes one quad per glyph from a font atlas, and MeasureText uses the same atlas and layout, so
 * measured and drawn sizes agree.
 */
#include "CanvasRenderer.h"

#include "ShaderSources.h"
#include "TextLayout.h"

#include <cstddef>

FCanvasRenderer::FCanvasRenderer(const FGpuTexture& InWhite, FFontCache& InFonts) : White(InWhite), Fonts(InFonts)
{
}

FCanvasRenderer::~FCanvasRenderer()
{
    // The array and the buffer are generated together, so one test covers both. It stays zero if
    // Initialize failed or never ran.
    if (VertexArray != 0)
    {
        GL_CHECK(glDeleteVertexArrays(1, &VertexArray));
        GL_CHECK(glDeleteBuffers(1, &VertexBuffer));
    }
}

bool FCanvasRenderer::Initialize()
{
    if (!Program.Build("canvas", ShaderSources::CanvasVertex, ShaderSources::CanvasFragment))
    {
        return false;
    }
    TargetSizeUniform = Program.FindUniform("TargetSize");
    EncodeSRGB = Program.FindUniform("bEncodeSRGB");
    // SetInt acts on the program in use, so this must come first. Texture unit 0 matches the
    // Bind(0) in Draw.
    Program.Use();
    FShaderProgram::SetInt(Program.FindUniform("BaseTexture"), 0);

    GL_CHECK(glGenVertexArrays(1, &VertexArray));
    GL_CHECK(glGenBuffers(1, &VertexBuffer));
    GL_CHECK(glBindVertexArray(VertexArray));
    // The attribute pointers below record the buffer bound at that moment, so it has to be bound
    // before them.
    GL_CHECK(glBindBuffer(GL_ARRAY_BUFFER, VertexBuffer));
    // The row number is the attribute index: 0 is position, 1 is UV and 2 is colour.
    const struct
    {
        GLint Size;
        SIZE_T Offset;
    } Attributes[] = {{2, offsetof(FVertex, Position)}, {2, offsetof(FVertex, UV)}, {4, offsetof(FVertex, Color)}};
    for (GLuint Index = 0; Index < 3; ++Index)
    {
        GL_CHECK(glEnableVertexAttribArray(Index));
        GL_CHECK(glVertexAttribPointer(Index, Attributes[Index].Size, GL_FLOAT, GL_FALSE, sizeof(FVertex),
                                       reinterpret_cast<const void*>(Attributes[Index].Offset)));
    }
    GL_CHECK(glBindVertexArray(0));
    return true;
}

void FCanvasRenderer::Render(const FCanvasDrawList& Canvas, FIntPoint TargetSize, const FGpuResources& Resources,
                             bool bEncodeSRGB)
{
    Vertices.Reset();
    Runs.Reset();
    // List order is drawing order, so later items cover earlier ones.
    for (const FCanvasItem& Item : Canvas.Items)
    {
        if (Item.Kind == FCanvasItem::EKind::Text)
        {
            AddText(Item.Text);
            continue;
        }
        const FCanvasQuad& Quad = Item.Quad;
        const FGpuTexture* Texture = Resources.FindTexture(Quad.Texture);
        // A texture that cannot be found does not drop the quad; White takes its place.
        AddQuad(Quad.Position, Quad.Size, Quad.UV0, Quad.UV1, Quad.Color, Texture ? *Texture : White);
    }
    Draw(TargetSize, bEncodeSRGB);
}

FVector2D FCanvasRenderer::MeasureText(const FCanvasText& Text)
{
    float Scale = 1.f;
    FFontAtlas* Atlas = FindAtlas(Text, Scale);
    return Atlas ? FTextLayout::Make(*Atlas, Text.Text, Scale).Size : FVector2D::ZeroVector;
}

FFontAtlas* FCanvasRenderer::FindAtlas(const FCanvasText& Text, float& OutScale)
{
    // A size of 17.6 asks for an 18 pixel atlas, and the scale makes up the difference. A size of
    // zero or less still asks for 1 pixel, but its scale is 0, so the text has no extent.
    const int32 LineHeight = FMath::Max(FMath::RoundToInt(Text.Size), 1);
    FFontAtlas* Atlas = Fonts.Find(Text.FontFile, LineHeight);
    OutScale = Atlas ? FMath::Max(Text.Size, 0.f) / Atlas->GetLineHeight() : 1.f;
    return Atlas;
}

void FCanvasRenderer::AddText(const FCanvasText& Text)
{
    float Scale = 1.f;
    FFontAtlas* Atlas = FindAtlas(Text, Scale);
    // Without an atlas the text is skipped and the other items still draw.
    if (!Atlas)
    {
        return;
    }
    const FTextLayout Layout = FTextLayout::Make(*Atlas, Text.Text, Scale);
    // At the atlas's own size, whole pixels put each glyph texel on a pixel: sharp text.
    const FVector2D Origin = Scale == 1.f ? FVector2D(FMath::RoundToFloat(Text.Position.X),
                                                      FMath::RoundToFloat(Text.Position.Y))
                                          : Text.Position;
    const FGpuTexture& Texture = Atlas->GetTexture();
    for (const FTextQuad& Quad : Layout.Quads)
    {
        AddQuad(Origin + Quad.Position, Quad.Size, Quad.UV0, Quad.UV1, Text.Color, Texture);
    }
}

void FCanvasRenderer::AddQuad(const FVector2D& Position, const FVector2D& Size, const FVector2D& UV0,
                              const FVector2D& UV1, const FLinearColor& Color, const FGpuTexture& Texture)
{
    // Textures are compared by address, which must stay valid until Draw. Quads using A, A, B, A
    // make three runs of 12, 6 and 6 vertices; merging the A runs would change what overlaps what.
    if (Runs.IsEmpty() || Runs.Last().Texture != &Texture)
    {
        Runs.Add({&Texture, Vertices.Num(), 0});
    }
    const FVector2D Far = Position + Size;
    const FVertex TopLeft{Position, UV0, Color};
    const FVertex TopRight{FVector2D(Far.X, Position.Y), FVector2D(UV1.X, UV0.Y), Color};
    const FVertex BottomRight{Far, UV1, Color};
    const FVertex BottomLeft{FVector2D(Position.X, Far.Y), FVector2D(UV0.X, UV1.Y), Color};
    // Two triangles share the diagonal from top left to bottom right.
    for (const FVertex* Vertex : {&TopLeft, &TopRight, &BottomRight, &TopLeft, &BottomRight, &BottomLeft})
    {
        Vertices.Add(*Vertex);
    }
    Runs.Last().VertexCount += 6;
}

void FCanvasRenderer::Draw(FIntPoint TargetSize, bool bEncodeSRGB)
{
    // An empty canvas returns before any GL state changes.
    if (Vertices.IsEmpty())
    {
        return;
    }
    // The canvas lies over the finished picture, so depth must neither hide it nor be changed by
    // it.
    GL_CHECK(glDisable(GL_DEPTH_TEST));
    GL_CHECK(glDepthMask(GL_FALSE));
    GL_CHECK(glDisable(GL_CULL_FACE));
    GL_CHECK(glEnable(GL_BLEND));
    GL_CHECK(glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA));
    Program.Use();
    FShaderProgram::SetVector2(TargetSizeUniform,
                               FVector2D(static_cast<float>(TargetSize.X), static_cast<float>(TargetSize.Y)));
    FShaderProgram::SetInt(EncodeSRGB, bEncodeSRGB ? 1 : 0);
    GL_CHECK(glBindVertexArray(VertexArray));
    GL_CHECK(glBindBuffer(GL_ARRAY_BUFFER, VertexBuffer));
    // Replaces the whole buffer on each call, so nothing from the last canvas remains.
    GL_CHECK(glBufferData(GL_ARRAY_BUFFER, Vertices.Num() * sizeof(FVertex), Vertices.GetData(), GL_STREAM_DRAW));
    for (const FRun& Run : Runs)
    {
        Run.Texture->Bind(0);
        GL_CHECK(glDrawArrays(GL_TRIANGLES, Run.FirstVertex, Run.VertexCount));
    }
    // Blending and depth writes are put back; depth testing and culling stay disabled on return.
    GL_CHECK(glDisable(GL_BLEND));
    GL_CHECK(glDepthMask(GL_TRUE));
}
