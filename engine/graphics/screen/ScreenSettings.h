#pragma once

#include "engine/graphics/screen/RendererId.h"

#include <string>

// The frame the game draws, in pixels, whatever the window's size.
constexpr int kFrameWidth = 800;
constexpr int kFrameHeight = 600;

// What the game asks for when it opens its screen.
struct ScreenSettings
{
    // Prefix of the screen's console variables ("Screen.FullScreen").
    std::u16string name = u"Screen";
    std::u16string title;
    // The size of the frame the game draws; the window shows it scaled.
    int width = kFrameWidth;
    int height = kFrameHeight;
    int bpp = 0; // 0: let the renderer choose
    bool fullscreen = false;
    bool vsync = true;
    bool triple_buffer = true;
    int renderer = RENDERER_DEFAULT;
    // The window's size in the window system's coordinates (what the
    // player last made it); 0: the frame times window_scale.
    int window_width = 0;
    int window_height = 0;
    // Whole-number size of the window in frames when no size is given; 0:
    // the largest that fits comfortably on the desktop.
    int window_scale = 0;
    // Sound output: 0 default, 1 callback device, 2 queued device, 3 and 4
    // silent (the configuration's Audio Device names, in that order).
    int audio_device = 0;
};
