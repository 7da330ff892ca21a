/*
 * Maps scan codes to the game's keys through a byte table built at compile time, one entry per
 * scan code. Key_From_Scan_Code bounds-checks the scan code and reads the table.
 */
#include "engine/input/KeyTable.h"
#include "engine/input/ScanCode.h"

#include <array>
#include <cstddef>

namespace {

using Table = std::array<unsigned char, kScanCodeCount>;

constexpr Table Build_Table()
{
    // Zero-filled, so every scan code not set below gives KEY_NO_KEY.
    Table table{};
    auto set = [&table](int scan, int key) { table[static_cast<std::size_t>(scan)] = static_cast<unsigned char>(key); };
    // run relies on both scan codes and keys being consecutive; run(SCAN_Q, KEY_Q, 10) maps ten
    // scan codes to keys 56 to 65.
    auto run = [&set](int first_scan, int first_key, int count) {
        for (int i = 0; i < count; ++i)
            set(first_scan + i, first_key + i);
    };
    set(SCAN_ESCAPE, KEY_ESCAPE);
    // KEY_0 is 33, just below KEY_1, so the run from KEY_1 covers 1 to 9 and 0 is set on its own.
    run(SCAN_1, KEY_1, 9);
    set(SCAN_0, KEY_0);
    set(SCAN_TAB, KEY_TAB);
    run(SCAN_Q, KEY_Q, 10);
    set(SCAN_RETURN, KEY_ENTER);
    set(SCAN_LEFT_CONTROL, KEY_LEFT_CONTROL);
    run(SCAN_A, KEY_A, 9);
    set(SCAN_LEFT_SHIFT, KEY_LEFT_SHIFT);
    run(SCAN_Z, KEY_Z, 7);
    set(SCAN_RIGHT_SHIFT, KEY_RIGHT_SHIFT);
    set(SCAN_LEFT_ALT, KEY_LEFT_ALT);
    set(SCAN_SPACE, KEY_SPACE);
    run(SCAN_F1, KEY_F1, 10);
    // The keypad goes in rows of three: 7 to 9, then 4 to 6, then 1 to 3.
    run(SCAN_KP_7, KEY_NP_7, 3);
    set(SCAN_KP_MINUS, KEY_MINUS);
    run(SCAN_KP_4, KEY_NP_4, 3);
    set(SCAN_KP_PLUS, 5);
    run(SCAN_KP_1, KEY_NP_1, 3);
    set(SCAN_KP_0, KEY_NP_0);
    set(SCAN_F11, KEY_F11);
    set(SCAN_F12, KEY_F12);
    set(SCAN_KP_ENTER, KEY_NP_ENTER);
    set(SCAN_RIGHT_CONTROL, KEY_RIGHT_CONTROL);
    set(SCAN_RIGHT_ALT, KEY_RIGHT_ALT);
    set(SCAN_UP, KEY_UP);
    set(SCAN_PAGE_UP, KEY_PGUP);
    set(SCAN_LEFT, KEY_LEFT);
    set(SCAN_RIGHT, KEY_RIGHT);
    set(SCAN_DOWN, KEY_DOWN);
    set(SCAN_PAGE_DOWN, KEY_PGDW);
    set(SCAN_INSERT, KEY_INSERT);
    set(SCAN_DELETE, KEY_DELETE);
    return table;
}

constexpr Table kTable = Build_Table();

} // namespace

KeyboardKey Key_From_Scan_Code(int scan_code)
{
    if (scan_code < 0 || scan_code >= kScanCodeCount)
        return KEY_NO_KEY;
    return static_cast<KeyboardKey>(kTable[static_cast<std::size_t>(scan_code)]);
}
