#pragma once

// The numbers the game and its scripts use for keys, mouse buttons and
// system cursor shapes. They are fixed: scripts and saved tables use them.

// A physical key. 0 is no key; value 5 (the keypad plus key) has no name.
// KEY_NP_PLUS and KEY_NP_MINUS exist for scripts but no key ever sets them:
// the keypad plus sets 5 and the keypad minus sets KEY_MINUS.
enum KeyboardKey : int {
    KEY_ANY = -1,
    KEY_NO_KEY = 0,
    KEY_ENTER = 1,
    KEY_ESCAPE = 2,
    KEY_SPACE = 3,
    KEY_MINUS = 4,
    KEY_INSERT = 6,
    KEY_DELETE = 7,
    KEY_PGUP = 8,
    KEY_PGDW = 9,
    KEY_TAB = 10,
    KEY_LEFT_SHIFT = 11,
    KEY_LEFT_CONTROL = 12,
    KEY_LEFT_ALT = 13,
    KEY_RIGHT_SHIFT = 14,
    KEY_RIGHT_CONTROL = 15,
    KEY_RIGHT_ALT = 16,
    KEY_LEFT = 17,
    KEY_RIGHT = 18,
    KEY_UP = 19,
    KEY_DOWN = 20,
    KEY_F1 = 21, KEY_F2, KEY_F3, KEY_F4, KEY_F5, KEY_F6, KEY_F7, KEY_F8, KEY_F9, KEY_F10, KEY_F11, KEY_F12,
    KEY_0 = 33, KEY_1, KEY_2, KEY_3, KEY_4, KEY_5, KEY_6, KEY_7, KEY_8, KEY_9,
    KEY_NP_ENTER = 43,
    KEY_NP_PLUS = 44,
    KEY_NP_MINUS = 45,
    KEY_NP_0 = 46, KEY_NP_1, KEY_NP_2, KEY_NP_3, KEY_NP_4, KEY_NP_5, KEY_NP_6, KEY_NP_7, KEY_NP_8, KEY_NP_9,
    KEY_Q = 56, KEY_W, KEY_E, KEY_R, KEY_T, KEY_Y, KEY_U, KEY_I, KEY_O, KEY_P,
    KEY_A = 66, KEY_S, KEY_D, KEY_F, KEY_G, KEY_H, KEY_J, KEY_K, KEY_L,
    KEY_Z = 75, KEY_X, KEY_C, KEY_V, KEY_B, KEY_N, KEY_M,
};

// How many key states the keyboard keeps (KEY_NO_KEY to KEY_M).
constexpr int kKeyboardKeyCount = 82;

// Editing keys in the character queue, below the first printable character.
enum KeyboardVirtualKey : char16_t {
    VKEY_NO_KEY = 0,
    VKEY_LEFT = 1,
    VKEY_UP = 2,
    VKEY_RIGHT = 3,
    VKEY_DOWN = 4,
    VKEY_HOME = 5,
    VKEY_END = 6,
    VKEY_DELETE = 7,
    VKEY_BACKSPACE = 8,
    VKEY_TAB = 9,
    VKEY_ENTER = 10,
    VKEY_PGUP = 11,
    VKEY_PGDN = 12,
    VKEY_COPY = 13,
    VKEY_CUT = 14,
    VKEY_PASTE = 15,
    VKEY_LEFT_TOKEN = 16,
    VKEY_RIGHT_TOKEN = 17,
};

enum MouseButton : int {
    MOUSE_BUTTON_ANY = -1,
    MOUSE_BUTTON_LEFT = 0,
    MOUSE_BUTTON_MIDDLE = 1,
    MOUSE_BUTTON_RIGHT = 2,
    MOUSE_BUTTON_WHEEL_UP = 3,
    MOUSE_BUTTON_WHEEL_DOWN = 4,
};

constexpr int kMouseButtonCount = 5;

// System cursor shapes (Screen::Set_Cursor); the others are 3 four-way move,
// 4 diagonal resize, 5 horizontal resize and 6 vertical resize.
enum CursorId : int {
    CURSOR_ARROW = 0,
    CURSOR_HAND = 1,
    CURSOR_CROSS = 2,
    CURSOR_EDIT = 7,
};
