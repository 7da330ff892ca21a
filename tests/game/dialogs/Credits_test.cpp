/*
 * Tests how Read_Credits turns command text into a roll of placed, styled lines, and how
 * CreditsRoller moves through such a roll. The parse tests use fake measures, so every height in
 * them can be worked out by hand. The roller tests step time directly or, for dragging, through
 * the dialog kit's frames of scripted input.
 */
#include "DialogTestKit.h"

#include "engine/core/Exception.h"
#include "game/dialogs/CreditsDefinition.h"
#include "game/dialogs/CreditsRoller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

// Fonts are as tall as their id is long; pictures 100 pixels.
const CreditsMeasures kMeasures{[](const std::string& font) { return static_cast<float>(font.size()); },
                                [](const std::string&) { return 100.0f; }};

struct ParseCase
{
    const char* name;
    std::u16string text;
    float height;
    // Kind, y and the first text (or picture id) of each line.
    std::vector<std::tuple<CreditLine::Kind, float, std::string>> lines;
};

// Each UTF-16 unit becomes one char, which is enough for the ASCII texts compared here.
std::string Narrow(const std::u16string& text)
{
    return std::string(text.begin(), text.end());
}

// A roll `height` pixels long of one line.
CreditsRoll Roll_Of(float height)
{
    CreditsRoll roll;
    roll.lines.push_back(CreditLine{});
    roll.height = height;
    return roll;
}

} // namespace

TEST(CreditsDefinition, ReadsEachCommandInAnyCaseAndPlacesTheLines)
{
    // "FONTS.MAIN" (the first font) is 10 tall; lines start at y 30 with an
    // interlining of 30, and the height runs from 0 to the last line's foot.
    const std::vector<ParseCase> cases = {
        {"empty text", u"", 0.0f, {}},
        {"words outside commands", u"only words, no command", 0.0f, {}},
        {"a line", u"#LINE#Hello#", 40.0f, {{CreditLine::Text, 30.0f, "Hello"}}},
        {"lower case", u"#line#a# #Line#b#", 80.0f, {{CreditLine::Text, 30.0f, "a"}, {CreditLine::Text, 70.0f, "b"}}},
        {"two columns", u"#TWO_COLUMNS_LINE#left#right#", 40.0f, {{CreditLine::Two_Columns, 30.0f, "left"}}},
        {"a picture with text", u"#IMAGE_LINE#PLANE.TYPE1.COLOR#Ours#", 100.0f,
         {{CreditLine::Image_Line, 80.0f, "PLANE.TYPE1.COLOR"}}},
        {"a picture", u"#image#PLANE.X# #LINE#a#", 140.0f,
         {{CreditLine::Image, 80.0f, "PLANE.X"}, {CreditLine::Text, 130.0f, "a"}}},
        {"font", u"#FONT#ABC# #LINE#a#", 33.0f, {{CreditLine::Text, 30.0f, "a"}}},
        {"interlining", u"#INTERLINING#5# #LINE#a# #LINE#b#", 55.0f,
         {{CreditLine::Text, 30.0f, "a"}, {CreditLine::Text, 45.0f, "b"}}},
        {"separation", u"#SEPARATION#100# #LINE#a#", 140.0f, {{CreditLine::Text, 130.0f, "a"}}},
        {"colour", u"#COLOR#ff0000# #LINE#a#", 40.0f, {{CreditLine::Text, 30.0f, "a"}}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const CreditsRoll roll = Read_Credits(c.text, kMeasures);
        EXPECT_FLOAT_EQ(roll.height, c.height);
        ASSERT_EQ(roll.lines.size(), c.lines.size());
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            const auto& [kind, y, first] = c.lines[i];
            const CreditLine& line = roll.lines[i];
            EXPECT_EQ(line.kind, kind);
            EXPECT_FLOAT_EQ(line.y, y);
            // Picture lines are compared by picture id, all other lines by their text.
            EXPECT_EQ(kind == CreditLine::Image || kind == CreditLine::Image_Line ? line.picture_id : Narrow(line.text),
                      first);
        }
    }
}

TEST(CreditsDefinition, LinesKeepTheFontAndColourOfWhenTheyWereRead)
{
    // The colour and font commands come after the first line, so only the second line takes them.
    const CreditsRoll roll = Read_Credits(u"#LINE#a# #COLOR#00ff0080# #FONT#F# #TWO_COLUMNS_LINE#b#c#", kMeasures);
    ASSERT_EQ(roll.lines.size(), 2u);
    EXPECT_EQ(roll.lines[0].font_id, "FONTS.MAIN");
    // The first line keeps the default colour, whose red and green are both full.
    EXPECT_FLOAT_EQ(roll.lines[0].color.g, 1.0f);
    EXPECT_FLOAT_EQ(roll.lines[0].color.r, 1.0f);
    EXPECT_EQ(roll.lines[1].font_id, "F");
    EXPECT_FLOAT_EQ(roll.lines[1].color.r, 0.0f);
    // The eighth and last pair of hex digits, 80, is the alpha: 128 / 255.
    EXPECT_NEAR(roll.lines[1].color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(Narrow(roll.lines[1].right_text), "c");
}

TEST(CreditsDefinition, AnUnknownWordOrABadColourIsAnError)
{
    // The cases are an unknown command, a longer word that starts with LINE, a colour name and a
    // three-digit colour. The tests accept only six or eight hex digits.
    for (const std::u16string text : {u"#LINE#a# #BOLD#b#", u"#LINES#a#", u"#COLOR#red#", u"#COLOR#fff#"}) {
        SCOPED_TRACE(Narrow(text));
        EXPECT_THROW(Read_Credits(text, kMeasures), Nimbo::Exception);
    }
    // Also checks the message text that goes with an unknown command.
    try {
        Read_Credits(u"#BOLD#", kMeasures);
    } catch (const Nimbo::Exception& error) {
        EXPECT_STREQ(error.what(), "Unknown token in credits definition in language file");
    }
}

TEST(CreditsRollerTest, FadesInThenRollsAndSlowsToAStopAtTheEnd)
{
    CreditsRoller roller;
    // Speed 40 pixels a second. Position 10 after 0.25 s shows the roll already moving while it
    // fades in.
    roller.Start(Roll_Of(1000.0f), {0.0f, 0.0f}, 40.0f, 0.0f, false);
    roller.Update(0.25f);
    EXPECT_EQ(roller.Get_State(), CreditsRoller::Fading_In);
    EXPECT_FLOAT_EQ(roller.Get_Position(), 10.0f);
    roller.Update(0.3f);
    EXPECT_EQ(roller.Get_State(), CreditsRoller::Running);

    // Far from the end it keeps its speed; over the last 200 pixels it slows.
    for (int i = 0; i < 100; ++i)
        roller.Update(0.1f);
    const float far = roller.Get_Position();
    roller.Update(1.0f);
    // Far from the end, one second moves it exactly the speed.
    EXPECT_NEAR(roller.Get_Position() - far, 40.0f, 1e-3f);
    while (roller.Get_Position() < 850.0f)
        roller.Update(0.1f);
    const float before = roller.Get_Position();
    roller.Update(1.0f);
    const float step = roller.Get_Position() - before;
    EXPECT_LT(step, 40.0f);
    // Near the end the speed scales with the distance left to 1010, over 200. For example, from
    // 850 the step is 40 × 160 / 200 = 32.
    EXPECT_NEAR(step, 40.0f * (1010.0f - before) / 200.0f, 1e-3f);
    for (int i = 0; i < 2000; ++i)
        roller.Update(0.1f);
    // The position is capped at the roll's height of 1000.
    EXPECT_FLOAT_EQ(roller.Get_Position(), 1000.0f) << "it stops at the end, never past it";

    roller.Fade_Out();
    roller.Update(0.6f);
    EXPECT_EQ(roller.Get_State(), CreditsRoller::Idle);
    // Fading out ends in Idle and empties the roll.
    EXPECT_FLOAT_EQ(roller.Get_Content_Height(), 0.0f) << "the lines are dropped";
}

TEST(CreditsRollerTest, AnEmptyRollStaysAtTheTop)
{
    CreditsRoller roller;
    // An empty text gives a height of 0, so there is nothing to roll toward.
    roller.Start(Read_Credits(u"", kMeasures), {0.0f, 0.0f}, 40.0f, 0.0f, false);
    for (int i = 0; i < 50; ++i)
        roller.Update(0.1f);
    EXPECT_FLOAT_EQ(roller.Get_Position(), 0.0f);
}

TEST_F(DialogTest, CreditsDraggedUpAndLetGoKeepRollingAtTheDragsSpeed)
{
    CreditsRoller roller;
    roller.Start(Roll_Of(5000.0f), {0.0f, 0.0f}, 40.0f, 0.0f, true);
    auto step = [&](const std::vector<InputEvent>& events) {
        Frame(events);
        roller.Update(kFrame);
    };
    step({});
    // About 0.68 s of frames, which takes the roller past its fade-in.
    for (int i = 0; i < 40; ++i)
        step({});
    ASSERT_EQ(roller.Get_State(), CreditsRoller::Running);

    step({InputEvent::Mouse_Move(400, 500), InputEvent::Button_Down(MOUSE_BUTTON_LEFT)});
    EXPECT_TRUE(roller.Is_Dragging());
    const float grabbed = roller.Get_Position();
    // Upward, 5 pixels a frame: 300 pixels a second.
    for (int y = 495; y >= 300; y -= 5)
        step({InputEvent::Mouse_Move(400, y)});
    // Forty moves of 5 pixels drag it 200 pixels; the margin allows for where the grab began.
    EXPECT_GT(roller.Get_Position() - grabbed, 195.0f) << "the roll follows the pointer";
    step({InputEvent::Button_Up(MOUSE_BUTTON_LEFT)});
    EXPECT_FALSE(roller.Is_Dragging());
    // The drag's speed, smoothed: two-thirds of a second at 300 pixels a
    // second has taken it from 0 to 300 x (1 - 0.3^(2/3)).
    EXPECT_NEAR(roller.Get_Speed(), 300.0f * (1.0f - std::pow(0.3f, 40 * kFrame)), 1.0f)
        << "let go, it keeps the drag's speed";

    const float let_go = roller.Get_Position();
    for (int i = 0; i < 60; ++i)
        step({});
    // Sixty frames are one second, so the distance covered should be about one second's worth of
    // speed.
    EXPECT_NEAR(roller.Get_Position() - let_go, roller.Get_Speed(), 1.0f) << "a second later";
    for (int i = 0; i < 3000; ++i)
        step({});
    EXPECT_FLOAT_EQ(roller.Get_Position(), 5000.0f) << "and the end still slows it to a stop";
}
