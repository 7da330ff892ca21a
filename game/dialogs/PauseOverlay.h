#pragma once

#include "game/dialogs/StandInDialog.h"

// The pause overlay shown while the player steps away from a level. A
// stand-in: it logs and leaves the level running.
class PauseOverlay : public StandInDialog
{
public:
    const char* Get_Class_Name() const override { return "PauseOverlay"; }
    void Show();
};
