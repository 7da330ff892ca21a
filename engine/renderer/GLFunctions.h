#pragma once

#include <GL/gl.h>

#include <functional>

// The OpenGL entry points beyond version 1.1 that the renderer uses, found
// through the context at run time (the system library exports only 1.1 for
// certain). Framebuffer objects come from the core names or else from
// GL_EXT_framebuffer_object.
struct GLFunctions
{
    PFNGLGENFRAMEBUFFERSPROC GenFramebuffers = nullptr;
    PFNGLDELETEFRAMEBUFFERSPROC DeleteFramebuffers = nullptr;
    PFNGLBINDFRAMEBUFFERPROC BindFramebuffer = nullptr;
    PFNGLFRAMEBUFFERTEXTURE2DPROC FramebufferTexture2D = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSPROC CheckFramebufferStatus = nullptr;
    PFNGLCOMPRESSEDTEXIMAGE2DPROC CompressedTexImage2D = nullptr;
    PFNGLCOMPRESSEDTEXSUBIMAGE2DPROC CompressedTexSubImage2D = nullptr;
    // Fences (GL_ARB_sync), only when the context lists the extension: some
    // loaders hand out an address for any name.
    PFNGLFENCESYNCPROC FenceSync = nullptr;
    PFNGLCLIENTWAITSYNCPROC ClientWaitSync = nullptr;
    PFNGLDELETESYNCPROC DeleteSync = nullptr;

    // `lookup` answers null for an entry point the driver lacks.
    void Load(const std::function<void*(const char*)>& lookup);

    bool Has_Framebuffers() const
    {
        return GenFramebuffers && DeleteFramebuffers && BindFramebuffer && FramebufferTexture2D &&
               CheckFramebufferStatus;
    }
    bool Has_Compressed_Upload() const { return CompressedTexImage2D && CompressedTexSubImage2D; }
    bool Has_Sync() const { return FenceSync && ClientWaitSync && DeleteSync; }
};
