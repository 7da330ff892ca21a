#pragma once

class LevelsDB;
class User;

// The money a passed stage leaves for the next one: its clearing amount and
// its per-star amount for every star its levels earned.
class StageClearMoney
{
public:
    // Stars of `stage`: a level with n bars at best counts n - 1. Levels
    // without a record count none.
    static int Count_Stars(const User& user, LevelsDB& levels, int stage);
    // The stage-clear amount plus the stars times the per-star amount.
    static int Funds(const User& user, LevelsDB& levels, int stage);
    // The first level of the stage after `stage` starts with `funds` and no
    // improvements. Throws Nimbo::Exception when that stage is not in the
    // levels database.
    static void Pay_Into_Next_Stage(User& user, LevelsDB& levels, int stage, int funds);
    // `stage` passed, with `stars_before` its stars before the result that
    // passed it. Passed for the first time, the next stage's first level
    // gets the funds. Passed again after the player moved on, the next stage
    // keeps what was bought there, and every level of it the player has
    // reached starts richer by the per-star amount of each star gained.
    static void Pay_Stage_Passed(User& user, LevelsDB& levels, int stage, int stars_before);

private:
    static void Pay_Extra_Stars(User& user, LevelsDB& levels, int stage, int stars_before);
};
