/*
 * Start passes Show to the scene switches. Show logs whether splashes are turned off, missing or
 * found, then starts the next intro if one was set.
 */
#include "game/dialogs/SplashScreen.h"

#include "engine/core/Log.h"
#include "engine/core/file/File.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/dialogs/LogoIntro.h"
#include "game/services/GameServices.h"
#include "game/services/SceneSwitches.h"

void SplashScreen::Start()
{
    GameServices::Get().Get_Scene_Switches().Ask([this] { Show(); });
}

void SplashScreen::Show()
{
    Log& log = Log::Get();
    log.Print("Entering SplashScreen\n");
    // A splash counts as found when splash.jpg, or failing that splash.png, opens from the
    // resources directory.
    if (!GameServices::Get().Shows_Splash_Screen())
        log.Print("Ignoring splash screens\n");
    else if (!Open_File("splash.jpg", "rb", RESOURCES_DIRECTORY) && !Open_File("splash.png", "rb", RESOURCES_DIRECTORY))
        log.Print("No splashes found\n");
    else
        log.Print("SplashScreen: the splash picture would show here\n");
    log.Print("Exited SplashScreen\n");
    if (mNext)
        mNext->Start();
}
