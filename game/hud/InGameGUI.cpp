#include "game/hud/InGameGUI.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/language/S_LanguageManager.h"
#include "engine/core/math/Box2.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Transform.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/font/CachedFontTT.h"
#include "engine/graphics/screen/PrimitiveBatch.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/graphics/screen/Texture.h"
#include "engine/graphics/surface/AtlasSurface.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/input/InputCodes.h"
#include "engine/input/Input.h"
#include "engine/resource/ResourceManager.h"
#include "game/actors/AirportInterface.h"
#include "game/hud/LevelClock.h"
#include "game/hud/ScoreBars.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

// The first wheel (units) turns fastest, each next one a little slower, so
// a big change ripples across the counter.
constexpr float Fastest_Wheel = 200.0f;
constexpr float Wheel_Slowdown = 16.0f;
constexpr float Wrap = 300.0f;
// The wheels' windows: units at the right, each next digit 11 pixels left.
constexpr float Units_Wheel_X = 210.0f;
constexpr float Wheel_Spacing = 11.0f;
constexpr float Wheels_Y = 12.0f;
constexpr int Window_Height = 27;
constexpr int Digit_Width = 11;
constexpr long long Largest_Loss_Shown = 9'999'999;

constexpr float Band_Top = 4.0f;
constexpr float Band_Bottom = 15.0f;

// The menu button takes the top right corner of the strip.
constexpr int Menu_Left = 720;
constexpr int Menu_Bottom = 44;
constexpr float Menu_Fade_Rate = 5.0f;
constexpr float Frame_Width = 800.0f;

// The clock: a half disc hanging from the top edge.
constexpr float Clock_X = 53.0f;
constexpr float Clock_Y = 0.0f;
constexpr int Clock_Sectors = 8;
constexpr std::array<float, 4> Clock_Rings{10.0f, 23.0f, 25.0f, 36.0f};

// Goal, Expert, Master, Supreme, Perfect.
const std::array<Color, 5> Bar_Colours{{
    {0.35f, 0.80f, 0.20f, 1.0f},
    {0.20f, 0.60f, 0.95f, 1.0f},
    {0.95f, 0.80f, 0.10f, 1.0f},
    {0.95f, 0.45f, 0.10f, 1.0f},
    {0.85f, 0.25f, 0.85f, 1.0f},
}};

Surface* Find_Surface(const std::string& id)
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    return resources.Find_Surface(id);
}

CachedFontTT* Find_Font(const std::string& id)
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    return resources.Find_CachedFontTT(id);
}

// Digit `wheel` of the number the wheels show. Below zero the leftmost
// wheel is the minus sign, so seven digits are left for the number.
int Digit_Of(int score, int wheel)
{
    long long value = std::llabs(static_cast<long long>(score));
    if (score < 0)
        value = std::min(value, Largest_Loss_Shown);
    for (int i = 0; i < wheel; ++i)
        value /= 10;
    return static_cast<int>(value % 10);
}

// One step of a wheel towards its target; true while it still turns.
bool Turn(InGameGUI::Wheel& wheel, float seconds)
{
    if (wheel.position == wheel.target)
        return false;
    const float next = wheel.position + wheel.speed * seconds;
    // The target may lie one turn of the strip further on.
    const float ahead = wheel.speed > 0.0f ? wheel.target + (wheel.target <= wheel.position ? Wrap : 0.0f)
                                           : wheel.target - (wheel.target >= wheel.position ? Wrap : 0.0f);
    const bool passes = wheel.speed > 0.0f ? next >= ahead : next <= ahead;
    if (passes) {
        wheel.position = wheel.target;
        return true;
    }
    wheel.position = next;
    if (wheel.position > InGameGUI::Wheel_Top)
        wheel.position -= Wrap;
    else if (wheel.position < InGameGUI::Wheel_Bottom)
        wheel.position += Wrap;
    return true;
}

// The screen the strip is drawn on: the game's, or, for a strip drawn on a
// screen of its own (previews, screenshots of the art), the one its
// pictures live on.
Screen* Drawing_Screen(const Surface* picture)
{
    if (Screen* screen = GameServices::Get().Get_Screen())
        return screen;
    const auto* atlas = dynamic_cast<const AtlasSurface*>(picture);
    return atlas ? atlas->Get_Page().Get_Screen() : nullptr;
}

Color Mix(const Color& a, const Color& b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1.0f};
}

// A strip read back from a saved session belongs to the running level's
// airport.
AirportInterface& Current_Airport()
{
    AirportInterface* airport = AirportInterface::Get_Current();
    if (!airport)
        throw Nimbo::Exception("InGameGUI: there is no airport to show");
    return *airport;
}

std::unique_ptr<Object> Create_For_Current_Airport()
{
    return std::make_unique<InGameGUI>(Current_Airport());
}

const ClassRegistration registration("InGameGUI", &Create_For_Current_Airport);

} // namespace

InGameGUI::InGameGUI(AirportInterface& airport) : mAirport(airport)
{
    for (Wheel& wheel : mWheels)
        wheel.position = wheel.target = Digit_Position(0);
    Load_Resources();
}

const char* InGameGUI::Get_Class_Name() const
{
    return "InGameGUI";
}

float InGameGUI::Digit_Position(int digit)
{
    // The strip reads 9, 0, 1, ..., 9, 0 from the top; a 27-pixel window
    // sits centred in a 30-pixel cell.
    return Digit_Pitch * static_cast<float>(digit + 1) + 1.5f;
}

void InGameGUI::Serialize(Archive& archive)
{
    Object::Serialize(archive);
    (archive & mScoreShown & mScoreTarget);
    for (Wheel& wheel : mWheels)
        (archive & wheel.position & wheel.target & wheel.speed);
    (archive & mMarker & mHover & mHoverFader & mTime);
    if (archive.Is_Loading()) {
        // A wheel wraps by one turn at a time: it has to start on its strip.
        using namespace ArchiveChecks;
        for (const Wheel& wheel : mWheels) {
            Check_Range(wheel.position, Wheel_Bottom, Wheel_Top, "InGameGUI", "wheel position");
            Check_Range(wheel.target, Wheel_Bottom, Wheel_Top, "InGameGUI", "wheel target");
            Check_Finite("InGameGUI", {{"wheel speed", wheel.speed}});
        }
        Check_Finite("InGameGUI", {{"marker", mMarker}, {"hover fader", mHoverFader}, {"time", mTime}});
        Load_Resources();
    }
}

bool InGameGUI::Update(float seconds)
{
    Update_Marker();
    Update_Wheels(seconds);
    Update_Menu_Button(seconds);
    mTime += seconds;
    return true;
}

float InGameGUI::Threshold_X(int bar) const
{
    const ScoreBars& bars = mAirport.Get_Score_Bars();
    const int top = bars.Get_Value(ScoreBars::Bar_Count - 1);
    if (bar <= 0 || top <= 0)
        return Bar_Left;
    return Bar_Left + Bar_Width * static_cast<float>(bars.Get_Value(bar - 1)) / static_cast<float>(top);
}

void InGameGUI::Update_Marker()
{
    const ScoreBars& bars = mAirport.Get_Score_Bars();
    const int reached = bars.Get_Reached();
    if (reached >= ScoreBars::Bar_Count) {
        mMarker = Bar_Left + Bar_Width;
        return;
    }
    const float from = Threshold_X(reached);
    const float to = Threshold_X(reached + 1);
    const float way = std::pow(std::clamp(bars.Get_Fraction(), 0.0f, 1.0f), mProgressCurve.value);
    mMarker = from + (to - from) * way;
}

void InGameGUI::Update_Wheels(float seconds)
{
    const int previous = mScoreTarget;
    mScoreTarget = mAirport.Get_Score();
    bool settled = true;
    for (int i = 0; i < Wheel_Count; ++i) {
        Wheel& wheel = mWheels[static_cast<size_t>(i)];
        wheel.target = Digit_Position(Digit_Of(mScoreTarget, i));
        settled = settled && wheel.position == wheel.target;
    }
    // A score that changed and came back before the wheels got there still
    // has wheels to bring home: they turn back the way the last change
    // sent them.
    const int from = mScoreTarget != mScoreShown ? mScoreShown : previous;
    if (mScoreTarget == mScoreShown && settled)
        return;
    // Wheels turn forwards while the number they show grows: a falling
    // score turns them back, unless both scores are negative, where a
    // falling score shows a growing number.
    float direction = mScoreTarget > from ? 1.0f : -1.0f;
    if (mScoreTarget < 0 && from < 0)
        direction = -direction;
    bool turning = false;
    for (int i = 0; i < Wheel_Count; ++i) {
        Wheel& wheel = mWheels[static_cast<size_t>(i)];
        wheel.speed = direction * (Fastest_Wheel - Wheel_Slowdown * static_cast<float>(i));
        turning = Turn(wheel, seconds) || turning;
    }
    if (!turning)
        mScoreShown = mScoreTarget;
}

void InGameGUI::Update_Menu_Button(float seconds)
{
    const float step = Menu_Fade_Rate * seconds;
    mHoverFader = std::clamp(mHoverFader + (mHover ? step : -step), 0.0f, 1.0f);
    Screen* screen = GameServices::Get().Get_Screen();
    if (mHover && screen)
        screen->Set_Cursor(CURSOR_HAND);
}

// The strip's turn on the frame's input comes before the field's: Escape and
// a click on the menu button are its own, so the field never sees them.
void InGameGUI::Handle_Input()
{
    if (!mActive.value)
        return;
    S_Input& input = *S_Input::Get_Instance();
    Mouse& mouse = input.Get_Mouse();
    mHover = mouse.Is_In_Window() && mouse.Get_X() > Menu_Left && mouse.Get_Y() < Menu_Bottom;
    const bool escape = input.Get_Keyboard().Take_Key_Stroke(KEY_ESCAPE);
    const bool clicked = mHover && mouse.Take_Button_Click(MOUSE_BUTTON_ANY);
    if (escape || clicked)
        Log::Get().Print("InGameGUI: the in-game menu was asked for\n");
}

void InGameGUI::Draw()
{
    if (!mActive.value)
        return;
    Draw_Wheels();
    Draw_Progress();
    Draw_Back();
    Draw_Menu();
    Draw_Clock();
}

void InGameGUI::Draw_Wheels() const
{
    Surface* digits = Shows_Red() ? mRedNumbers : mBlackNumbers;
    if (!digits)
        return;
    for (int i = 0; i < Wheel_Count; ++i) {
        const int top = static_cast<int>(std::lround(mWheels[static_cast<size_t>(i)].position));
        const float x = Units_Wheel_X - Wheel_Spacing * static_cast<float>(i);
        digits->Draw(x, Wheels_Y - static_cast<float>(top), Box2i(0, top, Digit_Width, top + Window_Height), false,
                     false, 1.0f, false);
    }
    if (Shows_Red() && mRedMinus)
        mRedMinus->Draw(Units_Wheel_X - Wheel_Spacing * (Wheel_Count - 1), Wheels_Y, false, false, 1.0f);
}

void InGameGUI::Draw_Progress() const
{
    Screen* screen = Drawing_Screen(mBack);
    if (!screen)
        return;
    const int reached = mAirport.Get_Score_Bars().Get_Reached();
    if (reached >= ScoreBars::Bar_Count) {
        const float pulse = 0.5f + 0.5f * std::sin(10.0f * mTime);
        screen->Draw_Box(Bar_Left, Band_Top, Bar_Left + Bar_Width, Band_Bottom,
                         Mix(Bar_Colours[4], Color(1.0f, 1.0f, 1.0f, 1.0f), pulse * 0.6f), false);
    } else {
        for (int bar = 1; bar <= reached + 1; ++bar) {
            const float right = bar <= reached ? Threshold_X(bar) : mMarker;
            screen->Draw_Box(Threshold_X(bar - 1), Band_Top, right, Band_Bottom,
                             Bar_Colours[static_cast<size_t>(bar - 1)], false);
        }
    }
    if (mProgressEffect) {
        const float x = std::clamp(mMarker + 0.5f, Bar_Left, Bar_Left + Bar_Width);
        const float y = 14.0f - std::fmod(10.0f * mTime, 6.0f);
        mProgressEffect->Draw(x, y, false, false, 1.0f);
    }
}

void InGameGUI::Draw_Back() const
{
    if (mBack)
        mBack->Draw(0.0f, 0.0f, false, false, 1.0f);
    if (!mSeparator)
        return;
    // A notch between each two bars the player can reach: without the
    // fifth bar, its threshold is no boundary the player will ever cross.
    for (int bar = 1; bar < std::min(mAirport.Get_Score_Bars().Get_Available(), ScoreBars::Bar_Count); ++bar)
        mSeparator->Draw(Threshold_X(bar), 0.0f, false, false, 1.0f);
}

void InGameGUI::Draw_Menu() const
{
    if (mMenuOver && mHoverFader > 0.0f)
        mMenuOver->Draw(Frame_Width - static_cast<float>(mMenuOver->Get_Width()), 0.0f, false, false, mHoverFader);
    if (mWhiteFont) {
        const std::u16string* label = S_LanguageManager::Get_Instance()->Query("IN_GAME_GUI.MENU");
        mWhiteFont->Draw(757.0f, 22.0f, label ? *label : u"MENU", H_CENTER, V_CENTER);
    }
    if (mMoneySign)
        mMoneySign->Draw(122.0f, 17.0f, false, false, 1.0f);
}

// The clock is a half disc of eight sectors, full at the start of the level
// and eaten from its right end as the time runs out; the blue and orange
// disc lies under it and shows through where the time is gone.
void InGameGUI::Draw_Clock() const
{
    const LevelClock& clock = mAirport.Get_Clock();
    if (clock.mTimeOver) {
        if (mNoMoreTime)
            mNoMoreTime->Draw(Clock_X, Clock_Y, false, false, 1.0f);
        return;
    }
    if (mBlueOrangeDisc)
        mBlueOrangeDisc->Draw(Clock_X, Clock_Y, false, false, 1.0f);
    if (!mYellowDisc)
        return;
    const float left = clock.Fraction_Left();
    if (left <= 0.0f)
        return;
    // Angles run from the left end of the half disc (pi) down to the right
    // end (0); the yellow part spans pi .. pi * (1 - left).
    // The disc's hot-spot is its centre; its picture spans the radius to
    // either side and below.
    const float radius = Clock_Rings.back();
    std::vector<Vector2f> positions;
    std::vector<Vector2f> texels;
    std::vector<Color> colours;
    std::vector<uint16_t> indices;
    const float end = std::numbers::pi_v<float> * (1.0f - left);
    const float sector = std::numbers::pi_v<float> / Clock_Sectors;
    for (int s = 0; s < Clock_Sectors; ++s) {
        const float a0 = std::numbers::pi_v<float> - sector * static_cast<float>(s);
        if (a0 <= end)
            break;
        const float a1 = std::max(a0 - sector, end);
        for (size_t r = 0; r + 1 < Clock_Rings.size(); ++r) {
            const auto base = static_cast<uint16_t>(positions.size());
            for (float a : {a0, a1})
                for (float ring : {Clock_Rings[r], Clock_Rings[r + 1]}) {
                    const float dx = ring * std::cos(a);
                    const float dy = ring * std::sin(a);
                    positions.push_back({Clock_X + dx, Clock_Y + dy});
                    texels.push_back({(radius + dx) / (2.0f * radius), dy / radius});
                    colours.push_back(Color(1.0f, 1.0f, 1.0f, 1.0f));
                }
            for (uint16_t i : {0, 1, 2, 1, 3, 2})
                indices.push_back(static_cast<uint16_t>(base + i));
        }
    }
    if (indices.empty())
        return;
    const int r = static_cast<int>(radius);
    mYellowDisc->Draw_Mapped(Box2i(-r, 0, r, r), Transform(),
                             positions.data(), texels.data(), colours.data(), static_cast<int>(positions.size()),
                             indices.data(), static_cast<int>(indices.size()), TRIANGLE_LIST, false);
}

void InGameGUI::Load_Resources()
{
    mBack = Find_Surface("GUI.INGAMEGUI.BACK");
    mRedNumbers = Find_Surface("GUI.INGAMEGUI.RED_NUMBERS");
    mRedMinus = Find_Surface("GUI.INGAMEGUI.RED_MINUS");
    mBlackNumbers = Find_Surface("GUI.INGAMEGUI.BLACK_NUMBERS");
    mYellowDisc = Find_Surface("GUI.INGAMEGUI.YELLOW_DISC");
    mBlueOrangeDisc = Find_Surface("GUI.INGAMEGUI.BLUE_ORANGE_DISC");
    mNoMoreTime = Find_Surface("GUI.INGAMEGUI.NO_MORE_TIME");
    mSeparator = Find_Surface("GUI.INGAMEGUI.BAR_SEPARATOR");
    mMenuOver = Find_Surface("GUI.INGAMEGUI.MENU_BUTTON_OVER");
    mProgressEffect = Find_Surface("GUI.INGAMEGUI.PROGRESS_BAR_EFFECT");
    mMoneySign = Find_Surface("GUI.INGAMEGUI.MONEY_SIGNS.DOLLAR");
    mWhiteFont = Find_Font("FONTS.WHITE");
}
