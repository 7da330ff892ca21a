/*
 * Maps a requested renderer id to an ordered fallback list, which for every known id ends on
 * OpenGL.
 */
#include "engine/graphics/screen/RendererId.h"
#include "engine/core/Exception.h"

std::vector<RendererId> Renderers_To_Try(int requested)
{
    switch (requested) {
    case RENDERER_DEFAULT:
    case RENDERER_DIRECT3D:
        return {RENDERER_DIRECT3D9, RENDERER_DIRECT3D8, RENDERER_OPENGL};
    case RENDERER_DIRECT3D9:
        return {RENDERER_DIRECT3D9, RENDERER_OPENGL};
    case RENDERER_DIRECT3D8:
        return {RENDERER_DIRECT3D8, RENDERER_OPENGL};
    case RENDERER_OPENGL:
        return {RENDERER_OPENGL};
    default:
        // Unknown ids are refused rather than mapped to a default.
        throw Nimbo::Exception("Renderer unknow");
    }
}
