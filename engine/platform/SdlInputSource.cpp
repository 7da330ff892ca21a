/*
 * Turns SDL's messages into the game's input events. Feed sorts each message by type. Keys go
 * through a table from SDL scan codes to PC scan codes, built on first use. Pointer positions pass
 * through the caller's PointerMapping into frame pixels. Everything taken lands in a bounded queue
 * that Poll drains oldest first. Add stamps events the window makes up with SDL's clock, and one
 * process-wide source serves as the system input source.
 */
#include "engine/platform/SdlInputSource.h"
#include "engine/input/ScanCode.h"
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <array>
#include <cstring>

namespace {

using Table = std::array<unsigned char, SDL_NUM_SCANCODES>;

// SDL numbers keys by their USB usage; the game by the PC scan code.
Table Build_Table()
{
    // Keys not set below stay 0 in the table.
    Table table{};
    // Each PC scan code must fit in a byte.
    auto set = [&table](SDL_Scancode sdl, int scan) { table[sdl] = static_cast<unsigned char>(scan); };
    // SDL's letters are consecutive from A to Z, but the PC codes follow keyboard rows, so each
    // letter is listed.
    constexpr int kLetters[26] = {SCAN_A, SCAN_B, SCAN_C, SCAN_D, SCAN_E, SCAN_F, SCAN_G, SCAN_H, SCAN_I,
                                  SCAN_J, SCAN_K, SCAN_L, SCAN_M, SCAN_N, SCAN_O, SCAN_P, SCAN_Q, SCAN_R,
                                  SCAN_S, SCAN_T, SCAN_U, SCAN_V, SCAN_W, SCAN_X, SCAN_Y, SCAN_Z};
    for (int i = 0; i < 26; ++i)
        set(static_cast<SDL_Scancode>(SDL_SCANCODE_A + i), kLetters[i]);
    // SDL orders the digit row 1 to 9 and then 0. The loop relies on SCAN_1 to SCAN_9 being
    // consecutive, and 0 is set on its own.
    for (int i = 0; i < 9; ++i)
        set(static_cast<SDL_Scancode>(SDL_SCANCODE_1 + i), SCAN_1 + i);
    set(SDL_SCANCODE_0, SCAN_0);
    set(SDL_SCANCODE_RETURN, SCAN_RETURN);
    set(SDL_SCANCODE_ESCAPE, SCAN_ESCAPE);
    set(SDL_SCANCODE_BACKSPACE, SCAN_BACKSPACE);
    set(SDL_SCANCODE_TAB, SCAN_TAB);
    set(SDL_SCANCODE_SPACE, SCAN_SPACE);
    set(SDL_SCANCODE_MINUS, SCAN_MINUS);
    set(SDL_SCANCODE_EQUALS, SCAN_EQUALS);
    set(SDL_SCANCODE_LEFTBRACKET, SCAN_LEFT_BRACKET);
    set(SDL_SCANCODE_RIGHTBRACKET, SCAN_RIGHT_BRACKET);
    set(SDL_SCANCODE_BACKSLASH, SCAN_BACKSLASH);
    set(SDL_SCANCODE_NONUSHASH, SCAN_BACKSLASH);
    set(SDL_SCANCODE_SEMICOLON, SCAN_SEMICOLON);
    set(SDL_SCANCODE_APOSTROPHE, SCAN_APOSTROPHE);
    set(SDL_SCANCODE_GRAVE, SCAN_GRAVE);
    set(SDL_SCANCODE_COMMA, SCAN_COMMA);
    set(SDL_SCANCODE_PERIOD, SCAN_PERIOD);
    set(SDL_SCANCODE_SLASH, SCAN_SLASH);
    set(SDL_SCANCODE_CAPSLOCK, SCAN_CAPS_LOCK);
    // F1 to F10 are consecutive in both numberings; F11 and F12 are set separately.
    for (int i = 0; i < 10; ++i)
        set(static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + i), SCAN_F1 + i);
    set(SDL_SCANCODE_F11, SCAN_F11);
    set(SDL_SCANCODE_F12, SCAN_F12);
    set(SDL_SCANCODE_PRINTSCREEN, SCAN_PRINT_SCREEN);
    set(SDL_SCANCODE_SCROLLLOCK, SCAN_SCROLL_LOCK);
    set(SDL_SCANCODE_PAUSE, SCAN_PAUSE);
    set(SDL_SCANCODE_INSERT, SCAN_INSERT);
    set(SDL_SCANCODE_HOME, SCAN_HOME);
    set(SDL_SCANCODE_PAGEUP, SCAN_PAGE_UP);
    set(SDL_SCANCODE_DELETE, SCAN_DELETE);
    set(SDL_SCANCODE_END, SCAN_END);
    set(SDL_SCANCODE_PAGEDOWN, SCAN_PAGE_DOWN);
    set(SDL_SCANCODE_RIGHT, SCAN_RIGHT);
    set(SDL_SCANCODE_LEFT, SCAN_LEFT);
    set(SDL_SCANCODE_DOWN, SCAN_DOWN);
    set(SDL_SCANCODE_UP, SCAN_UP);
    set(SDL_SCANCODE_NUMLOCKCLEAR, SCAN_NUM_LOCK);
    set(SDL_SCANCODE_KP_DIVIDE, SCAN_KP_DIVIDE);
    set(SDL_SCANCODE_KP_MULTIPLY, SCAN_KP_MULTIPLY);
    set(SDL_SCANCODE_KP_MINUS, SCAN_KP_MINUS);
    set(SDL_SCANCODE_KP_PLUS, SCAN_KP_PLUS);
    set(SDL_SCANCODE_KP_ENTER, SCAN_KP_ENTER);
    // SDL's keypad runs 1 to 9 and then 0 consecutively, matching the order of this list.
    constexpr int kKeypad[10] = {SCAN_KP_1, SCAN_KP_2, SCAN_KP_3, SCAN_KP_4, SCAN_KP_5,
                                 SCAN_KP_6, SCAN_KP_7, SCAN_KP_8, SCAN_KP_9, SCAN_KP_0};
    for (int i = 0; i < 10; ++i)
        set(static_cast<SDL_Scancode>(SDL_SCANCODE_KP_1 + i), kKeypad[i]);
    set(SDL_SCANCODE_KP_PERIOD, SCAN_KP_PERIOD);
    set(SDL_SCANCODE_NONUSBACKSLASH, SCAN_NONUS_BACKSLASH);
    set(SDL_SCANCODE_APPLICATION, SCAN_APPLICATION);
    set(SDL_SCANCODE_LCTRL, SCAN_LEFT_CONTROL);
    set(SDL_SCANCODE_LSHIFT, SCAN_LEFT_SHIFT);
    set(SDL_SCANCODE_LALT, SCAN_LEFT_ALT);
    set(SDL_SCANCODE_LGUI, SCAN_LEFT_GUI);
    set(SDL_SCANCODE_RCTRL, SCAN_RIGHT_CONTROL);
    set(SDL_SCANCODE_RSHIFT, SCAN_RIGHT_SHIFT);
    set(SDL_SCANCODE_RALT, SCAN_RIGHT_ALT);
    set(SDL_SCANCODE_RGUI, SCAN_RIGHT_GUI);
    return table;
}

// The character printed on the key in the current layout, when it is one.
char32_t Key_Symbol(SDL_Keycode key)
{
    // Keycodes carrying SDLK_SCANCODE_MASK name keys without a character, such as SDLK_F1, and
    // these give 0. So do values that are not positive or lie past U+10FFFF. 'a' gives U+0061.
    if (key <= 0 || (key & SDLK_SCANCODE_MASK) != 0 || key > 0x10FFFF)
        return 0;
    return static_cast<char32_t>(key);
}

size_t Text_Length(const char* text, size_t capacity)
{
    // The search never goes past `capacity`; with no terminator the whole buffer counts as text.
    const void* end = std::memchr(text, 0, capacity);
    return end ? static_cast<size_t>(static_cast<const char*>(end) - text) : capacity;
}

InputEvent Key_Event(const SDL_KeyboardEvent& key)
{
    // A key-up carries only the scan code and time; a key-down also carries the symbol and the
    // repeat flag.
    const int scan = SdlInputSource::Scan_Code_From_SDL(key.keysym.scancode);
    if (key.type == SDL_KEYUP)
        return InputEvent::Key_Up(scan, key.timestamp);
    return InputEvent::Key_Down(scan, key.timestamp, Key_Symbol(key.keysym.sym), key.repeat != 0);
}

} // namespace

int SdlInputSource::Scan_Code_From_SDL(int sdl_scancode)
{
    // Built once, on the first call.
    static const Table table = Build_Table();
    // Out-of-range codes are rejected before indexing the table.
    if (sdl_scancode < 0 || sdl_scancode >= SDL_NUM_SCANCODES)
        return SCAN_NONE;
    return table[static_cast<size_t>(sdl_scancode)];
}

bool SdlInputSource::Feed(const SDL_Event& event, const PointerMapping& mapping)
{
    using Type = InputEvent::Type;
    // The common header's timestamp is valid for every event type. Keys use their own field
    // through Key_Event.
    const uint32_t time = event.common.timestamp;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        Queue(Key_Event(event.key));
        return true;
    case SDL_TEXTINPUT:
        // SDL ends the text within its fixed buffer; never read past it.
        Queue(InputEvent::Text(std::string(event.text.text, Text_Length(event.text.text, sizeof event.text.text)), time));
        return true;
    case SDL_MOUSEMOTION: {
        const Vector2i point = mapping.To_Frame(Vector2f(static_cast<float>(event.motion.x),
                                                         static_cast<float>(event.motion.y)));
        Queue(InputEvent::Mouse_Move(point.x, point.y, time));
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // SDL counts left, middle, right from 1; the game from 0. The side
        // buttons mean nothing to it.
        const int button = event.button.button - SDL_BUTTON_LEFT;
        if (button < 0 || button > 2)
            return true;
        Queue(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Button_Down(button, time)
                                                : InputEvent::Button_Up(button, time));
        return true;
    }
    case SDL_MOUSEWHEEL: {
        // Touchpads give fractions of a notch; a made-up event may only have
        // the whole notches.
        float notches = event.wheel.preciseY;
        // Falls back to the whole-notch count only when the precise value is zero.
        if (notches == 0.0f)
            notches = static_cast<float>(event.wheel.y);
        // With flipped (natural) scrolling the sign is reversed, so 0.5 becomes -0.5 and a given
        // wheel turn means the same to the game.
        if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
            notches = -notches;
        // A horizontal-only scroll leaves zero notches. It queues nothing, yet is still taken as
        // input.
        if (notches != 0.0f)
            Queue(InputEvent::Wheel(notches, time));
        return true;
    }
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Queue(InputEvent::Of(Type::FOCUS_GAINED, time));
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Queue(InputEvent::Of(Type::FOCUS_LOST, time));
            return true;
        case SDL_WINDOWEVENT_ENTER:
            Queue(InputEvent::Of(Type::POINTER_ENTERED, time));
            return true;
        case SDL_WINDOWEVENT_LEAVE:
            Queue(InputEvent::Of(Type::POINTER_LEFT, time));
            return true;
        // Other window messages, such as resizes or close, return false so the window handles them
        // itself.
        default:
            return false;
        }
    default:
        return false;
    }
}

void SdlInputSource::Add(InputEvent event)
{
    // Overwrites any time the caller set.
    event.time = SDL_GetTicks();
    Queue(std::move(event));
}

void SdlInputSource::Queue(InputEvent event)
{
    // With 4096 events waiting, a 4097th pushes out the oldest.
    if (mEvents.size() >= kQueueLimit)
        mEvents.pop_front();
    mEvents.push_back(std::move(event));
}

bool SdlInputSource::Poll(InputEvent& event)
{
    if (mEvents.empty())
        return false;
    event = std::move(mEvents.front());
    mEvents.pop_front();
    return true;
}

namespace Platform {

SdlInputSource& Get_SDL_Input_Source()
{
    // Constructed on the first call and shared for the rest of the process.
    static SdlInputSource source;
    return source;
}

InputSource& Get_System_Input_Source()
{
    return Get_SDL_Input_Source();
}

} // namespace Platform
