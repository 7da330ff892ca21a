#pragma once

#include "engine/input/InputCodes.h"

// The game's key for a physical key (ScanCode): Escape, the digit row, the
// letters, F1 to F12, the keypad, the arrows and editing keys, both Shift,
// Control and Alt. Anything else, and any number outside 0..255, is
// KEY_NO_KEY. The main-row minus has no key; the keypad minus gives
// KEY_MINUS and the keypad plus the unnamed value 5.
KeyboardKey Key_From_Scan_Code(int scan_code);
