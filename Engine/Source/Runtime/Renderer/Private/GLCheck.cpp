/*
 * Empties the GL error queue after a call and logs each entry before asserting, so none is blamed
 * on a later call.
 */
#include "GLCheck.h"

#include "RendererLog.h"

#ifndef NDEBUG
void CheckGLError(const char* Call, const char* File, int Line)
{
    bool bFailed = false;
    for (GLenum Error = glGetError(); Error != GL_NO_ERROR; Error = glGetError())
    {
        UE_LOG(LogRenderer, Error, TEXT("GL error 0x%04x after %hs (%hs:%d)"), Error, Call, File, Line);
        bFailed = true;
    }
    check(!bFailed);
}
#endif
