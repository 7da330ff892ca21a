#pragma once

#include "game/dialogs/StandInDialog.h"

// The celebration once the game's last stage is passed. A stand-in: it logs;
// the map follows as after any stage.
class FinalVictoryScene : public StandInDialog
{
public:
    const char* Get_Class_Name() const override { return "FinalVictoryScene"; }
    void Start();
};
