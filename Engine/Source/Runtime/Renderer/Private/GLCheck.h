// GL_CHECK(call): runs an OpenGL call and, in debug builds, stops at the first call that left a
// GL error, naming it. Release builds run the call alone: glGetError waits for the driver, and
// on llvmpipe that is a measurable share of a frame.
//
//   GL_CHECK(glBindVertexArray(Vao));
//   GLint Location = -1;
//   GL_CHECK(Location = glGetUniformLocation(Program, "Tint"));
#pragma once

#include <epoxy/gl.h>

#ifndef NDEBUG
// Logs every pending GL error with the call and where it was made; asserts when there was one.
void CheckGLError(const char* Call, const char* File, int Line);
#define GL_CHECK(Call)                                                                                                 \
    do                                                                                                                 \
    {                                                                                                                  \
        Call;                                                                                                          \
        CheckGLError(#Call, __FILE__, __LINE__);                                                                       \
    } while (false)
#else
#define GL_CHECK(Call)                                                                                                 \
    do                                                                                                                 \
    {                                                                                                                  \
        Call;                                                                                                          \
    } while (false)
#endif
