/*
 * Writes one finished level into the player's profile. Finalise checks the level, posts the play
 * log, merges the statistics on a success and then checks the awards. The played flags are set
 * last. Save_Stats runs before Check_Awards because the stage awards read what it writes: the
 * score step, mHasBought and the Perfect steps from Mark_Perfect_Levels. Within Check_Awards, Game
 * Finished and Exceptional Service are earned before Heavenly Assistance reads them. The earn
 * callback must therefore apply each award at once. Check_Concatenated_Awards and Medal_Level
 * stand apart and read only award records.
 */
#include "game/airport/LevelFinaliser.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/User.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {

// Score steps compared against a record's mScoreStep: Goal_Step is the level passed, and
// Perfect_Step is the one Mark_Perfect_Levels writes.
constexpr int Goal_Step = 1;
constexpr int Supreme_Step = 4;
constexpr int Perfect_Step = 5;

// Silver and gold thresholds of the medals 21 to 36, and whether a medal
// counts its best number (its data) rather than the stages or levels it was
// earned at.
struct MedalRule
{
    int silver;
    int gold;
    bool best;
};
// Indexed by medal minus First_Medal, so the 16 entries cover medals 21 to 36 in order;
// Medal_Level reads them.
constexpr std::array<MedalRule, 16> Medal_Rules = {{
    {3, 6, false},    // 21
    {3, 7, false},    // 22
    {2, 3, false},    // 23
    {4, 7, true},     // 24
    {10, 15, true},   // 25
    {20, 48, false},  // 26
    {4, 9, false},    // 27
    {8, 16, false},   // 28
    {4, 7, false},    // 29
    {3, 7, false},    // 30
    {3, 6, false},    // 31
    {100, 250, true}, // 32
    {4, 9, false},    // 33
    {4, 9, false},    // 34
    {8, 24, false},   // 35
    {50, 100, true},  // 36
}};

void Log_Line(const char* line)
{
    Log::Get().Print(line);
}

} // namespace

LevelFinaliser::LevelFinaliser(User& user, LevelsDB& levels, int stage_count, Award_Earner earn, Play_Log_Poster post)
    : mUser(user), mLevels(levels), mStageCount(stage_count), mEarn(std::move(earn)), mPost(std::move(post))
{
}

// Throws before touching the profile, so an unknown level leaves the record unchanged.
void LevelFinaliser::Finalise(const FinishedLevel& finished)
{
    if (!mLevels.Is_Level(finished.mStage, finished.mLevel))
        throw Nimbo::Exception("LevelFinaliser -> Stage " + std::to_string(finished.mStage) + ", Level " +
                               std::to_string(finished.mLevel) + " is not in the levels database");

    Log_Line("> Posting PlayLog\n");
    Log_Line("> Getting user\n");
    // Get_Level_Performance is used here, not Find, so a first finish creates the record that the
    // flags below are set on.
    LevelPerformance& record = mUser.Get_Level_Performance(finished.mStage, finished.mLevel);

    if (finished.Is_Failed()) {
        Log_Line("> Failed!\n");
        mPost("Failed");
    } else {
        mPost("Success");
        Log_Line("> Saving stats\n");
        Save_Stats(finished, record);
    }

    Check_Awards(finished);

    // mHasPlayed is still the value from before this finish here, so only a second or later finish
    // marks the level as replayed.
    if (record.mHasPlayed)
        record.mHasReplayed = true;
    record.mHasPlayed = true;
    // The flag tells how the last finish went, so a later success clears it.
    record.mHasFailed = finished.Is_Failed();
}

void LevelFinaliser::Save_Stats(const FinishedLevel& finished, LevelPerformance& record)
{
    // The old statistics are copied before they are overwritten, because the step, the airplanes
    // lost and the star gain below compare against them.
    const LevelStats old = record.mLevelStats;
    record.mLevelStats = finished.mLevelStats;
    // The bars reached are the level's step, whatever the gathered copy says.
    record.mLevelStats.mScoreStep = std::max(old.mScoreStep, finished.mBarsReached);
    // Until a level has been passed once its record holds no statistics, and
    // its zero must not pass for "no airplane lost".
    if (old.mScoreStep >= Goal_Step)
        record.mLevelStats.mAirplanesLost = std::min(old.mAirplanesLost, finished.mLevelStats.mAirplanesLost);

    if (record.mLevelStats.mScoreStep > old.mScoreStep) {
        // Only steps above the goal earn stars. Example: old 0 and new 3 give 3 - 1 = 2 stars; old
        // 2 and new 4 give 2.
        const int gained = std::max(record.mLevelStats.mScoreStep, Goal_Step) - std::max(old.mScoreStep, Goal_Step);
        Apply_Star_Money(finished.mStage, finished.mLevel, gained);
    }

    if (finished.mStage == mUser.Get_FurtherStage() && Is_Last_Level(finished.mStage, finished.mLevel)) {
        // The best score is kept: a weaker replay of the last level must not
        // lower it.
        record.mScore = std::max(record.mScore, finished.mScore);
        // Marking runs only when the frontier stage's last level is finished, after its best score
        // is stored.
        Mark_Perfect_Levels(finished.mStage);
    }

    // Recomputed on every success from the record's current improvements; Stingy Maniac reads it.
    record.mHasBought = !record.Get_Improvements().empty();
}

void LevelFinaliser::Apply_Star_Money(int stage, int level, int gained)
{
    // Zero or a negative gain pays nothing.
    if (gained < 1)
        return;
    const int levels_count = mLevels.Get_Area(stage).mLevelsCount;
    // A stage still being played through: its stars are paid by the stage
    // summary at its end.
    if (stage == mUser.Get_FurtherStage() && level < levels_count && levels_count >= mUser.Get_FurtherLevel())
        return;

    const int next = stage + 1;
    // Finishing the build's last stage pays no stage beyond it.
    if (next > mStageCount)
        return;
    // The next stage's index must be below the database's area count; otherwise the money is
    // skipped and a line is logged, with no throw.
    if (next >= mLevels.Get_Areas_Count()) {
        Log::Get().Printf("LevelFinaliser::Apply_Star_Money -> Stage %d is not in the levels database: "
                          "no star money paid\n",
                          next);
        return;
    }
    int last = mLevels.Get_Area(next).mLevelsCount;
    // On the frontier stage, levels past the further level are not reached yet and get nothing.
    // Example: 8 levels with further level 3 pays levels 1 to 3.
    if (next == mUser.Get_FurtherStage())
        last = std::min(last, mUser.Get_FurtherLevel());

    // Example: a per-star amount of 100 and 2 stars gained add 200 to each paid level.
    const int amount = mLevels.Get_Area(stage).mPerStarAmount * gained;
    for (int l = 1; l <= last; ++l)
        mUser.Get_Level_Performance(next, l).mMoney += amount;
}

void LevelFinaliser::Mark_Perfect_Levels(int stage)
{
    const int levels_count = mLevels.Get_Area(stage).mLevelsCount;
    for (int l = 1; l <= levels_count; ++l) {
        // Levels never played have no record and are skipped, not created.
        LevelPerformance* record = mUser.Find_Level_Performance(stage, l);
        if (!record)
            continue;
        // The Perfect threshold comes from the variant the player faces, which depends on the
        // extra plane.
        const bool extra_plane = mLevels.Is_Extra_Plane(stage, l, mUser);
        const int perfect = mLevels.Get_Variant(stage, l, extra_plane).mPerfect;
        // A level without bars in the table has a Perfect of 0, which any
        // record would reach.
        if (perfect > 0 && record->mScore >= perfect)
            record->mLevelStats.mScoreStep = Perfect_Step;
    }
}

void LevelFinaliser::Check_Awards(const FinishedLevel& finished)
{
    Log_Line("> Start Checking Awards\n");

    Log_Line("> Checking Master Matcher Award\n");
    if (finished.mGateCombosAtMax)
        Earn(Award_Master_Matcher);

    Log_Line("> Checking Smiling Happy People Award\n");
    const LevelStats& stats = finished.mLevelStats;
    // Example: the award needs every airplane to arrive early and leave early, with none lost.
    const int airplanes = stats.mHasPlayed;
    if (airplanes > 0 && stats.mAirplanesLost == 0 && stats.mEarlyArrivals == airplanes &&
        stats.mEarlyDepartures == airplanes)
        Earn(Award_Smiling_Happy_People);

    Log_Line("> Checking Game Finished Award\n");
    // Only a success on the last level of the build's last stage finishes the game.
    if (!finished.Is_Failed() && finished.mStage == mStageCount && Is_Last_Level(finished.mStage, finished.mLevel))
        Earn(Award_Game_Finished);

    Log_Line("> Checking if the player has completed the stage\n");
    // Stage awards are checked on every finish inside a completed stage, so a replay that raises a
    // level's step can still earn them.
    if (Is_Stage_Completed(finished))
        Check_Stage_Awards(finished.mStage);

    // This reads the record right after the Game Finished earning above, so the callback must
    // already have applied it.
    if (mUser.Get_AwardInfo(Award_Game_Finished).Get_Earned())
        Check_Heavenly_Assistance();
}

bool LevelFinaliser::Is_Stage_Completed(const FinishedLevel& finished)
{
    const int further_stage = mUser.Get_FurtherStage();
    // Every stage before the frontier has been passed.
    if (finished.mStage < further_stage)
        return true;
    // Failing the last level does not complete its stage.
    if (!finished.Is_Failed() && Is_Last_Level(finished.mStage, finished.mLevel))
        return true;
    // The further level only speaks for the further stage.
    return finished.mStage == further_stage &&
           mUser.Get_FurtherLevel() > mLevels.Get_Area(finished.mStage).mLevelsCount;
}

// Exceptional Service is earned first so that Check_Heavenly_Assistance, which runs next, can read
// it.
void LevelFinaliser::Check_Stage_Awards(int stage)
{
    // A level never passed (or without a record) spoils every one of these.
    Log_Line("> Checking Exceptional Service Award\n");
    if (Every_Level_Of(stage, [](const LevelPerformance& r) { return r.mLevelStats.mScoreStep >= Supreme_Step; }))
        Earn(Award_Exceptional_Service);

    Log_Line("> Checking Perfect Service Award\n");
    if (Every_Level_Of(stage, [](const LevelPerformance& r) { return r.mLevelStats.mScoreStep == Perfect_Step; }))
        Earn(Award_Perfect_Service);

    Log_Line("> Checking Friendly Skies Award\n");
    if (Every_Level_Of(stage, [](const LevelPerformance& r) {
            return r.mLevelStats.mScoreStep >= Goal_Step && r.mLevelStats.mAirplanesLost == 0;
        }))
        Earn(Award_Friendly_Skies);

    Log_Line("> Checking Stingy Maniac Award\n");
    if (Every_Level_Of(stage, [](const LevelPerformance& r) {
            return r.mLevelStats.mScoreStep >= Goal_Step && !r.mHasBought;
        }))
        Earn(Award_Stingy_Maniac);
}

// Returns at the first stage from 1 to mStageCount that the Exceptional Service record does not
// Find with 0; the award needs all of them.
void LevelFinaliser::Check_Heavenly_Assistance()
{
    Log_Line("> Checking Heavenly Assistance Award\n");
    const AwardInfo& exceptional = mUser.Get_AwardInfo(Award_Exceptional_Service);
    for (int s = 1; s <= mStageCount; ++s) {
        if (!exceptional.Find(0, s))
            return;
    }
    Earn(Award_Heavenly_Assistance);
}

// A missing record fails the check, and a stage with no levels passes it.
bool LevelFinaliser::Every_Level_Of(int stage, const std::function<bool(const LevelPerformance&)>& holds) const
{
    const int levels_count = mLevels.Get_Area(stage).mLevelsCount;
    for (int l = 1; l <= levels_count; ++l) {
        const LevelPerformance* record = mUser.Find_Level_Performance(stage, l);
        if (!record || !holds(*record))
            return false;
    }
    return true;
}

bool LevelFinaliser::Is_Last_Level(int stage, int level) const
{
    // Levels are numbered from 1, so the last level's number equals the area's level count.
    return level == mLevels.Get_Area(stage).mLevelsCount;
}

// Each award is skipped once earned, so calling this again earns nothing twice.
void LevelFinaliser::Check_Concatenated_Awards()
{
    Log_Line("> Checking Concatenated Awards\n");

    Log_Line("> Checking All Hidden Games done (GAME_MASTER)\n");
    if (!mUser.Get_AwardInfo(Award_Game_Master).Get_Earned()) {
        bool all = true;
        // Stage i + 1 uses pin 45 + i. Ten stages use pins 45 to 54; an eleventh would need pin
        // 55.
        for (int i = 0; i < mStageCount && all; ++i) {
            const int pin = First_Mini_Game_Pin + i;
            // A build with more stages than pins can never have them all.
            all = pin <= Last_Mini_Game_Pin && mUser.Get_AwardInfo(pin).Get_Earned();
        }
        if (all)
            Earn(Award_Game_Master);
    }

    Log_Line("> Checking all medals on gold (GOLD_MASTER)\n");
    if (!mUser.Get_AwardInfo(Award_Gold_Master).Get_Earned()) {
        bool all = true;
        // The loop stops at the first medal below gold.
        for (int medal = First_Medal; medal <= Last_Medal && all; ++medal)
            all = Medal_Level(mUser, medal) == Gold_Medal_Level;
        if (all)
            Earn(Award_Gold_Master);
    }

    Log_Line("> Checking All Levels of All Stages with Perfect Score (PERFECT_PLAY)\n");
    // Needs Perfect Service counted exactly once per stage of the build.
    if (!mUser.Get_AwardInfo(Award_Perfect_Play).Get_Earned() &&
        mUser.Get_AwardInfo(Award_Perfect_Service).Get_Count() == mStageCount)
        Earn(Award_Perfect_Play);
}

int LevelFinaliser::Medal_Level(const User& user, int award)
{
    // Throws for any award outside 21 to 36 instead of reading past the table.
    if (award < First_Medal || award > Last_Medal)
        throw Nimbo::Exception("LevelFinaliser::Medal_Level -> Award " + std::to_string(award) + " is no medal");
    const MedalRule& rule = Medal_Rules[static_cast<size_t>(award - First_Medal)];
    const AwardInfo& info = user.Get_AwardInfo(award);
    // Example: medal 24 counts its data; with silver 4 and gold 7, a value of 5 gives silver (1),
    // and 7 or more gives gold (2).
    const int value = rule.best ? info.Get_Data() : info.Get_Count();
    if (value < rule.silver)
        return 0;
    return value < rule.gold ? 1 : 2;
}
