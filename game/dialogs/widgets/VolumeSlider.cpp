/*
 * A slider that maps its 0 to 1 value onto a sound line's volume, where 1 stands for the given
 * full volume. The line is looked up on each Reset and Action, so a missing line leaves both the
 * value and the volume as they were.
 */
#include "game/dialogs/widgets/VolumeSlider.h"

#include "engine/audio/Line.h"
#include "engine/audio/MusicChannel.h"
#include "game/services/GameServices.h"

#include <algorithm>

VolumeSlider::VolumeSlider(float x, float y, LineLookup line, float full_volume)
    : Slider(x, y, kWidth), mLine(std::move(line)), mFullVolume(full_volume)
{
}

std::unique_ptr<VolumeSlider> VolumeSlider::Effects(float x, float y)
{
    return std::make_unique<VolumeSlider>(x, y, [] { return GameServices::Get().Get_SFX_Line(); }, 1.0f);
}

std::unique_ptr<VolumeSlider> VolumeSlider::Music(float x, float y)
{
    const LineLookup music = []() -> Line* {
        MusicChannel* player = GameServices::Get().Get_Music_Player();
        return player ? &player->Get_Line() : nullptr;
    };
    return std::make_unique<VolumeSlider>(x, y, music, kMusicFullVolume);
}

void VolumeSlider::Reset()
{
    Slider::Reset();
    if (Line* line = mLine())
        Set_Value(std::clamp(line->Get_Volume() / mFullVolume, 0.0f, 1.0f));
}

void VolumeSlider::Action()
{
    if (Line* line = mLine())
        line->Set_Volume(Get_Value() * mFullVolume);
    Slider::Action();
}
