// The built-in player (--autoplay): its click pacing, and real levels played
// to the end through the mouse by the real game.

#include "game/airport/ClickClassifier.h"
#include "game/shell/ClickPacer.h"
#include "support/GameProcess.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr float kDoubleClickTime = 0.4f;

// ---- Click pacing ---------------------------------------------------------------

struct PaceCase
{
    float seconds_later;
    int dx;
    int dy;
    bool allowed;
};

TEST(ClickPacerTest, APressNearTheLastWaitsBeyondTheDoubleClickTime)
{
    const PaceCase cases[] = {
        {0.05f, 20, 0, true},   // far enough at once
        {0.05f, 0, -25, true},
        {0.05f, 14, 0, false},  // the field would pair these
        {0.05f, 12, 12, false}, // 17 px: the field would not, but no margin
        {0.30f, 0, 0, false},
        {0.45f, 2, 1, false},   // just past the double-click time: too close to call
        {0.56f, 0, 0, true},
        {2.00f, 1, 0, true},
    };
    for (const PaceCase& c : cases) {
        ClickPacer pacer(kDoubleClickTime);
        pacer.Pressed(Vector2i(300, 200));
        pacer.Advance(c.seconds_later);
        EXPECT_EQ(pacer.May_Press(Vector2i(300 + c.dx, 200 + c.dy)), c.allowed)
            << c.seconds_later << " s later, " << c.dx << "," << c.dy << " px away";
    }
    EXPECT_TRUE(ClickPacer(kDoubleClickTime).May_Press(Vector2i(0, 0))) << "the first press may go anywhere";
}

// Presses the pacer lets through, fed to the field's own classifier, are
// always single clicks, however quick and close the player wants them; and
// the pacer still lets the player click the same spot again soon enough.
TEST(ClickPacerTest, ItsPressesNeverMakeADoubleClickOnTheField)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> step(0.01f, 0.1f);
    std::uniform_int_distribution<int> nudge(-20, 20);
    std::bernoulli_distribution wants(0.6);
    ClickPacer pacer(kDoubleClickTime);
    ClickClassifier field;
    Vector2i last(400, 300);
    int presses = 0, near_presses = 0;
    for (int frame = 0; frame < 20000; ++frame) {
        const float dt = step(random);
        pacer.Advance(dt);
        field.Advance(dt);
        const Vector2i at(std::clamp(last.x + nudge(random), 0, 799), std::clamp(last.y + nudge(random), 0, 599));
        if (!wants(random) || !pacer.May_Press(at))
            continue;
        ASSERT_EQ(field.Classify(at, true, false, kDoubleClickTime), ClickClassifier::Single)
            << "press " << presses << " at " << at.x << "," << at.y;
        const int dx = at.x - last.x, dy = at.y - last.y;
        if (dx * dx + dy * dy < ClickClassifier::Double_Click_Distance_Squared)
            ++near_presses;
        pacer.Pressed(at);
        last = at;
        ++presses;
    }
    EXPECT_GT(presses, 2000);
    EXPECT_GT(near_presses, 200) << "presses on the same spot must come again after a pause (" << near_presses << ")";
}

// ---- Whole levels ----------------------------------------------------------------

struct LevelResult
{
    int exit_code = -1;
    std::string json;
    std::string log;
    std::string err;
};

// The number after "key": in the result's JSON; -1 when missing.
int Json_Int(const std::string& json, const std::string& key)
{
    const std::string field = "\"" + key + "\":";
    const size_t at = json.find(field);
    if (at == std::string::npos)
        return -1;
    return std::atoi(json.c_str() + at + field.size());
}

// The bot plays stage 1's level `level` headless to its end, with a fresh
// player (dynamic difficulty 1.0); the game quits when the result is written.
LevelResult Play_Level(const std::string& name, int level, unsigned seed, double step)
{
    const std::string home = TestHome::Make_Folder(name);
    const std::string result = home + "result.json";
    // The longest level lasts 225 s; the overtime until the field is empty
    // is far shorter than the rest.
    const long frames = std::lround(400.0 / step);
    GameProcessResult run = Run_Game_Process({"--home", home, "--level", "1-" + std::to_string(level), "--autoplay",
                                              "--seed", std::to_string(seed), "--fixed-step", std::to_string(step),
                                              "--no-draw", "--frames", std::to_string(frames), "--result", result});
    return {run.exit_code, Read_File(result), Read_File(home + "system.log"), run.err};
}

std::string Describe(const LevelResult& result)
{
    return "exit " + std::to_string(result.exit_code) + ", result " + result.json + "\n" + result.err;
}

TEST(AutoPlayerTest, PlaysTheFirstLevelToTheEndAndReachesTheGoal)
{
    const LevelResult result = Play_Level("autoplay-1-1", 1, 1, 0.02);
    ASSERT_EQ(result.exit_code, 0) << Describe(result);
    ASSERT_FALSE(result.json.empty()) << "no result written\n" << result.err;
    EXPECT_EQ(Json_Int(result.json, "stage"), 1);
    EXPECT_EQ(Json_Int(result.json, "level"), 1);
    EXPECT_GE(Json_Int(result.json, "bars"), 1) << result.json;
    EXPECT_GE(Json_Int(result.json, "score"), Json_Int(result.json, "goal")) << result.json;
    EXPECT_EQ(Json_Int(result.json, "lost"), 0) << result.json;
    EXPECT_EQ(Json_Int(result.json, "served"), 6) << "every airplane of the level is served: " << result.json;
    // The player did play, through the mouse, and no order it gave was refused.
    EXPECT_NE(result.log.find("AutoPlayer: playing with seed 1\n"), std::string::npos);
    EXPECT_NE(result.log.find("clicks, 0 orders refused\n"), std::string::npos) << result.log;
}

// The player's choices come from its own seeded generator and the game's
// state, nothing else: the same seed plays the same game.
TEST(AutoPlayerTest, TheSameSeedPlaysTheSameGame)
{
    const LevelResult first = Play_Level("autoplay-same-a", 2, 5, 0.05);
    const LevelResult second = Play_Level("autoplay-same-b", 2, 5, 0.05);
    ASSERT_EQ(first.exit_code, 0) << Describe(first);
    ASSERT_FALSE(first.json.empty());
    EXPECT_EQ(first.json, second.json);
}

// Stage 1 is calibrated against the bot: it reaches the Goal of every level
// with a fresh player (tools/calibrate_levels.py prints the full table).
class AutoPlayerStageTest : public testing::TestWithParam<int>
{
};

TEST_P(AutoPlayerStageTest, ReachesTheGoalWithSomeSeed)
{
    const int level = GetParam();
    std::string tried;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const LevelResult result =
            Play_Level("autoplay-stage-" + std::to_string(level) + "-" + std::to_string(seed), level, seed, 0.05);
        ASSERT_EQ(result.exit_code, 0) << Describe(result);
        ASSERT_FALSE(result.json.empty()) << "no result written\n" << result.err;
        if (Json_Int(result.json, "bars") >= 1)
            return;
        tried += "\nseed " + std::to_string(seed) + ": " + result.json;
    }
    ADD_FAILURE() << "level 1-" << level << " never reached its Goal:" << tried;
}

INSTANTIATE_TEST_SUITE_P(StageOne, AutoPlayerStageTest, testing::Range(1, 9),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

} // namespace
