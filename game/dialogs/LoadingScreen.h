#pragma once

#include "game/dialogs/StandInDialog.h"


// Loads the resources every scene needs, with a progress bar, then starts
// the main menu. A stand-in: it loads them all in one frame.
class MainMenu;

class LoadingScreen : public StandInDialog
{
public:
    const char* Get_Class_Name() const override { return "LoadingScreen"; }
    void Set_Next(MainMenu* menu) { mMenu = menu; }
    void Start();

private:
    void Load();

    MainMenu* mMenu = nullptr;
};
