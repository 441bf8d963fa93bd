/*
 * Holds the GLSL for the scene, sky and canvas programs. FShaderProgram puts Prelude in front of
 * each stage, which is why the stages have no #version line and can call the sRGB functions. Each
 * fragment stage encodes its colour last if bEncodeSRGB is set and otherwise clamps it to 0..1.
 * Uniform names are a contract with the C++ side: a name that no longer matches yields location
 * -1, and setting it does nothing.
 */
#include "ShaderSources.h"

namespace ShaderSources
{
// The exact sRGB curves, as FLinearColor's conversions, so a colour drawn unlit reads back as
// FLinearColor::ToFColor(true) gives it.
const char* const Prelude = R"(#version 330 core
vec3 DecodeSRGB(vec3 Encoded)
{
    vec3 Low = Encoded / 12.92;
    vec3 High = pow((Encoded + 0.055) / 1.055, vec3(2.4));
    return mix(Low, High, step(vec3(0.04045), Encoded));
}
vec3 EncodeSRGB(vec3 Linear)
{
    Linear = clamp(Linear, 0.0, 1.0);
    vec3 Low = Linear * 12.92;
    vec3 High = 1.055 * pow(Linear, vec3(1.0 / 2.4)) - 0.055;
    return mix(Low, High, step(vec3(0.0031308), Linear));
}
)";

// Attribute locations 0 to 3 have to match the mesh's vertex layout. Vertex colours are decoded
// here, so they are interpolated as linear values: a stored 0.5 becomes about 0.214, while alpha
// passes unchanged. The mat3 keeps translation out of the normals.
const char* const SceneVertex = R"(
layout(location = 0) in vec3 InPosition;
layout(location = 1) in vec3 InNormal;
layout(location = 2) in vec2 InUV;
layout(location = 3) in vec4 InColor;
uniform mat4 LocalToClip;
uniform mat4 LocalToWorld;
uniform mat4 NormalToWorld;
uniform vec2 UVScale;
out vec3 WorldPosition;
out vec3 WorldNormal;
out vec2 UV;
out vec4 VertexColor;
void main()
{
    gl_Position = LocalToClip * vec4(InPosition, 1.0);
    WorldPosition = (LocalToWorld * vec4(InPosition, 1.0)).xyz;
    WorldNormal = mat3(NormalToWorld) * InNormal;
    UV = InUV * UVScale;
    VertexColor = vec4(DecodeSRGB(InColor.rgb), InColor.a);
}
)";

// Fog is mixed in before encoding, for lit and unlit surfaces alike, and leaves alpha alone. With
// FogHalfDistance 1000, a point 1000 away is 1 - 2^-1 = 0.5 fog and one 2000 away is 0.75. A zero
// normal cannot be normalised, so it gets half the sky light and no sun, the same sky share as a
// horizontal normal.
const char* const SceneFragment = R"(
in vec3 WorldPosition;
in vec3 WorldNormal;
in vec2 UV;
in vec4 VertexColor;
uniform sampler2D BaseTexture;
uniform vec4 BaseColor;
uniform bool bUnlit;
uniform vec3 SunDirection;
uniform vec3 SunColor;
uniform vec3 SkyLightColor;
uniform vec3 FogColor;
uniform float FogHalfDistance;
uniform vec3 CameraPosition;
uniform bool bEncodeSRGB;
out vec4 OutColor;
vec3 Light(vec3 Albedo)
{
    float NormalLength = length(WorldNormal);
    if (NormalLength <= 0.0)
    {
        return Albedo * SkyLightColor * 0.5;
    }
    vec3 Normal = WorldNormal / NormalLength;
    // A two-sided surface seen from behind is lit as its back.
    Normal = gl_FrontFacing ? Normal : -Normal;
    float Sun = max(dot(Normal, -SunDirection), 0.0);
    // Hemispheric sky light: full from straight up, none from straight down.
    float Sky = 0.5 + 0.5 * Normal.z;
    return Albedo * (SunColor * Sun + SkyLightColor * Sky);
}

void main()
{
    vec4 Base = BaseColor * VertexColor * texture(BaseTexture, UV);
    vec3 Color = bUnlit ? Base.rgb : Light(Base.rgb);
    if (FogHalfDistance > 0.0)
    {
        float Fog = 1.0 - exp2(-distance(WorldPosition, CameraPosition) / FogHalfDistance);
        Color = mix(Color, FogColor, Fog);
    }
    OutColor = vec4(bEncodeSRGB ? EncodeSRGB(Color) : clamp(Color, 0.0, 1.0), Base.a);
}
)";

// Needs no vertex attributes, as corners come from gl_VertexID: 1 gives x = (1 << 2) - 1 = 3, and
// 2 gives y = (2 << 1) - 1 = 3. With z and w both 1, the triangle lies on the far plane.
const char* const SkyVertex = R"(
out vec2 ScreenPosition;
void main()
{
    // Three corners at (-1,-1), (3,-1) and (-1,3): one triangle that covers the screen.
    vec2 Corner = vec2(float((gl_VertexID & 1) << 2) - 1.0, float((gl_VertexID & 2) << 1) - 1.0);
    ScreenPosition = Corner;
    gl_Position = vec4(Corner, 1.0, 1.0);
}
)";

// ScreenPosition runs from -1 to 1 across the view, so at the right edge the whole
// TanHalfFieldOfView.x is added along ViewRight. The sum is not of unit length and is normalised
// per pixel; at 30 degrees of elevation Direction.z is 0.5, halfway between the two colours.
const char* const SkyFragment = R"(
in vec2 ScreenPosition;
uniform vec3 ViewForward;
uniform vec3 ViewRight;
uniform vec3 ViewUp;
uniform vec2 TanHalfFieldOfView;
uniform vec3 HorizonColor;
uniform vec3 ZenithColor;
uniform bool bEncodeSRGB;
out vec4 OutColor;
void main()
{
    vec3 Direction = normalize(ViewForward + ScreenPosition.x * TanHalfFieldOfView.x * ViewRight +
                               ScreenPosition.y * TanHalfFieldOfView.y * ViewUp);
    // By the sine of the elevation; everything below the horizon is horizon.
    vec3 Color = mix(HorizonColor, ZenithColor, clamp(Direction.z, 0.0, 1.0));
    OutColor = vec4(bEncodeSRGB ? EncodeSRGB(Color) : clamp(Color, 0.0, 1.0), 1.0);
}
)";

// On a 1920 x 1080 target, (0, 0) maps to (-1, 1) and (960, 540) to (0, 0). Unlike SceneVertex,
// this passes colours on undecoded, so they are taken as linear.
const char* const CanvasVertex = R"(
layout(location = 0) in vec2 InPosition;
layout(location = 1) in vec2 InUV;
layout(location = 2) in vec4 InColor;
uniform vec2 TargetSize;
out vec2 UV;
out vec4 Color;
void main()
{
    // Pixels from the top left to clip space, whose Y points up.
    gl_Position = vec4(InPosition.x / TargetSize.x * 2.0 - 1.0, 1.0 - InPosition.y / TargetSize.y * 2.0, 0.0, 1.0);
    UV = InUV;
    Color = InColor;
}
)";

// Alpha is left out of the sRGB encoding, since it is a coverage for blending and not a colour.
const char* const CanvasFragment = R"(
in vec2 UV;
in vec4 Color;
uniform sampler2D BaseTexture;
uniform bool bEncodeSRGB;
out vec4 OutColor;
void main()
{
    vec4 Base = Color * texture(BaseTexture, UV);
    OutColor = vec4(bEncodeSRGB ? EncodeSRGB(Base.rgb) : clamp(Base.rgb, 0.0, 1.0), Base.a);
}
)";
} // namespace ShaderSources
