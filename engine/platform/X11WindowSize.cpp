/*
 * Asks the X server itself for a window's geometry instead of the size SDL keeps, and keeps only
 * width and height.
 */
#include "engine/platform/X11WindowSize.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace Platform {

std::optional<Vector2i> X11_Window_Size(SDL_Window* window)
{
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo requires the compiled SDL version in info.version before the call.
    SDL_VERSION(&info.version);
    if (!window || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (!XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border, &depth))
        return std::nullopt;
    return Vector2i(static_cast<int>(width), static_cast<int>(height));
#else
    (void)window;
    return std::nullopt;
#endif
}

} // namespace Platform
