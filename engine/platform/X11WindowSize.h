#pragma once

#include "engine/core/math/Vector2.h"

#include <optional>

struct SDL_Window;

namespace Platform {

// The window's size as the X server has it, when the window lives on X.
// SDL reports the size it asked for instead: full screen without a window
// manager to grant it, SDL says the desktop's size while the window stays
// as it was. Empty on any other window system, or when X does not answer.
std::optional<Vector2i> X11_Window_Size(SDL_Window* window);

} // namespace Platform
