/*
 * Checks how Mouse turns each frame's input events into button, click, wheel, double-click and
 * in-window state. Each test builds a mouse with Mouse_At, passes one frame's events at a time to
 * Run_Frame, and reads the getters after it. A click or double click is reported in the frame its
 * press arrived in and is gone one frame later, while a held button stays down across frames. The
 * tests also cover pointer moves that leave the window, wheel amounts below a notch, the
 * double-click time and distance limits, and clearing the buttons by Reset or a mode switch.
 */
#include "engine/input/Mouse.h"
#include "InputTestSupport.h"

#include <gtest/gtest.h>

namespace {

using Type = InputEvent::Type;

// A mouse over a focused window, the pointer at (x, y).
Mouse Mouse_At(int x, int y)
{
    Mouse mouse;
    // Focus and a position inside the window both arrive in the first frame, so every test starts
    // with Is_In_Window true.
    Run_Frame(mouse, {InputEvent::Of(Type::FOCUS_GAINED), InputEvent::Mouse_Move(x, y)});
    return mouse;
}

} // namespace

TEST(MouseTest, AClickLastsOneFrameAndTheButtonStaysDownUntilReleased)
{
    Mouse mouse = Mouse_At(100, 100);
    Run_Frame(mouse, {InputEvent::Button_Down(MOUSE_BUTTON_RIGHT)});
    EXPECT_TRUE(mouse.Get_Button(MOUSE_BUTTON_RIGHT));
    EXPECT_TRUE(mouse.Get_Button_Click(MOUSE_BUTTON_RIGHT));
    // MOUSE_BUTTON_ANY matches the right-button click here, while the left button, never pressed,
    // stays false.
    EXPECT_TRUE(mouse.Get_Button_Click(MOUSE_BUTTON_ANY));
    EXPECT_FALSE(mouse.Get_Button_Click(MOUSE_BUTTON_LEFT));
    // An empty frame ends the click but not the held state.
    Run_Frame(mouse, {});
    EXPECT_TRUE(mouse.Get_Button(MOUSE_BUTTON_ANY));
    EXPECT_FALSE(mouse.Get_Button_Click(MOUSE_BUTTON_RIGHT));
    Run_Frame(mouse, {InputEvent::Button_Up(MOUSE_BUTTON_RIGHT)});
    EXPECT_FALSE(mouse.Get_Button(MOUSE_BUTTON_ANY));

    // A click too quick for a frame still counts as a click.
    Run_Frame(mouse, {InputEvent::Button_Down(MOUSE_BUTTON_LEFT), InputEvent::Button_Up(MOUSE_BUTTON_LEFT)});
    // Down and up arrive in one frame: the click is still reported, and the button reads up
    // because the release came last.
    EXPECT_TRUE(mouse.Get_Button_Click(MOUSE_BUTTON_LEFT));
    EXPECT_FALSE(mouse.Get_Button(MOUSE_BUTTON_LEFT));

    // Numbers outside the button range, negative ones included, read as neither down nor clicked.
    for (int button : {5, 99, -2}) {
        EXPECT_FALSE(mouse.Get_Button(button));
        EXPECT_FALSE(mouse.Get_Button_Click(button));
    }
    // The last frame had no move event, so Moved is false; a one-pixel move from (100, 100) is
    // enough to set it.
    EXPECT_FALSE(mouse.Moved());
    Run_Frame(mouse, {InputEvent::Mouse_Move(101, 100)});
    EXPECT_TRUE(mouse.Moved());
    EXPECT_EQ(mouse.Get_X(), 101);
}

TEST(MouseTest, LeavingTheWindowWithAButtonHeldReleasesItAtTheNextFrame)
{
    struct Case
    {
        const char* what;
        InputEvent leave;
    };
    // Each case leaves in a different way: x -3 is left of the window, y 600 is below it, and the
    // other two are window events rather than moves.
    const Case cases[] = {
        {"dragged past the edge", InputEvent::Mouse_Move(-3, 200)},
        {"dragged past the bottom", InputEvent::Mouse_Move(300, 600)},
        {"the pointer left", InputEvent::Of(Type::POINTER_LEFT)},
        {"the focus went", InputEvent::Of(Type::FOCUS_LOST)},
    };
    for (const Case& c : cases) {
        Mouse mouse = Mouse_At(10, 200);
        Run_Frame(mouse, {InputEvent::Button_Down(MOUSE_BUTTON_LEFT)});
        EXPECT_TRUE(mouse.Is_In_Window()) << c.what;
        Run_Frame(mouse, {c.leave});
        EXPECT_FALSE(mouse.Is_In_Window()) << c.what;
        // Is_In_Window already reads false in the leaving frame; the button is checked only after
        // one further empty frame.
        Run_Frame(mouse, {});
        EXPECT_FALSE(mouse.Get_Button(MOUSE_BUTTON_LEFT)) << c.what;
    }
    // Inside again (and focused again where it went) the window is back.
    Mouse mouse = Mouse_At(10, 200);
    Run_Frame(mouse, {InputEvent::Of(Type::POINTER_LEFT)});
    Run_Frame(mouse, {InputEvent::Of(Type::POINTER_ENTERED)});
    EXPECT_TRUE(mouse.Is_In_Window());
    // Losing focus wins over a move to (20, 20) inside the window in the same frame.
    Run_Frame(mouse, {InputEvent::Of(Type::FOCUS_LOST), InputEvent::Mouse_Move(20, 20)});
    EXPECT_FALSE(mouse.Is_In_Window());
}

TEST(MouseTest, TheWheelCountsOneHundredTwentyPerNotchAndPressesItsButtons)
{
    Mouse mouse = Mouse_At(400, 300);
    Run_Frame(mouse, {InputEvent::Wheel(1.0f)});
    // Z keeps a running total at 120 units per notch: 120 after +1, then 120 - 3 * 120 = -240
    // after the next frame.
    EXPECT_EQ(mouse.Get_Z(), 120);
    EXPECT_TRUE(mouse.Get_Button_Click(MOUSE_BUTTON_WHEEL_UP));
    EXPECT_FALSE(mouse.Get_Button_Click(MOUSE_BUTTON_WHEEL_DOWN));
    // A wheel click is no left, middle or right click.
    EXPECT_FALSE(mouse.Get_Button_Click(MOUSE_BUTTON_ANY));
    Run_Frame(mouse, {InputEvent::Wheel(-3.0f)});
    EXPECT_EQ(mouse.Get_Z(), -240);
    EXPECT_TRUE(mouse.Get_Button_Click(MOUSE_BUTTON_WHEEL_DOWN));
    // The wheel's buttons stay down until the pointer leaves.
    Run_Frame(mouse, {});
    // Both wheel buttons are still down from their clicks, one empty frame later.
    EXPECT_TRUE(mouse.Get_Button(MOUSE_BUTTON_WHEEL_UP));
    EXPECT_TRUE(mouse.Get_Button(MOUSE_BUTTON_WHEEL_DOWN));
    // Leaving, followed by one more frame, releases both wheel buttons.
    Run_Frame(mouse, {InputEvent::Of(Type::POINTER_LEFT)});
    Run_Frame(mouse, {});
    EXPECT_FALSE(mouse.Get_Button(MOUSE_BUTTON_WHEEL_UP));
    EXPECT_FALSE(mouse.Get_Button(MOUSE_BUTTON_WHEEL_DOWN));
}

TEST(MouseTest, TouchpadFractionsAddUpToNotches)
{
    Mouse mouse = Mouse_At(400, 300);
    int clicks = 0;
    for (int i = 0; i < 10; ++i) {
        // Each 0.1 notch adds 12 units; the tenth frame reaches 120, one full notch, and is the
        // only frame with a wheel-up click.
        Run_Frame(mouse, {InputEvent::Wheel(0.1f)});
        clicks += mouse.Get_Button_Click(MOUSE_BUTTON_WHEEL_UP);
        EXPECT_EQ(mouse.Get_Z(), 12 * (i + 1));
        EXPECT_EQ(mouse.Get_Button_Click(MOUSE_BUTTON_WHEEL_UP), i == 9) << i;
    }
    EXPECT_EQ(clicks, 1);
    // Slivers below one unit are kept, not lost.
    for (int i = 0; i < 40; ++i)
        Run_Frame(mouse, {InputEvent::Wheel(-0.0025f)});
    // Forty steps of -0.0025 notch are -0.3 units each, under one unit apiece, yet together they
    // take off 12: 120 - 12 = 108.
    EXPECT_EQ(mouse.Get_Z(), 108);
    // Back and forth does not make notches out of nothing.
    Run_Frame(mouse, {InputEvent::Wheel(0.9f), InputEvent::Wheel(-0.9f), InputEvent::Wheel(0.5f)});
    EXPECT_FALSE(mouse.Get_Button_Click(MOUSE_BUTTON_WHEEL_UP));
    EXPECT_FALSE(mouse.Get_Button_Click(MOUSE_BUTTON_WHEEL_DOWN));
    // The frame's net is +0.5 notch, or 60 units: 108 + 60 = 168, with no click in either
    // direction.
    EXPECT_EQ(mouse.Get_Z(), 168);
}

TEST(MouseTest, DoubleClicksNeedTheTimeAndThePlace)
{
    struct Case
    {
        const char* what;
        uint32_t first_time;
        uint32_t second_time;
        int second_x;
        bool double_click;
    };
    // The limit is set to 0.5 and times are counted in milliseconds. Presses 300 ms apart pair up,
    // but 500 ms apart do not, even though the release came at 1050, so the gap runs from press to
    // press. A 2-pixel move still pairs; a 3-pixel move does not. Across the wrap, 0x40 -
    // 0xFFFFFF00 in unsigned arithmetic is 0x140, which is 320 ms.
    const Case cases[] = {
        {"quick, same place", 1000, 1300, 200, true},
        {"a little apart", 1000, 1300, 202, true},
        {"too slow", 1000, 1500, 200, false},
        {"too far", 1000, 1100, 203, false},
        {"across the clock's wrap", 0xFFFFFF00u, 0x40u, 200, true},
    };
    for (const Case& c : cases) {
        Mouse mouse = Mouse_At(200, 100);
        mouse.Set_Double_Click_Time(0.5f);
        Run_Frame(mouse, {InputEvent::Button_Down(MOUSE_BUTTON_LEFT, c.first_time),
                          InputEvent::Button_Up(MOUSE_BUTTON_LEFT, c.first_time + 50)});
        EXPECT_FALSE(mouse.Get_Double_Click()) << c.what;
        // The move comes before the press in the same frame, so the press is judged at the new x.
        Run_Frame(mouse, {InputEvent::Mouse_Move(c.second_x, 100),
                          InputEvent::Button_Down(MOUSE_BUTTON_LEFT, c.second_time)});
        EXPECT_EQ(mouse.Get_Double_Click(), c.double_click) << c.what;
        EXPECT_TRUE(mouse.Get_Button_Click(MOUSE_BUTTON_LEFT)) << c.what;
        Run_Frame(mouse, {});
        // The double click lasts only for the frame of the second press.
        EXPECT_FALSE(mouse.Get_Double_Click()) << c.what;
    }

    // A third quick press starts a new pair; other buttons never pair up.
    Mouse mouse = Mouse_At(200, 100);
    mouse.Set_Double_Click_Time(0.5f);
    // Presses come at 0, 100, 200 and 300 ms. The second completes a pair with the first, the
    // third starts over, and the fourth completes the new pair.
    const bool expected[] = {false, true, false, true};
    for (int i = 0; i < 4; ++i) {
        Run_Frame(mouse, {InputEvent::Button_Down(MOUSE_BUTTON_LEFT, 100u * i)});
        EXPECT_EQ(mouse.Get_Double_Click(), expected[i]) << "press " << i;
    }
    // Two right presses 100 ms apart are within the time and place limits, yet they make no double
    // click.
    Run_Frame(mouse, {InputEvent::Button_Down(MOUSE_BUTTON_RIGHT, 5000)});
    Run_Frame(mouse, {InputEvent::Button_Down(MOUSE_BUTTON_RIGHT, 5100)});
    EXPECT_FALSE(mouse.Get_Double_Click());
}

TEST(MouseTest, ResetAndModeSwitchesClearTheButtons)
{
    // Each pass holds the left button, turns the wheel one notch and moves the pointer. It then
    // clears the state either by applying a mode-switch event directly or by calling Reset.
    for (bool by_mode_switch : {true, false}) {
        Mouse mouse = Mouse_At(50, 50);
        Run_Frame(mouse, {InputEvent::Button_Down(MOUSE_BUTTON_LEFT), InputEvent::Wheel(1.0f),
                          InputEvent::Mouse_Move(60, 50)});
        if (by_mode_switch)
            mouse.Apply(InputEvent::Of(Type::MODE_SWITCHED));
        else
            mouse.Reset();
        for (int button = 0; button < kMouseButtonCount; ++button) {
            EXPECT_FALSE(mouse.Get_Button(button));
            EXPECT_FALSE(mouse.Get_Button_Click(button));
        }
        // Clearing leaves the position and the wheel total alone: x stays 60 and Z stays 120.
        EXPECT_EQ(mouse.Get_X(), 60); // the pointer stays where it is
        EXPECT_EQ(mouse.Get_Z(), 120);
    }
}
