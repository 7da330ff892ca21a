#pragma once

#include "game/dialogs/StandInDialog.h"


// The first scene: the splash picture, when the build asks for one. A
// stand-in: it logs what it would show and ends, starting the publisher's
// logo intro.
class LogoIntro;

class SplashScreen : public StandInDialog
{
public:
    const char* Get_Class_Name() const override { return "SplashScreen"; }
    void Set_Next(LogoIntro* intro) { mNext = intro; }
    void Start();

private:
    void Show();

    LogoIntro* mNext = nullptr;
};
