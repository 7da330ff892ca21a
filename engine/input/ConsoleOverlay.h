#pragma once

#include "engine/core/console/Console.h"
#include "engine/core/console/ConsoleVariable.h"
#include "engine/core/math/Color.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CachedFontTT;
class Keyboard;
class Mouse;
class Screen;
class Texture;

// The drop-down developer console drawn over the game: a panel that slides
// down from the top edge with the five most recent output lines and the
// input line, over an animated plasma ("Console::Plasma") or a dimmed band.
// The text side (lines, history, name browsing) is the Console it holds;
// this adds the keys, the sliding and the drawing.
//
// Several overlays may exist; only the one opened last among those open
// takes the keyboard.
class ConsoleOverlay
{
public:
    enum State { CLOSED = 0, OPENING = 1, OPEN = 2, CLOSING = 3 };

    static constexpr int kVisibleLines = 5;
    static constexpr int kPlasmaWidth = 128;
    static constexpr int kPlasmaHeight = 32;
    // The panel's height without a font.
    static constexpr float kFallbackLineHeight = 18.0f;

    // `screen` may be null (no drawing, no plasma); `mouse` may be null (no
    // wheel scrolling). `font` answers the font to draw with at the moment
    // of the call, null while there is none: the panel then draws without
    // text and every printable character is taken.
    ConsoleOverlay(Screen* screen, Keyboard& keyboard, Mouse* mouse, std::function<CachedFontTT*()> font);
    ~ConsoleOverlay();
    ConsoleOverlay(const ConsoleOverlay&) = delete;
    ConsoleOverlay& operator=(const ConsoleOverlay&) = delete;

    Console& Get_Console() { return mConsole; }
    void Print(const std::u16string& text) { mConsole.Print(text); }

    // Closed: starts sliding down (and empties the keyboard's queue, so the
    // key that opened it types nothing). Open: starts sliding up and lets go
    // of the keyboard. Halfway in either direction: turns back from where it is.
    void Toggle();
    // Slides, animates the plasma and, when open and on top, takes the keys.
    void Update(float seconds);
    // Nothing while closed.
    void Draw();

    State Get_State() const { return mState; }
    float Get_Slide() const { return mSlide; }
    bool Is_Closed() const { return mState == CLOSED; }
    // Open and the last opened of the open consoles.
    bool Is_On_Top() const;

    // 6 lines and a margin.
    float Get_Height();
    // How many output lines the view is scrolled back from the newest, from
    // 0 to the output's size less the visible lines.
    int Get_Scroll() const { return mScroll; }
    // The output lines shown now, oldest first (at most kVisibleLines).
    std::vector<std::u16string> Get_Visible_Lines() const;

    // The console variable, for its owner's tests and for the configuration.
    bool Is_Plasma_On() const { return mPlasmaSwitch.value; }
    void Set_Plasma(bool on) { mPlasmaSwitch.value = on; }
    // Null until the first opening on a screen.
    Texture* Get_Plasma_Texture() const { return mPlasma.get(); }
    // The open consoles, in the order they finished opening.
    static const std::vector<ConsoleOverlay*>& Get_Open_Consoles();

private:
    void Take_Keys();
    void Scroll_By(int lines);
    void Create_Plasma();
    void Update_Plasma(float seconds);
    // Plasma rows [first_row, end_row) stretched over the full width between y1 and y2.
    void Draw_Plasma_Rows(int first_row, int end_row, float y1, float y2);
    void Leave_Open_List();

    Console mConsole;
    Screen* mScreen;
    Keyboard& mKeyboard;
    Mouse* mMouse;
    std::function<CachedFontTT*()> mFont;
    State mState = CLOSED;
    float mSlide = 0.0f;
    float mPlasmaTime = 0.0f;
    float mBlinkTime = 0.0f;
    int mScroll = 0;
    int mLastWheel = 0;
    std::unique_ptr<Texture> mPlasma;
    std::array<Color, 256> mPalette{};
    bool mPaletteReady = false;
    ConsoleVariable<bool> mPlasmaSwitch{u"Console::Plasma", true};
};
