/*
 * Fills GLFunctions' pointers for framebuffers, compressed textures and sync objects through a
 * lookup that the caller supplies.
 */
#include "engine/renderer/GLFunctions.h"

#include <cstring>

namespace {

template <class Function>
void Find(Function& function, const std::function<void*(const char*)>& lookup, const char* name,
          const char* fallback = nullptr)
{
    void* address = lookup(name);
    // The core name wins; the EXT or ARB name is tried only when it is missing, and the pointer is
    // null when neither exists.
    if (!address && fallback)
        address = lookup(fallback);
    function = reinterpret_cast<Function>(address);
}

} // namespace

void GLFunctions::Load(const std::function<void*(const char*)>& lookup)
{
    Find(GenFramebuffers, lookup, "glGenFramebuffers", "glGenFramebuffersEXT");
    Find(DeleteFramebuffers, lookup, "glDeleteFramebuffers", "glDeleteFramebuffersEXT");
    Find(BindFramebuffer, lookup, "glBindFramebuffer", "glBindFramebufferEXT");
    Find(FramebufferTexture2D, lookup, "glFramebufferTexture2D", "glFramebufferTexture2DEXT");
    Find(CheckFramebufferStatus, lookup, "glCheckFramebufferStatus", "glCheckFramebufferStatusEXT");
    Find(CompressedTexImage2D, lookup, "glCompressedTexImage2D", "glCompressedTexImage2DARB");
    Find(CompressedTexSubImage2D, lookup, "glCompressedTexSubImage2D", "glCompressedTexSubImage2DARB");
    // glGetString needs a current context. The sync functions are looked up only when the
    // extension string contains "GL_ARB_sync"; otherwise they are set to null so callers can test
    // for them.
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (extensions && std::strstr(extensions, "GL_ARB_sync")) {
        Find(FenceSync, lookup, "glFenceSync");
        Find(ClientWaitSync, lookup, "glClientWaitSync");
        Find(DeleteSync, lookup, "glDeleteSync");
    } else {
        FenceSync = nullptr;
        ClientWaitSync = nullptr;
        DeleteSync = nullptr;
    }
}
