/*
 * Drives the drop-down console through its four states. Toggle picks the direction, and Update
 * moves mSlide by kSlideSpeed per second. Only on reaching fully open does Update add the overlay
 * to a static list shared by all overlays; Toggle to close and the destructor take it out again.
 * The last entry of that list is the one that reads the keyboard through Take_Keys. The plasma
 * texture is made on the first opening, repainted each Update while the console variable is on,
 * and drawn as two stretched quads: the wave rows and the rim rows. The output text, scrolled back
 * by mScroll, the input line and a blinking cursor go on top.
 */
#include "engine/input/ConsoleOverlay.h"

#include "engine/core/math/Box2.h"
#include "engine/core/math/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/graphics/font/CachedFontTT.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/screen/PrimitiveBatch.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/graphics/screen/Texture.h"
#include "engine/input/InputCodes.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"

#include <algorithm>
#include <cmath>

namespace {

// Slides in or out in half a second.
constexpr float kSlideSpeed = 2.0f;
// Space above the first line and below the input line; the plasma's rim
// (its last three rows) takes the lowest pixels, two per row.
constexpr float kTopMargin = 4.0f;
// Added once to the lines' height in Get_Height: with no font, floor(6 * 18 + 17) gives a
// 125-pixel panel.
constexpr float kExtraHeight = 17.0f;
// The rim's 3 rows at 2 pixels each take the panel's lowest 6 pixels in Draw.
constexpr int kRimRows = 3;
constexpr float kRimRowHeight = 2.0f;
constexpr float kTextX = 10.0f;
// The input cursor blinks this many times a second.
constexpr float kBlinkRate = 2.0f;

const Color kDimBand(0.0f, 0.0f, 0.0f, 0.6f);
const Color kCursorColor(1.0f, 1.0f, 1.0f, 0.9f);

// A function-local static, so the list exists on first use whatever the order of static
// initialisation. It holds raw pointers that only Leave_Open_List takes out.
std::vector<ConsoleOverlay*>& Open_List()
{
    static std::vector<ConsoleOverlay*> open;
    return open;
}

// Linear blend: t 0 gives a, t 1 gives b. The result is always opaque because palette entries are
// written as 24-bit pixels.
Color Mix(const Color& a, const Color& b, float t)
{
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f);
}

} // namespace

ConsoleOverlay::ConsoleOverlay(Screen* screen, Keyboard& keyboard, Mouse* mouse, std::function<CachedFontTT*()> font)
    : mScreen(screen), mKeyboard(keyboard), mMouse(mouse), mFont(std::move(font))
{
}

ConsoleOverlay::~ConsoleOverlay()
{
    // Leaving the list here means it never keeps a pointer to a destroyed overlay.
    Leave_Open_List();
}

const std::vector<ConsoleOverlay*>& ConsoleOverlay::Get_Open_Consoles()
{
    return Open_List();
}

void ConsoleOverlay::Leave_Open_List()
{
    std::vector<ConsoleOverlay*>& open = Open_List();
    // Erase-remove takes out every occurrence and does nothing when the overlay is absent, so
    // calling it while closed or opening is harmless.
    open.erase(std::remove(open.begin(), open.end(), this), open.end());
}

bool ConsoleOverlay::Is_On_Top() const
{
    const std::vector<ConsoleOverlay*>& open = Open_List();
    // An opening overlay is not in the list yet, so requiring OPEN and being last both matter.
    return mState == OPEN && !open.empty() && open.back() == this;
}

void ConsoleOverlay::Toggle()
{
    switch (mState) {
    case CLOSED:
    case CLOSING:
        // The texture is made once and kept through later closings.
        if (!mPlasma)
            Create_Plasma();
        mKeyboard.Clear_Buffer();
        // From CLOSING the slide keeps its current value, so the panel turns back from where it is
        // instead of jumping.
        if (mState == CLOSED)
            mSlide = 0.0f;
        mState = OPENING;
        break;
    case OPEN:
    case OPENING:
        if (mState == OPEN)
            mSlide = 1.0f;
        mState = CLOSING;
        // Leaving at the start of closing stops this overlay taking keys at once and makes the
        // previously opened one the top. When it was still opening, it was never in the list and
        // the erase finds nothing.
        Leave_Open_List();
        break;
    }
}

void ConsoleOverlay::Update(float seconds)
{
    // A negative step would run the slide backwards, so it is treated as zero.
    seconds = std::max(seconds, 0.0f);
    if (mState == OPENING) {
        mSlide += kSlideSpeed * seconds;
        if (mSlide >= 1.0f) {
            mSlide = 1.0f;
            mState = OPEN;
            // Pushed only on arrival, so the list order is the order in which the overlays
            // finished opening.
            Open_List().push_back(this);
            // Wheel turns made while it was closed do not scroll it.
            mLastWheel = mMouse ? mMouse->Get_Z() : 0;
        }
    } else if (mState == CLOSING) {
        mSlide -= kSlideSpeed * seconds;
        if (mSlide <= 0.0f) {
            mSlide = 0.0f;
            mState = CLOSED;
        }
    }
    if (mState == CLOSED)
        return;
    // The fmod keeps the blink clock within [0, 1), so the float never grows large enough to lose
    // precision.
    mBlinkTime = std::fmod(mBlinkTime + seconds, 1.0f);
    // Update_Plasma also advances mPlasmaTime, so the waves pause while the plasma is switched
    // off.
    if (mPlasmaSwitch.value)
        Update_Plasma(seconds);
    if (Is_On_Top())
        Take_Keys();
}

void ConsoleOverlay::Take_Keys()
{
    // Shift is read as held, while the page and arrow keys are read as strokes, so holding a key
    // acts once per stroke.
    const bool shift = mKeyboard.Get_Key(KEY_LEFT_SHIFT) || mKeyboard.Get_Key(KEY_RIGHT_SHIFT);
    // Shift with the page keys pages through the output; alone they walk
    // the registered names.
    if (mKeyboard.Get_Key_Stroke(KEY_PGUP))
        shift ? Scroll_By(kVisibleLines) : mConsole.Browse_Previous();
    if (mKeyboard.Get_Key_Stroke(KEY_PGDW))
        shift ? Scroll_By(-kVisibleLines) : mConsole.Browse_Next();
    if (mKeyboard.Get_Key_Stroke(KEY_UP))
        mConsole.History_Back();
    if (mKeyboard.Get_Key_Stroke(KEY_DOWN))
        mConsole.History_Forward();
    if (mKeyboard.Get_Key_Stroke(KEY_LEFT))
        mConsole.Move_Cursor_Left();
    if (mKeyboard.Get_Key_Stroke(KEY_RIGHT))
        mConsole.Move_Cursor_Right();
    if (mMouse) {
        // One line per notch, up scrolls back.
        const int notches = (mMouse->Get_Z() - mLastWheel) / Mouse::kWheelUnitsPerNotch;
        mLastWheel += notches * Mouse::kWheelUnitsPerNotch;
        Scroll_By(notches);
    }

    CachedFontTT* font = mFont ? mFont() : nullptr;
    // The loop drains every queued character; a zero character ends it.
    while (const char16_t c = mKeyboard.Get_Char()) {
        if (c == VKEY_BACKSPACE) {
            mConsole.Backspace();
        } else if (c == VKEY_ENTER) {
            mConsole.Execute_Line();
            // Running a line jumps the view back to the newest output.
            mScroll = 0;
        } else if (c >= 0x20 && (!font || font->Is_Visible(c))) {
            mConsole.Insert_Character(c);
        }
        // The other editing keys came as strokes above, or do nothing here.
    }
}

void ConsoleOverlay::Scroll_By(int lines)
{
    // The limit is the output size less five, never below 0: 12 lines allow scrolling 0 to 7, and
    // an empty output allows nothing.
    const int most = std::max(0, static_cast<int>(mConsole.Get_Output().size()) - kVisibleLines);
    mScroll = std::clamp(mScroll + lines, 0, most);
}

std::vector<std::u16string> ConsoleOverlay::Get_Visible_Lines() const
{
    const std::vector<std::u16string>& output = mConsole.Get_Output();
    const int end = static_cast<int>(output.size()) - std::min(mScroll, static_cast<int>(output.size()));
    const int begin = std::max(0, end - kVisibleLines);
    return std::vector<std::u16string>(output.begin() + begin, output.begin() + end);
}

float ConsoleOverlay::Get_Height()
{
    CachedFontTT* font = mFont ? mFont() : nullptr;
    const float line = font ? font->Get_Interlining() : kFallbackLineHeight;
    // The added line is the input line. The floor keeps the panel a whole number of pixels tall.
    return std::floor((kVisibleLines + 1) * line + kExtraHeight);
}

void ConsoleOverlay::Create_Plasma()
{
    if (!mScreen)
        return;
    // Bilinear and opaque: stretched over the whole width, the waves stay soft.
    mPlasma = mScreen->Create_Texture(kPlasmaWidth, kPlasmaHeight, 0, false, false, false, 1);
}

void ConsoleOverlay::Update_Plasma(float seconds)
{
    // Time runs on even without a texture, so the waves continue from the right phase once one
    // exists.
    mPlasmaTime += seconds;
    if (!mPlasma)
        return;
    if (!mPaletteReady) {
        // Deep night blue through ocean blue to cyan, the brightest
        // (nearly white) entries at the top; most of the range stays dark
        // enough for white text.
        const Color stops[] = {
            Color(0.00f, 0.02f, 0.12f, 1.0f), Color(0.02f, 0.10f, 0.32f, 1.0f), Color(0.05f, 0.30f, 0.55f, 1.0f),
            Color(0.20f, 0.62f, 0.78f, 1.0f), Color(0.70f, 0.93f, 1.00f, 1.0f),
        };
        constexpr int kStops = static_cast<int>(sizeof stops / sizeof stops[0]);
        // Built once on first use and kept for the overlay's life.
        for (size_t i = 0; i < mPalette.size(); ++i) {
            // Eased so that the bright end is short.
            const float t = std::pow(static_cast<float>(i) / (mPalette.size() - 1), 1.6f) * (kStops - 1);
            // For the last entry t is exactly 4, so the min keeps the pair at stops 3 and 4 with
            // fraction 1 instead of reading past the array.
            const int stop = std::min(static_cast<int>(t), kStops - 2);
            mPalette[i] = Mix(stops[stop], stops[stop + 1], t - stop);
        }
        mPaletteReady = true;
    }

    const float time = mPlasmaTime;
    const float cx = kPlasmaWidth * 0.5f;
    // The vertical swings are scaled by 0.25, keeping the centres near the middle of the short
    // texture.
    const float cy = kPlasmaHeight * 0.5f;
    // Four centres wandering on their own sine paths.
    const Vector2f centres[4] = {
        Vector2f(cx + 50.0f * std::sin(0.51f * time), cy + 60.0f * std::cos(0.393f * time) * 0.25f),
        Vector2f(cx + 40.0f * std::cos(0.215f * time), cy + 60.0f * std::sin(0.441f * time) * 0.25f),
        Vector2f(cx + 70.0f * std::sin(0.1823f * time + 1.0f), cy + 40.0f * std::cos(0.51f * time + 2.0f) * 0.25f),
        Vector2f(cx + 60.0f * std::cos(0.393f * time + 3.0f), cy + 50.0f * std::sin(0.215f * time + 0.5f) * 0.25f),
    };
    const float wavelengths[4] = {11.0f, 15.0f, 19.0f, 9.0f};

    Image& image = mPlasma->Get_Image();
    // Only the first 29 rows get waves; the last three are overwritten with the rim below.
    const int rows = kPlasmaHeight - kRimRows;
    const float last = static_cast<float>(mPalette.size() - 1);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < kPlasmaWidth; ++x) {
            float sum = 0.0f;
            for (int i = 0; i < 4; ++i) {
                const float dx = x - centres[i].x;
                // Doubling dy makes the rings half as tall as they are wide, in texels.
                const float dy = (y - centres[i].y) * 2.0f;
                sum += std::sin(std::sqrt(dx * dx + dy * dy) / wavelengths[i]);
            }
            // The four sines sum to between -4 and 4; adding 4 and dividing by 8 maps that to 0..1
            // across the palette. A sum of 0 gives 127.5, rounded to 128.
            const int index = static_cast<int>(std::lround((sum + 4.0f) * 0.125f * last));
            image.Put_Pixel_24(x, y, mPalette[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(last)))]);
        }
    // The rim: a white line over two dark blue ones.
    const Color rim[3] = {Color(1.0f, 1.0f, 1.0f, 1.0f), Color(0.0f, 0.0f, 50.0f / 255.0f, 1.0f),
                          Color(0.0f, 0.0f, 20.0f / 255.0f, 1.0f)};
    for (int i = 0; i < kRimRows; ++i)
        for (int x = 0; x < kPlasmaWidth; ++x)
            image.Put_Pixel_24(x, rows + i, rim[i]);
    // The whole texture is sent again every frame the plasma animates.
    mPlasma->Update(Box2i(0, 0, kPlasmaWidth, kPlasmaHeight));
}

void ConsoleOverlay::Draw_Plasma_Rows(int first_row, int end_row, float y1, float y2)
{
    // The texture's own size is the divisor, not kPlasmaWidth, so the coordinates still pick the
    // picture's texels if the texture is larger than the picture.
    const float texture_width = static_cast<float>(mPlasma->Get_Width());
    const float texture_height = static_cast<float>(mPlasma->Get_Height());
    // Half a texel in from every edge, so the filter never reaches past the rows.
    const float u1 = 0.5f / texture_width;
    const float u2 = (kPlasmaWidth - 0.5f) / texture_width;
    // For the rim rows 29 to 32 of a 32-row texture, v runs from 29.5/32 to 31.5/32.
    const float v1 = (first_row + 0.5f) / texture_height;
    const float v2 = (end_row - 0.5f) / texture_height;
    const float width = static_cast<float>(mScreen->Get_Width());
    const Vector2f positions[4] = {Vector2f(0.0f, y1), Vector2f(width, y1), Vector2f(width, y2), Vector2f(0.0f, y2)};
    const Vector2f coordinates[4] = {Vector2f(u1, v1), Vector2f(u2, v1), Vector2f(u2, v2), Vector2f(u1, v2)};
    // The four corners as a triangle fan make the two triangles of the quad.
    mScreen->Draw_Textured_Primitive(Transform::Get_Identity(), positions, coordinates, nullptr, 4, nullptr, 0,
                                     mPlasma.get(), TRIANGLE_FAN, false);
}

void ConsoleOverlay::Draw()
{
    if (mState == CLOSED || !mScreen)
        return;
    CachedFontTT* font = mFont ? mFont() : nullptr;
    const float height = Get_Height();
    // Slide 0 puts the panel fully above the screen and slide 1 at the top edge. With height 125
    // and slide 0.5, top is floor(-62.5) = -63.
    const float top = std::floor(-(1.0f - mSlide) * height);
    const float width = static_cast<float>(mScreen->Get_Width());

    if (mPlasmaSwitch.value && mPlasma) {
        // The waves stretched over the panel, the rim rows as thin lines
        // along its lower edge.
        const float rim = kRimRows * kRimRowHeight;
        // The waves fill the panel less the 6 rim pixels, and the rim's 3 texel rows are squeezed
        // into those pixels.
        Draw_Plasma_Rows(0, kPlasmaHeight - kRimRows, top, top + height - rim);
        Draw_Plasma_Rows(kPlasmaHeight - kRimRows, kPlasmaHeight, top + height - rim, top + height);
    } else {
        mScreen->Draw_Box(0.0f, top, width, top + height, kDimBand, false);
    }

    if (!font)
        return;
    const float line = font->Get_Interlining();
    float y = top + kTopMargin;
    const std::vector<std::u16string> lines = Get_Visible_Lines();
    // The newest lines sit right above the input line.
    y += (kVisibleLines - static_cast<int>(lines.size())) * line;
    for (const std::u16string& text : lines) {
        font->Draw(kTextX, y, text, H_LEFT, V_TOP);
        y += line;
    }
    const std::u16string& input = mConsole.Get_Input();
    font->Draw(kTextX, y, input, H_LEFT, V_TOP);
    // The fractional part of mBlinkTime * 2 below one half shows the cursor for the first 0.25 s
    // of each 0.5 s period.
    if (mBlinkTime * kBlinkRate - std::floor(mBlinkTime * kBlinkRate) < 0.5f) {
        // The cursor's x is the drawn width of the input before the cursor position, floored to a
        // whole pixel.
        const float x = std::floor(kTextX + font->Get_Text_Width(input.substr(0, mConsole.Get_Cursor())));
        // From the ascender line to just below the baseline.
        const float baseline = y + std::floor(font->Get_InternalLeading() + font->Get_Ascent());
        // A 2-pixel-wide box, starting one pixel below the internal leading.
        mScreen->Draw_Box(x, std::floor(y + font->Get_InternalLeading()) + 1.0f, x + 2.0f, baseline + 2.0f,
                          kCursorColor, false);
    }
}
