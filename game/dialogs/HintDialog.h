#pragma once

#include "game/dialogs/StandInDialog.h"

#include <string>

// A picture and a text that teach the player something in the middle of a
// level. A stand-in: it logs them and is closed at once.
class HintDialog : public StandInDialog
{
public:
    const char* Get_Class_Name() const override { return "HintDialog"; }
    void Show(const std::string& picture_id, const std::string& text_id);
};
