#pragma once

#include "engine/graphics/screen/ScreenSettings.h"

#include <memory>
#include <string>

class Screen;

// Opens the game's screen with the first renderer that starts, in the order
// Renderers_To_Try gives for `settings.renderer`. Each failure is logged
// ("Couldn't set the renderer: ID : REASON"); when none starts, logs "Failed
// creating screen: ID", gives the last reason in `failure` (when not null)
// and returns null. The screen reports the requested id whichever renderer
// it ended on. Throws Nimbo::Exception "Renderer unknow" for an id that is
// none of the renderers'.
std::unique_ptr<Screen> Create_Screen(const ScreenSettings& settings, std::string* failure = nullptr);
