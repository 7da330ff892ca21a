#pragma once

#include "engine/core/math/Box2.h"
#include "engine/core/math/Vector2.h"

// Where the game's fixed-size frame lands on the window. The game always
// draws into a frame of its own size (800 x 600); the window, of whatever
// size the player makes it, and the full screen show it as large as fits,
// with bars on the sides that are too long.
namespace FrameLayout {

// The largest rectangle of the frame's proportions inside a target of the
// given size, centred. Empty when the target is.
Box2i Letterbox(int target_width, int target_height, int frame_width, int frame_height);

// The window scale a player gets when none was asked for: the largest whole
// number at which the window takes at most nine tenths of the usable desktop
// in each direction (room for the title bar and the panels); at least 1.
int Default_Window_Scale(int usable_width, int usable_height, int frame_width, int frame_height);

// The window scale a player asked for, limited to what fits the desktop:
// the largest whole number up to `requested` at which the window is no
// larger than the desktop in either direction; at least 1. A desktop of
// unknown size (0) limits nothing.
int Fitting_Window_Scale(int requested, int desktop_width, int desktop_height, int frame_width, int frame_height);

// The smallest window the player may make: half the frame each way, where
// the game can still be read and clicked.
Vector2i Minimum_Window_Size(int frame_width, int frame_height);

// A window size brought down to the desktop, each side on its own (the
// frame is letterboxed in whatever proportions the window has). A desktop
// of unknown size (0) limits nothing.
Vector2i Fitting_Window_Size(const Vector2i& requested, int desktop_width, int desktop_height);

// A point on the target (in the target's pixels) in frame pixels, and back.
// Points on the bars map outside the frame.
Vector2i Target_To_Frame(const Vector2f& point, const Box2i& letterbox, int frame_width, int frame_height);
Vector2f Frame_To_Target(const Vector2i& point, const Box2i& letterbox, int frame_width, int frame_height);

} // namespace FrameLayout
