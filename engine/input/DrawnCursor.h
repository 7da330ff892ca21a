#pragma once

#include "engine/core/console/ConsoleVariable.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Transform.h"
#include "engine/core/object/Object.h"

#include <array>
#include <functional>
#include <string>

class Mouse;
class Screen;
class Surface;

// The game's own pointer: a picture that follows the mouse, squashes and
// stretches when clicked, lights up over things the player can use and
// carries a colour stripe in the selected airplane's palette pair.
//
// It is active while something holds it (Load / Release: the loading screen,
// the dialogs) and drawn only while the player wants custom cursors
// ("Cursor.Custom"); otherwise the system's pointer shows instead.
class DrawnCursor : public Object
{
public:
    // Fetches a picture by resource id; null when there is none.
    using SurfaceLookup = std::function<Surface*(const std::string& id)>;
    // Plays a sample by resource id at volume 1, frequency 1, centred.
    using SoundPlayer = std::function<void(const std::string& id)>;

    static constexpr const char* kCursorId = "GUI.CURSOR";
    static constexpr const char* kOverId = "GUI.CURSOR_OVER";
    static constexpr const char* kColorIdFormat = "GUI.CURSOR_COLOR_%d";
    static constexpr int kColorFrames = 8;
    static constexpr const char* kClickSound = "SOUNDS.CLICK";
    static constexpr const char* kMissClickSound = "SOUNDS.MISS_CLICK";

    // `custom_cursor` is the player's setting (S_Input's "Cursor.Custom");
    // `screen` (may be null) is told every frame whether to show the system
    // pointer. The mouse, the setting and the screen must outlive the cursor.
    DrawnCursor(const Mouse& mouse, const bool& custom_cursor, SurfaceLookup surfaces, SoundPlayer sounds,
                Screen* screen);

    const char* Get_Class_Name() const override { return "DrawnCursor"; }
    // Plays the click and starts the pulse on a click, runs the pulse and the
    // tint blend, and sets the screen's show-cursor flag. Always true.
    bool Update(float seconds) override;
    // At the pointer, when active, custom cursors are on and the pointer is
    // in the window. The transform form ignores the transform: the pointer
    // is always in frame pixels.
    void Draw() override;
    void Draw(const Transform& transform) override;

    // Counted holds: the first fetches the pictures, activates the cursor and
    // turns the tint white; the last release deactivates it.
    void Load();
    void Release();
    int Get_Load_Count() const { return mLoadCount; }
    bool Is_Active() const { return mActive.value; }
    void Set_Active(bool active) { mActive.value = active; }

    // How much the "over something" glow shows, 0..1.
    void Set_Hover_Level(float level);
    float Get_Hover_Level() const { return mHoverLevel; }
    // The colour stripe's palette pair, top and bottom. A pair other than the
    // one already aimed at blends over from the colours shown now in 0.25 s.
    // Plain white hides the stripe.
    void Set_Tint(const Color& top, const Color& bottom);
    Color Get_Top_Color() const;
    Color Get_Bottom_Color() const;
    // The pointer is over something the player can click: a click in the
    // next frame sounds as a hit ("SOUNDS.CLICK") rather than a miss. Call it
    // every frame it holds; the mark lasts one frame.
    void Mark_Click_Hit() { mClickHit = true; }
    // The sound of the next click, whatever it hits.
    void Set_Next_Click_Sound(const std::string& id) { mNextClickSound = id; }

    // Whether the system pointer should show: full screen only while this
    // cursor is active and custom cursors are off; windowed unless it is
    // active and custom cursors are on.
    bool Shows_System_Cursor(bool full_screen) const;
    // The click pulse, 1 at a click and falling to 0.
    float Get_Pulse() const { return mPulse; }
    // The squash and stretch about the hot-spot, before the move to the
    // pointer.
    Transform Get_Pulse_Transform() const;
    // Which colour stripe picture shows: eight frames, three rounds a second.
    int Get_Color_Frame() const;

private:
    const Mouse& mMouse;
    const bool& mCustomCursor;
    SurfaceLookup mLookup;
    SoundPlayer mSounds;
    Screen* mScreen;
    ConsoleVariable<bool> mActive{u"Cursor.Active", false};

    int mLoadCount = 0;
    Surface* mCursor = nullptr;
    Surface* mOver = nullptr;
    std::array<Surface*, kColorFrames> mColors{};

    double mTime = 0.0;
    float mPulse = 0.0f;
    float mHoverLevel = 0.0f;
    bool mClickHit = false;
    std::string mNextClickSound;

    // The tint shown is the target, blended with the colours shown when it
    // was set by `mBlend` (1 at the start, 0 at the end).
    Color mFromTop{1.0f, 1.0f, 1.0f, 1.0f};
    Color mFromBottom{1.0f, 1.0f, 1.0f, 1.0f};
    Color mTargetTop{1.0f, 1.0f, 1.0f, 1.0f};
    Color mTargetBottom{1.0f, 1.0f, 1.0f, 1.0f};
    float mBlend = 0.0f;
};
