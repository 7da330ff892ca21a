#pragma once

#include "game/dialogs/StandInDialog.h"

class Airport;

// The improvements shop between levels; its FINISH button launches the
// level. A stand-in: it logs and launches the level at once.
class ImprovementsDialog : public StandInDialog
{
public:
    const char* Get_Class_Name() const override { return "ImprovementsDialog"; }
    void Open(Airport& airport, int stage, int level);
};
