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
};
