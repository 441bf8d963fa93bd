/*
 * Draws the sky as one triangle with no vertex buffer, its colour worked out per pixel from the
 * camera's axes and half-tangents. Initialize must succeed before Draw, which refills on every
 * call the uniforms whose locations Initialize looked up.
 */
#include "SkyRenderer.h"

#include "ShaderSources.h"

FSkyRenderer::~FSkyRenderer()
{
    // Still zero when Initialize was not called or the program failed to build; then no GL call is
    // made here.
    if (EmptyVertexArray != 0)
    {
        GL_CHECK(glDeleteVertexArrays(1, &EmptyVertexArray));
    }
}

bool FSkyRenderer::Initialize()
{
    if (!Program.Build("sky", ShaderSources::SkyVertex, ShaderSources::SkyFragment))
    {
        return false;
    }
    GL_CHECK(glGenVertexArrays(1, &EmptyVertexArray));
    ViewForward = Program.FindUniform("ViewForward");
    ViewRight = Program.FindUniform("ViewRight");
    ViewUp = Program.FindUniform("ViewUp");
    TanHalfFieldOfView = Program.FindUniform("TanHalfFieldOfView");
    HorizonColor = Program.FindUniform("HorizonColor");
    ZenithColor = Program.FindUniform("ZenithColor");
    EncodeSRGB = Program.FindUniform("bEncodeSRGB");
    return true;
}

void FSkyRenderer::Draw(const FViewMatrices& View, const FLightingSettings& Lighting, bool bEncodeSRGB) const
{
    // None of this state is restored, so whatever draws next must set its own. While the depth
    // mask is off, even a depth clear has no effect.
    GL_CHECK(glDisable(GL_DEPTH_TEST));
    GL_CHECK(glDepthMask(GL_FALSE));
    GL_CHECK(glDisable(GL_BLEND));
    GL_CHECK(glDisable(GL_CULL_FACE));
    Program.Use();
    FShaderProgram::SetVector(ViewForward, View.Forward);
    FShaderProgram::SetVector(ViewRight, View.Right);
    FShaderProgram::SetVector(ViewUp, View.Up);
    FShaderProgram::SetVector2(TanHalfFieldOfView, FVector2D(View.TanHalfWidth, View.TanHalfHeight));
    FShaderProgram::SetColor3(HorizonColor, Lighting.HorizonColor);
    FShaderProgram::SetColor3(ZenithColor, Lighting.ZenithColor);
    FShaderProgram::SetInt(EncodeSRGB, bEncodeSRGB ? 1 : 0);
    GL_CHECK(glBindVertexArray(EmptyVertexArray));
    GL_CHECK(glDrawArrays(GL_TRIANGLES, 0, 3));
}
