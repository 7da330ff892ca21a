#pragma once

// SDL's video subsystem is started on first need (desktop mode, screen saver,
// clipboard, message boxes) rather than at program start, so tools and tests
// that never touch them run without a display.
namespace Platform {

// True when SDL's video subsystem is up (it may be unavailable, e.g. no
// display and no offscreen driver).
bool Ensure_Video();

} // namespace Platform
