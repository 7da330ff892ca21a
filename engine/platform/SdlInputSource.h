#pragma once

#include "engine/input/InputSource.h"
#include "engine/platform/PointerMapping.h"

#include <cstddef>
#include <deque>

union SDL_Event;

// The system's input source: the screen's window passes every message it
// pumps through Feed, and the keyboard, mouse and focus messages among them
// wait here as input events until the input service reads them.
class SdlInputSource : public InputSource
{
public:
    // Nobody reading (a tool, a test without input) must not grow the queue
    // without end: past this many events the oldest go.
    static constexpr std::size_t kQueueLimit = 4096;

    // Takes the message when it is input; false when it is not. Pointer
    // positions go through `mapping` into frame pixels.
    bool Feed(const SDL_Event& event, const PointerMapping& mapping);
    // An event the window makes up itself (the focus it takes when shown,
    // a switch to full screen), stamped with SDL's clock.
    void Add(InputEvent event);
    bool Poll(InputEvent& event) override;

    // The physical key (ScanCode) for SDL's scan code; SCAN_NONE for keys
    // the PC keyboard has no code for.
    static int Scan_Code_From_SDL(int sdl_scancode);

private:
    void Queue(InputEvent event);

    std::deque<InputEvent> mEvents;
};

namespace Platform {

// The window's input source that Get_System_Input_Source answers.
SdlInputSource& Get_SDL_Input_Source();

} // namespace Platform
