#include "engine/graphics/surface/Surface.h"
#include "engine/input/DrawnCursor.h"
#include "engine/input/Mouse.h"
#include "InputTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

// One drawing of a picture: where its hot-spot landed, how a point one pixel
// right of it was carried, the fade and the gradient (if any).
struct Drawing
{
    std::string id;
    Vector2f hot_spot;
    Vector2f one_right;
    float alpha;
    bool two_color;
    Color top;
    Color bottom;
};

// A picture that writes down how it is drawn instead of drawing.
class RecordingSurface : public Surface
{
public:
    RecordingSurface(std::string id, std::vector<Drawing>& log) : Surface(32, 32, false), mId(std::move(id)), mLog(log) {}

    void Draw(const Transform& transform, const Box2i&, bool) override { Record(transform, false, {}, {}); }
    void Draw(const Transform& transform) override { Record(transform, false, {}, {}); }
    void Draw_Two_Color(const Transform& transform, const Color& top, const Color& bottom) override
    {
        Record(transform, true, top, bottom);
    }

private:
    void Record(const Transform& transform, bool two_color, const Color& top, const Color& bottom)
    {
        Drawing drawing{mId, {0.0f, 0.0f}, {1.0f, 0.0f}, transform.Get_Color().a, two_color, top, bottom};
        transform.Apply(drawing.hot_spot.x, drawing.hot_spot.y);
        transform.Apply(drawing.one_right.x, drawing.one_right.y);
        mLog.push_back(drawing);
    }

    std::string mId;
    std::vector<Drawing>& mLog;
};

const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const Color kBlue(0.0f, 0.0f, 1.0f, 1.0f);

void Expect_Color(const Color& actual, const Color& expected, const char* what)
{
    EXPECT_NEAR(actual.r, expected.r, 1e-4f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-4f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-4f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-4f) << what;
}

// The cursor with every picture of its set, over a focused window.
class DrawnCursorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        std::vector<std::string> ids = {"GUI.CURSOR", "GUI.CURSOR_OVER"};
        for (int i = 0; i < 8; ++i)
            ids.push_back("GUI.CURSOR_COLOR_" + std::to_string(i));
        for (const std::string& id : ids)
            mSurfaces[id] = std::make_unique<RecordingSurface>(id, mDrawn);
        mCursor = std::make_unique<DrawnCursor>(
            mMouse, mCustom,
            [this](const std::string& id) -> Surface* {
                mFetched.push_back(id);
                auto found = mSurfaces.find(id);
                return found == mSurfaces.end() ? nullptr : found->second.get();
            },
            [this](const std::string& id) { mPlayed.push_back(id); }, nullptr);
        Run_Frame(mMouse, {InputEvent::Of(InputEvent::Type::FOCUS_GAINED), InputEvent::Mouse_Move(300, 200)});
    }

    // A frame: the mouse's events, then the cursor's update.
    void Frame(std::initializer_list<InputEvent> events, float seconds = 0.01f)
    {
        Run_Frame(mMouse, events);
        mCursor->Update(seconds);
    }

    std::vector<Drawing> Draw()
    {
        mDrawn.clear();
        mCursor->Draw();
        return mDrawn;
    }

    Mouse mMouse;
    bool mCustom = true;
    std::map<std::string, std::unique_ptr<RecordingSurface>> mSurfaces;
    std::vector<Drawing> mDrawn;
    std::vector<std::string> mFetched;
    std::vector<std::string> mPlayed;
    std::unique_ptr<DrawnCursor> mCursor;
};

} // namespace

TEST_F(DrawnCursorTest, HoldsAreCountedAndOnlyTheFirstFetchesThePictures)
{
    EXPECT_FALSE(mCursor->Is_Active());
    mCursor->Load();
    EXPECT_TRUE(mCursor->Is_Active());
    const std::vector<std::string> expected = {
        "GUI.CURSOR",         "GUI.CURSOR_COLOR_0", "GUI.CURSOR_COLOR_1", "GUI.CURSOR_COLOR_2",
        "GUI.CURSOR_COLOR_3", "GUI.CURSOR_COLOR_4", "GUI.CURSOR_COLOR_5", "GUI.CURSOR_COLOR_6",
        "GUI.CURSOR_COLOR_7", "GUI.CURSOR_OVER"};
    EXPECT_EQ(mFetched, expected);
    mCursor->Load();
    EXPECT_EQ(mFetched.size(), expected.size());
    EXPECT_EQ(mCursor->Get_Load_Count(), 2);

    mCursor->Release();
    EXPECT_TRUE(mCursor->Is_Active());
    mCursor->Release();
    EXPECT_FALSE(mCursor->Is_Active());
    mCursor->Release(); // one too many changes nothing
    EXPECT_EQ(mCursor->Get_Load_Count(), 0);
    mCursor->Load();
    EXPECT_TRUE(mCursor->Is_Active());
    EXPECT_EQ(mCursor->Get_Load_Count(), 1);
}

TEST_F(DrawnCursorTest, TheSystemPointerShowsWhenTheDrawnOneDoesNot)
{
    struct Case
    {
        bool active;
        bool custom;
        bool full_screen;
        bool system_shown;
    };
    const Case cases[] = {
        {false, false, false, true}, {false, true, false, true},  {true, false, false, true},
        {true, true, false, false},  {false, false, true, false}, {false, true, true, false},
        {true, false, true, true},   {true, true, true, false},
    };
    for (const Case& c : cases) {
        mCursor->Set_Active(c.active);
        mCustom = c.custom;
        EXPECT_EQ(mCursor->Shows_System_Cursor(c.full_screen), c.system_shown)
            << "active " << c.active << ", custom " << c.custom << ", full screen " << c.full_screen;
    }
}

TEST_F(DrawnCursorTest, AClickSoundsAHitOrAMissAndStartsThePulse)
{
    mCursor->Load();
    Frame({InputEvent::Button_Down(MOUSE_BUTTON_LEFT)});
    EXPECT_EQ(mPlayed, std::vector<std::string>{"SOUNDS.MISS_CLICK"});
    EXPECT_FLOAT_EQ(mCursor->Get_Pulse(), 1.0f);

    // The game marks a hit in the frame before the click reaches the cursor.
    mCursor->Mark_Click_Hit();
    Frame({InputEvent::Button_Down(MOUSE_BUTTON_RIGHT)});
    // A mark lasts one frame.
    mCursor->Mark_Click_Hit();
    Frame({});
    Frame({InputEvent::Button_Down(MOUSE_BUTTON_MIDDLE)});
    // A chosen sound wins once, whatever the click hits.
    mCursor->Set_Next_Click_Sound("SOUNDS.CASH");
    mCursor->Mark_Click_Hit();
    Frame({InputEvent::Button_Down(MOUSE_BUTTON_LEFT)});
    Frame({InputEvent::Button_Down(MOUSE_BUTTON_LEFT)});
    // The wheel is no click.
    Frame({InputEvent::Wheel(1.0f)});
    EXPECT_EQ(mPlayed, (std::vector<std::string>{"SOUNDS.MISS_CLICK", "SOUNDS.CLICK", "SOUNDS.MISS_CLICK",
                                                 "SOUNDS.CASH", "SOUNDS.MISS_CLICK"}));

    // Inactive, clicks are silent.
    mCursor->Release();
    Frame({InputEvent::Button_Down(MOUSE_BUTTON_LEFT)});
    EXPECT_EQ(mPlayed.size(), 5u);
}

TEST_F(DrawnCursorTest, ThePulseSquashesAboutTheHotSpotAndDiesAwayInUnderASecond)
{
    mCursor->Load();
    Frame({InputEvent::Button_Down(MOUSE_BUTTON_LEFT)}, 0.0f);
    // No stretch at the very start (sin of 2 pi and 3 pi is zero).
    Transform start = mCursor->Get_Pulse_Transform();
    float x = 10.0f, y = 5.0f;
    start.Apply(x, y);
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    EXPECT_NEAR(y, 5.0f, 1e-3f);

    Frame({}, 0.25f);
    const float e = 1.0f - 1.8f * 0.25f;
    EXPECT_NEAR(mCursor->Get_Pulse(), e, 1e-5f);
    const float pi = std::numbers::pi_v<float>;
    const float e2 = e * e;
    const float a = e2 * std::sin(2.0f * pi * e2);
    const float b = e2 * std::sin(3.0f * pi * e2);
    // The pulse turns by 28 degrees, scales and turns back: the point that
    // the first turn brings onto the x axis is stretched along its line by
    // 1 + 0.4 b^2, the one it brings onto the y axis by 1 + 0.8 a^2.
    const float turn = -28.0f * pi / 180.0f;
    const Transform pulse = mCursor->Get_Pulse_Transform();
    float ux = std::cos(turn), uy = std::sin(turn);
    pulse.Apply(ux, uy);
    EXPECT_NEAR(ux, std::cos(turn) * (1.0f + 0.4f * b * b), 1e-4f);
    EXPECT_NEAR(uy, std::sin(turn) * (1.0f + 0.4f * b * b), 1e-4f);
    float vx = -std::sin(turn), vy = std::cos(turn);
    pulse.Apply(vx, vy);
    EXPECT_NEAR(vx, -std::sin(turn) * (1.0f + 0.8f * a * a), 1e-4f);
    EXPECT_NEAR(vy, std::cos(turn) * (1.0f + 0.8f * a * a), 1e-4f);
    ASSERT_GT(a * a, 0.01f); // the case really stretches

    Frame({}, 0.5f);
    EXPECT_FLOAT_EQ(mCursor->Get_Pulse(), 0.0f);
    x = 10.0f;
    y = 5.0f;
    mCursor->Get_Pulse_Transform().Apply(x, y);
    EXPECT_FLOAT_EQ(x, 10.0f);
    EXPECT_FLOAT_EQ(y, 5.0f);
}

TEST_F(DrawnCursorTest, ANewTintBlendsOverAQuarterSecond)
{
    mCursor->Load();
    Expect_Color(mCursor->Get_Top_Color(), kWhite, "starts white");
    mCursor->Set_Tint(kRed, kBlue);
    Frame({}, 0.125f);
    Expect_Color(mCursor->Get_Top_Color(), Color(1.0f, 0.5f, 0.5f, 1.0f), "half way, top");
    Expect_Color(mCursor->Get_Bottom_Color(), Color(0.5f, 0.5f, 1.0f, 1.0f), "half way, bottom");
    // The same pair again does not start over.
    mCursor->Set_Tint(kRed, kBlue);
    Frame({}, 0.125f);
    Expect_Color(mCursor->Get_Top_Color(), kRed, "at the end, top");
    Expect_Color(mCursor->Get_Bottom_Color(), kBlue, "at the end, bottom");

    // A new pair mid-blend starts from what shows.
    mCursor->Set_Tint(kBlue, kRed);
    Frame({}, 0.125f);
    mCursor->Set_Tint(kWhite, kWhite);
    Expect_Color(mCursor->Get_Top_Color(), Color(0.5f, 0.0f, 0.5f, 1.0f), "turned mid-blend");
    Frame({}, 0.25f);
    Expect_Color(mCursor->Get_Top_Color(), kWhite, "back to white");

    // A new hold after the last release starts white again.
    mCursor->Set_Tint(kRed, kRed);
    Frame({}, 1.0f);
    mCursor->Release();
    mCursor->Load();
    Expect_Color(mCursor->Get_Top_Color(), kWhite, "reloaded");
}

TEST_F(DrawnCursorTest, DrawsThePointerTheGlowAndTheAnimatedColourStripe)
{
    mCursor->Load();
    std::vector<Drawing> drawn = Draw();
    ASSERT_EQ(drawn.size(), 1u); // white tint, no hover: the pointer alone
    EXPECT_EQ(drawn[0].id, "GUI.CURSOR");
    EXPECT_EQ(drawn[0].hot_spot, Vector2f(300.0f, 200.0f));
    EXPECT_EQ(drawn[0].one_right, Vector2f(301.0f, 200.0f));

    mCursor->Set_Hover_Level(0.25f);
    mCursor->Set_Tint(kRed, kBlue);
    // 0.3 s of game time: 3 x 0.3 = 0.9 turns, frame floor(0.9 x 8) = 7.
    Frame({}, 0.3f);
    drawn = Draw();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[1].id, "GUI.CURSOR_OVER");
    EXPECT_FLOAT_EQ(drawn[1].alpha, 0.25f);
    EXPECT_EQ(drawn[1].hot_spot, Vector2f(300.0f, 200.0f));
    EXPECT_EQ(drawn[2].id, "GUI.CURSOR_COLOR_7");
    EXPECT_TRUE(drawn[2].two_color);
    Expect_Color(drawn[2].top, kRed, "stripe top");
    Expect_Color(drawn[2].bottom, kBlue, "stripe bottom");

    struct FrameCase
    {
        float more_seconds;
        const char* stripe;
    };
    // From 0.3 s: 0.35 s is 1.05 turns (frame 0), 0.45 s is 1.35 (frame 2).
    for (const FrameCase& c : {FrameCase{0.05f, "GUI.CURSOR_COLOR_0"}, FrameCase{0.1f, "GUI.CURSOR_COLOR_2"}}) {
        Frame({}, c.more_seconds);
        EXPECT_EQ(Draw().back().id, c.stripe);
    }

    // The click's pulse moves the drawing about the hot-spot, which stays put.
    Frame({InputEvent::Button_Down(MOUSE_BUTTON_LEFT)}, 0.0f);
    Frame({}, 0.25f);
    drawn = Draw();
    EXPECT_EQ(drawn[0].hot_spot, Vector2f(300.0f, 200.0f));
    EXPECT_NE(drawn[0].one_right, Vector2f(301.0f, 200.0f));
}

TEST_F(DrawnCursorTest, NothingIsDrawnUnlessActiveWantedAndInTheWindow)
{
    mCursor->Load();
    ASSERT_FALSE(Draw().empty());
    mCustom = false;
    EXPECT_TRUE(Draw().empty());
    mCustom = true;
    Frame({InputEvent::Of(InputEvent::Type::POINTER_LEFT)});
    EXPECT_TRUE(Draw().empty());
    Frame({InputEvent::Mouse_Move(5, 5)});
    ASSERT_FALSE(Draw().empty());
    mCursor->Release();
    EXPECT_TRUE(Draw().empty());

    // Missing pictures are skipped, not a crash.
    DrawnCursor bare(mMouse, mCustom, [](const std::string&) { return nullptr; }, nullptr, nullptr);
    bare.Load();
    bare.Set_Hover_Level(1.0f);
    bare.Set_Tint(kRed, kBlue);
    Run_Frame(mMouse, {InputEvent::Button_Down(MOUSE_BUTTON_LEFT)});
    bare.Update(0.5f);
    bare.Draw();
}
