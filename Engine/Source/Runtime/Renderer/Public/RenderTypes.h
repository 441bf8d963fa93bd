// Plain data the renderer draws: meshes, materials, textures, views and draw lists. The
// renderer knows nothing of objects, actors or components; the Engine module turns its scene
// into these records every frame.
//
// Coordinates are the engine's: centimetres, X forward, Y right, Z up (left-handed). Colours are
// linear unless said otherwise; textures hold sRGB or linear bytes as their record says.
#pragma once

#include "CoreMinimal.h"

// One vertex of a static mesh.
struct FRenderVertex
{
    FVector Position;
    FVector Normal;
    FVector2D UV;
    // Multiplies the material's base colour; white for none.
    FColor Color = FColor(255, 255, 255, 255);
};

// A triangle list, indices into Vertices, three per triangle, clockwise seen from the front
// in the engine's left-handed axes.
struct FMeshData
{
    TArray<FRenderVertex> Vertices;
    TArray<uint32> Indices;
};

using FRenderHandle = uint32;
constexpr FRenderHandle InvalidRenderHandle = 0;

struct FRenderMaterial
{
    FLinearColor BaseColor = FLinearColor::White;
    // A texture made by FRenderer::CreateTexture, or none.
    FRenderHandle Texture = InvalidRenderHandle;
    // Texture coordinates are multiplied by this (tiling road and grass textures).
    FVector2D UVScale = FVector2D(1.0f, 1.0f);
    // Lit by the sun and the sky, or shown at its own colour (sky dome, markings at night).
    bool bUnlit = false;
    // Blended over what is behind it by the texture's and colour's alpha.
    bool bTranslucent = false;
    // Drawn from both sides (leaves, signs, text).
    bool bTwoSided = false;
};

// A mesh placed in the world with its material.
struct FDrawItem
{
    FRenderHandle Mesh = InvalidRenderHandle;
    FRenderMaterial Material;
    FTransform LocalToWorld;
};

// Text drawn in the world on a plane: its X axis along the transform's Y (right), its up
// along the transform's Z, facing the transform's -X (toward a viewer in front of it).
struct FWorldText
{
    FString Text;
    FColor Color = FColor(255, 255, 255, 255);
    // Height of a line in world units before the transform's scale.
    float WorldSize = 26.0f;
    FTransform Transform;
    // 0 left, 0.5 centred, 1 right; the same for the vertical alignment (0 top).
    float HorizontalAlignment = 0.0f;
    float VerticalAlignment = 0.0f;
};

struct FLightingSettings
{
    // Direction the sunlight travels, normalised.
    FVector SunDirection = FVector(-0.4f, 0.3f, -0.8f);
    FLinearColor SunColor = FLinearColor(1.0f, 0.95f, 0.85f, 1.0f);
    FLinearColor SkyLightColor = FLinearColor(0.35f, 0.4f, 0.5f, 1.0f);
    // The background where nothing is drawn: a gradient from the horizon to the zenith.
    FLinearColor HorizonColor = FLinearColor(0.75f, 0.85f, 0.95f, 1.0f);
    FLinearColor ZenithColor = FLinearColor(0.25f, 0.45f, 0.85f, 1.0f);
    FLinearColor FogColor = FLinearColor(0.75f, 0.85f, 0.95f, 1.0f);
    // Distance at which fog reaches half strength; 0 for no fog.
    float FogHalfDistance = 0.0f;
};

// Everything drawn in one 3-D view.
struct FRenderScene
{
    TArray<FDrawItem> Items;
    TArray<FWorldText> Texts;
    FLightingSettings Lighting;
};

// Where a view looks from, and how.
struct FSceneView
{
    // The camera's pose: it looks along the transform's X axis, Y right, Z up.
    FTransform ViewToWorld;
    // Horizontal field of view in degrees.
    float FieldOfViewDegrees = 90.0f;
    float NearClip = 10.0f;
    float FarClip = 100000.0f;
};

// A 2-D overlay: quads and text in pixels, origin at the top left, drawn in order.
struct FCanvasQuad
{
    FVector2D Position;
    FVector2D Size;
    FLinearColor Color = FLinearColor::White;
    FRenderHandle Texture = InvalidRenderHandle;
    FVector2D UV0 = FVector2D(0.0f, 0.0f);
    FVector2D UV1 = FVector2D(1.0f, 1.0f);
};

struct FCanvasText
{
    FString Text;
    // Top left of the text's box.
    FVector2D Position;
    // Pixel height of a line.
    float Size = 24.0f;
    FLinearColor Color = FLinearColor::White;
    // The font file; empty for the engine's Roboto.
    FString FontFile;
};

struct FCanvasItem
{
    enum class EKind : uint8
    {
        Quad,
        Text
    };
    EKind Kind = EKind::Quad;
    FCanvasQuad Quad;
    FCanvasText Text;
};

struct FCanvasDrawList
{
    TArray<FCanvasItem> Items;
    void AddQuad(const FCanvasQuad& Quad);
    void AddText(const FCanvasText& Text);
};
