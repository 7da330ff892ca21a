#pragma once

#include <functional>
#include <vector>

// Scene switches asked for while the frame's scenes are being updated (a
// dialog's Continue starting the map, the map starting a level) wait for the
// frame boundary: no scene is torn down or half started while others are
// still updating or drawing in the frame that asked.
class SceneSwitches
{
public:
    void Ask(std::function<void()> start) { mPending.push_back(std::move(start)); }

    // At the frame boundary: runs the switches asked for so far, in the
    // order asked. Those they ask for in turn wait for the next boundary, so
    // each scene gets a frame of its own.
    void Run()
    {
        std::vector<std::function<void()>> now;
        now.swap(mPending);
        for (std::function<void()>& start : now)
            start();
    }

    bool Has_Pending() const { return !mPending.empty(); }

private:
    std::vector<std::function<void()>> mPending;
};
