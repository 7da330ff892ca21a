#pragma once

#include "game/dialogs/StandInDialog.h"

// Asks whether the player really wants to quit (the window's close box). A
// stand-in: it logs and confirms at once.
class QuitDialog : public StandInDialog
{
public:
    const char* Get_Class_Name() const override { return "QuitDialog"; }
    void Open();
};
