/*
 * Draws dialogs on an offscreen OpenGL screen, using pictures and a resource list that the fixture
 * writes into a test folder. The tests then read pixels back to check a button's extent and its
 * colour under the pointer, and also check that the vertical-sync box drives the screen's setting.
 * SetUp writes the art and points the platform's data directory at it before loading, and opens a
 * frame before the load that is given the screen.
 */
#include "DialogTestKit.h"

#include "engine/graphics/image/Image.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/renderer/ScreenFactory.h"
#include "engine/resource/ResourceManager.h"
#include "engine/graphics/screen/ScreenFixture.h"
#include "game/dialogs/widgets/Button.h"
#include "game/dialogs/widgets/ScreenCheckBox.h"
#include "game/services/GameServices.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace {

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const Color kBackground{0.25f, 0.5f, 0.75f, 1.0f};

// Dialogs drawn on an offscreen screen with art of a small resource list of
// the test's own: plain 60 x 30 pictures (wider than a button's two caps),
// centred on their hot-spots.
class DialogDrawingTest : public DialogTest
{
protected:
    void SetUp() override
    {
        // Drawing happens only in Drawn, on the real screen, not in every Frame.
        draw_every_frame = false;
        mData = TestHome::Make_Folder("dialog-art");
        Platform::Set_Data_Directory(mData);
        Write_Picture("button.png", kRed);
        Write_Picture("button_over.png", kGreen);
        // Both surfaces go under GUI.DIALOGS as BUTTON and BUTTON_OVER, centred, in one 128 × 128
        // atlas.
        std::ofstream(mData + "resources.xml") << R"(<?xml version="1.0"?>
<Resources>
  <Group Name="DIALOGS">
    <Atlas Width="128" Height="128">
      <Namespace Name="GUI"><Namespace Name="DIALOGS">
        <Surface Name="BUTTON" File="button.png" Centered="true"/>
        <Surface Name="BUTTON_OVER" File="button_over.png" Centered="true"/>
      </Namespace></Namespace>
    </Atlas>
  </Group>
</Resources>
)";
        ScreenSettings settings;
        settings.renderer = RENDERER_OPENGL;
        // The check box test below expects the box to start unchecked, which follows from this
        // setting.
        settings.vsync = false;
        screen = Create_Screen(settings);
        ASSERT_NE(screen, nullptr);
        // A frame is opened before the resources are loaded with the screen.
        ASSERT_TRUE(screen->Begin_Frame());
        ASSERT_TRUE(resources.Load(screen.get(), "resources.xml", "", std::nullopt));
        resources.Load_Group("DIALOGS");
    }
    void TearDown() override
    {
        resources.Clear();
        // Clears the data directory so that later tests do not read this folder.
        Platform::Set_Data_Directory("");
    }

    void Write_Picture(const std::string& name, const Color& colour)
    {
        // A plain 60 × 30, 32-bit picture filled with a single colour.
        Image image(60, 30, 32);
        Overlay all = image.Create_Overlay(Box2i(0, 0, 60, 30));
        all.Clear(colour);
        ASSERT_TRUE(all.Save(mData + name, ABSOLUTE_DIRECTORY, 100));
    }

    Image Drawn()
    {
        // The background is cleared to a colour that neither picture uses, so pixels outside the
        // button can be told apart.
        screen->Clear(kBackground);
        dialogs.Draw();
        std::unique_ptr<Image> image = screen->Get_Image();
        // If the screen returns no image, an empty Image comes back and the pixel checks fail.
        return image ? *image : Image();
    }

    std::string mData;
    std::unique_ptr<Screen> screen;
    ResourceManager& resources = GameServices::Get().Get_Resources();
};

} // namespace

TEST_F(DialogDrawingTest, AButtonIsItsBarStretchedPastItsEdgesAndLightsUpUnderThePointer)
{
    PlainDialog dialog;
    // A button 100 wide at the dialog's centre, which sits at 400, 300.
    dialog.Add_New<Button>(0.0f, 0.0f, "OK", 100);
    Show_Open(dialog);

    // Width 100 and 14 more each side: frame x 336 to 464, 30 high.
    Image frame = Drawn();
    // 128 pixels wide around 400 gives 336 to 464, and 30 high around 300 gives 285 to 315. The
    // region is checked one pixel inside those edges.
    EXPECT_TRUE(Region_Is(frame, {337, 286, 463, 314}, Rgb::Of(kRed)));
    // Three pixels left of, right of and below the bar, where the background must still show.
    EXPECT_TRUE(Pixel_Is(frame, 333, 300, Rgb::Of(kBackground)));
    EXPECT_TRUE(Pixel_Is(frame, 467, 300, Rgb::Of(kBackground)));
    EXPECT_TRUE(Pixel_Is(frame, 400, 318, Rgb::Of(kBackground)));

    // A 0.2 s frame with the pointer over the button's centre switches it to the green picture.
    Frame({InputEvent::Mouse_Move(400, 300)}, 0.2f);
    frame = Drawn();
    EXPECT_TRUE(Region_Is(frame, {337, 286, 463, 314}, Rgb::Of(kGreen)));
}

TEST_F(DialogDrawingTest, TheVerticalSyncBoxShowsAndSwitchesTheScreensSetting)
{
    PlainDialog dialog;
    // The box reads the screen through a getter, so it sees the fixture's current screen.
    ScreenCheckBox& vsync = dialog.Add_New<ScreenCheckBox>(0.0f, 0.0f, "VSYNC", ScreenCheckBox::Vertical_Sync,
                                                           [this] { return screen.get(); });
    Show_Open(dialog);
    EXPECT_FALSE(vsync.Is_Checked());
    Click_Control("VSYNC");
    // One click turns the screen's vertical sync on.
    EXPECT_TRUE(screen->Get_Vertical_Sync());
}
