#pragma once

class AwardsRoom;
class CreditsDialog;
class FinalReportDialog;
class FinalVictoryScene;
class HintDialog;
class ImprovementsDialog;
class LevelIntroDialog;
class LoadingScreen;
class LogoIntro;
class MainMenu;
class ObjectContainer;
class PauseOverlay;
class QuitDialog;
class SplashScreen;
class StageMap;
class StageSummaryDialog;

// The scene and dialog objects that others reach through the game: made
// once at start-up into the root scene container, which owns them; each
// decides by its own state whether it is active. Null before start-up (unit
// tests that never start the game) and after shut-down.
struct Scenes
{
    QuitDialog* quit = nullptr;
    CreditsDialog* credits = nullptr;
    FinalReportDialog* final_report = nullptr;
    StageSummaryDialog* stage_summary = nullptr;
    HintDialog* hint = nullptr;
    PauseOverlay* pause = nullptr;
    ImprovementsDialog* improvements = nullptr;
    LevelIntroDialog* level_intro = nullptr;
    FinalVictoryScene* final_victory = nullptr;
    MainMenu* main_menu = nullptr;
    AwardsRoom* awards_room = nullptr;
    StageMap* map = nullptr;
    LoadingScreen* loading = nullptr;
    LogoIntro* publisher_intro = nullptr;
    LogoIntro* maker_intro = nullptr;
    SplashScreen* splash = nullptr;

    // Makes every one of them into `root`, dialogs first, in the order they
    // are updated and drawn (the airport comes after them), and links the
    // start-up scenes each to the one that follows it.
    static Scenes Create_Into(ObjectContainer& root);
};
