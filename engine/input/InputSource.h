#pragma once

#include "engine/input/InputEvent.h"

// Where the engine's input comes from. The system's source turns the
// window's messages into events; a test, a recorder or a replay installs
// its own (S_Input::Set_Source). Read once per frame, to the end.
class InputSource
{
public:
    virtual ~InputSource() = default;

    // The oldest event not read yet; false when there is none left.
    virtual bool Poll(InputEvent& event) = 0;
};

