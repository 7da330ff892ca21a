#pragma once

#include "game/airport/FinishedLevel.h"

#include <functional>
#include <string>

class LevelPerformance;
class LevelsDB;
class User;

// Writes a finished level into the player's profile: posts the play log,
// merges the statistics, pays the stars earned into the next stage, marks
// Perfect levels once a stage is passed and checks the awards that are
// judged at the end of a level. Runs once per finished level.
//
// Awards are earned through the callback, which alone updates the user's
// award records (the award rules decide how, per award); this class only
// reads them. So the callback must apply an earning before it returns: the
// later checks read what the earlier ones earned.
class LevelFinaliser
{
public:
    using Award_Earner = std::function<void(int award, int data)>;
    // "Success" or "Failed".
    using Play_Log_Poster = std::function<void(const std::string& status)>;

    static constexpr int Award_Smiling_Happy_People = 26;
    static constexpr int Award_Friendly_Skies = 27;
    static constexpr int Award_Master_Matcher = 28;
    static constexpr int Award_Exceptional_Service = 33;
    static constexpr int Award_Perfect_Service = 34;
    static constexpr int Award_Game_Finished = 37;
    static constexpr int Award_Heavenly_Assistance = 39;
    static constexpr int Award_Perfect_Play = 40;
    static constexpr int Award_Game_Master = 41;
    static constexpr int Award_Gold_Master = 42;
    static constexpr int Award_Stingy_Maniac = 43;
    static constexpr int First_Mini_Game_Pin = 45;
    static constexpr int Last_Mini_Game_Pin = 54;
    static constexpr int First_Medal = 21;
    static constexpr int Last_Medal = 36;
    static constexpr int Gold_Medal_Level = 2;

    // `stage_count` is the build's number of stages (stage 0, the tutorial,
    // not counted). `levels` must be loaded.
    LevelFinaliser(User& user, LevelsDB& levels, int stage_count, Award_Earner earn, Play_Log_Poster post);

    // Every step of a level's end, in order. Throws Nimbo::Exception when the
    // level is not in the levels database.
    void Finalise(const FinishedLevel& finished);

    // The awards that crown other awards (GAME_MASTER, GOLD_MASTER,
    // PERFECT_PLAY), checked once the last award notification is over.
    void Check_Concatenated_Awards();

    // Stars gained `gained` on a level of `stage`: pays the stage's per-star
    // amount for each into the levels of the next stage the player can play,
    // unless the stage is still being played through (its summary pays them
    // then).
    void Apply_Star_Money(int stage, int level, int gained);

    // Bronze 0, silver 1, gold 2 for medal `award` (21 to 36).
    static int Medal_Level(const User& user, int award);

private:
    void Save_Stats(const FinishedLevel& finished, LevelPerformance& record);
    void Mark_Perfect_Levels(int stage);
    void Check_Awards(const FinishedLevel& finished);
    void Check_Stage_Awards(int stage);
    void Check_Heavenly_Assistance();
    bool Is_Stage_Completed(const FinishedLevel& finished);
    bool Every_Level_Of(int stage, const std::function<bool(const LevelPerformance&)>& holds) const;
    bool Is_Last_Level(int stage, int level) const;
    void Earn(int award) const { mEarn(award, 0); }

    User& mUser;
    LevelsDB& mLevels;
    int mStageCount;
    Award_Earner mEarn;
    Play_Log_Poster mPost;
};
