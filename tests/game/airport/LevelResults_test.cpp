/*
 * Tests the end-of-level path. LevelFinaliser saves the statistics, pays newly earned stars into
 * the next stage and judges awards, while ResultAcceptance stores the score, carries money forward
 * and picks the next screen. StageClearMoney counts a stage's stars and pays its funds. In SetUp,
 * each test writes a generated levels database of areas 0 to 3 into its data folder and loads it
 * into the LevelsDB singleton; TearDown clears it again. The fixture owns a fresh User and gives
 * the finaliser two callbacks, one recording earned awards into the profile and one collecting
 * posted statuses. Tests compare both lists and the "> " steps read back from the log.
 */
#include "engine/platform/os/DirectoryID.h"
#include "game/airport/FinishedLevel.h"
#include "game/airport/LevelFinaliser.h"
#include "game/airport/ResultAcceptance.h"
#include "game/airport/StageClearMoney.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/User.h"
#include "support/DataFolderTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Stages after the tutorial area 0. It is passed to the finaliser and bounds the per-stage loops
// of the concatenated award cases.
constexpr int Stage_Count = 3;

// Level counts of stages 0 to 3.
constexpr int Levels_Count[] = {2, 4, 3, 3};

// The awards earned once per stage; the others here are earned once.
bool Is_Per_Stage(int award)
{
    // The award callback pushes (0, stage) for these awards, so later checks can see which stages
    // already hold them.
    return award == 27 || award == 33 || award == 34 || award == 43;
}

// A build of three stages after the tutorial. Every level's bars are 1000 to
// 5000; level 1 of stage 2 with its extra airplane has a Perfect of 6000.
std::string Levels_Xml()
{
    // Money per star by area: area 1 pays 100, area 2 pays 250 and area 3 pays 300.
    // StageClearAmount is the area times 1000, for example 2000 for area 2.
    const int per_star[] = {0, 100, 250, 300};
    std::ostringstream xml;
    xml << "<LevelsDB AreasCount=\"4\">\n";
    for (int stage = 0; stage < 4; ++stage) {
        xml << "<Area Number=\"" << stage << "\" LevelsCount=\"" << Levels_Count[stage]
            << "\" ExtraPlaneNumber=\"4\" PerStarAmount=\"" << per_star[stage] << "\" StageClearAmount=\""
            << stage * 1000 << "\" PlanesUsePantoons=\"false\">\n";
        // Every level has the same bars: Goal 1000, Expert 2000, Master 3000, Supreme 4000 and
        // Perfect 5000.
        for (int level = 1; level <= Levels_Count[stage]; ++level)
            xml << "<Level Number=\"" << level
                << "\" ExtraPlane=\"false\" Goal=\"1000\" Expert=\"2000\" Master=\"3000\" Supreme=\"4000\" "
                   "Perfect=\"5000\"/>\n";
        xml << "</Area>\n";
    }
    xml << "</LevelsDB>\n";
    std::string text = xml.str();
    const std::string extra = "<Level Number=\"1\" ExtraPlane=\"true\" Goal=\"1500\" Expert=\"2500\" Master=\"3500\" "
                              "Supreme=\"4500\" Perfect=\"6000\"/>\n";
    // The extra-plane variant of level 1 goes on the line right after area 2's opening tag, so
    // area 2 lists level 1 twice, first with ExtraPlane true.
    const size_t stage_2 = text.find("<Area Number=\"2\"");
    text.insert(text.find('\n', stage_2) + 1, extra);
    return text;
}

// A fresh profile against that level database. Awards earned go into the
// profile the way the award rules record them, so later checks see them.
class LevelResultsTest : public DataFolderTest
{
public: // the case tables' set-ups reach in through a reference
    LevelResultsTest() : DataFolderTest("results-") {}

    void SetUp() override
    {
        DataFolderTest::SetUp();
        // Rewritten for every test, so no earlier database or profile state leaks into it.
        Write("levels.xml", Levels_Xml());
        DB().Load_File("levels.xml", RESOURCES_DIRECTORY);
    }

    void TearDown() override
    {
        // Clears the singleton so later tests outside this fixture do not see this database.
        DB().Clear();
        DataFolderTest::TearDown();
    }

    static LevelsDB& DB() { return *LevelsDB::Get_Instance(); }

    // A new finaliser on each call, bound to the current profile. The award callback reads mStage,
    // which Finalise sets before it runs.
    LevelFinaliser Finaliser()
    {
        return LevelFinaliser(
            user(), DB(), Stage_Count,
            [this](int award, int data) {
                // `earned` keeps every award in the order the finaliser grants it; the cases
                // compare that order.
                earned.push_back(award);
                AwardInfo& info = user().Get_AwardInfo(award);
                info.Set_Earned(true);
                info.Set_Data(data);
                // Per-stage awards record the stage only once, even if earned again on a replay.
                if (Is_Per_Stage(award) && !info.Find(0, mStage))
                    info.Push(0, mStage);
            },
            [this](const std::string& status) { posted.push_back(status); });
    }

    void Finalise(const FinishedLevel& finished)
    {
        // Must come before Finalise runs, because the callback reads mStage as awards arrive.
        mStage = finished.mStage;
        Finaliser().Finalise(finished);
    }

    // A finish of (stage, level) with `bars` reached and a tidy record of the
    // airplanes: 10 scheduled, 8 served, 2 lost.
    static FinishedLevel Finished(int stage, int level, int bars, int score = 0)
    {
        FinishedLevel finished;
        finished.mStage = stage;
        finished.mLevel = level;
        finished.mBarsReached = bars;
        // A score of 0 means bars * 1000 + 100, so 3 bars give 3100, just above the Master bar of
        // 3000.
        finished.mScore = score ? score : bars * 1000 + 100;
        // The step in the gathered statistics is left at 0: the bars reached
        // decide it.
        finished.mLevelStats = {10, 2, 8, 3, 3, 2, 4, 2, 2, 0};
        return finished;
    }

    // Records of levels 1..n of `stage` passed with `step` bars.
    void Pass_Levels(int stage, int last, int step)
    {
        // Marks levels 1 to `last` as played, with score step `step` and a score of step * 1000 +
        // 100. For example, step 4 gives 4100.
        for (int level = 1; level <= last; ++level) {
            LevelPerformance& record = user().Get_Level_Performance(stage, level);
            record.mHasPlayed = true;
            record.mLevelStats.mScoreStep = step;
            record.mScore = step * 1000 + 100;
        }
    }

    void Place(int further_stage, int further_level)
    {
        user().Set_FurtherStage(further_stage);
        user().Set_FurtherLevel(further_level);
    }

    // The finalisation lines ("> ...") logged since the test began.
    std::vector<std::string> Steps() const
    {
        std::vector<std::string> steps;
        std::istringstream log(New_Log());
        for (std::string line; std::getline(log, line);) {
            // rfind at position 0 is a prefix check: only lines that begin with "> " are kept.
            if (line.rfind("> ", 0) == 0)
                steps.push_back(line);
        }
        return steps;
    }

    User& user() { return *mUser; }
    // A new profile, and nothing earned or posted yet.
    void Reset_User()
    {
        // Replacing the profile leaves references from the old one dangling. Cases take new
        // references after each reset.
        mUser = std::make_unique<User>();
        earned.clear();
        posted.clear();
    }

    std::vector<int> earned;
    std::vector<std::string> posted;

private:
    std::unique_ptr<User> mUser = std::make_unique<User>();
    int mStage = 0;
};

} // namespace

TEST_F(LevelResultsTest, ASuccessOnTheLastLevelOfTheGameLogsEveryStepInOrder)
{
    // Stage 3, level 3 is the last level of the last stage, and levels 1 and 2 are already passed
    // at step 5.
    Place(3, 3);
    Pass_Levels(3, 2, 5);
    Finalise(Finished(3, 3, 5));

    const std::vector<std::string> expected = {
        "> Posting PlayLog",
        "> Getting user",
        "> Saving stats",
        "> Start Checking Awards",
        "> Checking Master Matcher Award",
        "> Checking Smiling Happy People Award",
        "> Checking Game Finished Award",
        "> Checking if the player has completed the stage",
        "> Checking Exceptional Service Award",
        "> Checking Perfect Service Award",
        "> Checking Friendly Skies Award",
        "> Checking Stingy Maniac Award",
        "> Checking Heavenly Assistance Award",
    };
    EXPECT_EQ(Steps(), expected);
    EXPECT_EQ(posted, std::vector<std::string>{"Success"});
    // The game-finished, Exceptional, Perfect Service and Supreme-like per-stage awards arrive in
    // the order the checks run.
    EXPECT_EQ(earned, (std::vector<int>{37, 33, 34, 43}));
}

TEST_F(LevelResultsTest, AFailedLevelPostsFailedAndKeepsTheStatistics)
{
    Place(1, 2);
    LevelPerformance& record = user().Get_Level_Performance(1, 2);

    // 0 bars is a failure. Its third logged step is "> Failed!", it leaves the saved statistics
    // empty, and it marks the level played and failed.
    Finalise(Finished(1, 2, 0));
    EXPECT_EQ(posted, std::vector<std::string>{"Failed"});
    const std::vector<std::string> steps = Steps();
    ASSERT_GE(steps.size(), 4u);
    EXPECT_EQ(steps[2], "> Failed!");
    EXPECT_EQ(steps[3], "> Start Checking Awards");
    EXPECT_EQ(record.mLevelStats, LevelStats{});
    EXPECT_TRUE(record.mHasPlayed);
    EXPECT_TRUE(record.mHasFailed);
    EXPECT_FALSE(record.mHasReplayed);

    // A second finish is a replay; passing it says the last finish did not fail.
    Finalise(Finished(1, 2, 2));
    // The second finish is a replay, and passing it clears the failed mark and saves step 2.
    EXPECT_EQ(posted, (std::vector<std::string>{"Failed", "Success"}));
    EXPECT_TRUE(record.mHasReplayed);
    EXPECT_FALSE(record.mHasFailed);
    EXPECT_EQ(record.mLevelStats.mScoreStep, 2);
}

TEST_F(LevelResultsTest, StatisticsKeepTheBestStepAndTheFewestLosses)
{
    Place(1, 3);
    LevelPerformance& record = user().Get_Level_Performance(1, 1);

    // The first pass takes the level's losses, not the empty record's zero.
    Finalise(Finished(1, 1, 3));
    // The losses come from the first pass itself (2), not from the empty record's zero.
    EXPECT_EQ(record.mLevelStats.mAirplanesLost, 2);
    EXPECT_EQ(record.mLevelStats.mScoreStep, 3);

    FinishedLevel worse = Finished(1, 1, 1);
    worse.mLevelStats.mAirplanesLost = 5;
    worse.mLevelStats.mAirplanesServed = 5;
    // The worse pass keeps the best step of 3 and the lower loss count of 2, yet the served count
    // follows this finish (5).
    Finalise(worse);
    EXPECT_EQ(record.mLevelStats.mScoreStep, 3);
    EXPECT_EQ(record.mLevelStats.mAirplanesLost, 2);
    EXPECT_EQ(record.mLevelStats.mAirplanesServed, 5);

    FinishedLevel cleaner = Finished(1, 1, 2);
    cleaner.mLevelStats.mAirplanesLost = 1;
    Finalise(cleaner);
    EXPECT_EQ(record.mLevelStats.mScoreStep, 3);
    // A later pass with fewer losses lowers the saved losses to 1 while the step stays 3.
    EXPECT_EQ(record.mLevelStats.mAirplanesLost, 1);
}

TEST_F(LevelResultsTest, StarsGainedPayIntoTheNextStage)
{
    // Stars are steps above one bar, with a failed 0 counted as 1. Stage 2 going from 1 to 3 bars
    // gains two stars at 250, so 500 goes to stage 3's levels up to the further level. Going from
    // 0 to 2 gains one star, 250. Stage 1 going from 1 to 5 gains four stars at 100, 400. When the
    // further stage is still the played one, nothing is paid.
    const struct
    {
        const char* what;
        int stage, further_stage, further_level, old_step, new_step;
        std::vector<int> next_stage_money; // levels 1.. of stage + 1
    } cases[] = {
        {"1 to 3 bars, next stage reached up to level 2", 2, 3, 2, 1, 3, {500, 500, 0}},
        {"next stage passed: all its levels", 2, 4, 1, 1, 3, {500, 500, 500}},
        {"failed before counts from one bar", 2, 4, 1, 0, 2, {250, 250, 250}},
        {"no better than before", 2, 4, 1, 3, 3, {0, 0, 0}},
        {"a stage still being played through", 2, 2, 2, 1, 3, {0, 0, 0}},
        {"stage 1 pays its own amount", 1, 3, 1, 1, 5, {400, 400, 400}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_User();
        Place(c.further_stage, c.further_level);
        // The next stage's money is zeroed so that only what this finish pays shows.
        for (int level = 1; level <= 3; ++level)
            user().Get_Level_Performance(c.stage + 1, level).mMoney = 0;
        // Each case sets only level 1's earlier step; the finish replays level 1.
        user().Get_Level_Performance(c.stage, 1).mLevelStats.mScoreStep = c.old_step;

        Finalise(Finished(c.stage, 1, c.new_step));
        std::vector<int> money;
        for (int level = 1; level <= 3; ++level)
            money.push_back(user().Get_Level_Performance(c.stage + 1, level).mMoney);
        EXPECT_EQ(money, c.next_stage_money);
    }
}

TEST_F(LevelResultsTest, StarsOnTheLastStageGoNowhere)
{
    Place(4, 1);
    Finalise(Finished(3, 1, 4));
    // Stage 3 has no next stage, so no stage 4 record is created, though the step is still saved.
    EXPECT_EQ(user().Find_Level_Performance(4, 1), nullptr);
    EXPECT_EQ(user().Get_Level_Performance(3, 1).mLevelStats.mScoreStep, 4);
}

TEST_F(LevelResultsTest, PassingAStageMarksTheLevelsThatReachedPerfect)
{
    Place(2, 3);
    Pass_Levels(2, 2, 4);
    user().Get_Level_Performance(2, 1).mScore = 5000;
    user().Get_Level_Performance(2, 2).mScore = 4999;

    // Passing stage 2's last level raises earlier levels whose score reaches Perfect (5000) to
    // step 5: level 1 at 5000 rises, and level 2 at 4999 does not. Level 3's 5200 gives it step 5
    // even though 4 bars were reported.
    Finalise(Finished(2, 3, 4, 5200));
    EXPECT_EQ(user().Get_Level_Performance(2, 1).mLevelStats.mScoreStep, 5);
    EXPECT_EQ(user().Get_Level_Performance(2, 2).mLevelStats.mScoreStep, 4);
    EXPECT_EQ(user().Get_Level_Performance(2, 3).mScore, 5200);
    EXPECT_EQ(user().Get_Level_Performance(2, 3).mLevelStats.mScoreStep, 5);
}

TEST_F(LevelResultsTest, PerfectFollowsTheVariantThePlayerHas)
{
    Place(2, 3);
    // Bought on level 1, so the levels after it own the extra airplane too.
    LevelPerformance& first = user().Get_Level_Performance(2, 1);
    // Level 1 holds the extra-plane improvement, so its Perfect bar is the variant's 6000, and
    // 5500 leaves it at step 4.
    first.Set_Improvement(DB().Get_Area(2).Get_Extra_Plane_Improvement());
    Pass_Levels(2, 2, 4);
    first.mScore = 5500;

    Finalise(Finished(2, 3, 4, 3900));
    EXPECT_EQ(first.mLevelStats.mScoreStep, 4);
    EXPECT_TRUE(user().Get_Level_Performance(2, 3).mHasBought); // inherited the improvement
}

TEST_F(LevelResultsTest, AFrontierReplayOfTheLastLevelKeepsTheBestScore)
{
    Place(2, 3);
    user().Get_Level_Performance(2, 3).mScore = 4500;
    // Level 3 is the frontier, and a replay scoring 1200 keeps the earlier 4500.
    Finalise(Finished(2, 3, 1, 1200));
    EXPECT_EQ(user().Get_Level_Performance(2, 3).mScore, 4500);
}

TEST_F(LevelResultsTest, AwardsJudgedAtTheEndOfALevel)
{
    // Each case runs on a fresh profile. `setup` shapes the records, `finish` builds the finished
    // level, and `awards` is the exact order the callback must see.
    const struct
    {
        const char* what;
        std::function<void(LevelResultsTest&)> setup;
        std::function<FinishedLevel()> finish;
        std::vector<int> awards;
    } cases[] = {
        {"gate combos at their maximum", [](LevelResultsTest& t) { t.Place(1, 3); },
         [] {
             FinishedLevel f = Finished(1, 2, 2);
             f.mGateCombosAtMax = true;
             return f;
         },
         {28}},
        {"gate combos count on a failed level too", [](LevelResultsTest& t) { t.Place(1, 3); },
         [] {
             FinishedLevel f = Finished(1, 2, 0);
             f.mGateCombosAtMax = true;
             return f;
         },
         {28}},
        {"every airplane early and none lost", [](LevelResultsTest& t) { t.Place(1, 3); },
         [] {
             FinishedLevel f = Finished(1, 2, 2);
             f.mLevelStats = {10, 0, 10, 10, 0, 0, 10, 0, 0, 2};
             return f;
         },
         {26}},
        {"one departure on time", [](LevelResultsTest& t) { t.Place(1, 3); },
         [] {
             FinishedLevel f = Finished(1, 2, 2);
             f.mLevelStats = {10, 0, 10, 10, 0, 0, 9, 1, 0, 2};
             return f;
         },
         {}},
        {"a level without airplanes", [](LevelResultsTest& t) { t.Place(1, 3); },
         [] {
             FinishedLevel f = Finished(1, 2, 2);
             f.mLevelStats = {};
             return f;
         },
         {}},
        {"level 3 of 4 at the frontier: stage not done",
         [](LevelResultsTest& t) {
             t.Place(1, 3);
             // Level 4 exists in stage 1, so finishing level 3 does not complete the stage even
             // with every level at step 5.
             t.Pass_Levels(1, 4, 5);
         },
         [] { return Finished(1, 3, 5); }, {}},
        {"last level of a stage, all Supreme, none lost, nothing bought",
         [](LevelResultsTest& t) {
             t.Place(1, 4);
             // Levels 1 to 3 at Supreme plus a last level at Supreme with nothing lost and nothing
             // bought earns 33, 27 and 43.
             t.Pass_Levels(1, 3, 4);
         },
         [] {
             FinishedLevel f = Finished(1, 4, 4);
             f.mLevelStats.mAirplanesLost = 0;
             return f;
         },
         {33, 27, 43}},
        {"all Perfect but one level lost an airplane and one bought",
         [](LevelResultsTest& t) {
             t.Place(1, 4);
             t.Pass_Levels(1, 3, 5);
             // A lost airplane on level 2 and a purchase on level 3 leave only 33 and 34, though
             // every level is Perfect.
             t.user().Get_Level_Performance(1, 2).mLevelStats.mAirplanesLost = 1;
             t.user().Get_Level_Performance(1, 3).mHasBought = true;
         },
         [] {
             FinishedLevel f = Finished(1, 4, 5);
             f.mLevelStats.mAirplanesLost = 0;
             return f;
         },
         {33, 34}},
        {"a failed last level completes nothing",
         [](LevelResultsTest& t) {
             t.Place(1, 4);
             t.Pass_Levels(1, 3, 5);
         },
         [] { return Finished(1, 4, 0); }, {}},
        {"a level never passed spoils the stage",
         [](LevelResultsTest& t) {
             t.Place(2, 1);
             t.Pass_Levels(1, 4, 5);
             // Level 2 at step 0 counts as never passed, and that alone withholds every stage
             // award.
             t.user().Get_Level_Performance(1, 2).mLevelStats.mScoreStep = 0;
         },
         [] { return Finished(1, 1, 5); }, {}},
        {"replay on an earlier stage", [](LevelResultsTest& t) { t.Place(2, 1); t.Pass_Levels(1, 4, 4); },
         [] { return Finished(1, 1, 4); }, {33, 27, 43}},
        {"further level beyond the stage", [](LevelResultsTest& t) { t.Place(1, 5); t.Pass_Levels(1, 4, 4); },
         [] { return Finished(1, 2, 4); }, {33, 27, 43}},
        {"last level of the last stage, Exceptional everywhere",
         [](LevelResultsTest& t) {
             t.Place(3, 3);
             // Award 33 is already held for stages 1 and 2, so earning it for stage 3 also brings
             // 39. Without stage 2, 39 is not granted.
             t.user().Get_AwardInfo(33).Push(0, 1);
             t.user().Get_AwardInfo(33).Push(0, 2);
             t.Pass_Levels(3, 2, 4);
         },
         [] { return Finished(3, 3, 4); }, {37, 33, 43, 39}},
        {"last level of the last stage, stage 2 not Exceptional",
         [](LevelResultsTest& t) {
             t.Place(3, 3);
             t.user().Get_AwardInfo(33).Push(0, 1);
             t.Pass_Levels(3, 2, 4);
         },
         [] { return Finished(3, 3, 4); }, {37, 33, 43}},
        {"the game finished failing the last level", [](LevelResultsTest& t) { t.Place(3, 3); },
         [] { return Finished(3, 3, 0); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_User();
        c.setup(*this);
        Finalise(c.finish());
        EXPECT_EQ(earned, c.awards);
    }
}

TEST_F(LevelResultsTest, ConcatenatedAwards)
{
    // Awards 21 to 36 are all earned with data 250 and 48 pushed pairs, the state the gold-medal
    // check accepts.
    const auto gold_medals = [](User& u) {
        for (int medal = 21; medal <= 36; ++medal) {
            AwardInfo& info = u.Get_AwardInfo(medal);
            info.Set_Earned(true);
            info.Set_Data(250);
            for (int i = 0; i < 48; ++i)
                info.Push(i, 1);
        }
    };
    const struct
    {
        const char* what;
        std::function<void(User&)> setup;
        std::vector<int> awards;
    } cases[] = {
        {"nothing yet", [](User&) {}, {}},
        {"a pin for every stage",
         [](User& u) {
             // Pins 45, 46 and 47, one per stage, earn 41. Missing pin 46 earns nothing.
             for (int pin = 45; pin < 45 + Stage_Count; ++pin)
                 u.Get_AwardInfo(pin).Set_Earned(true);
         },
         {41}},
        {"one pin missing",
         [](User& u) {
             u.Get_AwardInfo(45).Set_Earned(true);
             u.Get_AwardInfo(47).Set_Earned(true);
         },
         {}},
        {"every medal gold", gold_medals, {42}},
        {"one medal silver",
         [&](User& u) {
             gold_medals(u);
             // Data 249 on medal 32 is one short, and it alone withholds 42.
             u.Get_AwardInfo(32).Set_Data(249);
         },
         {}},
        {"Perfect Service on every stage",
         [](User& u) {
             for (int stage = 1; stage <= Stage_Count; ++stage)
                 u.Get_AwardInfo(34).Push(0, stage);
         },
         {40}},
        {"Perfect Service on two stages of three",
         [](User& u) {
             u.Get_AwardInfo(34).Push(0, 1);
             u.Get_AwardInfo(34).Push(0, 2);
         },
         {}},
        {"earned before: not again",
         [](User& u) {
             for (int stage = 1; stage <= Stage_Count; ++stage)
                 u.Get_AwardInfo(34).Push(0, stage);
             // 40 is already earned, so the complete Perfect Service set does not grant it again.
             u.Get_AwardInfo(40).Set_Earned(true);
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_User();
        c.setup(user());
        Finaliser().Check_Concatenated_Awards();
        EXPECT_EQ(earned, c.awards);
    }

    const std::vector<std::string> all = Steps();
    ASSERT_GE(all.size(), 4u);
    // Every case logs the same four check lines, so the last four in the log come from the final
    // case.
    const std::vector<std::string> steps(all.end() - 4, all.end());
    const std::vector<std::string> expected = {
        "> Checking Concatenated Awards",
        "> Checking All Hidden Games done (GAME_MASTER)",
        "> Checking all medals on gold (GOLD_MASTER)",
        "> Checking All Levels of All Stages with Perfect Score (PERFECT_PLAY)",
    };
    EXPECT_EQ(steps, expected);
}

TEST_F(LevelResultsTest, MedalLevelsCountStagesLevelsOrTheBest)
{
    // Per-stage medal 27: 3 pairs give level 0, 4 to 8 give 1, and 9 gives 2. Per-level medal 26:
    // 47 pairs give 1 and 48 give 2. Best-value medals use the data alone: 24 at 6 gives 1 and at
    // 7 gives 2, and 36 at 99 gives 1 and at 100 gives 2.
    const struct
    {
        int medal;
        int pairs;
        int data;
        int level;
    } cases[] = {
        {27, 3, 0, 0}, {27, 4, 0, 1}, {27, 8, 0, 1}, {27, 9, 0, 2},  // per stage: pairs
        {26, 47, 0, 1}, {26, 48, 0, 2},                              // per level: pairs
        {24, 9, 6, 1}, {24, 0, 7, 2}, {36, 0, 99, 1}, {36, 0, 100, 2}, // best: data
    };
    for (const auto& c : cases) {
        User u;
        AwardInfo& info = u.Get_AwardInfo(c.medal);
        info.Set_Data(c.data);
        for (int i = 0; i < c.pairs; ++i)
            info.Push(i, 1);
        EXPECT_EQ(LevelFinaliser::Medal_Level(u, c.medal), c.level) << c.medal << " " << c.pairs << " " << c.data;
    }
    // Award 37 is refused by Medal_Level, so Error_Of reports something other than "(no error)".
    EXPECT_NE(Error_Of([] { LevelFinaliser::Medal_Level(User(), 37); }), "(no error)");
}

TEST_F(LevelResultsTest, AcceptingAtTheFrontierOpensTheNextLevel)
{
    Place(1, 2);
    LevelPerformance& record = user().Get_Level_Performance(1, 2);
    record.mMoney = 300;
    record.Set_Improvement(7);

    ResultAcceptance acceptance(user(), DB());
    EXPECT_EQ(acceptance.Accept(Finished(1, 2, 2, 1500)), ResultAcceptance::Next::Stage_Map);
    EXPECT_EQ(record.mScore, 1500);
    const LevelPerformance& next = user().Get_Level_Performance(1, 3);
    // The next level starts with this level's money plus its new score: 300 + 1500 = 1800. It also
    // inherits improvement 7.
    EXPECT_EQ(next.mMoney, 1800);
    EXPECT_EQ(next.Get_Improvements(), std::vector<int>{7});
    EXPECT_EQ(user().Get_FurtherLevel(), 3);
    EXPECT_EQ(user().Get_CurrentLevel(), 3);
}

TEST_F(LevelResultsTest, ABetterReplayAddsTheDifferenceToTheLevelsAfterIt)
{
    const struct
    {
        const char* what;
        int further_stage, further_level, new_score;
        std::vector<int> money; // levels 1 to 4 of stage 1 afterwards
    } cases[] = {
        {"on the further stage: up to the further level", 1, 3, 1500, {0, 1500, 2500, 100}},
        {"on a stage passed: every later level", 2, 1, 1500, {0, 1500, 2500, 600}},
        {"a lower score changes nothing", 2, 1, 900, {0, 1000, 2000, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Reset_User();
        Place(c.further_stage, c.further_level);
        for (int level = 1; level <= 4; ++level)
            user().Get_Level_Performance(1, level).mMoney = level == 4 ? 100 : (level - 1) * 1000;
        user().Get_Level_Performance(1, 1).mScore = 1000;

        EXPECT_EQ(ResultAcceptance(user(), DB()).Accept(Finished(1, 1, 1, c.new_score)),
                  ResultAcceptance::Next::Stage_Map);
        std::vector<int> money;
        for (int level = 1; level <= 4; ++level)
            money.push_back(user().Get_Level_Performance(1, level).mMoney);
        EXPECT_EQ(money, c.money);
        // The better of the old and new scores stays on level 1, and the current level always
        // moves to 2.
        EXPECT_EQ(user().Get_Level_Performance(1, 1).mScore, std::max(1000, c.new_score));
        EXPECT_EQ(user().Get_CurrentLevel(), 2);
        EXPECT_EQ(user().Get_FurtherLevel(), c.further_level);
    }
}

TEST_F(LevelResultsTest, TheLastLevelOfAStageLeadsToItsSummary)
{
    Place(1, 4);
    user().Set_CurrentLevel(4);
    ResultAcceptance acceptance(user(), DB());

    // First acceptance of the last level at 3 bars: the stage is marked complete, and the
    // perfect-scores message comes next.
    EXPECT_EQ(acceptance.Accept(Finished(1, 4, 3, 3300)), ResultAcceptance::Next::Perfect_Scores_Message);
    EXPECT_EQ(user().Get_CompletedStage(), 1);
    EXPECT_EQ(user().Get_Level_Performance(1, 4).mScore, 3300);

    // At 4 bars the summary comes next instead. The current and further levels stay at 4, and no
    // level 5 record appears because the stage has four levels.
    EXPECT_EQ(acceptance.Accept(Finished(1, 4, 4, 4300)), ResultAcceptance::Next::Stage_Summary);
    EXPECT_EQ(user().Get_Level_Performance(1, 4).mScore, 4300);
    EXPECT_EQ(user().Get_CurrentLevel(), 4);
    EXPECT_EQ(user().Get_FurtherLevel(), 4);
    EXPECT_EQ(user().Find_Level_Performance(1, 5), nullptr);
}

TEST_F(LevelResultsTest, AcceptingAFailedLevelChangesNothing)
{
    Place(1, 2);
    user().Set_CurrentLevel(2);
    EXPECT_EQ(ResultAcceptance(user(), DB()).Accept(Finished(1, 2, 0, 700)), ResultAcceptance::Next::Stage_Map);
    EXPECT_EQ(user().Get_CurrentLevel(), 2);
    EXPECT_EQ(user().Get_FurtherLevel(), 2);
    // A failure at 0 bars creates no record and moves neither the current level nor the further
    // level.
    EXPECT_EQ(user().Get_Level_Performances_Count(), 0);
}

TEST_F(LevelResultsTest, StageClearMoneyCountsTheStarsOfTheStage)
{
    Pass_Levels(2, 3, 1);
    user().Get_Level_Performance(2, 1).mLevelStats.mScoreStep = 3;
    user().Get_Level_Performance(2, 3).mLevelStats.mScoreStep = 5;
    // Steps 3, 1 and 5 give 2 + 0 + 4 = 6 stars, and the funds are 2000 + 6 * 250 = 3500. Stage 1
    // has no records, so 0.
    EXPECT_EQ(StageClearMoney::Count_Stars(user(), DB(), 2), 6);
    EXPECT_EQ(StageClearMoney::Funds(user(), DB(), 2), 2000 + 6 * 250);
    EXPECT_EQ(StageClearMoney::Count_Stars(user(), DB(), 1), 0);

    LevelPerformance& first = user().Get_Level_Performance(3, 1);
    first.Set_Improvement(9);
    first.mMoney = 12;
    // Paying into stage 3 overwrites its first level's money and clears that level's improvements.
    StageClearMoney::Pay_Into_Next_Stage(user(), DB(), 2, 3500);
    EXPECT_EQ(first.mMoney, 3500);
    EXPECT_TRUE(first.Get_Improvements().empty());

    // Stage 3 has no next stage, so paying from it is refused.
    EXPECT_NE(Error_Of([&] { StageClearMoney::Pay_Into_Next_Stage(user(), DB(), 3, 100); }), "(no error)");
}

// Stage 2 passed for the first time pays stage 3 its funds; the player buys
// there and moves on; stage 2's last level passed again with more stars must
// keep what was bought and add only the money of the new stars.
TEST_F(LevelResultsTest, PassingAStageAgainKeepsWhatTheNextStageBoughtAndPaysTheNewStars)
{
    user().Set_FurtherStage(2);
    user().Set_FurtherLevel(3);
    Pass_Levels(2, 3, 2); // one star a level
    const int stars = StageClearMoney::Count_Stars(user(), DB(), 2);
    ASSERT_EQ(stars, 3);
    // Three stars: the first pass pays 2000 + 3 * 250 = 2750 into stage 3, level 1.
    StageClearMoney::Pay_Stage_Passed(user(), DB(), 2, stars);
    EXPECT_EQ(user().Get_Level_Performance(3, 1).mMoney, 2000 + 3 * 250);

    // Moving on: stage 3 reached, an improvement bought in its first level,
    // its second level reached with a copy of it.
    user().Set_FurtherStage(3);
    user().Set_FurtherLevel(2);
    auto first = [&]() -> LevelPerformance& { return user().Get_Level_Performance(3, 1); };
    first().Set_Improvement(9);
    first().mMoney -= 1500;
    user().Get_Level_Performance(3, 2).Set_Improvements({9});
    user().Get_Level_Performance(3, 2).mMoney = 900;

    // Stage 2's last level again, two bars better.
    user().Get_Level_Performance(2, 3).mLevelStats.mScoreStep = 4;
    // Level 3's step is now 4, so the count is 5 against the 3 passed in. The two new stars add
    // 500 to each reached level of stage 3 and leave their improvements alone.
    StageClearMoney::Pay_Stage_Passed(user(), DB(), 2, stars);
    EXPECT_EQ(first().Get_Improvements(), std::vector<int>{9});
    EXPECT_EQ(first().mMoney, 2000 + 3 * 250 - 1500 + 2 * 250);
    EXPECT_EQ(user().Get_Level_Performance(3, 2).mMoney, 900 + 2 * 250);
    EXPECT_EQ(user().Find_Level_Performance(3, 3), nullptr) << "a level not reached yet is left alone";

    // Passed again without a new star: nothing changes.
    StageClearMoney::Pay_Stage_Passed(user(), DB(), 2, StageClearMoney::Count_Stars(user(), DB(), 2));
    // The star count is passed in fresh, so the difference is zero and money stays put.
    EXPECT_EQ(first().mMoney, 2000 + 3 * 250 - 1500 + 2 * 250);
    EXPECT_EQ(first().Get_Improvements(), std::vector<int>{9});
}

TEST_F(LevelResultsTest, ALevelOutsideTheDatabaseIsRefused)
{
    // Errors name the class and the stage and level that are missing from the database. Neither
    // path posts anything or creates records.
    EXPECT_EQ(Error_Of([&] { Finalise(Finished(1, 9, 2)); }),
              "LevelFinaliser -> Stage 1, Level 9 is not in the levels database");
    EXPECT_EQ(Error_Of([&] { ResultAcceptance(user(), DB()).Accept(Finished(7, 1, 2)); }),
              "ResultAcceptance -> Stage 7, Level 1 is not in the levels database");
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(user().Get_Level_Performances_Count(), 0);
}

TEST_F(LevelResultsTest, FurtherLevelBeyondTheTableBoundsTheMoney)
{
    // A damaged profile: the further level lies far past the stage.
    Place(3, 40);
    // A further level of 40 lies far past area 3's three levels. One new star (1 to 2 bars) pays
    // 250 only up to level 3, and accepting a 9000 score on stage 3 level 1 creates no level 4
    // either.
    user().Get_Level_Performance(2, 1).mLevelStats.mScoreStep = 1;
    Finalise(Finished(2, 1, 2));
    EXPECT_EQ(user().Get_Level_Performance(3, 3).mMoney, 250);
    EXPECT_EQ(user().Find_Level_Performance(3, 4), nullptr);

    ResultAcceptance(user(), DB()).Accept(Finished(3, 1, 2, 9000));
    EXPECT_EQ(user().Find_Level_Performance(3, 4), nullptr);
}
