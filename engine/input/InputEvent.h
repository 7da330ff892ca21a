#pragma once

#include <cstdint>
#include <string>

// One thing that happened at the keyboard, the mouse or the window's focus,
// in the game's own terms: keys are physical keys (ScanCode), positions are
// frame pixels (0..799 x 0..599 whatever the window's size), text is UTF-8.
// Input sources turn the platform's messages into these; a scripted source
// makes them up, so a recorded or replayed run needs nothing else.
struct InputEvent
{
    enum class Type {
        KEY_DOWN,      // scan_code, symbol, repeat
        KEY_UP,        // scan_code
        TEXT,          // text: what the keyboard typed, after the layout
        MOUSE_MOVE,    // x, y
        BUTTON_DOWN,   // button: 0 left, 1 middle, 2 right
        BUTTON_UP,     // button
        WHEEL,         // wheel: notches, up positive; fractions from touchpads
        FOCUS_GAINED,  // the window took the keyboard focus
        FOCUS_LOST,
        POINTER_ENTERED, // the pointer came over the window
        POINTER_LEFT,
        MODE_SWITCHED, // the window went full screen or back
    };

    Type type = Type::KEY_DOWN;
    // Milliseconds on a clock of the source's choosing; only differences
    // between events count (double clicks).
    uint32_t time = 0;
    int scan_code = 0;
    // The character the layout prints on the key, lower case (0: none or
    // unknown). Shortcuts like Ctrl+C follow the layout when it is known.
    char32_t symbol = 0;
    bool repeat = false;
    int x = 0;
    int y = 0;
    int button = 0;
    float wheel = 0.0f;
    std::string text;

    static InputEvent Key_Down(int scan_code, uint32_t time = 0, char32_t symbol = 0, bool repeat = false)
    {
        InputEvent event(Type::KEY_DOWN, time);
        event.scan_code = scan_code;
        event.symbol = symbol;
        event.repeat = repeat;
        return event;
    }
    static InputEvent Key_Up(int scan_code, uint32_t time = 0)
    {
        InputEvent event(Type::KEY_UP, time);
        event.scan_code = scan_code;
        return event;
    }
    static InputEvent Text(std::string utf8, uint32_t time = 0)
    {
        InputEvent event(Type::TEXT, time);
        event.text = std::move(utf8);
        return event;
    }
    static InputEvent Mouse_Move(int x, int y, uint32_t time = 0)
    {
        InputEvent event(Type::MOUSE_MOVE, time);
        event.x = x;
        event.y = y;
        return event;
    }
    static InputEvent Button_Down(int button, uint32_t time = 0)
    {
        InputEvent event(Type::BUTTON_DOWN, time);
        event.button = button;
        return event;
    }
    static InputEvent Button_Up(int button, uint32_t time = 0)
    {
        InputEvent event(Type::BUTTON_UP, time);
        event.button = button;
        return event;
    }
    static InputEvent Wheel(float notches, uint32_t time = 0)
    {
        InputEvent event(Type::WHEEL, time);
        event.wheel = notches;
        return event;
    }
    static InputEvent Of(Type type, uint32_t time = 0) { return InputEvent(type, time); }

    InputEvent() = default;

private:
    InputEvent(Type kind, uint32_t when) : type(kind), time(when) {}
};
