/*
 * Tests the dialog manager and dialogs through the kit's headless frames. The tests trace the
 * roll-in and roll-out transform with numbers, check stacking when a dialog accepts or refuses a
 * cover, and keep count of the manager's holds on the cursor. They also test a click that rebuilds
 * its own dialog, and check that a shown dialog takes all input.
 */
#include "DialogTestKit.h"

#include "engine/input/ScanCode.h"

#include "game/dialogs/widgets/Button.h"
#include "game/dialogs/widgets/CloseButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>

namespace {

// Where the dialog's transform puts a point of dialog space.
Vector2f Mapped(const Dialog& dialog, float x, float y)
{
    // Apply changes its arguments in place; here they are this function's own copies.
    dialog.Get_Transform().Apply(x, y);
    return {x, y};
}

} // namespace

TEST_F(DialogTest, ADialogRollsInAThirdOfASecondThenSitsCentredAndRollsOutAgain)
{
    PlainDialog dialog;
    dialog.Show();
    EXPECT_EQ(dialog.Get_State(), Dialog::Opening_State);
    EXPECT_FLOAT_EQ(dialog.Get_Progress(), 0.0f);

    Frame({}, 0.1f);
    // 0.3 of progress after 0.1 s: a roll of 3 per second, which takes a third of a second.
    EXPECT_NEAR(dialog.Get_Progress(), 0.3f, 1e-5f);
    // The fast clock runs ten times as fast as the slow one, which keeps time in seconds.
    EXPECT_NEAR(dialog.Get_Fast_Clock(), 1.0f, 1e-5f);
    EXPECT_NEAR(dialog.Get_Slow_Clock(), 0.1f, 1e-5f);
    // Unfolding at p = 0.3: grown by k = 1.035 and m = 0.825, squashed to
    // 0.3 of its height, leaning right by 0.525 of a dialog pixel per pixel
    // down (the engine's shear adds to the matrix as it stands), faded to 0.3.
    const float k = (2.5f * 0.3f - 2.0f * 0.09f - 0.5f) * 0.5f + 1.0f;
    const float m = 0.825f;
    const Vector2f right = Mapped(dialog, 100.0f, 0.0f);
    EXPECT_NEAR(right.x, 400.0f + 100.0f * k * m, 0.01f);
    EXPECT_NEAR(right.y, 300.0f, 0.01f);
    const Vector2f down = Mapped(dialog, 0.0f, 100.0f);
    EXPECT_NEAR(down.y, 300.0f + 100.0f * k * 0.3f * m, 0.01f);
    // The lean: 400 + 100 × 0.525 × 0.825 ≈ 443.3.
    EXPECT_NEAR(down.x, 400.0f + 100.0f * 0.525f * m, 0.01f);
    EXPECT_NEAR(dialog.Get_Transform().Get_Color().a, 0.3f, 1e-5f);

    Frame({}, 0.25f);
    EXPECT_EQ(dialog.Get_State(), Dialog::Open_State);
    EXPECT_FLOAT_EQ(dialog.Get_Progress(), 1.0f);
    // Fully open, the transform only moves dialog space to the centre at 400, 300.
    const Vector2f corner = Mapped(dialog, -50.0f, 20.0f);
    EXPECT_FLOAT_EQ(corner.x, 350.0f);
    EXPECT_FLOAT_EQ(corner.y, 320.0f);
    EXPECT_FLOAT_EQ(dialog.Get_Transform().Get_Color().a, 1.0f);
    const float clock = dialog.Get_Fast_Clock();
    Frame({}, 0.5f);
    EXPECT_FLOAT_EQ(dialog.Get_Fast_Clock(), clock) << "the clocks run only while opening";

    dialog.Close();
    EXPECT_EQ(dialog.Get_State(), Dialog::Closing_State);
    Frame({}, 0.2f);
    // Progress counts down while closing: 1 − 0.2 × 3 = 0.4.
    EXPECT_NEAR(dialog.Get_Progress(), 0.4f, 1e-5f);
    EXPECT_LT(Mapped(dialog, 0.0f, 100.0f).x, 400.0f) << "it leans the other way going out";
    // 0.4 s in total is past the third of a second, so the dialog is closed.
    Frame({}, 0.2f);
    EXPECT_EQ(dialog.Get_State(), Dialog::Closed_State);
    EXPECT_FALSE(dialogs.Is_Shown());
}

TEST_F(DialogTest, StackedDialogsRollOutUnderANewOneAndBackInWhileTheCursorIsHeldOnce)
{
    PlainDialog a;
    PlainDialog b;
    enum Step { Show_A, Show_B, Close_A, Close_B, Refuse_Cover };
    // Each step, then a frame of `seconds`; a roll takes a third of a second.
    struct Expect
    {
        Step step;
        float seconds;
        Dialog* top;
        Dialog::State a_state;
        Dialog::State b_state;
        int cursor_holds;
    };
    // a accepts the cover, so it rolls out under b and rolls back in when b closes.
    const Expect over_open[] = {
        {Show_A, 0.15f, &a, Dialog::Opening_State, Dialog::Closed_State, 1},
        // Shown again: no second roll (it would still be opening), no second hold.
        {Show_A, 0.25f, &a, Dialog::Open_State, Dialog::Closed_State, 1},
        {Show_B, 0.15f, &b, Dialog::Closing_State, Dialog::Opening_State, 1},
        // The covered dialog rolls back in.
        {Close_B, 0.15f, &a, Dialog::Opening_State, Dialog::Closing_State, 1},
        {Close_A, 0.15f, nullptr, Dialog::Closing_State, Dialog::Closing_State, 0},
    };
    // a refuses the cover, so b is held back until a closes.
    const Expect over_refusing[] = {
        {Refuse_Cover, 0.0f, nullptr, Dialog::Closed_State, Dialog::Closed_State, 0},
        {Show_A, 0.4f, &a, Dialog::Open_State, Dialog::Closed_State, 1},
        // b waits behind a until a is gone.
        {Show_B, 0.15f, &a, Dialog::Open_State, Dialog::Closed_State, 1},
        {Close_A, 0.15f, &b, Dialog::Closing_State, Dialog::Opening_State, 1},
        {Close_B, 0.15f, nullptr, Dialog::Closing_State, Dialog::Closing_State, 0},
    };
    // b is closed while it is still waiting, so it never leaves the Closed state.
    const Expect dropped_while_waiting[] = {
        {Refuse_Cover, 0.0f, nullptr, Dialog::Closed_State, Dialog::Closed_State, 0},
        {Show_A, 0.4f, &a, Dialog::Open_State, Dialog::Closed_State, 1},
        {Show_B, 0.15f, &a, Dialog::Open_State, Dialog::Closed_State, 1},
        {Close_B, 0.15f, &a, Dialog::Open_State, Dialog::Closed_State, 1},
        {Close_A, 0.15f, nullptr, Dialog::Closing_State, Dialog::Closed_State, 0},
    };
    // The three tables use the same two dialogs. Each table ends with both closed and dead, so the
    // next one starts clean.
    for (const auto& table : {std::span<const Expect>(over_open), std::span<const Expect>(over_refusing),
                              std::span<const Expect>(dropped_while_waiting)}) {
        // The previous table left a refusing covers.
        a.accepts_cover = true;
        int line = 0;
        for (const Expect& expect : table) {
            SCOPED_TRACE(testing::Message() << "step " << ++line);
            switch (expect.step) {
            case Show_A: a.Show(); break;
            case Show_B: b.Show(); break;
            case Close_A: a.Close(); break;
            case Close_B: b.Close(); break;
            // Only the flag changes here, and the frame after it is zero seconds long.
            case Refuse_Cover: a.accepts_cover = false; break;
            }
            Frame({}, expect.seconds);
            EXPECT_EQ(dialogs.Get_Top(), expect.top);
            EXPECT_EQ(a.Get_State(), expect.a_state);
            EXPECT_EQ(b.Get_State(), expect.b_state);
            // The manager holds the cursor once while any dialog is on top, and lets go when none
            // is.
            EXPECT_EQ(cursor.Get_Load_Count(), expect.cursor_holds);
        }
        Run(0.4f);
        ASSERT_FALSE(dialogs.Is_Shown());
        ASSERT_FALSE(a.Is_Alive() || b.Is_Alive());
    }
}

namespace {

// A button that says when it is gone, to see a rebuild keep it alive for as
// long as its own click runs.
class MortalButton : public Button
{
public:
    // Gives the control the id SAVE that Click_Control finds, 120 wide.
    MortalButton(bool& gone) : Button(0.0f, 0.0f, "SAVE", 120), mGone(gone) {}
    ~MortalButton() override { mGone = true; }

private:
    bool& mGone;
};

// Counts its updates.
class CountingWidget : public Widget
{
public:
    // Added after the button, so its count shows whether widgets kept updating once the click had
    // cleared them.
    explicit CountingWidget(int& updates) : Widget(0.0f, 0.0f), mUpdates(updates) {}
    void Update(float seconds) override
    {
        Widget::Update(seconds);
        ++mUpdates;
    }

private:
    int& mUpdates;
};

} // namespace

TEST_F(DialogTest, AButtonThatRebuildsItsOwnDialogOutlivesItsClickAndTheMessageWorks)
{
    PlainDialog dialog;
    bool gone = false;
    bool gone_during_click = true;
    int later_updates = 0;
    MortalButton& save = dialog.Add_New<MortalButton>(gone);
    dialog.Add_New<CountingWidget>(later_updates);
    // Showing a message replaces the dialog's widgets, including this button. gone_during_click
    // records whether that had already destroyed it before the action ended.
    save.Set_Action([&] {
        dialog.Show_Message(u"Saved.", 300, 160);
        gone_during_click = gone;
    });
    Show_Open(dialog);

    const int updates_before = later_updates;
    Click_Control("SAVE");
    EXPECT_FALSE(gone_during_click) << "the button was deleted while its click ran";
    EXPECT_TRUE(gone);
    EXPECT_EQ(later_updates, updates_before) << "a cleared widget was updated after the clear";
    // After the rebuild, only the message's three widgets are left.
    EXPECT_EQ(dialog.Get_Widget_Count(), 3u) << "back box, text, Close";
    EXPECT_EQ(dialogs.Get_Top(), &dialog);
    EXPECT_EQ(dialog.Get_State(), Dialog::Open_State) << "already shown: no second roll";

    // The message's Close, where the message says.
    const std::optional<DialogControl> close = dialogs.Find_Control("CLOSE");
    ASSERT_TRUE(close);
    EXPECT_FLOAT_EQ(close->centre.x, 400.0f);
    // The message is 160 high around 300, and its Close sits 30 above the bottom edge at 380,
    // which is 350.
    EXPECT_FLOAT_EQ(close->centre.y, 300.0f + 160 / 2 - 30);
    Click_Control("CLOSE");
    EXPECT_EQ(dialog.Get_State(), Dialog::Closing_State);
    // Closing the message closes the dialog, and with it the manager's hold on the cursor.
    EXPECT_FALSE(dialogs.Is_Shown());
    EXPECT_EQ(cursor.Get_Load_Count(), 0);
}

TEST_F(DialogTest, AShownDialogTakesEveryClickAndKeySoNothingBelowReacts)
{
    PlainDialog dialog;
    Show_Open(dialog);
    Frame({InputEvent::Mouse_Move(20, 20), InputEvent::Button_Down(MOUSE_BUTTON_LEFT),
           InputEvent::Key_Down(SCAN_SPACE)});
    // While the dialog is shown, the press is swallowed, so no click or stroke reaches the game.
    EXPECT_FALSE(input.Get_Mouse().Take_Button_Click(MOUSE_BUTTON_LEFT));
    EXPECT_FALSE(input.Get_Keyboard().Take_Key_Stroke(KEY_SPACE));
    dialog.Close();
    Run(0.4f);
    // Releasing first makes the next frame's presses fresh down events rather than a held button
    // and key.
    Frame({InputEvent::Button_Up(MOUSE_BUTTON_LEFT), InputEvent::Key_Up(SCAN_SPACE)});
    Frame({InputEvent::Button_Down(MOUSE_BUTTON_LEFT), InputEvent::Key_Down(SCAN_SPACE)});
    EXPECT_TRUE(input.Get_Mouse().Take_Button_Click(MOUSE_BUTTON_LEFT)) << "no dialog: the click goes on";
    EXPECT_TRUE(input.Get_Keyboard().Take_Key_Stroke(KEY_SPACE));
}
