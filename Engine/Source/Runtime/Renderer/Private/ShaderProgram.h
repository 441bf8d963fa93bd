// FShaderProgram: a linked GLSL 3.30 vertex and fragment program, each stage's source after
// ShaderSources::Prelude. A compile or link failure is logged with the driver's message and
// leaves the program empty (drawing with it draws nothing): the sources are ours, so a failure
// is a programmer's mistake caught by the first test run.
#pragma once

#include "CoreMinimal.h"
#include "GLCheck.h"
#include "RenderMatrix.h"

class FShaderProgram
{
public:
    FShaderProgram() = default;
    ~FShaderProgram();
    FShaderProgram(const FShaderProgram&) = delete;
    FShaderProgram& operator=(const FShaderProgram&) = delete;

    // Name is for the log only.
    bool Build(const char* Name, const char* VertexSource, const char* FragmentSource);
    bool IsValid() const { return Program != 0; }
    void Use() const;
    // -1 when the program has no such active uniform; setting -1 is a no-op in GL.
    GLint FindUniform(const char* Name) const;

    // Set on the program in use.
    static void SetMatrix(GLint Location, const FRenderMatrix& Matrix);
    static void SetVector(GLint Location, const FVector& Value);
    static void SetColor3(GLint Location, const FLinearColor& Value);
    static void SetColor4(GLint Location, const FLinearColor& Value);
    static void SetVector2(GLint Location, const FVector2D& Value);
    static void SetFloat(GLint Location, float Value);
    static void SetInt(GLint Location, int32 Value);

private:
    static GLuint Compile(const char* Name, GLenum Stage, const char* Source);

    GLuint Program = 0;
};
