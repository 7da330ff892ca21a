/*
 * Exercises the dialog widgets inside one PlainDialog centred on (400, 300): buttons, deferred and
 * close buttons, check boxes, a slider, an edit box measured with a real TrueType font, a list
 * box, option widgets bound to a mixer line and input settings, and the fade and wobble
 * appearances. Each test adds widgets with Add_New at offsets from the dialog's centre and opens
 * it with Show_Open. It then drives them with clicks, key strikes and frames of input events, and
 * checks widget state and the controls that dialogs reports. Frame positions in the cases are the
 * offset plus 400 across and 300 down.
 */
#include "DialogTestKit.h"

#include "engine/audio/Line.h"
#include "engine/audio/Mixer.h"
#include "engine/graphics/font/CachedFontTT.h"
#include "engine/graphics/font/Face.h"
#include "engine/graphics/surface/SurfaceAtlas.h"
#include "engine/input/ScanCode.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/dialogs/widgets/Button.h"
#include "game/dialogs/widgets/CheckBox.h"
#include "game/dialogs/widgets/CloseButton.h"
#include "game/dialogs/widgets/DeferredButton.h"
#include "game/dialogs/widgets/EditBox.h"
#include "game/dialogs/widgets/Label.h"
#include "game/dialogs/widgets/ListBox.h"
#include "game/dialogs/widgets/MuteCheckBox.h"
#include "game/dialogs/widgets/Slider.h"
#include "game/dialogs/widgets/SwitchCheckBox.h"
#include "game/dialogs/widgets/VolumeSlider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A dialog centred on (400, 300) that a test fills with widgets.
class WidgetTest : public DialogTest
{
protected:
    // The dialog each test fills; Add_New hands back references to the widgets it adds, which the
    // tests keep.
    PlainDialog dialog;
};

} // namespace

TEST_F(WidgetTest, AButtonIsPressedInsideItsEdgesOnlyWhileEnabledAndItsDialogIsOpen)
{
    int presses = 0;
    // Width 100 at offset (0, 0) puts its edges at frame x 350 and 450.
    Button& ok = dialog.Add_New<Button>(0.0f, 0.0f, "OK", 100);
    ok.Set_Action([&] { ++presses; });

    dialog.Show();
    // While the dialog still rolls in, the control is not clickable, so the centre click just
    // below must not press it.
    EXPECT_FALSE(dialogs.Find_Control("OK")->clickable) << "opening";
    Click_At(400, 300);
    EXPECT_EQ(presses, 0) << "a click while the dialog rolls in";
    Run(0.4f);

    // Edges at +-width/2 across and +-25 down, the far ones outside.
    struct Case
    {
        int x, y;
        bool pressed;
    };
    // Each pair straddles one edge: 350 and 449 are in, 349 and 450 out; 275 and 324 are in, 274
    // and 325 out. The zone takes its left and top edges but not its right and bottom. The four
    // in-cases give the four presses counted later.
    const Case cases[] = {
        {350, 300, true}, {349, 300, false}, {449, 300, true}, {450, 300, false},
        {400, 275, true}, {400, 274, false}, {400, 324, true}, {400, 325, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const int before = presses;
        Click_At(c.x, c.y);
        EXPECT_EQ(presses - before, c.pressed ? 1 : 0);
    }

    // Hovering lights it up at 8 per second, and it fades again off it.
    Frame({InputEvent::Mouse_Move(10, 10)}, 0.2f);
    // After 0.2 s away the hover is 0. Then 0.0625 s over the button at 8 per second gives 0.5,
    // and the next 0.1 s would add 0.8, which is clamped to 1.
    Frame({InputEvent::Mouse_Move(400, 300)}, 0.0625f);
    EXPECT_NEAR(ok.Get_Hover(), 0.5f, 1e-5f);
    Frame({}, 0.1f);
    EXPECT_FLOAT_EQ(ok.Get_Hover(), 1.0f);
    EXPECT_FLOAT_EQ(cursor.Get_Hover_Level(), 1.0f) << "the pointer glows over it";
    // 0.2 s away would take off 1.6, so the hover clamps at 0 and the cursor's glow goes with it.
    Frame({InputEvent::Mouse_Move(10, 10)}, 0.2f);
    EXPECT_FLOAT_EQ(ok.Get_Hover(), 0.0f);
    EXPECT_FLOAT_EQ(cursor.Get_Hover_Level(), 0.0f);

    // A disabled button is still reported shown, but neither enabled nor clickable, so the click
    // below leaves the count at 4.
    ok.Set_Disabled(true);
    const std::optional<DialogControl> control = dialogs.Find_Control("OK");
    ASSERT_TRUE(control);
    EXPECT_TRUE(control->shown);
    EXPECT_FALSE(control->enabled);
    EXPECT_FALSE(control->clickable);
    Click_At(400, 300);
    EXPECT_EQ(presses, 4) << "disabled";
    EXPECT_FLOAT_EQ(ok.Get_Hover(), 0.0f);
}

TEST_F(WidgetTest, CloseDeferredAndCheckBoxesDoWhatTheirClickSays)
{
    int continued = 0;
    bool music = false;
    // Offsets place CONTINUE at frame (400, 350), MUSIC at (400, 250) and CLOSE at (400, 420).
    DeferredButton& next = dialog.Add_New<DeferredButton>(0.0f, 50.0f, "CONTINUE", 120);
    next.Set_Deferred_Action([&] { ++continued; });
    CheckBox& box = dialog.Add_New<CheckBox>(0.0f, -50.0f, "MUSIC");
    box.Set_Action([&](bool checked) { music = checked; });
    dialog.Add_New<CloseButton>(0.0f, 120.0f, "CLOSE", 100);
    Show_Open(dialog);

    // A check box takes clicks within 15 pixels of its centre.
    Click_At(400 + 15, 250);
    // x 415 is exactly 15 pixels right of the box's centre and is not taken, so the zone is
    // strictly narrower than 15.
    EXPECT_FALSE(box.Is_Checked());
    Click_Control("MUSIC");
    EXPECT_TRUE(box.Is_Checked());
    EXPECT_TRUE(music);

    // The deferred action waits for the roll out.
    Click_Control("CONTINUE");
    // The click starts closing at once, but the count changes only after Run lets the roll out
    // finish.
    EXPECT_EQ(dialog.Get_State(), Dialog::Closing_State);
    EXPECT_EQ(continued, 0);
    Run(0.4f);
    EXPECT_EQ(dialog.Get_State(), Dialog::Closed_State);
    EXPECT_EQ(continued, 1);

    // Closed by Escape (the close button's key), nothing is pending.
    Show_Open(dialog);
    Strike(SCAN_ESCAPE);
    // Escape closes through the CLOSE button, and the deferred action from the earlier click does
    // not run a second time.
    EXPECT_EQ(dialog.Get_State(), Dialog::Closing_State);
    Run(0.4f);
    EXPECT_EQ(continued, 1);
}

TEST_F(WidgetTest, ASliderFollowsTheDragAndStaysAtItsEndsPastThem)
{
    // The bar runs from frame x 300 to 500.
    Slider& slider = dialog.Add_New<Slider>(-100.0f, 0.0f, 200);
    std::vector<float> told;
    slider.Set_Action([&](float value) { told.push_back(value); });
    Show_Open(dialog);

    // A press on the bar's left end starts the drag and reports 0, the first of the four values
    // recorded.
    Frame({InputEvent::Mouse_Move(300, 300), InputEvent::Button_Down(MOUSE_BUTTON_LEFT)});
    EXPECT_TRUE(slider.Is_Dragging());
    Frame({InputEvent::Mouse_Move(450, 310)});
    // x 450 is 150 of the bar's 200 pixels from 300, so 0.75. The 10-pixel drift down does not
    // stop the drag.
    EXPECT_FLOAT_EQ(slider.Get_Value(), 0.75f);
    Frame({InputEvent::Mouse_Move(700, 300)});
    // Past either end the value is held at 1 or 0.
    EXPECT_FLOAT_EQ(slider.Get_Value(), 1.0f);
    Frame({InputEvent::Mouse_Move(100, 300)});
    EXPECT_FLOAT_EQ(slider.Get_Value(), 0.0f);
    EXPECT_EQ(told, (std::vector<float>{0.0f, 0.75f, 1.0f, 0.0f})) << "every frame of the drag";
    Frame({InputEvent::Mouse_Move(700, 300)});
    Frame({InputEvent::Button_Up(MOUSE_BUTTON_LEFT)});
    EXPECT_FALSE(slider.Is_Dragging());
    Frame({InputEvent::Mouse_Move(400, 300)});
    // The release happened at x 700, so moving back to 400 afterwards leaves the value at 1.
    EXPECT_FLOAT_EQ(slider.Get_Value(), 1.0f) << "released past the end";

    // A click beside the bar starts nothing.
    Click_At(400, 330);
    // A press at y 330, 30 pixels below the bar's line, neither starts a drag nor moves the value.
    EXPECT_FALSE(slider.Is_Dragging());
    EXPECT_FLOAT_EQ(slider.Get_Value(), 1.0f);
}

namespace {

// An edit box measuring with the game's body text font.
class EditBoxTest : public WidgetTest
{
protected:
    // Loads the quicksand bold face from the build folder as an absolute path and makes a size 15
    // cached font in this fixture's atlas. It gives the font to the box before opening, so the
    // widths the tests measure use the font the box was given.
    void SetUp() override
    {
        std::shared_ptr<Face> face =
            Face::Create(std::string(FARHOPS_BUILD_DIR) + "/data-src/fonts/quicksand_bold.ttf", ABSOLUTE_DIRECTORY);
        ASSERT_NE(face, nullptr);
        font = std::make_unique<CachedFontTT>(face, 15, 1.0f, 0, "SoftBlackBorderEffect", atlas);
        box.Set_Font(font.get());
        Show_Open(dialog);
    }

    // Delivers the whole string as one text event in a single frame.
    void Type(const std::string& text) { Frame({InputEvent::Text(text)}); }

    SurfaceAtlas atlas{nullptr, 512, 256, true, 0, false, 1};
    std::unique_ptr<CachedFontTT> font;
    // Built from dialog, a base class member, so the box exists before SetUp sets its font.
    EditBox& box = dialog.Add_New<EditBox>(0.0f, 0.0f, 150);
};

} // namespace

TEST_F(EditBoxTest, TypingEditsAtTheCursorWithinTheFieldsWidth)
{
    // A proposed name goes with the first character typed.
    box.Set_Text(u"Captain");
    // With replace on, the first non-blank character clears the proposed text before going in. A
    // blank leaves the text and the replace flag alone.
    box.Set_Replace(true);
    Type(" ");
    EXPECT_EQ(box.Get_Text(), u"Captain") << "a blank replaces nothing";
    Type("J");
    EXPECT_EQ(box.Get_Text(), u"J");
    EXPECT_FALSE(box.Get_Replace());

    Type("o");
    // Left puts the cursor between J and o, so e goes in there and the cursor ends at 2. Backspace
    // then removes the e before it.
    Strike(SCAN_LEFT);
    Type("e");
    EXPECT_EQ(box.Get_Text(), u"Jeo");
    EXPECT_EQ(box.Get_Cursor(), 2u);
    Strike(SCAN_BACKSPACE);
    EXPECT_EQ(box.Get_Text(), u"Jo");

    // A click on the field empties it; a blank does not start a name.
    Click_At(400 - 70, 300 + 20);
    // The click at (330, 320) falls inside the 150-wide field, which runs from frame x 325 to 475.
    EXPECT_EQ(box.Get_Text(), u"");
    Type(" ");
    EXPECT_EQ(box.Get_Text(), u"");
    // Only a leading blank is dropped; blanks after the first character stay.
    Type("Al ");
    EXPECT_EQ(box.Get_Text(), u"Al ");

    // It stops at the width less its margins.
    Type(std::string(40, 'W'));
    // The text fits, but one more W would not, so typing stopped at the last character that fits,
    // with the cursor at the end.
    EXPECT_LE(font->Get_Text_Width(box.Get_Text()), 150.0f - EditBox::kMargin);
    EXPECT_GT(font->Get_Text_Width(box.Get_Text() + u"W"), 150.0f - EditBox::kMargin);
    EXPECT_EQ(box.Get_Cursor(), box.Get_Text().size());

    // Set_Text trims to the same limit rather than refusing the text, so more than three Ws
    // remain.
    box.Set_Text(std::u16string(40, u'W'));
    EXPECT_LE(font->Get_Text_Width(box.Get_Text()), 150.0f - EditBox::kMargin);
    EXPECT_GT(box.Get_Text().size(), 3u);
}

TEST_F(WidgetTest, AListMovesItsSelectionByKeysWheelAndZonesAndScrollsToKeepItInView)
{
    // Rows 30 high from y 240 to 360; the arrow zones 30 deep above and below.
    ListBox& list = dialog.Add_New<ListBox>(0.0f, 0.0f, 200, 4, 30, "LEVELS");
    std::vector<std::u16string> items;
    for (char16_t c = u'A'; c < u'A' + 10; ++c)
        items.push_back(std::u16string(1, c));
    list.Set_Items(items);
    std::vector<int> selected;
    std::vector<int> accepted;
    list.Set_Action([&](int index) { selected.push_back(index); });
    list.Set_Accept([&](int index) { accepted.push_back(index); });
    // With four rows shown from 0, selecting 3 makes it the last visible row.
    list.Select(3);
    Show_Open(dialog);

    // From the last visible row, Down scrolls by one row.
    Strike(SCAN_DOWN);
    EXPECT_EQ(list.Get_Selection(), 4);
    EXPECT_EQ(list.Get_First_Visible(), 1);
    EXPECT_FALSE(dialogs.Find_Control("LEVELS.0")->clickable) << "scrolled away";
    EXPECT_TRUE(dialogs.Find_Control("LEVELS.1")->clickable);
    // Scrolled to start at item 1, that item sits in the top row from 240 to 270, centre 255.
    EXPECT_FLOAT_EQ(dialogs.Find_Control("LEVELS.1")->centre.y, 255.0f);
    // Controls are named by item index, and with ten items there is no LEVELS.10.
    EXPECT_FALSE(dialogs.Find_Control("LEVELS.10"));

    // A row selects, the selected row again accepts.
    Click_Control("LEVELS.2");
    // The first click selects row 2 and records it in selected. The second, on the already
    // selected row, accepts it.
    Click_Control("LEVELS.2");
    EXPECT_EQ(accepted, std::vector<int>{2});

    struct Step
    {
        std::vector<InputEvent> events;
        int selection;
        int first_visible;
    };
    // Each wheel notch moves the selection up one row, scrolling only when it leaves view. At the
    // top, a press in the up zone at y 225 changes nothing and records nothing. A press in the
    // down zone at 375 selects 1 without scrolling, since row 1 is visible.
    const Step steps[] = {
        {{InputEvent::Wheel(1.0f)}, 1, 1},
        {{InputEvent::Wheel(1.0f)}, 0, 0},
        {{InputEvent::Mouse_Move(400, 225), InputEvent::Button_Down(MOUSE_BUTTON_LEFT)}, 0, 0}, // at the top
        {{InputEvent::Button_Up(MOUSE_BUTTON_LEFT), InputEvent::Mouse_Move(400, 375)}, 0, 0},
        {{InputEvent::Button_Down(MOUSE_BUTTON_LEFT)}, 1, 0}, // the down zone
        {{InputEvent::Button_Up(MOUSE_BUTTON_LEFT), InputEvent::Key_Down(SCAN_UP)}, 0, 0},
    };
    for (const Step& step : steps) {
        Frame(step.events);
        EXPECT_EQ(list.Get_Selection(), step.selection);
        EXPECT_EQ(list.Get_First_Visible(), step.first_visible);
    }
    EXPECT_EQ(selected, (std::vector<int>{4, 2, 1, 0, 1, 0}));

    // Centred scrolling keeps the selection in the middle, but not past the
    // list's ends.
    list.Set_Centred_Scrolling(true);
    // Centred, 5 is placed by starting at 5 less 2, which is 3. For 9 that start would be 7, but
    // it stops at 6, the last start that fills four rows of ten items.
    list.Select(5);
    EXPECT_EQ(list.Get_First_Visible(), 3);
    list.Select(9);
    EXPECT_EQ(list.Get_First_Visible(), 6);
}

TEST_F(WidgetTest, OptionWidgetsReadTheirSettingWhenTheDialogOpensAndWriteItWhenChanged)
{
    Mixer mixer(Mixer::DEVICE_NONE);
    Line& music = mixer.Get_Master_Line().Create_Line();
    music.Set_Volume(0.375f);
    music.Set_Muted(true);
    // The widgets are given a getter for the line, not the line itself.
    const auto music_line = [&] { return &music; };
    // The bar runs from frame x 295 to 505; half the music's range is 0.375.
    VolumeSlider& volume = dialog.Add_New<VolumeSlider>(-105.0f, 0.0f, music_line, VolumeSlider::kMusicFullVolume);
    MuteCheckBox& heard = dialog.Add_New<MuteCheckBox>(0.0f, -60.0f, "MUSIC", music_line);
    SwitchCheckBox& custom = dialog.Add_New<SwitchCheckBox>(0.0f, 60.0f, "CUSTOM_CURSOR", u"Cursor.Custom");
    input.Set_Custom_Cursor(true);
    Show_Open(dialog);
    // With the music's full volume at 0.75, the line's 0.375 reads as half the bar. The muted line
    // leaves the mute box unchecked, and the switch box shows the custom cursor setting made just
    // before opening.
    EXPECT_FLOAT_EQ(volume.Get_Value(), 0.5f);
    EXPECT_FALSE(heard.Is_Checked());
    EXPECT_TRUE(custom.Is_Checked());

    // Pressing the bar's middle and dragging far past its right end writes the line's full value.
    Frame({InputEvent::Mouse_Move(400, 300), InputEvent::Button_Down(MOUSE_BUTTON_LEFT)});
    Frame({InputEvent::Mouse_Move(800, 300)});
    Frame({InputEvent::Button_Up(MOUSE_BUTTON_LEFT)});
    EXPECT_FLOAT_EQ(music.Get_Volume(), 0.75f) << "the music's loudest";
    Click_Control("MUSIC");
    EXPECT_FALSE(music.Get_Muted());
    Click_Control("CUSTOM_CURSOR");
    EXPECT_FALSE(input.Get_Custom_Cursor());
    input.Set_Custom_Cursor(true);

    // Changed elsewhere while the dialog was away, read again when it opens.
    dialog.Close();
    Run(0.4f);
    music.Set_Volume(0.15f);
    Show_Open(dialog);
    // 0.15 of a 0.75 full volume reads as 0.2 when the dialog opens again.
    EXPECT_FLOAT_EQ(volume.Get_Value(), 0.2f);
}

TEST_F(WidgetTest, AWidgetAppearsOnceByAFadeOrAWobbleAndThenSitsAtItsPlace)
{
    // Labels sit at frame (350, 320) and (450, 320).
    Label& faded = dialog.Add_New<Label>(-50.0f, 20.0f, u"Fades", "FONTS.WHITE");
    Label& wobbling = dialog.Add_New<Label>(50.0f, 20.0f, u"Wobbles", "FONTS.WHITE");
    Show_Open(dialog);
    faded.Start_Fade();
    wobbling.Start_Wobble();
    EXPECT_EQ(faded.Get_Appearance(), Widget::Fading);
    EXPECT_EQ(wobbling.Get_Appearance(), Widget::Wobbling);

    Frame({}, 0.25f);
    // A quarter second is half the fade, so alpha is 0.5.
    EXPECT_NEAR(faded.Get_Absolute_Transform().Get_Color().a, 0.5f, 1e-5f);
    EXPECT_NEAR(wobbling.Get_Absolute_Transform().Get_Color().a, 1.0f, 1e-5f) << "twice as fast";
    // Half way the wobble's swell, sin(pi) = 0, is back to plain size.
    float x = 10.0f, y = 0.0f;
    wobbling.Get_Absolute_Transform().Apply(x, y);
    // The wobbling label's origin is at frame x 450, so 10 units at scale 1 land at 460.
    EXPECT_NEAR(x, 460.0f, 1e-3f);

    Frame({}, 0.25f);
    for (const Widget* widget : {static_cast<Widget*>(&faded), static_cast<Widget*>(&wobbling)}) {
        // After half a second both have finished and are back in the Shown state at full alpha.
        EXPECT_EQ(widget->Get_Appearance(), Widget::Shown);
        EXPECT_FLOAT_EQ(widget->Get_Absolute_Transform().Get_Color().a, 1.0f);
    }
    x = 0.0f, y = 0.0f;
    faded.Get_Absolute_Transform().Apply(x, y);
    EXPECT_FLOAT_EQ(x, 350.0f);
    EXPECT_FLOAT_EQ(y, 320.0f);
    // Start_Wobble on a widget that is already Shown leaves it Shown.
    faded.Start_Wobble();
    EXPECT_EQ(faded.Get_Appearance(), Widget::Shown) << "only from no appearance";
}
