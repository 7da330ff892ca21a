#pragma once

#include "game/dialogs/StandInDialog.h"

class FinalVictoryScene;
struct FinishedLevel;
class User;

// After a stage's last level: the stage's stars counted into money for the
// next stage, whose Continue moves the player on to it. A stand-in: it logs
// and presses Continue at once.
class StageSummaryDialog : public StandInDialog
{
public:
    const char* Get_Class_Name() const override { return "StageSummaryDialog"; }
    void Open(const FinishedLevel& finished);
    // What follows the game's last stage.
    void Set_Final_Victory(FinalVictoryScene* victory) { mFinalVictory = victory; }

private:
    void Continue(User& user, const FinishedLevel& finished);

    FinalVictoryScene* mFinalVictory = nullptr;
};
