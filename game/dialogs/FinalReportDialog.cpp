#include "game/dialogs/FinalReportDialog.h"

#include "engine/core/Log.h"
#include "game/airport/ResultAcceptance.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "game/services/GameServices.h"

void FinalReportDialog::Open(const FinishedLevel& finished)
{
    mFinished = finished;
    mOpen = true;
    Log::Get().Printf("FinalReportDialog: results of level %d-%d: %d points, %d bars\n", finished.mStage,
                      finished.mLevel, finished.mScore, finished.mBarsReached);
}

// Opened during one frame, it goes on at the next: what follows starts on a
// frame of its own.
bool FinalReportDialog::Update(float)
{
    if (mOpen)
        Continue();
    return true;
}

void FinalReportDialog::Continue()
{
    mOpen = false;
    GameServices& game = GameServices::Get();
    User& user = S_UsersManager::Get_Instance()->Get_Current_User();
    if (!mFinished.Is_Failed()) {
        const ResultAcceptance::Next next = ResultAcceptance(user, *LevelsDB::Get_Instance()).Accept(mFinished);
        // A passed stage shows the perfect-scores message or the stage
        // summary; either leads on to the next stage.
        if (next != ResultAcceptance::Next::Stage_Map)
            game.Open_Stage_Summary(mFinished);
    }
    // The results are the player's progress: kept before anything else. The
    // session saved when the level ended is spent with them: resumed, it
    // would pay the same level out a second time.
    user.Set_HasSavedGame(false);
    game.Save_Users();
    game.Start_Stage_Map();
}
