#include "game/shell/Scenes.h"

#include "engine/core/object/ObjectContainer.h"
#include "game/dialogs/FinalReportDialog.h"
#include "game/dialogs/HintDialog.h"
#include "game/dialogs/ImprovementsDialog.h"
#include "game/dialogs/LevelIntroDialog.h"
#include "game/dialogs/PauseOverlay.h"
#include "game/dialogs/QuitDialog.h"
#include "game/dialogs/StageSummaryDialog.h"
#include "game/map/StageMap.h"

#include <memory>

namespace {

template <class T>
T* Add(ObjectContainer& root)
{
    auto object = std::make_unique<T>();
    T* added = object.get();
    root.Push_Back(std::move(object));
    return added;
}

} // namespace

Scenes Scenes::Create_Into(ObjectContainer& root)
{
    Scenes scenes;
    scenes.quit = Add<QuitDialog>(root);
    scenes.final_report = Add<FinalReportDialog>(root);
    scenes.stage_summary = Add<StageSummaryDialog>(root);
    scenes.hint = Add<HintDialog>(root);
    scenes.pause = Add<PauseOverlay>(root);
    scenes.improvements = Add<ImprovementsDialog>(root);
    scenes.level_intro = Add<LevelIntroDialog>(root);
    scenes.map = Add<StageMap>(root);
    return scenes;
}
