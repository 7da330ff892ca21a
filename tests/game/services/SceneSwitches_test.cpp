// A scene switch asked for in the middle of a frame's update waits for the
// frame boundary: the scenes still to update in that frame see the scene
// that was running, never one torn down or half started.

#include "engine/core/object/ObjectContainer.h"
#include "game/services/SceneSwitches.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A scene that records which of its levels each update saw.
struct LevelScene : Object
{
    bool Update(float) override
    {
        seen.push_back(level);
        return true;
    }
    void Draw() override {}
    using Object::Draw;
    std::string level = "1-1";
    std::vector<std::string> seen;
};

// A dialog whose Continue, pressed in its update, starts the next level.
struct ContinueDialog : Object
{
    ContinueDialog(SceneSwitches& switches, LevelScene& scene) : switches(switches), scene(scene) {}
    bool Update(float) override
    {
        if (pressed) {
            pressed = false;
            switches.Ask([this] {
                scene.level = "torn down";
                // Preparing a level asks in turn for its intro: a frame later.
                switches.Ask([this] { scene.level = "1-2"; });
            });
        }
        return true;
    }
    void Draw() override {}
    using Object::Draw;
    SceneSwitches& switches;
    LevelScene& scene;
    bool pressed = false;
};

} // namespace

TEST(SceneSwitchesTest, ASwitchAskedMidUpdateStartsAtTheFrameBoundaryAndEachStepGetsItsFrame)
{
    SceneSwitches switches;
    ObjectContainer root;
    auto scene_object = std::make_unique<LevelScene>();
    LevelScene& scene = *scene_object;
    auto dialog = std::make_unique<ContinueDialog>(switches, scene);
    ContinueDialog& continue_dialog = *dialog;
    root.Push_Back(std::move(dialog));
    root.Push_Back(std::move(scene_object));

    continue_dialog.pressed = true;
    for (int frame = 0; frame < 3; ++frame) {
        switches.Run();
        root.Update(0.05f);
    }
    // The frame that asked still saw 1-1 to its end; the next one the scene
    // between levels; the one after the new level.
    EXPECT_EQ(scene.seen, (std::vector<std::string>{"1-1", "torn down", "1-2"}));
    EXPECT_FALSE(switches.Has_Pending());
}
