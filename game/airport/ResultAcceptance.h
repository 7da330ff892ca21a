#pragma once

#include "game/airport/FinishedLevel.h"

class LevelsDB;
class User;

// Moves the player on once the final report is closed: keeps the best
// score, carries the money and improvements to the next level and says what
// the player sees next. Saving the profiles and the session is the caller's.
class ResultAcceptance
{
public:
    enum class Next
    {
        Stage_Map,              // the next level is chosen on the map
        Perfect_Scores_Message, // the stage is passed for the first time
        Stage_Summary,          // the stage's last level again: its money
    };

    // `levels` must be loaded.
    ResultAcceptance(User& user, LevelsDB& levels) : mUser(user), mLevels(levels) {}

    // A failed level changes nothing. Throws Nimbo::Exception when the level
    // is not in the levels database.
    Next Accept(const FinishedLevel& finished);

private:
    void Move_To_Next_Level(int stage, int level, int diff);

    User& mUser;
    LevelsDB& mLevels;
};
