/*
 * Builds every shell scene and dialog into the root container at start-up and returns raw pointers
 * to them in a Scenes value. The root container owns the objects, and the order of the Add calls
 * sets their order in it. After creation the start-up scenes are chained: splash, publisher intro,
 * maker intro, loading screen, main menu. The main menu is also given the map, and the stage
 * summary is given the final victory scene.
 */
#include "game/shell/Scenes.h"

#include "engine/core/object/ObjectContainer.h"
#include "game/awards/AwardsRoom.h"
#include "game/dialogs/CreditsDialog.h"
#include "game/dialogs/DialogKeeper.h"
#include "game/dialogs/FinalReportDialog.h"
#include "game/dialogs/FinalVictoryScene.h"
#include "game/dialogs/HintDialog.h"
#include "game/dialogs/ImprovementsDialog.h"
#include "game/dialogs/LevelIntroDialog.h"
#include "game/dialogs/LoadingScreen.h"
#include "game/dialogs/LogoIntro.h"
#include "game/dialogs/MainMenu.h"
#include "game/dialogs/PauseOverlay.h"
#include "game/dialogs/QuitDialog.h"
#include "game/dialogs/SplashScreen.h"
#include "game/dialogs/StageSummaryDialog.h"
#include "game/map/StageMap.h"

#include <memory>
#include <utility>

namespace {

// Takes the raw pointer before the unique_ptr is moved into `root`. The pointer stays valid for as
// long as the container keeps the object.
template <class T, class... Arguments>
T* Add(ObjectContainer& root, Arguments&&... arguments)
{
    auto object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T* added = object.get();
    root.Push_Back(std::move(object));
    return added;
}

// A dialog of the kit, kept in the root container like the scenes.
template <class T>
T* Add_Dialog(ObjectContainer& root)
{
    auto dialog = std::make_unique<T>();
    T* added = dialog.get();
    // `root` holds the DialogKeeper wrapper, while the caller gets a pointer to the dialog inside
    // it.
    root.Push_Back(std::make_unique<DialogKeeper>(std::move(dialog)));
    return added;
}

} // namespace

Scenes Scenes::Create_Into(ObjectContainer& root)
{
    Scenes scenes;
    scenes.quit = Add_Dialog<QuitDialog>(root);
    scenes.credits = Add_Dialog<CreditsDialog>(root);
    scenes.final_report = Add<FinalReportDialog>(root);
    scenes.stage_summary = Add<StageSummaryDialog>(root);
    scenes.hint = Add<HintDialog>(root);
    scenes.pause = Add<PauseOverlay>(root);
    scenes.improvements = Add<ImprovementsDialog>(root);
    scenes.level_intro = Add<LevelIntroDialog>(root);
    scenes.final_victory = Add<FinalVictoryScene>(root);
    scenes.main_menu = Add<MainMenu>(root);
    // The lambdas capture copies of these pointers, not `scenes`. `scenes` is a local that is
    // returned by value, so a reference to it would dangle.
    MainMenu* menu = scenes.main_menu;
    scenes.awards_room = Add<AwardsRoom>(root, [menu] { menu->Start(); });
    scenes.map = Add<StageMap>(root);
    scenes.loading = Add<LoadingScreen>(root);
    scenes.publisher_intro = Add<LogoIntro>(root, "LUMENFOLD_INTRO", "");
    scenes.maker_intro = Add<LogoIntro>(root, "STUDIO_INTRO", "Exited Studio Logo\n");
    scenes.splash = Add<SplashScreen>(root);
    // Each start-up scene starts the one after it.
    scenes.splash->Set_Next(scenes.publisher_intro);
    LogoIntro* maker_intro = scenes.maker_intro;
    LoadingScreen* loading = scenes.loading;
    // The intros take a callback while the others take a scene pointer, so these steps are wrapped
    // in lambdas that start the next scene.
    scenes.publisher_intro->Set_Next([maker_intro] { maker_intro->Start(); });
    scenes.maker_intro->Set_Next([loading] { loading->Start(); });
    scenes.loading->Set_Next(scenes.main_menu);
    scenes.main_menu->Set_Map(scenes.map);
    scenes.stage_summary->Set_Final_Victory(scenes.final_victory);
    return scenes;
}
