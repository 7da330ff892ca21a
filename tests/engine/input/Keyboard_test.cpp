/*
 * Checks the table from physical scan codes to game keys and the Keyboard built on it. Each frame
 * is a roll-over followed by the frame's events in order; from these the keyboard keeps held keys,
 * one-frame strokes and the KEY_ANY flags that describe the previous roll-over. It also fills a
 * queue of 16-bit units from typed UTF-8 text and from virtual keys for editing keys and Control
 * shortcuts. Focus loss, mode switches and the queue's fixed limit decide what is let go or
 * dropped.
 */
#include "engine/input/KeyTable.h"
#include "engine/input/Keyboard.h"
#include "engine/input/ScanCode.h"
#include "engine/input/TypedText.h"
#include "InputTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A symbol of 0 stands for no letter from the layout, so shortcuts fall back to the key's
// position.
InputEvent Down(int scan, char32_t symbol = 0, bool repeat = false)
{
    return InputEvent::Key_Down(scan, 0, symbol, repeat);
}

InputEvent Up(int scan)
{
    return InputEvent::Key_Up(scan);
}

} // namespace

TEST(KeyTableTest, PhysicalKeysMapToTheGameKeysWithTheirQuirks)
{
    struct Case
    {
        int scan;
        int key;
    };
    const Case cases[] = {
        {SCAN_ESCAPE, KEY_ESCAPE},     {SCAN_1, KEY_1},
        {SCAN_9, KEY_9},               {SCAN_0, KEY_0},
        {SCAN_TAB, KEY_TAB},           {SCAN_Q, KEY_Q},
        {SCAN_P, KEY_P},               {SCAN_RETURN, KEY_ENTER},
        {SCAN_A, KEY_A},               {SCAN_L, KEY_L},
        {SCAN_Z, KEY_Z},               {SCAN_M, KEY_M},
        {SCAN_SPACE, KEY_SPACE},       {SCAN_F1, KEY_F1},
        {SCAN_F10, KEY_F10},           {SCAN_F11, KEY_F11},
        {SCAN_F12, KEY_F12},           {SCAN_KP_0, KEY_NP_0},
        {SCAN_KP_1, KEY_NP_1},         {SCAN_KP_5, KEY_NP_5},
        {SCAN_KP_9, KEY_NP_9},         {SCAN_KP_ENTER, KEY_NP_ENTER},
        {SCAN_LEFT_SHIFT, KEY_LEFT_SHIFT},     {SCAN_RIGHT_SHIFT, KEY_RIGHT_SHIFT},
        {SCAN_LEFT_CONTROL, KEY_LEFT_CONTROL}, {SCAN_RIGHT_CONTROL, KEY_RIGHT_CONTROL},
        {SCAN_LEFT_ALT, KEY_LEFT_ALT},         {SCAN_RIGHT_ALT, KEY_RIGHT_ALT},
        {SCAN_UP, KEY_UP},             {SCAN_DOWN, KEY_DOWN},
        {SCAN_LEFT, KEY_LEFT},         {SCAN_RIGHT, KEY_RIGHT},
        {SCAN_PAGE_UP, KEY_PGUP},      {SCAN_PAGE_DOWN, KEY_PGDW},
        {SCAN_INSERT, KEY_INSERT},     {SCAN_DELETE, KEY_DELETE},
        // The quirks: the main-row minus is no key, the keypad minus is
        // KEY_MINUS and the keypad plus the unnamed 5.
        {SCAN_MINUS, KEY_NO_KEY},      {SCAN_KP_MINUS, KEY_MINUS},
        {SCAN_KP_PLUS, 5},
        // Keys the game has no use for, and numbers that are no scan code.
        {SCAN_HOME, KEY_NO_KEY},       {SCAN_BACKSPACE, KEY_NO_KEY},
        {SCAN_KP_PERIOD, KEY_NO_KEY},  {-1, KEY_NO_KEY},
        {256, KEY_NO_KEY},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Key_From_Scan_Code(c.scan), c.key) << "scan code " << c.scan;

    // No physical key ever yields the keypad plus or minus game keys, and every result stays below
    // the key count, so it can index the keyboard's state.
    for (int scan = 0; scan < kScanCodeCount; ++scan) {
        const int key = Key_From_Scan_Code(scan);
        EXPECT_NE(key, KEY_NP_PLUS) << scan;
        EXPECT_NE(key, KEY_NP_MINUS) << scan;
        EXPECT_LT(key, kKeyboardKeyCount) << scan;
    }
}

TEST(KeyboardTest, AStrokeLastsOneFrameHoweverLongTheKeyIsHeld)
{
    Keyboard keyboard;
    // The first press makes the key both held and a stroke.
    Run_Frame(keyboard, {Down(SCAN_RETURN)});
    EXPECT_TRUE(keyboard.Get_Key(KEY_ENTER));
    EXPECT_TRUE(keyboard.Get_Key_Stroke(KEY_ENTER));
    // Held, with the desktop's repeats arriving.
    for (int frame = 0; frame < 3; ++frame) {
        // The desktop's repeat presses keep the key held but never make a new stroke.
        Run_Frame(keyboard, {Down(SCAN_RETURN, 0, true)});
        EXPECT_TRUE(keyboard.Get_Key(KEY_ENTER));
        EXPECT_FALSE(keyboard.Get_Key_Stroke(KEY_ENTER));
    }
    Run_Frame(keyboard, {Up(SCAN_RETURN)});
    EXPECT_FALSE(keyboard.Get_Key(KEY_ENTER));
    EXPECT_FALSE(keyboard.Get_Key_Stroke(KEY_ENTER));
    // Only a fresh press after a release strokes again.
    Run_Frame(keyboard, {Down(SCAN_RETURN)});
    EXPECT_TRUE(keyboard.Get_Key_Stroke(KEY_ENTER));
}

TEST(KeyboardTest, AKeyTappedBetweenFramesIsNeverDownButItsTextIsQueued)
{
    Keyboard keyboard;
    // Down and up land in the same frame, so the key ends the frame released and never strokes,
    // yet its text still reaches the queue.
    Run_Frame(keyboard, {Down(SCAN_A, U'a'), InputEvent::Text("a"), Up(SCAN_A)});
    EXPECT_FALSE(keyboard.Get_Key(KEY_A));
    EXPECT_FALSE(keyboard.Get_Key_Stroke(KEY_A));
    EXPECT_EQ(Drain(keyboard), u"a");
    EXPECT_EQ(keyboard.Get_Char(), 0); // empty queue
}

TEST(KeyboardTest, AnyKeyFlagsDescribeThePreviousFrame)
{
    Keyboard keyboard;
    // The KEY_ANY flags are taken at the roll-over, so the press made in this frame is not seen by
    // them until the next one.
    Run_Frame(keyboard, {Down(SCAN_SPACE)});
    EXPECT_TRUE(keyboard.Get_Key(KEY_SPACE));
    EXPECT_FALSE(keyboard.Get_Key(KEY_ANY));
    EXPECT_FALSE(keyboard.Get_Key_Stroke(KEY_ANY));
    Run_Frame(keyboard, {});
    EXPECT_TRUE(keyboard.Get_Key(KEY_ANY));
    EXPECT_TRUE(keyboard.Get_Key_Stroke(KEY_ANY));
    Run_Frame(keyboard, {Up(SCAN_SPACE)});
    EXPECT_TRUE(keyboard.Get_Key(KEY_ANY)); // still down at the last roll-over
    EXPECT_FALSE(keyboard.Get_Key_Stroke(KEY_ANY));
    Run_Frame(keyboard, {});
    EXPECT_FALSE(keyboard.Get_Key(KEY_ANY));

    // Keys nobody maps never count, and numbers beyond the last key answer false.
    Run_Frame(keyboard, {Down(SCAN_MINUS), Down(SCAN_HOME)});
    Run_Frame(keyboard, {});
    EXPECT_FALSE(keyboard.Get_Key(KEY_ANY));
    EXPECT_FALSE(keyboard.Get_Key(KEY_NO_KEY));
    // Numbers past the last key on either side answer false instead of reading outside the state.
    for (int key : {82, 1000, -2}) {
        EXPECT_FALSE(keyboard.Get_Key(key));
        EXPECT_FALSE(keyboard.Get_Key_Stroke(key));
    }
}

TEST(KeyboardTest, EditingKeysAndShortcutsQueueVirtualKeys)
{
    struct Case
    {
        const char* what;
        std::vector<InputEvent> events;
        std::u16string queued;
    };
    // The same Control press starts several cases; each case gets a new keyboard, so nothing
    // carries from one to the next.
    const InputEvent ctrl = Down(SCAN_LEFT_CONTROL);
    const Case cases[] = {
        {"Return is VKEY_ENTER, not 13", {Down(SCAN_RETURN)}, {VKEY_ENTER}},
        {"keypad Enter too", {Down(SCAN_KP_ENTER)}, {VKEY_ENTER}},
        {"held Backspace repeats", {Down(SCAN_BACKSPACE), Down(SCAN_BACKSPACE, 0, true), Down(SCAN_BACKSPACE, 0, true)},
         {VKEY_BACKSPACE, VKEY_BACKSPACE, VKEY_BACKSPACE}},
        {"Tab", {Down(SCAN_TAB)}, {VKEY_TAB}},
        {"editing keys",
         {Down(SCAN_PAGE_UP), Down(SCAN_PAGE_DOWN), Down(SCAN_END), Down(SCAN_HOME), Down(SCAN_LEFT), Down(SCAN_UP),
          Down(SCAN_RIGHT), Down(SCAN_DOWN), Down(SCAN_DELETE)},
         {VKEY_PGUP, VKEY_PGDN, VKEY_END, VKEY_HOME, VKEY_LEFT, VKEY_UP, VKEY_RIGHT, VKEY_DOWN, VKEY_DELETE}},
        {"Ctrl+V pastes and types nothing", {ctrl, Down(SCAN_V, U'v'), InputEvent::Text("v")}, {VKEY_PASTE}},
        {"Ctrl+C and Ctrl+X", {ctrl, Down(SCAN_C, U'c'), Down(SCAN_X, U'x')}, {VKEY_COPY, VKEY_CUT}},
        {"right Control counts", {Down(SCAN_RIGHT_CONTROL), Down(SCAN_C, U'c')}, {VKEY_COPY}},
        {"Ctrl+Left jumps a word, no VKEY_LEFT", {ctrl, Down(SCAN_LEFT), Down(SCAN_RIGHT)},
         {VKEY_LEFT_TOKEN, VKEY_RIGHT_TOKEN}},
        {"other Control keys queue nothing", {ctrl, Down(SCAN_RETURN), Down(SCAN_BACKSPACE), Down(SCAN_A, U'a')}, {}},
        {"shortcuts follow the layout's letters", {ctrl, Down(SCAN_PERIOD, U'v'), Down(SCAN_V, U'k')}, {VKEY_PASTE}},
        {"without a layout, the key's position", {ctrl, Down(SCAN_X)}, {VKEY_CUT}},
        {"Control let go", {ctrl, Up(SCAN_LEFT_CONTROL), Down(SCAN_LEFT), InputEvent::Text("v")}, {VKEY_LEFT, u'v'}},
        {"Alt+Enter belongs to the window", {Down(SCAN_LEFT_ALT), Down(SCAN_RETURN)}, {}},
    };
    for (const Case& c : cases) {
        Keyboard keyboard;
        // A single roll-over, then every event in the same frame, so repeats and shortcuts are all
        // queued before the queue is drained.
        keyboard.Roll_Over();
        for (const InputEvent& event : c.events)
            keyboard.Apply(event);
        EXPECT_EQ(Drain(keyboard), c.queued) << c.what;
    }
}

TEST(KeyboardTest, TypedTextIsQueuedAsSixteenBitUnits)
{
    struct Case
    {
        const char* utf8;
        std::u16string units;
    };
    const Case cases[] = {
        {"Gr\xC3\xBC\xC3\x9F" "e", u"Gr\u00fc\u00dfe"}, // two-byte characters
        {"\xE2\x82\xAC\xE2\x9C\x88", u"\u20ac\u2708"},   // three-byte ones
        {"a\xF0\x9F\x98\x80" "b", u"ab"},                 // beyond U+FFFF: dropped
        {"a\xFF" "b\xC0\xAF", u"ab"},                     // bad and overlong bytes
        {"\xED\xA0\x80x", u"x"},                          // an encoded surrogate
        {"x\xE2\x82", u"x"},                              // cut short
        {"\t\r\x08\x7F" "ok", u"ok"},                     // control characters
    };
    for (const Case& c : cases) {
        // The decoder alone and the keyboard fed the same text must give the same units; anything
        // dropped by one is dropped by the other.
        EXPECT_EQ(Decode_Typed_Text(c.utf8), c.units) << c.utf8;
        Keyboard keyboard;
        Run_Frame(keyboard, {InputEvent::Text(c.utf8)});
        EXPECT_EQ(Drain(keyboard), c.units) << c.utf8;
    }
}

TEST(KeyboardTest, FocusLossReleasesKeysAndAModeSwitchClearsEverything)
{
    Keyboard keyboard;
    Run_Frame(keyboard, {Down(SCAN_LEFT_SHIFT), Down(SCAN_W), InputEvent::Text("W")});
    // Losing focus lets go of Shift and W, but the W already typed stays queued.
    Run_Frame(keyboard, {InputEvent::Of(InputEvent::Type::FOCUS_LOST)});
    EXPECT_FALSE(keyboard.Get_Key(KEY_W));
    EXPECT_FALSE(keyboard.Get_Key(KEY_LEFT_SHIFT));
    EXPECT_EQ(keyboard.Get_Queue_Size(), 1u); // typed text stays

    Run_Frame(keyboard, {Down(SCAN_W)});
    Run_Frame(keyboard, {});
    // A mode switch clears more than focus loss does: held keys, the KEY_ANY flags and the whole
    // queue.
    Run_Frame(keyboard, {InputEvent::Of(InputEvent::Type::MODE_SWITCHED)});
    EXPECT_FALSE(keyboard.Get_Key(KEY_W));
    EXPECT_FALSE(keyboard.Get_Key(KEY_ANY));
    EXPECT_FALSE(keyboard.Get_Key_Stroke(KEY_ANY));
    EXPECT_EQ(keyboard.Get_Char(), 0);
}

TEST(KeyboardTest, AnUnreadQueueStopsGrowingAtItsLimit)
{
    Keyboard keyboard;
    keyboard.Roll_Over();
    // Ten more texts than the limit: the first kQueueLimit units stay and the later ones are
    // dropped, so the drained queue holds only the earlier a's.
    for (std::size_t i = 0; i < Keyboard::kQueueLimit + 10; ++i)
        keyboard.Apply(InputEvent::Text(i < Keyboard::kQueueLimit ? "a" : "b"));
    EXPECT_EQ(keyboard.Get_Queue_Size(), Keyboard::kQueueLimit);
    EXPECT_EQ(Drain(keyboard), std::u16string(Keyboard::kQueueLimit, u'a'));
    // Once drained, the queue has room again and takes new text.
    keyboard.Apply(InputEvent::Text("z"));
    EXPECT_EQ(keyboard.Get_Char(), u'z');
}
