// FSkyRenderer: the background of a 3-D view, a gradient from the horizon colour to the zenith
// colour by the elevation of each pixel's view direction, drawn over the whole target before
// the scene, without depth.
#pragma once

#include "CoreMinimal.h"
#include "RenderTypes.h"
#include "ShaderProgram.h"
#include "ViewMatrices.h"

class FSkyRenderer
{
public:
    FSkyRenderer() = default;
    ~FSkyRenderer();
    FSkyRenderer(const FSkyRenderer&) = delete;
    FSkyRenderer& operator=(const FSkyRenderer&) = delete;

    bool Initialize();
    void Draw(const FViewMatrices& View, const FLightingSettings& Lighting, bool bEncodeSRGB) const;

private:
    FShaderProgram Program;
    // Core profile draws need a vertex array even with no attributes.
    GLuint EmptyVertexArray = 0;
    GLint ViewForward = -1;
    GLint ViewRight = -1;
    GLint ViewUp = -1;
    GLint TanHalfFieldOfView = -1;
    GLint HorizonColor = -1;
    GLint ZenithColor = -1;
    GLint EncodeSRGB = -1;
};
