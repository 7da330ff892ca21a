/*
 * Implements the GameServices interface by passing every call on to the one S_GameMain instance,
 * reached through Game(), and to the scenes it holds. Install registers a single function-local
 * static object with GameServices, so it lives until the program exits. Each scene call tests the
 * scene pointer first and does nothing when it is null; only Open_Improvements reports this, by
 * returning false. Prepare_Level and Resume_Session likewise do nothing, or answer false, when the
 * game has no airport.
 */
#include "game/shell/GameMainServices.h"

#include "game/airport/Airport.h"
#include "game/dialogs/FinalReportDialog.h"
#include "game/dialogs/HintDialog.h"
#include "game/dialogs/ImprovementsDialog.h"
#include "game/dialogs/LevelIntroDialog.h"
#include "game/dialogs/PauseOverlay.h"
#include "game/dialogs/StageSummaryDialog.h"
#include "game/map/StageMap.h"
#include "game/shell/GameMain.h"

namespace {

// Every method below reaches the game through this reference, so none of them keeps a pointer of
// its own.
S_GameMain& Game()
{
    return *S_GameMain::Get_Instance();
}

// Any scene pointer read from here may be null, and each caller tests the one it uses before
// calling it.
const Scenes& The_Scenes()
{
    return Game().Get_Scenes();
}

} // namespace

void GameMainServices::Install()
{
    // A function-local static is built only on the first call, so a second Install hands
    // GameServices the same object again.
    static GameMainServices services;
    GameServices::Install(services);
}

void GameMainServices::Solve_Dependencies()
{
    // Runs two static steps of S_GameMain in this order: dependencies first, then the holder.
    S_GameMain::Solve_Dependencies();
    S_GameMain::Prepare_Holder();
}

ResourceManager& GameMainServices::Get_Resources()
{
    return Game().Get_Resources();
}

Screen* GameMainServices::Get_Screen()
{
    return Game().Get_Screen();
}

DrawnCursor* GameMainServices::Get_Cursor()
{
    return Game().Get_Cursor();
}

MusicChannel* GameMainServices::Get_Music_Player()
{
    return Game().Get_Music_Player();
}

Line* GameMainServices::Get_SFX_Line()
{
    return Game().Get_SFX_Line();
}

Line* GameMainServices::Get_Third_Line()
{
    return Game().Get_Third_Line();
}

void GameMainServices::Play_Effect(const std::string& id, float x)
{
    Game().Play_Effect(id, x);
}

void GameMainServices::Play_Effect(const std::string& id)
{
    Game().Play_Effect(id);
}

int GameMainServices::Get_Stage_Count() const
{
    // The three build queries read the game's build info afresh on each call and cache nothing.
    return Game().Get_Build_Info().Get_Stage_Count();
}

std::string GameMainServices::Get_Build_Sign() const
{
    return Game().Get_Build_Info().Get_Sign();
}

bool GameMainServices::Shows_Splash_Screen() const
{
    return Game().Get_Build_Info().Get_Splash_Screen();
}

bool GameMainServices::Shows_Tips() const
{
    return Game().Shows_Tips();
}

bool GameMainServices::Uses_Bubble_Clicking() const
{
    // This setting comes from the game's config, not from the build info, so it follows the
    // current configuration.
    return Game().Get_Config().Get_Bubble_Clicking();
}

bool GameMainServices::Save_Users()
{
    return Game().Save_Users();
}

void GameMainServices::Report_Unsaved(const std::string& reason)
{
    Game().Report_Unsaved(reason);
}

void GameMainServices::Request_Quit()
{
    Game().Request_Quit();
}

// The shop is handed the game's airport: the one that asks, since there is
// only one.
bool GameMainServices::Open_Improvements(int stage, int level)
{
    // A null shop means there is no such scene; the false answer tells the caller that nothing
    // opened, unlike the other scene calls, which answer nothing.
    ImprovementsDialog* shop = The_Scenes().improvements;
    if (!shop)
        return false;
    shop->Open(*Game().Get_Airport(), stage, level);
    return true;
}

void GameMainServices::Open_Level_Intro(const std::string& stage_name, int level)
{
    if (LevelIntroDialog* intro = The_Scenes().level_intro)
        intro->Open(stage_name, level);
}

void GameMainServices::Show_Pause()
{
    if (PauseOverlay* pause = The_Scenes().pause)
        pause->Show();
}

void GameMainServices::Show_Hint(const std::string& picture, const std::string& text_id)
{
    if (HintDialog* hint = The_Scenes().hint)
        hint->Show(picture, text_id);
}

void GameMainServices::Open_Final_Report(const FinishedLevel& finished)
{
    if (FinalReportDialog* report = The_Scenes().final_report)
        report->Open(finished);
}

void GameMainServices::Open_Stage_Summary(const FinishedLevel& finished)
{
    if (StageSummaryDialog* summary = The_Scenes().stage_summary)
        summary->Open(finished);
}

void GameMainServices::Start_Stage_Map()
{
    if (StageMap* map = The_Scenes().map)
        map->Start();
}

void GameMainServices::Prepare_Level()
{
    if (Airport* airport = Game().Get_Airport())
        airport->Prepare_Level();
}

bool GameMainServices::Resume_Session()
{
    Airport* airport = Game().Get_Airport();
    // Short-circuits: with no airport the answer is false and no call is made.
    return airport && airport->Resume_Session();
}

SceneSwitches& GameMainServices::Get_Scene_Switches()
{
    return Game().Get_Scene_Switches();
}
