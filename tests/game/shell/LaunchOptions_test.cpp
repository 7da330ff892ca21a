/*
 * Tests Parse_Command_Line, which turns a list of argument strings into a CommandLineResult: an
 * action (RUN, SHOW_HELP, SHOW_VERSION or FAIL), the parsed LaunchOptions, and an error text. Each
 * test passes arguments inline. On RUN it checks the option fields, and on FAIL it checks that the
 * error holds a given phrase. Options are accepted both as "--name value" and as "--name=value".
 * An empty list still runs with defaults. Command_Line_Help is checked to mention the --font-card
 * switch.
 */
#include "game/shell/LaunchOptions.h"

#include <gtest/gtest.h>

#include <limits>

TEST(LaunchOptionsTest, ReadsEveryOption)
{
    CommandLineResult result = Parse_Command_Line(
        {"--windowed", "--home", "/tmp/h", "--data=/d", "--frames", "30", "--fixed-step", "0.01", "--seed=7", "Console"});
    // ASSERT stops the test on a failed parse and prints result.error, so the field checks below
    // never read the options of a FAIL.
    ASSERT_EQ(result.action, CommandLineResult::RUN) << result.error;
    const LaunchOptions& options = result.options;
    EXPECT_TRUE(options.windowed);
    EXPECT_EQ(options.home, "/tmp/h");
    EXPECT_EQ(options.data, "/d");
    EXPECT_EQ(options.frames, 30);
    EXPECT_DOUBLE_EQ(options.fixed_step, 0.01);
    EXPECT_EQ(options.seed, 7u);
    // command_line is every argument joined by single spaces in the order given, including the
    // bare trailing word, with each "--name=value" kept as typed.
    EXPECT_EQ(options.command_line, "--windowed --home /tmp/h --data=/d --frames 30 --fixed-step 0.01 --seed=7 Console");
}

TEST(LaunchOptionsTest, HelpAndVersion)
{
    EXPECT_EQ(Parse_Command_Line({"--help"}).action, CommandLineResult::SHOW_HELP);
    EXPECT_EQ(Parse_Command_Line({"--version"}).action, CommandLineResult::SHOW_VERSION);
    // An empty list is not an error: it yields RUN with default options, which later tests read
    // through Parse_Command_Line({}).options.
    EXPECT_EQ(Parse_Command_Line({}).action, CommandLineResult::RUN);
}

TEST(LaunchOptionsTest, BadOptionsAreExplained)
{
    struct Case
    {
        std::vector<std::string> arguments;
        std::string error_part;
    };
    // Errors are matched by substring, so error_part is only a piece of the full message. For
    // example, "--frames -3" and "--frames ten" share one phrase. The cases cover a missing value,
    // negative or non-numeric counts, a zero or NaN step, a scale outside 1 to 16 or not whole,
    // empty entries in a screenshot list, a sign or extra part in a level, and pairs that may not
    // be combined.
    const Case cases[] = {
        {{"--fly"}, "unknown option '--fly'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "--frames needs a whole number"},
        {{"--frames", "ten"}, "--frames needs a whole number"},
        {{"--fixed-step", "0"}, "--fixed-step needs a step"},
        {{"--fixed-step", "nan"}, "--fixed-step needs a step"},
        {{"--seed", "1x"}, "--seed needs a whole number"},
        {{"--home="}, "--home needs a folder"},
        {{"--windowed", "--fullscreen"}, "cannot be used together"},
        {{"--scale", "0"}, "--scale needs a whole number from 1 to 16"},
        {{"--scale", "17"}, "--scale needs a whole number from 1 to 16"},
        {{"--scale=1.5"}, "--scale needs a whole number"},
        {{"--screenshot", "0"}, "--screenshot needs frame numbers from 1"},
        {{"--screenshot", "3,,4"}, "--screenshot needs frame numbers"},
        {{"--screenshot", "3,"}, "--screenshot needs frame numbers"},
        {{"--screenshot"}, "--screenshot needs a value"},
        {{"--level", "3"}, "--level needs a stage and a level such as 1-3"},
        {{"--level", "-1-2"}, "--level needs a stage and a level"},
        {{"--level", "1-2x"}, "--level needs a stage and a level"},
        {{"--level", "1-"}, "--level needs a stage and a level"},
        {{"--level", "+1-2"}, "--level needs a stage and a level"},
        {{"--level", "1-2-3"}, "--level needs a stage and a level"},
        {{"--level", "1 -2"}, "--level needs a stage and a level"},
        {{"--record="}, "--record needs a file"},
        {{"--record", "a", "--replay", "b"}, "--record and --replay cannot be used together"},
    };
    for (const Case& c : cases) {
        CommandLineResult result = Parse_Command_Line(c.arguments);
        // Streams the first argument so that a failing case shows which option it was.
        EXPECT_EQ(result.action, CommandLineResult::FAIL) << c.arguments[0];
        EXPECT_NE(result.error.find(c.error_part), std::string::npos) << result.error;
    }
}

TEST(LaunchOptionsTest, WindowScaleAndScreenshotFrames)
{
    CommandLineResult result = Parse_Command_Line({"--scale", "2", "--screenshot", "30,1,30,7"});
    ASSERT_EQ(result.action, CommandLineResult::RUN) << result.error;
    EXPECT_EQ(result.options.scale, 2);
    // In order, each once, whatever the order given.
    EXPECT_EQ(result.options.screenshot_frames, (std::vector<int64_t>{1, 7, 30}));

    const LaunchOptions defaults = Parse_Command_Line({}).options;
    // A scale of 0 means no --scale was given, since 0 itself is refused as input.
    EXPECT_EQ(defaults.scale, 0);
    EXPECT_TRUE(defaults.screenshot_frames.empty());
}

TEST(LaunchOptionsTest, ALevelIsAStageAndALevel)
{
    EXPECT_FALSE(Parse_Command_Line({"--frames", "3"}).options.level_stage);
    CommandLineResult result = Parse_Command_Line({"--level", "0-4"});
    ASSERT_EQ(result.action, CommandLineResult::RUN) << result.error;
    EXPECT_EQ(result.options.level_stage, 0);
    EXPECT_EQ(result.options.level_number, 4);
    EXPECT_EQ(Parse_Command_Line({"--level=10-12"}).options.level_stage, 10);

    // Any two numbers are a level to look for; the game refuses those it
    // does not have once it knows its levels.
    result = Parse_Command_Line({"--level", "1-0"});
    ASSERT_EQ(result.action, CommandLineResult::RUN) << result.error;
    EXPECT_EQ(result.options.level_number, 0);
    EXPECT_EQ(Parse_Command_Line({"--level", "100-1"}).options.level_stage, 100);
    // A stage too large for int is clamped rather than refused. 99999999999 is above 2147483647,
    // so the stage becomes that maximum.
    EXPECT_EQ(Parse_Command_Line({"--level", "99999999999-1"}).options.level_stage, std::numeric_limits<int>::max());
}

TEST(LaunchOptionsTest, HeadlessPlayOptions)
{
    CommandLineResult result =
        Parse_Command_Line({"--no-draw", "--autoplay", "--replay", "in.rec", "--result=out.json"});
    ASSERT_EQ(result.action, CommandLineResult::RUN) << result.error;
    EXPECT_TRUE(result.options.no_draw);
    EXPECT_TRUE(result.options.autoplay);
    EXPECT_EQ(result.options.replay, "in.rec");
    EXPECT_EQ(result.options.result, "out.json");
    // record stays empty when only --replay is given, and giving both is a FAIL in the cases
    // above.
    EXPECT_TRUE(result.options.record.empty());
}

TEST(LaunchOptionsTest, FontCardIsAPlainSwitch)
{
    EXPECT_FALSE(Parse_Command_Line({"--frames", "3"}).options.font_card);
    CommandLineResult result = Parse_Command_Line({"--font-card", "--frames", "3"});
    ASSERT_EQ(result.action, CommandLineResult::RUN) << result.error;
    EXPECT_TRUE(result.options.font_card);
    // A plain switch takes no value, so "--font-card=yes" fails instead of being read as true.
    EXPECT_EQ(Parse_Command_Line({"--font-card=yes"}).action, CommandLineResult::FAIL);
    EXPECT_NE(Command_Line_Help().find("--font-card"), std::string::npos);
}
