#pragma once

#include "engine/input/InputSource.h"

#include <deque>

// A source fed by its owner: tests, and runs without a player (replays,
// automatic play). Whatever was pushed before a frame is read in that frame.
class ScriptedInputSource : public InputSource
{
public:
    void Push(InputEvent event);
    bool Poll(InputEvent& event) override;

    bool Is_Empty() const { return mEvents.empty(); }
    void Clear() { mEvents.clear(); }

private:
    std::deque<InputEvent> mEvents;
};
