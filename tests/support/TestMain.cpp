#include "game/shell/GameMainServices.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // No test may open a real window or sound device, even on a desktop.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleTest(&argc, argv);
    // Everything the engine writes (log, saves, lock) goes to a private folder.
    TestHome::Install();
    // The game's parts reach the game's resources, sounds and scenes through
    // these, as in the game.
    GameMainServices::Install();
    return RUN_ALL_TESTS();
}
