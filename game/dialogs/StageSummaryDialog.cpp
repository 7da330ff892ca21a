#include "game/dialogs/StageSummaryDialog.h"

#include "engine/core/Log.h"
#include "game/airport/FinishedLevel.h"
#include "game/airport/StageClearMoney.h"
#include "game/dialogs/FinalVictoryScene.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "game/services/GameServices.h"

void StageSummaryDialog::Open(const FinishedLevel& finished)
{
    Log::Get().Printf("StageSummaryDialog: stage %d passed\n", finished.mStage);
    Continue(S_UsersManager::Get_Instance()->Get_Current_User(), finished);
}

// The stage's funds go to the next stage, which the player moves on to. A
// stage passed again after the player moved on only adds the money of the
// stars it gained: what was bought in the next stage stays. A last stage (or
// one whose successor has no levels yet) leaves the player where they are.
void StageSummaryDialog::Continue(User& user, const FinishedLevel& finished)
{
    LevelsDB& levels = *LevelsDB::Get_Instance();
    const int stage = finished.mStage;
    if (mFinalVictory && stage >= GameServices::Get().Get_Stage_Count())
        mFinalVictory->Start();
    if (!levels.Is_Level(stage + 1, 1)) {
        Log::Get().Printf("StageSummaryDialog: stage %d is the last with levels: its last level again\n", stage);
        return;
    }
    StageClearMoney::Pay_Stage_Passed(user, levels, stage, finished.mStageStarsBefore);
    user.Set_CurrentStage(stage + 1);
    user.Set_CurrentLevel(1);
    if (user.Get_FurtherStage() < stage + 1) {
        user.Set_FurtherStage(stage + 1);
        user.Set_FurtherLevel(1);
    }
}
