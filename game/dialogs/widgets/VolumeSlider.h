#pragma once

#include "game/dialogs/widgets/Slider.h"

#include <functional>
#include <memory>

class Line;

// A slider bound to a sound line's volume, as the options dialog shows it:
// it reads the volume when the dialog opens and sets it while dragged. The
// right end stands for `full_volume`, so the music's slider spans only the
// volumes the game lets music reach.
class VolumeSlider : public Slider
{
public:
    // The line, looked up when used; null: there is no sound.
    using LineLookup = std::function<Line*()>;

    static constexpr int kWidth = 210;
    static constexpr float kMusicFullVolume = 0.75f;

    VolumeSlider(float x, float y, LineLookup line, float full_volume);
    // The sound effects' line, 0 to 1.
    static std::unique_ptr<VolumeSlider> Effects(float x, float y);
    // The music's line, 0 to 0.75.
    static std::unique_ptr<VolumeSlider> Music(float x, float y);

    void Reset() override;
    void Action() override;

private:
    LineLookup mLine;
    float mFullVolume;
};
