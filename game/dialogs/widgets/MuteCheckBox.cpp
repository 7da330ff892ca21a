/*
 * A check box that shows and sets whether a sound line is muted, checked meaning heard. Effects
 * and Music build it with a lookup that asks the game's services for the line each time it is
 * called. The line is therefore found again on every Reset and Action. When the lookup gives null,
 * both leave the line and the box's state alone.
 */
#include "game/dialogs/widgets/MuteCheckBox.h"

#include "engine/audio/Line.h"
#include "engine/audio/MusicChannel.h"
#include "game/services/GameServices.h"

MuteCheckBox::MuteCheckBox(float x, float y, std::string control_id, LineLookup line)
    : CheckBox(x, y, std::move(control_id)), mLine(std::move(line))
{
}

std::unique_ptr<MuteCheckBox> MuteCheckBox::Effects(float x, float y, std::string control_id)
{
    return std::make_unique<MuteCheckBox>(x, y, std::move(control_id),
                                          [] { return GameServices::Get().Get_SFX_Line(); });
}

std::unique_ptr<MuteCheckBox> MuteCheckBox::Music(float x, float y, std::string control_id)
{
    // The music player may not exist yet, so a missing player gives null instead of a line.
    const LineLookup music = []() -> Line* {
        MusicChannel* player = GameServices::Get().Get_Music_Player();
        return player ? &player->Get_Line() : nullptr;
    };
    return std::make_unique<MuteCheckBox>(x, y, std::move(control_id), music);
}

void MuteCheckBox::Reset()
{
    CheckBox::Reset();
    // The base Reset runs first, so the line's mute state is what the box ends up showing.
    if (Line* line = mLine())
        Set_Checked(!line->Get_Muted());
}

void MuteCheckBox::Action()
{
    // Checked means heard: a ticked box unmutes the line.
    if (Line* line = mLine())
        line->Set_Muted(!Is_Checked());
    CheckBox::Action();
}
