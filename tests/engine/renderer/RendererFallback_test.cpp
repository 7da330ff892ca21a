/*
 * Checks renderer fallback. Renderers_To_Try turns a requested id into the ordered list of
 * renderers to attempt, and Create_Screen walks that list, logging each failure, until one
 * renderer builds a Screen. Here the Direct3D libraries are never found, so each Direct3D attempt
 * fails through the library manager before OpenGL is set up. The log checks only look at text
 * written during the test, by remembering the log's size first.
 */
#include "engine/core/Exception.h"
#include "engine/graphics/screen/RendererId.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/renderer/ScreenFactory.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

namespace {

// start must be a size taken from an earlier Read_Log call; if it is past the end, substr throws
// std::out_of_range.
std::string Log_Since(size_t start)
{
    return TestHome::Read_Log().substr(start);
}

} // namespace

TEST(RendererFallbackTest, EveryIdThatAsksForDirect3DEndsOnOpenGL)
{
    struct Case
    {
        int requested;
        std::vector<RendererId> order;
    };
    // Default and generic Direct3D both expand to D3D9, then D3D8, then OpenGL. A specific
    // Direct3D version tries only itself before OpenGL, and OpenGL alone has no fallback.
    const Case cases[] = {
        {RENDERER_DEFAULT, {RENDERER_DIRECT3D9, RENDERER_DIRECT3D8, RENDERER_OPENGL}},
        {RENDERER_DIRECT3D, {RENDERER_DIRECT3D9, RENDERER_DIRECT3D8, RENDERER_OPENGL}},
        {RENDERER_DIRECT3D9, {RENDERER_DIRECT3D9, RENDERER_OPENGL}},
        {RENDERER_DIRECT3D8, {RENDERER_DIRECT3D8, RENDERER_OPENGL}},
        {RENDERER_OPENGL, {RENDERER_OPENGL}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Renderers_To_Try(c.requested), c.order) << "renderer " << c.requested;

    // An id outside the known set throws Nimbo::Exception instead of returning an empty list.
    for (int unknown : {-1, 5, 99}) {
        try {
            Renderers_To_Try(unknown);
            ADD_FAILURE() << "renderer " << unknown << " accepted";
        } catch (const Nimbo::Exception& error) {
            EXPECT_EQ(error.Get_Message(), "Renderer unknow");
        }
    }
}

TEST(RendererFallbackTest, Direct3DFailsThroughTheLibraryManagerAndTheScreenKeepsTheRequestedId)
{
    // The size is taken before Create_Screen, so Log_Since(start) sees only this screen's lines.
    const size_t start = TestHome::Read_Log().size();
    ScreenSettings settings;
    settings.renderer = RENDERER_DIRECT3D;
    std::unique_ptr<Screen> screen = Create_Screen(settings);
    ASSERT_NE(screen, nullptr);
    // The screen reports the id that was asked for, RENDERER_DIRECT3D, even though OpenGL built
    // it. A requested colour depth of 0 is resolved to 32.
    EXPECT_EQ(screen->Get_Renderer(), RENDERER_DIRECT3D);
    EXPECT_EQ(screen->Get_Bpp(), 32); // 0 ("choose") becomes 32

    // Each failure line carries the number of the renderer that failed: 2 for D3D9 and 3 for D3D8.
    // The OpenGL version line is matched only by its prefix, because the version text depends on
    // the driver.
    Expect_In_Order(Log_Since(start), {
        "Loading D3D Library\n",
        "S_DLLManager::Get(): D3D9.DLL -> Not found\n",
        "Couldn't set the renderer: 2 : Cannot find D3D9.dll\n",
        "Loading D3D Library\n",
        "S_DLLManager::Get(): D3D8.DLL -> Not found\n",
        "Couldn't set the renderer: 3 : Cannot find D3D8.dll\n",
        "ScreenWindow::ScreenWindow()\n",
        "ScreenOpenGL::ScreenOpenGL\n",
        " > OpenGL version: ",
        "ScreenOpenGL Setup\n",
        "ScreenWindow Setup\n",
    });
}

TEST(RendererFallbackTest, OpenGLAloneTriesNoDirect3D)
{
    const size_t start = TestHome::Read_Log().size();
    ScreenSettings settings;
    settings.renderer = RENDERER_OPENGL;
    std::unique_ptr<Screen> screen = Create_Screen(settings);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Get_Renderer(), RENDERER_OPENGL);
    // No "D3D" anywhere in the new log text shows that no Direct3D library was even looked up.
    EXPECT_EQ(Log_Since(start).find("D3D"), std::string::npos);
}

TEST(RendererFallbackTest, NoRendererGivesNullAndTheReason)
{
    // A frame wider than any device texture cannot be made.
    const size_t start = TestHome::Read_Log().size();
    // D3D9 fails because its library is missing (renderer 2). OpenGL (renderer 4) then fails on
    // the 40000-pixel width. With nothing left to try, Create_Screen returns null, fills failure,
    // and logs the requested id, 2.
    ScreenSettings settings;
    settings.renderer = RENDERER_DIRECT3D9;
    settings.width = 40000;
    settings.height = 4;
    std::string failure;
    std::unique_ptr<Screen> screen = Create_Screen(settings, &failure);
    EXPECT_EQ(screen, nullptr);
    EXPECT_FALSE(failure.empty());
    const std::string log = Log_Since(start);
    EXPECT_NE(log.find("Couldn't set the renderer: 2 : Cannot find D3D9.dll\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Couldn't set the renderer: 4 : "), std::string::npos) << log;
    EXPECT_NE(log.find("Failed creating screen: 2\n"), std::string::npos) << log;
}
