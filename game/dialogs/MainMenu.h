#pragma once

#include "game/dialogs/StandInDialog.h"


// The main menu: play, profiles, options, credits, quit. A stand-in: it
// presses Play, which leads on to the saved level or the stage map.
class StageMap;

class MainMenu : public StandInDialog
{
public:
    const char* Get_Class_Name() const override { return "MainMenu"; }
    void Set_Map(StageMap* map) { mMap = map; }
    void Start();

private:
    void Play();

    StageMap* mMap = nullptr;
};
