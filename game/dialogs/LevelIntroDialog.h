#pragma once

#include "game/dialogs/StandInDialog.h"

#include <string>

// The card that introduces a level before it plays. A stand-in: it logs the
// stage and level and is closed at once, freezing nothing.
class LevelIntroDialog : public StandInDialog
{
public:
    const char* Get_Class_Name() const override { return "LevelIntroDialog"; }
    void Open(const std::string& stage_name, int level);
};
