// The renderer's GLSL 3.30 core sources: the lit scene, the sky background and the 2-D canvas.
//
// Colour maths runs in linear light. The pictures are plain RGBA8 (not sRGB framebuffers, which
// a capture's read-back would then see decoded), so the fragment shaders encode to sRGB
// themselves when EncodeSRGB is set; blending then mixes encoded values, as most UI expects.
#pragma once

namespace ShaderSources
{
// Put before every stage's source: the version line and the sRGB curves.
extern const char* const Prelude;
// Attributes: 0 position, 1 normal, 2 UV, 3 colour (sRGB bytes, B G R A in memory).
extern const char* const SceneVertex;
extern const char* const SceneFragment;
// A full-screen triangle from gl_VertexID; no attributes.
extern const char* const SkyVertex;
extern const char* const SkyFragment;
// Attributes: 0 position in pixels, 1 UV, 2 linear colour.
extern const char* const CanvasVertex;
extern const char* const CanvasFragment;
} // namespace ShaderSources
