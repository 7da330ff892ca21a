/*
 * Turns input events into polled key states and a queue of characters and editing keys. Apply
 * sends presses through Key_Down, which marks mCurrent and queues an editing key or Control
 * shortcut; typed text is decoded into the same queue. Roll_Over starts each frame by deriving the
 * any-key flags and copying mCurrent into mPrevious, and a stroke is mCurrent against mPrevious,
 * less what mTaken marks as read.
 */
#include "engine/input/Keyboard.h"
#include "engine/input/KeyTable.h"
#include "engine/input/ScanCode.h"
#include "engine/input/TypedText.h"

#include <algorithm>

namespace {

// Valid indexes run 0 to kKeyboardKeyCount - 1; anything else reads as not down instead of
// indexing past the arrays.
bool Is_State_Index(int key)
{
    return key >= 0 && key < kKeyboardKeyCount;
}

// Editing keys queued by a key press without Control (or Alt).
char16_t Editing_Key(int scan_code)
{
    // Return and keypad Enter both give VKEY_ENTER; unlisted scan codes give VKEY_NO_KEY, which
    // Queue drops.
    switch (scan_code) {
    case SCAN_PAGE_UP: return VKEY_PGUP;
    case SCAN_PAGE_DOWN: return VKEY_PGDN;
    case SCAN_END: return VKEY_END;
    case SCAN_HOME: return VKEY_HOME;
    case SCAN_LEFT: return VKEY_LEFT;
    case SCAN_UP: return VKEY_UP;
    case SCAN_RIGHT: return VKEY_RIGHT;
    case SCAN_DOWN: return VKEY_DOWN;
    case SCAN_DELETE: return VKEY_DELETE;
    case SCAN_BACKSPACE: return VKEY_BACKSPACE;
    case SCAN_TAB: return VKEY_TAB;
    case SCAN_RETURN:
    case SCAN_KP_ENTER: return VKEY_ENTER;
    default: return VKEY_NO_KEY;
    }
}

// Control shortcuts: the two word-jumps by position, the clipboard keys by
// the letter the layout prints (by position when the layout is unknown).
char16_t Control_Key(const InputEvent& event)
{
    if (event.scan_code == SCAN_LEFT)
        return VKEY_LEFT_TOKEN;
    if (event.scan_code == SCAN_RIGHT)
        return VKEY_RIGHT_TOKEN;
    // The layout's letter wins: symbol 'c' copies wherever that key sits, and only symbol 0 falls
    // back to the C, V and X positions.
    char32_t letter = event.symbol;
    if (letter == 0)
        letter = event.scan_code == SCAN_C ? U'c' : event.scan_code == SCAN_V ? U'v' : event.scan_code == SCAN_X ? U'x' : 0;
    switch (letter) {
    case U'c': return VKEY_COPY;
    case U'v': return VKEY_PASTE;
    case U'x': return VKEY_CUT;
    default: return VKEY_NO_KEY;
    }
}

} // namespace

bool Keyboard::Get_Key(int key) const
{
    // Set by Roll_Over, so it tells which keys were down when the frame began, not presses applied
    // since.
    if (key == KEY_ANY)
        return mAnyKeyDown;
    return Is_State_Index(key) && mCurrent[static_cast<std::size_t>(key)];
}

bool Keyboard::Get_Key_Stroke(int key) const
{
    if (key == KEY_ANY)
        return mAnyKeyStruck;
    if (!Is_State_Index(key))
        return false;
    const auto i = static_cast<std::size_t>(key);
    // Apply changes mCurrent after Roll_Over copied it, so this is a press since the frame began
    // that Take_Key_Stroke has not claimed yet.
    return mCurrent[i] && !mPrevious[i] && !mTaken[i];
}

bool Keyboard::Take_Key_Stroke(int key)
{
    const bool struck = Get_Key_Stroke(key);
    if (key == KEY_ANY) {
        // KEY_ANY marks every key taken and clears the flag even when nothing was struck.
        mTaken.fill(true);
        mAnyKeyStruck = false;
    } else if (struck) {
        mTaken[static_cast<std::size_t>(key)] = true;
    }
    return struck;
}

char16_t Keyboard::Get_Char()
{
    if (mQueue.empty())
        return 0;
    const char16_t value = mQueue.front();
    mQueue.pop_front();
    return value;
}

void Keyboard::Reset()
{
    mQueue.clear();
    mCurrent.fill(false);
    mPrevious.fill(false);
    mAnyKeyStruck = false;
    mAnyKeyDown = false;
}

void Keyboard::Roll_Over()
{
    // Both flags come from mCurrent against mPrevious before the copy below; after it the arrays
    // would match and no stroke would show.
    mAnyKeyDown = std::find(mCurrent.begin(), mCurrent.end(), true) != mCurrent.end();
    mAnyKeyStruck = false;
    for (std::size_t i = 0; i < mCurrent.size(); ++i)
        mAnyKeyStruck = mAnyKeyStruck || (mCurrent[i] && !mPrevious[i]);
    mPrevious = mCurrent;
    mTaken.fill(false);
}

bool Keyboard::Is_Control_Down() const
{
    return mCurrent[KEY_LEFT_CONTROL] || mCurrent[KEY_RIGHT_CONTROL];
}

bool Keyboard::Is_Alt_Down() const
{
    return mCurrent[KEY_LEFT_ALT] || mCurrent[KEY_RIGHT_ALT];
}

void Keyboard::Apply(const InputEvent& event)
{
    switch (event.type) {
    case InputEvent::Type::KEY_DOWN:
        Key_Down(event);
        break;
    case InputEvent::Type::KEY_UP:
        if (const KeyboardKey key = Key_From_Scan_Code(event.scan_code); key != KEY_NO_KEY)
            mCurrent[key] = false;
        break;
    case InputEvent::Type::TEXT:
        // Text typed with Control held is a shortcut, already handled by the
        // key press.
        if (!Is_Control_Down())
            for (char16_t c : Decode_Typed_Text(event.text))
                Queue(c);
        break;
    case InputEvent::Type::FOCUS_LOST:
        // Key releases go to whichever window has the focus now.
        mCurrent.fill(false);
        break;
    case InputEvent::Type::MODE_SWITCHED:
        Reset();
        break;
    default:
        break;
    }
}

void Keyboard::Key_Down(const InputEvent& event)
{
    if (const KeyboardKey key = Key_From_Scan_Code(event.scan_code); key != KEY_NO_KEY)
        mCurrent[key] = true;
    // Repeats queue again: holding Backspace keeps deleting. Alt combinations
    // (Alt+Enter switches the screen) are the window's, not the text's.
    if (Is_Control_Down())
        Queue(Control_Key(event));
    else if (!Is_Alt_Down())
        Queue(Editing_Key(event.scan_code));
}

void Keyboard::Queue(char16_t value)
{
    // Once kQueueLimit entries wait, later ones are dropped, not older ones.
    if (value != VKEY_NO_KEY && mQueue.size() < kQueueLimit)
        mQueue.push_back(value);
}
