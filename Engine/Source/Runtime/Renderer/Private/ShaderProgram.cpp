/*
 * Compiles and links GLSL programs and sets their uniforms. Build compiles both stages, links them
 * and drops the shader objects, leaving the program's name in Program, which is 0 until then. The
 * setters are static and act on the program currently in use, so Use comes before them.
 */
#include "ShaderProgram.h"

#include "RendererLog.h"
#include "ShaderSources.h"

#include <vector>

namespace
{
FString ReadInfoLog(GLuint Object, bool bProgram)
{
    GLint Length = 0;
    GL_CHECK(bProgram ? glGetProgramiv(Object, GL_INFO_LOG_LENGTH, &Length)
                      : glGetShaderiv(Object, GL_INFO_LOG_LENGTH, &Length));
    // The reported length includes the terminating null and is 0 when there is no log. At least
    // one zeroed character is kept, so the text is then empty but still terminated.
    std::vector<char> Log(static_cast<SIZE_T>(FMath::Max(Length, 1)), '\0');
    GL_CHECK(bProgram ? glGetProgramInfoLog(Object, Length, nullptr, Log.data())
                      : glGetShaderInfoLog(Object, Length, nullptr, Log.data()));
    return FString(Log.data());
}
} // namespace

FShaderProgram::~FShaderProgram()
{
    if (Program != 0)
    {
        GL_CHECK(glDeleteProgram(Program));
    }
}

GLuint FShaderProgram::Compile(const char* Name, GLenum Stage, const char* Source)
{
    GLuint Shader = 0;
    GL_CHECK(Shader = glCreateShader(Stage));
    // GLSL wants #version ahead of everything else, so the Prelude, which opens with it, comes
    // first. The null length array tells GL that both strings are null-terminated.
    const char* const Parts[2] = {ShaderSources::Prelude, Source};
    GL_CHECK(glShaderSource(Shader, 2, Parts, nullptr));
    GL_CHECK(glCompileShader(Shader));
    GLint bCompiled = GL_FALSE;
    GL_CHECK(glGetShaderiv(Shader, GL_COMPILE_STATUS, &bCompiled));
    if (bCompiled != GL_TRUE)
    {
        UE_LOG(LogRenderer, Error, TEXT("The %hs %hs shader does not compile: %s"), Name,
               Stage == GL_VERTEX_SHADER ? "vertex" : "fragment", *ReadInfoLog(Shader, false));
        // Deleted after the log has been read from it. GL never names a shader 0, so 0 can stand
        // for failure.
        GL_CHECK(glDeleteShader(Shader));
        return 0;
    }
    return Shader;
}

bool FShaderProgram::Build(const char* Name, const char* VertexSource, const char* FragmentSource)
{
    // Both stages are compiled even when the first fails, so one run logs the errors of both.
    const GLuint Vertex = Compile(Name, GL_VERTEX_SHADER, VertexSource);
    const GLuint Fragment = Compile(Name, GL_FRAGMENT_SHADER, FragmentSource);
    if (Vertex != 0 && Fragment != 0)
    {
        GL_CHECK(Program = glCreateProgram());
        GL_CHECK(glAttachShader(Program, Vertex));
        GL_CHECK(glAttachShader(Program, Fragment));
        GL_CHECK(glLinkProgram(Program));
        GLint bLinked = GL_FALSE;
        GL_CHECK(glGetProgramiv(Program, GL_LINK_STATUS, &bLinked));
        if (bLinked != GL_TRUE)
        {
            UE_LOG(LogRenderer, Error, TEXT("The %hs shader does not link: %s"), Name, *ReadInfoLog(Program, true));
            GL_CHECK(glDeleteProgram(Program));
            Program = 0;
        }
    }
    // Deleting attached shaders only marks them; they go with the program.
    for (GLuint Shader : {Vertex, Fragment})
    {
        if (Shader != 0)
        {
            GL_CHECK(glDeleteShader(Shader));
        }
    }
    check(Program != 0);
    return Program != 0;
}

void FShaderProgram::Use() const
{
    GL_CHECK(glUseProgram(Program));
}

GLint FShaderProgram::FindUniform(const char* Name) const
{
    GLint Location = -1;
    // Asking for a location in program 0 is a GL error, so an empty program answers -1 without a
    // call.
    if (Program != 0)
    {
        GL_CHECK(Location = glGetUniformLocation(Program, Name));
    }
    return Location;
}

void FShaderProgram::SetMatrix(GLint Location, const FRenderMatrix& Matrix)
{
    GL_CHECK(glUniformMatrix4fv(Location, 1, GL_FALSE, Matrix.M));
}

void FShaderProgram::SetVector(GLint Location, const FVector& Value)
{
    GL_CHECK(glUniform3f(Location, Value.X, Value.Y, Value.Z));
}

// For vec3 uniforms: the alpha is dropped. SetColor4 keeps it.
void FShaderProgram::SetColor3(GLint Location, const FLinearColor& Value)
{
    GL_CHECK(glUniform3f(Location, Value.R, Value.G, Value.B));
}

void FShaderProgram::SetColor4(GLint Location, const FLinearColor& Value)
{
    GL_CHECK(glUniform4f(Location, Value.R, Value.G, Value.B, Value.A));
}

void FShaderProgram::SetVector2(GLint Location, const FVector2D& Value)
{
    GL_CHECK(glUniform2f(Location, Value.X, Value.Y));
}

void FShaderProgram::SetFloat(GLint Location, float Value)
{
    GL_CHECK(glUniform1f(Location, Value));
}

// Serves bool and sampler uniforms as well: GL turns a non-zero integer into true, and a sampler
// takes its texture unit this way.
void FShaderProgram::SetInt(GLint Location, int32 Value)
{
    GL_CHECK(glUniform1i(Location, Value));
}
