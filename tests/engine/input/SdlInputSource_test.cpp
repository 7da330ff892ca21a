/*
 * Tests SdlInputSource, which takes SDL messages through Feed together with a PointerMapping and
 * queues the InputEvents that Poll hands out. The local Feed helper feeds one message and drains
 * the queue, so each check sees exactly the events that message made. Applying those events to a
 * Keyboard shows which game key a scan code reaches. The tests cover the scan-code table and the
 * codes just past its ends, key symbols, repeats and text, the conversion of pointer motion into
 * frame pixels, buttons and wheel notches, which window messages count as input, the queue's size
 * limit, and PointerMapping's conversions between window points and frame pixels in both
 * directions.
 */
#include "engine/input/KeyTable.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/ScanCode.h"
#include "engine/platform/PointerMapping.h"
#include "engine/platform/SdlInputSource.h"
#include "InputTestSupport.h"

#include <gtest/gtest.h>

// The tests play the window system: they hand the source SDL's messages.
#include <SDL2/SDL.h>

#include <cstring>
#include <vector>

namespace {

// The frame shown 1:1 in an 800 x 600 window.
const PointerMapping kPlainWindow{{800, 600}, {800, 600}, {0, 0, 800, 600}, 800, 600};

// Builds a key press or release. The type also sets the pressed or released state, an omitted
// symbol is SDLK_UNKNOWN, and repeat is 0 unless given.
SDL_Event Key_Message(Uint32 type, SDL_Scancode scancode, SDL_Keycode symbol = SDLK_UNKNOWN, Uint8 repeat = 0)
{
    SDL_Event event{};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = symbol;
    return event;
}

// Feeds one message, then polls until the queue is empty, returning only what that message queued;
// the default mapping is the 1:1 window.
std::vector<InputEvent> Feed(SdlInputSource& source, const SDL_Event& message,
                             const PointerMapping& mapping = kPlainWindow)
{
    source.Feed(message, mapping);
    std::vector<InputEvent> events;
    InputEvent event;
    while (source.Poll(event))
        events.push_back(event);
    return events;
}

} // namespace

TEST(SdlInputSourceTest, SDLScanCodesReachTheGameKeys)
{
    struct Case
    {
        SDL_Scancode sdl;
        int key;
    };
    // Besides the plain keys, the cases include keys that reach no game key (the main-row minus,
    // Home, unknown), keypad minus reaching KEY_MINUS, and keypad plus reaching key 5.
    const Case cases[] = {
        {SDL_SCANCODE_ESCAPE, KEY_ESCAPE},  {SDL_SCANCODE_1, KEY_1},          {SDL_SCANCODE_0, KEY_0},
        {SDL_SCANCODE_Q, KEY_Q},            {SDL_SCANCODE_P, KEY_P},          {SDL_SCANCODE_A, KEY_A},
        {SDL_SCANCODE_L, KEY_L},            {SDL_SCANCODE_Z, KEY_Z},          {SDL_SCANCODE_M, KEY_M},
        {SDL_SCANCODE_C, KEY_C},            {SDL_SCANCODE_RETURN, KEY_ENTER}, {SDL_SCANCODE_SPACE, KEY_SPACE},
        {SDL_SCANCODE_TAB, KEY_TAB},        {SDL_SCANCODE_F1, KEY_F1},        {SDL_SCANCODE_F10, KEY_F10},
        {SDL_SCANCODE_F11, KEY_F11},        {SDL_SCANCODE_F12, KEY_F12},      {SDL_SCANCODE_KP_0, KEY_NP_0},
        {SDL_SCANCODE_KP_1, KEY_NP_1},      {SDL_SCANCODE_KP_5, KEY_NP_5},    {SDL_SCANCODE_KP_9, KEY_NP_9},
        {SDL_SCANCODE_KP_ENTER, KEY_NP_ENTER}, {SDL_SCANCODE_UP, KEY_UP},     {SDL_SCANCODE_DOWN, KEY_DOWN},
        {SDL_SCANCODE_LEFT, KEY_LEFT},      {SDL_SCANCODE_RIGHT, KEY_RIGHT},  {SDL_SCANCODE_PAGEUP, KEY_PGUP},
        {SDL_SCANCODE_PAGEDOWN, KEY_PGDW},  {SDL_SCANCODE_INSERT, KEY_INSERT}, {SDL_SCANCODE_DELETE, KEY_DELETE},
        {SDL_SCANCODE_LSHIFT, KEY_LEFT_SHIFT},  {SDL_SCANCODE_RSHIFT, KEY_RIGHT_SHIFT},
        {SDL_SCANCODE_LCTRL, KEY_LEFT_CONTROL}, {SDL_SCANCODE_RCTRL, KEY_RIGHT_CONTROL},
        {SDL_SCANCODE_LALT, KEY_LEFT_ALT},      {SDL_SCANCODE_RALT, KEY_RIGHT_ALT},
        {SDL_SCANCODE_MINUS, KEY_NO_KEY},   {SDL_SCANCODE_KP_MINUS, KEY_MINUS}, {SDL_SCANCODE_KP_PLUS, 5},
        {SDL_SCANCODE_HOME, KEY_NO_KEY},    {SDL_SCANCODE_UNKNOWN, KEY_NO_KEY},
    };
    // One source serves all cases, while each case gets a fresh Keyboard.
    SdlInputSource source;
    for (const Case& c : cases) {
        Keyboard keyboard;
        keyboard.Roll_Over();
        for (const InputEvent& event : Feed(source, Key_Message(SDL_KEYDOWN, c.sdl)))
            keyboard.Apply(event);
        // Every key is checked, so a scan code that also set some other key fails. KEY_NO_KEY must
        // never be down, even in cases that expect it.
        for (int key = 0; key < kKeyboardKeyCount; ++key)
            EXPECT_EQ(keyboard.Get_Key(key), key == c.key && key != KEY_NO_KEY)
                << SDL_GetScancodeName(c.sdl) << " set key " << key;
        keyboard.Roll_Over();
        for (const InputEvent& event : Feed(source, Key_Message(SDL_KEYUP, c.sdl)))
            keyboard.Apply(event);
        EXPECT_FALSE(keyboard.Get_Key(c.key)) << SDL_GetScancodeName(c.sdl);
    }
    // No SDL key reaches the two keypad keys that are never set.
    for (int sdl = 0; sdl < SDL_NUM_SCANCODES; ++sdl) {
        const int key = Key_From_Scan_Code(SdlInputSource::Scan_Code_From_SDL(sdl));
        EXPECT_NE(key, KEY_NP_PLUS) << SDL_GetScancodeName(static_cast<SDL_Scancode>(sdl));
        EXPECT_NE(key, KEY_NP_MINUS) << SDL_GetScancodeName(static_cast<SDL_Scancode>(sdl));
    }
    // The codes just outside the table's range on either side give SCAN_NONE.
    EXPECT_EQ(SdlInputSource::Scan_Code_From_SDL(-1), SCAN_NONE);
    EXPECT_EQ(SdlInputSource::Scan_Code_From_SDL(SDL_NUM_SCANCODES), SCAN_NONE);
}

TEST(SdlInputSourceTest, KeyMessagesCarryTheLayoutsLetterAndRepeats)
{
    SdlInputSource source;
    // On a layout where the key right of Tab prints 'a', Ctrl plus it cuts nothing;
    // the key that prints 'v' pastes wherever it is.
    Keyboard keyboard;
    keyboard.Roll_Over();
    // The Q key carries symbol 'a' and the period key carries 'v'. With Ctrl held, the only
    // character drained is the paste code, so shortcuts follow the symbol, not the key's position.
    for (const SDL_Event& message : {Key_Message(SDL_KEYDOWN, SDL_SCANCODE_LCTRL, SDLK_LCTRL),
                                     Key_Message(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_a),
                                     Key_Message(SDL_KEYDOWN, SDL_SCANCODE_PERIOD, SDLK_v)})
        for (const InputEvent& event : Feed(source, message))
            keyboard.Apply(event);
    EXPECT_EQ(Drain(keyboard), std::u16string{VKEY_PASTE});

    // A message with repeat 1 gives one event with the repeat flag set, the backspace scan code
    // and the backspace character as its symbol.
    const std::vector<InputEvent> repeat = Feed(source, Key_Message(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 1));
    ASSERT_EQ(repeat.size(), 1u);
    EXPECT_TRUE(repeat[0].repeat);
    EXPECT_EQ(repeat[0].scan_code, SCAN_BACKSPACE);
    EXPECT_EQ(repeat[0].symbol, U'\b');
    // Keys with no character of their own carry none.
    EXPECT_EQ(Feed(source, Key_Message(SDL_KEYDOWN, SDL_SCANCODE_F5, SDLK_F5))[0].symbol, 0u);

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // UTF-8 bytes, several per character, come through unchanged as one TEXT event.
    SDL_strlcpy(text.text.text, "\xC3\xA9t\xC3\xA9", sizeof text.text.text);
    const std::vector<InputEvent> typed = Feed(source, text);
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0].type, InputEvent::Type::TEXT);
    EXPECT_EQ(typed[0].text, "\xC3\xA9t\xC3\xA9");
    // A full buffer with no terminator is read to its end, not beyond.
    std::memset(text.text.text, 'x', sizeof text.text.text);
    // The text's length equals the buffer size exactly, since no terminator is found.
    EXPECT_EQ(Feed(source, text)[0].text, std::string(sizeof text.text.text, 'x'));
}

TEST(SdlInputSourceTest, MouseMessagesBecomeFramePixelsButtonsAndNotches)
{
    SdlInputSource source;
    // A window at scale 2: 1600 x 1200 for the 800 x 600 frame.
    const PointerMapping doubled{{1600, 1200}, {1600, 1200}, {0, 0, 1600, 1200}, 800, 600};
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 801;
    motion.motion.y = 1199;
    // At scale 2, 801 / 2 = 400.5 goes down to 400 and 1199 / 2 = 599.5 goes down to 599.
    std::vector<InputEvent> events = Feed(source, motion, doubled);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, InputEvent::Type::MOUSE_MOVE);
    EXPECT_EQ(events[0].x, 400);
    EXPECT_EQ(events[0].y, 599);

    struct ButtonCase
    {
        Uint8 sdl;
        int button; // -1: not passed on
    };
    // SDL's left, middle and right buttons become buttons 0, 1 and 2; X1 queues nothing on press
    // or release.
    for (const ButtonCase& c : {ButtonCase{SDL_BUTTON_LEFT, 0}, ButtonCase{SDL_BUTTON_MIDDLE, 1},
                                ButtonCase{SDL_BUTTON_RIGHT, 2}, ButtonCase{SDL_BUTTON_X1, -1}}) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event press{};
            press.type = type;
            press.button.button = c.sdl;
            events = Feed(source, press);
            if (c.button < 0) {
                EXPECT_TRUE(events.empty());
                continue;
            }
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].type, type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::BUTTON_DOWN
                                                                  : InputEvent::Type::BUTTON_UP);
            EXPECT_EQ(events[0].button, c.button);
        }
    }

    struct WheelCase
    {
        Sint32 y;
        float precise_y;
        Uint32 direction;
        float notches;
    };
    // preciseY supplies fractions, as a touchpad does. When preciseY is 0, the whole-number y is
    // used, and a flipped direction turns the sign.
    const WheelCase wheels[] = {
        {1, 1.0f, SDL_MOUSEWHEEL_NORMAL, 1.0f},
        {0, 0.25f, SDL_MOUSEWHEEL_NORMAL, 0.25f},  // touchpad
        {-2, 0.0f, SDL_MOUSEWHEEL_NORMAL, -2.0f},  // whole notches only
        {1, 1.0f, SDL_MOUSEWHEEL_FLIPPED, -1.0f},  // "natural" scrolling
    };
    for (const WheelCase& c : wheels) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = c.y;
        wheel.wheel.preciseY = c.precise_y;
        wheel.wheel.direction = c.direction;
        events = Feed(source, wheel);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_FLOAT_EQ(events[0].wheel, c.notches);
    }
}

TEST(SdlInputSourceTest, WindowMessagesGiveFocusAndPointerEventsAndOthersPassBy)
{
    SdlInputSource source;
    struct Case
    {
        Uint8 what;
        bool input;
        InputEvent::Type type;
    };
    const Case cases[] = {
        {SDL_WINDOWEVENT_FOCUS_GAINED, true, InputEvent::Type::FOCUS_GAINED},
        {SDL_WINDOWEVENT_FOCUS_LOST, true, InputEvent::Type::FOCUS_LOST},
        {SDL_WINDOWEVENT_ENTER, true, InputEvent::Type::POINTER_ENTERED},
        {SDL_WINDOWEVENT_LEAVE, true, InputEvent::Type::POINTER_LEFT},
        {SDL_WINDOWEVENT_MINIMIZED, false, {}},
        {SDL_WINDOWEVENT_CLOSE, false, {}},
    };
    for (const Case& c : cases) {
        SDL_Event message{};
        message.type = SDL_WINDOWEVENT;
        message.window.event = c.what;
        // Feed returns whether the message made an input event, and Poll then finds one exactly
        // when it did; minimise and close make none.
        EXPECT_EQ(source.Feed(message, kPlainWindow), c.input);
        InputEvent event;
        EXPECT_EQ(source.Poll(event), c.input);
        if (c.input) {
            EXPECT_EQ(event.type, c.type);
        }
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // A quit message counts as no input either.
    EXPECT_FALSE(source.Feed(quit, kPlainWindow));
}

TEST(SdlInputSourceTest, AnUnreadQueueKeepsTheNewestEvents)
{
    SdlInputSource source;
    // Five more events than the limit are added with nothing polled. The oldest five, x 0 to 4,
    // are dropped, so polling starts at x 5 and finds kQueueLimit events.
    for (std::size_t i = 0; i < SdlInputSource::kQueueLimit + 5; ++i)
        source.Add(InputEvent::Mouse_Move(static_cast<int>(i), 0));
    InputEvent event;
    ASSERT_TRUE(source.Poll(event));
    EXPECT_EQ(event.x, 5);
    std::size_t left = 1;
    while (source.Poll(event))
        ++left;
    EXPECT_EQ(left, SdlInputSource::kQueueLimit);
}

TEST(PointerMappingTest, WindowPointsLandOnFramePixelsWhateverTheScale)
{
    struct Case
    {
        const char* what;
        PointerMapping mapping;
        Vector2f window;
        Vector2i frame;
    };
    // The mapping fields are window size, pixel size, the frame's box in pixels, then frame width
    // and height. Scale 3: 902 / 3 = 300.67 goes down to 300. On the dense display, window x 400.5
    // is pixel 801, which is frame 400.5 and becomes 400. In the letterbox, the box is 1440 wide
    // for 800 frame pixels, 1.8 per pixel, so y 1079 / 1.8 = 599.4 gives 599. On the bar, (100 -
    // 240) / 1.8 = -77.8 goes down to -78, since points left of the box give negative frame
    // pixels.
    const Case cases[] = {
        {"scale 1", kPlainWindow, {799.0f, 0.0f}, {799, 0}},
        {"scale 2", {{1600, 1200}, {1600, 1200}, {0, 0, 1600, 1200}, 800, 600}, {1599.0f, 3.0f}, {799, 1}},
        {"scale 3", {{2400, 1800}, {2400, 1800}, {0, 0, 2400, 1800}, 800, 600}, {1200.0f, 902.0f}, {400, 300}},
        // Window coordinates half the pixels (a high-density display).
        {"dense display", {{800, 600}, {1600, 1200}, {0, 0, 1600, 1200}, 800, 600}, {400.5f, 300.0f}, {400, 300}},
        // Full screen on a wide desktop: bars left and right.
        {"letterbox", {{1920, 1080}, {1920, 1080}, {240, 0, 1680, 1080}, 800, 600}, {240.0f, 1079.0f}, {0, 599}},
        {"on the bar", {{1920, 1080}, {1920, 1080}, {240, 0, 1680, 1080}, 800, 600}, {100.0f, 540.0f}, {-78, 300}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.mapping.To_Frame(c.window), c.frame) << c.what;
        // And back: the middle of the pixel, which maps to the same pixel.
        EXPECT_EQ(c.mapping.To_Frame(c.mapping.To_Window(c.frame)), c.frame) << c.what;
    }
}
