#include "engine/platform/os/Os.h"
#include "engine/platform/os/SdlVideo.h"

#include <SDL.h>

namespace Platform {

bool Ensure_Video()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    // The game switches the screen saver itself, counting nested requests;
    // SDL must not switch it behind the game's back when video starts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

void Shutdown_Video()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Platform
