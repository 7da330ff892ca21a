#pragma once

class FinalReportDialog;
class HintDialog;
class ImprovementsDialog;
class LevelIntroDialog;
class ObjectContainer;
class PauseOverlay;
class QuitDialog;
class StageMap;
class StageSummaryDialog;

// The scene and dialog objects that others reach through the game: made
// once at start-up into the root scene container, which owns them; each
// decides by its own state whether it is active. Null before start-up (unit
// tests that never start the game) and after shut-down.
struct Scenes
{
    QuitDialog* quit = nullptr;
    FinalReportDialog* final_report = nullptr;
    StageSummaryDialog* stage_summary = nullptr;
    HintDialog* hint = nullptr;
    PauseOverlay* pause = nullptr;
    ImprovementsDialog* improvements = nullptr;
    LevelIntroDialog* level_intro = nullptr;
    StageMap* map = nullptr;

    // Makes every one of them into `root`, dialogs first, in the order they
    // are updated and drawn (the airport comes after them).
    static Scenes Create_Into(ObjectContainer& root);
};
