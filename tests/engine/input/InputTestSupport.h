#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"

#include <initializer_list>
#include <string>

// One frame of input as the input service runs it: roll the states over,
// then apply the frame's events in order.
inline void Run_Frame(Keyboard& keyboard, std::initializer_list<InputEvent> events)
{
    keyboard.Roll_Over();
    for (const InputEvent& event : events)
        keyboard.Apply(event);
}

inline void Run_Frame(Mouse& mouse, std::initializer_list<InputEvent> events)
{
    mouse.Roll_Over();
    for (const InputEvent& event : events)
        mouse.Apply(event);
}

// Everything queued, in order.
inline std::u16string Drain(Keyboard& keyboard)
{
    std::u16string queued;
    while (char16_t c = keyboard.Get_Char())
        queued += c;
    return queued;
}
