/*
 * Draws a resource surface from a script onto a real OpenGL screen, then checks pixels of the
 * captured frame and the cursor switches the script set. An 8 by 8 red PNG is written into a test
 * data folder and loaded as an atlas surface, so red in the frame can only come from the script's
 * draws.
 */
#include "ScriptFixture.h"

#include "engine/graphics/image/Image.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/renderer/ScreenFactory.h"
#include "engine/resource/ResourceManager.h"
#include "support/TestHome.h"

#include <filesystem>
#include <fstream>

namespace {

using ScriptScreen = ScriptFixture;
using Lines = std::vector<std::string>;

bool Is_Red(const Image& frame, int x, int y)
{
    // Steps x by Get_Bpp()/8 bytes per pixel in row y, then tests the first byte near 255 and the
    // next two near 0; against the black clear that marks a drawn pixel.
    const uint8_t* p = frame.Get_Row(y) + x * (static_cast<int>(frame.Get_Bpp()) / 8);
    return p[0] > 250 && p[1] < 5 && p[2] < 5;
}

TEST_F(ScriptScreen, ScriptsDrawResourceSurfacesAndSetTheScreensSwitches)
{
    const std::string data = TestHome::Make_Folder("script-screen");
    std::ofstream(data + "resources.xml") << R"(<Resources>
  <Group Name="PICTURES">
    <Atlas Width="64" Height="64"><Surface Name="BOX" File="box.png"/></Atlas>
  </Group>
</Resources>)";
    // 32 bits per pixel, every pixel opaque red, saved at quality 100.
    Image picture(8, 8, 32);
    picture.Create_Overlay(Box2i(0, 0, 8, 8)).Clear(Color(1, 0, 0, 1));
    ASSERT_TRUE(picture.Save(data + "box.png", ABSOLUTE_DIRECTORY, 100));
    Platform::Set_Data_Directory(data);

    ScreenSettings settings;
    settings.renderer = RENDERER_OPENGL;
    settings.vsync = false;
    std::unique_ptr<Screen> screen = Create_Screen(settings);
    ASSERT_NE(screen, nullptr);
    {
        ResourceManager resources;
        resources.Load(screen.get(), "resources.xml", "", std::nullopt);
        resources.Load_Group("PICTURES");
        ScriptServices services = Services();
        services.screen = screen.get();
        services.resources = &resources;
        Make_Host(std::move(services));

        ASSERT_TRUE(screen->Begin_Frame());
        screen->Clear(Color(0, 0, 0, 1));
        EXPECT_EQ(Printed_By(R"(
            void main()
            {
                Surface@ box = sResourceManager.Get_Surface("BOX");
                box.Draw(100, 100, false, false, 1.0f);
                Transform t;
                t.Scale(2);
                t.Move(200, 50);
                box.Draw(t);
                box.Draw(Vector2f(300, 300), Box2i(0, 0, 4, 8), false, false, 1.0f, false);
                sScreen.Set_Show_Cursor(false);
                sScreen.Set_Cursor(CURSOR_HAND);
                say(sScreen.Get_Width() + " " + sScreen.Get_Height() + " " + B(sScreen.Get_Show_Cursor()));
            })"),
                  (Lines{"800 600 false"}));
        std::unique_ptr<Image> frame = screen->Get_Image();
        ASSERT_NE(frame, nullptr);
        // The draw at (100,100) covers 100 to 107, so (104,104) is red and (110,104) is not;
        // scaling by 2 and moving to (200,50) covers up to 215 and 65, holding (214,64); the clip
        // Box2i(0,0,4,8) draws only 4 columns from 300, so (302,304) is red and (306,304) is not.
        EXPECT_TRUE(Is_Red(*frame, 104, 104));
        EXPECT_FALSE(Is_Red(*frame, 110, 104));
        EXPECT_TRUE(Is_Red(*frame, 214, 64));
        EXPECT_TRUE(Is_Red(*frame, 302, 304));
        EXPECT_FALSE(Is_Red(*frame, 306, 304));
        // Both switches are read back from the screen itself.
        EXPECT_FALSE(screen->Get_Show_Cursor());
        EXPECT_EQ(screen->Get_Cursor(), 1);
        // The host holds a pointer to resources, so it is dropped before the block ends and
        // destroys them, while the screen outlives both.
        mHost.reset();
    }
    Platform::Set_Data_Directory("");
}

} // namespace
