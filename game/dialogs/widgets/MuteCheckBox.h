#pragma once

#include "game/dialogs/widgets/CheckBox.h"

#include <functional>
#include <memory>

class Line;

// A check box bound to a sound line: checked means the line is heard (not
// muted). It reads the line when the dialog opens.
class MuteCheckBox : public CheckBox
{
public:
    // The line, looked up when used; null: there is no sound.
    using LineLookup = std::function<Line*()>;

    MuteCheckBox(float x, float y, std::string control_id, LineLookup line);
    static std::unique_ptr<MuteCheckBox> Effects(float x, float y, std::string control_id);
    static std::unique_ptr<MuteCheckBox> Music(float x, float y, std::string control_id);

    void Reset() override;
    void Action() override;

private:
    LineLookup mLine;
};
