#pragma once

#include <vector>

// Renderer ids, as the configuration stores them ("Default" 0, "D3D" 1,
// "OpenGL" 4). The numbers never change.
enum RendererId
{
    RENDERER_DEFAULT = 0,
    RENDERER_DIRECT3D = 1, // Direct3D 9, else 8
    RENDERER_DIRECT3D9 = 2,
    RENDERER_DIRECT3D8 = 3,
    RENDERER_OPENGL = 4,
};

// The renderers to try, in order, for a requested id. The Direct3D ones
// cannot start on this platform, so every id that asks for Direct3D ends on
// OpenGL: a configuration copied from a Windows machine still starts the
// game. Throws Nimbo::Exception "Renderer unknow" for any other id.
std::vector<RendererId> Renderers_To_Try(int requested);
