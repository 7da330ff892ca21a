#include "engine/platform/SdlVideo.h"
#include "engine/platform/Platform.h"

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

bool Pump_Events_Quit_Requested()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
        return false;
    bool quit = false;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        quit = quit || event.type == SDL_QUIT;
    return quit;
}

void Shutdown_Video()
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

} // namespace Platform
