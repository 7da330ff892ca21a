/*
 * Tests the console overlay fed by a scripted input source. The input service reads queued events
 * once per frame, and then each overlay updates with the elapsed seconds. The tests cover how the
 * panel slides open and closed, line editing, history, which of several open consoles takes the
 * keys, and scrolling limits. They also check, on a real screen with a font atlas, where the
 * panel, its text and its plasma or dimmed band are drawn. Fixture members must be built in order:
 * the overlay takes the keyboard and mouse owned by the already-built ScriptedKeys.
 */
#include "engine/core/console/ConsoleCommand.h"
#include "engine/core/console/ConsoleVariable.h"
#include "engine/graphics/font/CachedFontTT.h"
#include "engine/graphics/font/Face.h"
#include "engine/graphics/image/ImageFile.h"
#include "engine/graphics/screen/Texture.h"
#include "engine/graphics/surface/SurfaceAtlas.h"
#include "engine/input/ConsoleOverlay.h"
#include "engine/input/Input.h"
#include "engine/input/ScanCode.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/os/DirectoryID.h"
#include "support/TestHome.h"

#include "../graphics/screen/ScreenFixture.h"

#include <gtest/gtest.h>

#include <initializer_list>

// In a binary of their own: the screen and the input register console names
// that would stay for the registry tests next door.

namespace {

// Keeps only the low byte of each UTF-16 unit, so it is faithful only for ASCII text such as the
// "line n" strings here.
std::string Narrow(const std::u16string& text)
{
    return std::string(text.begin(), text.end());
}

// Widens each byte to one UTF-16 unit, which is correct for ASCII input only.
std::u16string Wide(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

// The input service fed from a scripted source, as the game's frame reads
// it: the events of a frame, then the console's update.
class ScriptedKeys
{
public:
    // Installs the scripted source and runs one update, then resets the keyboard and mouse, so
    // each fixture starts with no held keys or queued text.
    ScriptedKeys() : mInput(*S_Input::Get_Instance())
    {
        mInput.Set_Source(&mSource);
        mInput.Update();
        mInput.Get_Keyboard().Reset();
        mInput.Get_Mouse().Reset();
    }
    // The input service is a shared instance that outlives this object, so it must stop reading
    // mSource before mSource is destroyed.
    ~ScriptedKeys() { mInput.Set_Source(nullptr); }

    Keyboard& Get_Keyboard() { return mInput.Get_Keyboard(); }
    Mouse& Get_Mouse() { return mInput.Get_Mouse(); }

    void Frame(std::initializer_list<InputEvent> events, std::initializer_list<ConsoleOverlay*> consoles,
               float seconds = 0.05f)
    {
        // Events are queued before the update so that they belong to this same frame; the consoles
        // update afterwards and see them.
        for (const InputEvent& event : events)
            mSource.Push(event);
        mInput.Update();
        for (ConsoleOverlay* console : consoles)
            console->Update(seconds);
    }

private:
    S_Input& mInput;
    ScriptedInputSource mSource;
};

class ConsoleOverlayTest : public testing::Test
{
protected:
    void Frame(std::initializer_list<InputEvent> events = {}, float seconds = 0.05f)
    {
        keys.Frame(events, {&console}, seconds);
    }
    // A key struck in one frame and let go in the next.
    void Strike(int scan_code)
    {
        Frame({InputEvent::Key_Down(scan_code)});
        Frame({InputEvent::Key_Up(scan_code)});
    }
    void Type(const std::string& text) { Frame({InputEvent::Text(text)}); }
    // Opening takes half a second at a slide rate of 2 per second, so one 0.5 s frame reaches
    // OPEN.
    void Open()
    {
        console.Toggle();
        Frame({}, 0.5f);
        ASSERT_EQ(console.Get_State(), ConsoleOverlay::OPEN);
    }
    const std::vector<std::u16string>& Output() { return console.Get_Console().Get_Output(); }

    // The variable and command are registered by name; typed lines such as "gamespeed 3" and
    // "quit" reach them, so names match regardless of case.
    ConsoleVariable<float> game_speed{u"GameSpeed", 1.0f};
    int quits = 0;
    ConsoleCommand quit{u"Quit", [this](Console&) { ++quits; }};
    // Declared before the overlay so its keyboard and mouse exist when the overlay is constructed.
    ScriptedKeys keys;
    ConsoleOverlay console{nullptr, keys.Get_Keyboard(), &keys.Get_Mouse(), nullptr};
};

} // namespace

// The slide moves 2 units per second: 0.2 s gives 0.4, and a further 0.4 s clamps at 1 and
// switches the state to OPEN.
TEST_F(ConsoleOverlayTest, SlidesInAndOutInHalfASecondAndTakesKeysOnlyWhileOpen)
{
    Type("early");
    console.Toggle();
    EXPECT_EQ(console.Get_State(), ConsoleOverlay::OPENING);
    // "early" was queued before the toggle; opening empties the keyboard queue so the console
    // never receives it.
    EXPECT_EQ(keys.Get_Keyboard().Get_Queue_Size(), 0u) << "opening forgets what was typed before";

    Frame({}, 0.2f);
    EXPECT_NEAR(console.Get_Slide(), 0.4f, 1e-5f);
    EXPECT_FALSE(console.Is_On_Top());
    Frame({}, 0.4f);
    EXPECT_EQ(console.Get_State(), ConsoleOverlay::OPEN);
    EXPECT_FLOAT_EQ(console.Get_Slide(), 1.0f);
    EXPECT_TRUE(console.Is_On_Top());

    Type("ab");
    EXPECT_EQ(console.Get_Console().Get_Input(), u"ab");

    console.Toggle();
    EXPECT_EQ(console.Get_State(), ConsoleOverlay::CLOSING);
    // A closing console leaves the open list at once, even though it is still visible.
    EXPECT_TRUE(ConsoleOverlay::Get_Open_Consoles().empty());
    Type("c");
    EXPECT_EQ(console.Get_Console().Get_Input(), u"ab") << "a closing console leaves the keys to the game";
    EXPECT_EQ(keys.Get_Keyboard().Get_Queue_Size(), 1u);
    Frame({}, 0.3f);
    // Typing "c" took 0.05 s and this frame 0.3 s, so 1 − 2 × 0.35 = 0.3.
    EXPECT_NEAR(console.Get_Slide(), 0.4f - 0.1f, 1e-5f); // 1 - 2 x (0.05 + 0.3)
    Frame({}, 0.3f);
    EXPECT_EQ(console.Get_State(), ConsoleOverlay::CLOSED);
    EXPECT_FLOAT_EQ(console.Get_Slide(), 0.0f);

    // Turning back halfway goes on from where it is.
    console.Toggle();
    Frame({}, 0.1f);
    console.Toggle();
    EXPECT_EQ(console.Get_State(), ConsoleOverlay::CLOSING);
    EXPECT_NEAR(console.Get_Slide(), 0.2f, 1e-5f);
}

TEST_F(ConsoleOverlayTest, TypedTextAndEditingKeysReachTheInputLineAndEnterRunsIt)
{
    Open();
    Type("gamespeed 3");
    // "gamespeed 3" leaves the cursor at 11; Left moves it to 10, Backspace removes the blank at
    // 9, and " 2" is then inserted at 9, giving "gamespeed 23" with the cursor at 11.
    Strike(SCAN_LEFT);
    Strike(SCAN_BACKSPACE); // the blank before the cursor
    Type("\t 2");           // Tab and other control characters type nothing
    EXPECT_EQ(console.Get_Console().Get_Input(), u"gamespeed 23");
    EXPECT_EQ(console.Get_Console().Get_Cursor(), 11u);
    Strike(SCAN_RIGHT);
    Strike(SCAN_RIGHT); // stops at the end
    EXPECT_EQ(console.Get_Console().Get_Cursor(), 12u);

    // Enter runs the line: the variable is set, the line is echoed to the output, and the input is
    // cleared.
    Strike(SCAN_RETURN);
    EXPECT_FLOAT_EQ(game_speed.value, 23.0f);
    EXPECT_EQ(Output().back(), u"gamespeed 23");
    EXPECT_EQ(console.Get_Console().Get_Input(), u"");

    Type("quit");
    Strike(SCAN_RETURN);
    EXPECT_EQ(quits, 1);

    // History on the arrows, names on the page keys.
    Strike(SCAN_UP);
    EXPECT_EQ(console.Get_Console().Get_Input(), u"quit");
    Strike(SCAN_UP);
    EXPECT_EQ(console.Get_Console().Get_Input(), u"gamespeed 23");
    Strike(SCAN_DOWN);
    Strike(SCAN_DOWN);
    EXPECT_EQ(console.Get_Console().Get_Input(), u"");
    Strike(SCAN_PAGE_DOWN);
    EXPECT_FALSE(console.Get_Console().Get_Input().empty());

    // Held keys act once, on the stroke.
    Frame({InputEvent::Key_Down(SCAN_UP)});
    Frame({});
    Frame({});
    Frame({InputEvent::Key_Up(SCAN_UP)});
    EXPECT_EQ(console.Get_Console().Get_Input(), u"quit");
}

TEST_F(ConsoleOverlayTest, OnlyTheLastOpenedConsoleTakesTheKeys)
{
    // This second console has no mouse; it shares the keyboard with the first.
    ConsoleOverlay second{nullptr, keys.Get_Keyboard(), nullptr, nullptr};
    console.Toggle();
    keys.Frame({}, {&console, &second}, 0.5f);
    // Opened last, the second console goes on top and receives the typed text alone.
    second.Toggle();
    keys.Frame({}, {&console, &second}, 0.5f);
    ASSERT_TRUE(second.Is_On_Top());
    EXPECT_FALSE(console.Is_On_Top());

    keys.Frame({InputEvent::Text("x")}, {&console, &second});
    EXPECT_EQ(second.Get_Console().Get_Input(), u"x");
    EXPECT_EQ(console.Get_Console().Get_Input(), u"");

    // Once the second console starts closing, keys fall back to the first one, which is still
    // open.
    second.Toggle();
    keys.Frame({InputEvent::Text("y")}, {&console, &second});
    EXPECT_EQ(console.Get_Console().Get_Input(), u"y");
}

TEST_F(ConsoleOverlayTest, ScrollsBackThroughTheOutputWithinItsLength)
{
    Open();
    EXPECT_TRUE(console.Get_Visible_Lines().empty());
    for (int i = 0; i < 12; ++i)
        console.Print(Wide("line " + std::to_string(i)));
    auto first_shown = [this] { return Narrow(console.Get_Visible_Lines().front()); };
    ASSERT_EQ(console.Get_Visible_Lines().size(), 5u);
    EXPECT_EQ(first_shown(), "line 7");

    struct Step
    {
        std::initializer_list<InputEvent> events;
        int scroll;
        const char* first_shown;
    };
    const InputEvent shift = InputEvent::Key_Down(SCAN_LEFT_SHIFT);
    // With Shift, Page Up scrolls back one page of five lines, but the scroll stops at 12 − 5 = 7.
    // A positive wheel step scrolls back one line per unit, a negative one forward, and the scroll
    // never goes below 0.
    const Step steps[] = {
        {{shift, InputEvent::Key_Down(SCAN_PAGE_UP)}, 5, "line 2"},
        {{InputEvent::Key_Up(SCAN_PAGE_UP)}, 5, "line 2"},
        {{InputEvent::Key_Down(SCAN_PAGE_UP)}, 7, "line 0"}, // no further than the oldest line
        {{InputEvent::Key_Up(SCAN_PAGE_UP), InputEvent::Key_Up(SCAN_LEFT_SHIFT)}, 7, "line 0"},
        {{InputEvent::Wheel(3.0f)}, 7, "line 0"},
        {{InputEvent::Wheel(-2.0f)}, 5, "line 2"},
        {{InputEvent::Wheel(-9.0f)}, 0, "line 7"}, // nor past the newest
        {{InputEvent::Wheel(1.0f)}, 1, "line 6"},
    };
    for (const Step& step : steps) {
        Frame(step.events);
        EXPECT_EQ(console.Get_Scroll(), step.scroll);
        EXPECT_EQ(first_shown(), step.first_shown);
    }
    EXPECT_EQ(console.Get_Console().Get_Input(), u"") << "Shift with the page keys browses no names";

    // Entering a line shows the newest output again.
    Type("GameSpeed");
    Strike(SCAN_RETURN);
    EXPECT_EQ(console.Get_Scroll(), 0);
    EXPECT_EQ(Narrow(console.Get_Visible_Lines().back()), "1.000000");
}

// The console drawn over a frame, with the game's console font.
class ConsoleDrawingTest : public ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The font glyphs are packed into this atlas.
        mAtlas = std::make_unique<SurfaceAtlas>(mScreen.get(), 512, 256, true, 0, false, 1);
        std::shared_ptr<Face> face = Face::Create(std::string(FARHOPS_BUILD_DIR) + "/data-src/fonts/quicksand_bold.ttf",
                                                  ABSOLUTE_DIRECTORY);
        // An ASSERT in SetUp stops the test when the font file cannot be loaded.
        ASSERT_NE(face, nullptr);
        mFont = std::make_unique<CachedFontTT>(face, 15, 1.0f, 0, "SoftBlackBorderEffect", *mAtlas);
    }
    // Consoles are released first because their font callback returns mFont; the font goes before
    // the atlas it was built on.
    void TearDown() override
    {
        mConsoles.clear();
        mFont.reset();
        mAtlas.reset();
    }

    // The font is reached through a callback, so a console can be built with no font; unique_ptr
    // ownership keeps the returned reference valid as more consoles are added.
    ConsoleOverlay& Make_Console(bool with_font)
    {
        mConsoles.push_back(std::make_unique<ConsoleOverlay>(
            mScreen.get(), mKeys.Get_Keyboard(), nullptr,
            [this, with_font] { return with_font ? mFont.get() : nullptr; }));
        return *mConsoles.back();
    }

    Image Drawn(ConsoleOverlay& console)
    {
        // Clearing first makes each captured frame show only this console's draw.
        mScreen->Clear(kBackground);
        console.Draw();
        return Frame();
    }

    // Pixels of the row span that differ from `colour` by more than a little.
    static int Different(const Image& frame, int y, int x1, int x2, const Rgb& colour)
    {
        int count = 0;
        for (int x = x1; x < x2; ++x)
            count += Pixel_At(frame, x, y).Near(colour, 12) ? 0 : 1;
        return count;
    }

    ScriptedKeys mKeys;
    std::unique_ptr<SurfaceAtlas> mAtlas;
    std::unique_ptr<CachedFontTT> mFont;
    std::vector<std::unique_ptr<ConsoleOverlay>> mConsoles;
};

TEST_F(ConsoleDrawingTest, SlidesDownFromTheTopWithTheNewestLinesAboveTheInput)
{
    ConsoleOverlay& console = Make_Console(true);
    const int height = static_cast<int>(console.Get_Height());
    // The panel height is six line heights plus 17 pixels.
    EXPECT_EQ(height, static_cast<int>(6 * mFont->Get_Interlining() + 17));
    const Rgb background = Rgb::Of(kBackground);

    EXPECT_TRUE(Region_Is(Drawn(console), Box2i(0, 0, 800, 600), background)) << "closed: nothing";

    console.Toggle();
    // Opening creates the plasma texture the panel is drawn with.
    ASSERT_NE(console.Get_Plasma_Texture(), nullptr);
    // A quarter of a second at 2 per second gives slide 0.5: the band reaches about half the
    // height, and everything below is untouched.
    console.Update(0.25f); // halfway down
    Image half = Drawn(console);
    EXPECT_GT(Different(half, height / 2 - 8, 0, 800, background), 700);
    EXPECT_TRUE(Region_Is(half, Box2i(0, height / 2 + 2, 800, 600), background));

    // The total is now a full second, so the panel is fully open and the cursor is showing. Seven
    // lines are printed, but only the newest five fit above the input row.
    console.Update(0.75f); // a whole second: the cursor shows
    for (int i = 0; i < 7; ++i)
        console.Print(Wide("line " + std::to_string(i) + ": the quick brown fox"));
    console.Get_Console().Insert_Character(u'W');
    Image open = Drawn(console);
    ASSERT_TRUE(ImageFile::Save(open, TestHome::Path() + "console-open.png", ABSOLUTE_DIRECTORY, 90));
    EXPECT_TRUE(Region_Is(open, Box2i(0, height + 1, 800, 600), background)) << "nothing below the panel";
    // The plasma's rim runs along the bottom edge.
    EXPECT_GT(Different(open, height - 1, 0, 800, background), 700);

    // The text is what differs from an empty console opened alike (the
    // plasma follows the time alone): six lines (five of output, then the
    // input) from x = 10, none of them past the longest line's width.
    ConsoleOverlay& empty = Make_Console(true);
    empty.Toggle();
    empty.Update(0.25f);
    empty.Update(0.75f);
    const Image panel = Drawn(empty);
    const float line = mFont->Get_Interlining();
    const int longest = static_cast<int>(mFont->Get_Text_Width(u"line 0: the quick brown fox"));
    // Rows start at y = 4 and are one interlining tall. The five output rows carry a whole line
    // each, while the input row holds only "W" and the cursor, hence the lower ink threshold.
    for (int row = 0; row < 6; ++row) {
        int ink = 0, left = 800, right = 0;
        for (int y = static_cast<int>(4 + row * line); y < static_cast<int>(4 + (row + 1) * line); ++y)
            for (int x = 0; x < 800; ++x)
                if (!Pixel_At(open, x, y).Near(Pixel_At(panel, x, y), 24)) {
                    ++ink;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        EXPECT_GT(ink, row < 5 ? 150 : 10) << "line " << row;
        EXPECT_NEAR(left, 10, 3) << "line " << row;
        EXPECT_LT(right, 10 + longest + 6) << "line " << row;
    }

    // Without the plasma the band is the frame darkened to 40 %.
    console.Set_Plasma(false);
    Image dim = Drawn(console);
    // Integer scaling to 40 %, e.g. a channel value of 100 becomes 40.
    const Rgb dark{background.r * 4 / 10, background.g * 4 / 10, background.b * 4 / 10};
    EXPECT_TRUE(Pixel_Is(dim, 790, 3, dark, 3));
}

TEST_F(ConsoleDrawingTest, WithoutAFontThePanelDrawsWithoutText)
{
    ConsoleOverlay& console = Make_Console(false);
    // Without a font the height falls back to a fixed line height, still six lines plus 17.
    EXPECT_FLOAT_EQ(console.Get_Height(), 6 * ConsoleOverlay::kFallbackLineHeight + 17);
    console.Toggle();
    console.Update(1.0f);
    console.Set_Plasma(false);
    mKeys.Frame({InputEvent::Text("score")}, {&console});
    EXPECT_EQ(console.Get_Console().Get_Input(), u"score") << "typing works without a font";
    const Image frame = Drawn(console);
    const Rgb background = Rgb::Of(kBackground);
    const Rgb dark{background.r * 4 / 10, background.g * 4 / 10, background.b * 4 / 10};
    // The whole panel height is only dimmed, because no text can be drawn.
    EXPECT_TRUE(Region_Is(frame, Box2i(0, 0, 800, static_cast<int>(console.Get_Height())), dark, 3));
}
