/*
 * Opens a real screen over the built game data for pixel tests. The constructor checks the data
 * tree, points the platform at it, creates an OpenGL screen, and loads the resource list and the
 * named groups. Frame draws one frame and reads it back, and the destructor undoes the setup in
 * reverse. A failed step leaves mScreen empty with a reason in mReason, and Frame dereferences the
 * screen, so it needs Is_Open() to be true.
 */
#include "support/ArtScreen.h"

#include "engine/graphics/image/Image.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/platform/Platform.h"
#include "engine/renderer/ScreenFactory.h"
#include "game/actors/PlanesColorPalette.h"
#include "game/shell/GameMain.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

const std::string& ArtScreen::Rendered_Data()
{
    static const std::string path = FARHOPS_BUILD_DIR "/data-src/";
    return path;
}

ArtScreen::ArtScreen(int width, int height, std::initializer_list<const char*> groups)
{
    // The resource list marks a rendered data tree; without it nothing is opened and Is_Open()
    // stays false.
    if (!std::filesystem::exists(Rendered_Data() + "resources.xml")) {
        mReason = "the game data is not built in " + Rendered_Data();
        return;
    }
    // Set before the screen and the resources are created, so both read from the rendered tree.
    Platform::Set_Data_Directory(Rendered_Data());
    ScreenSettings settings;
    settings.title = u"art";
    settings.width = width;
    settings.height = height;
    settings.vsync = false;
    settings.window_scale = 1;
    settings.renderer = RENDERER_OPENGL;
    mScreen = Create_Screen(settings);
    if (!mScreen) {
        mReason = "no screen";
        return;
    }
    ResourceManager& resources = S_GameMain::Get_Instance()->Get_Resources();
    // The resource list is read first so that the groups below can be loaded by name from it.
    resources.Load(mScreen.get(), "resources.xml", "FULL", std::string("ENGLISH"));
    for (const char* group : groups)
        resources.Load_Group(group);
}

ArtScreen::~ArtScreen()
{
    // The atlases live on the screen's textures: they go first.
    S_GameMain::Get_Instance()->Get_Resources().Clear();
    mScreen.reset();
    // Leaves the platform with no data directory, so later tests do not read the rendered tree.
    Platform::Set_Data_Directory("");
}

std::unique_ptr<Image> ArtScreen::Frame(const Color& ground, const std::function<void()>& draw)
{
    mScreen->Begin_Frame();
    mScreen->Clear(ground);
    draw();
    mScreen->End_Frame();
    return mScreen->Get_Image();
}

void ArtScreen::Paint_Base_Colours(PlanesColorPalette& palette)
{
    std::ifstream file(FARHOPS_SOURCE_DIR "/data/scripts/base_plane_colors.as");
    std::string line;
    int colour = 0;
    // Stops after Colour_Count pairs or at the end of the script; a missing script yields no lines
    // and leaves the palette unchanged.
    while (colour < PlanesColorPalette::Colour_Count && std::getline(file, line)) {
        // Only palette 0 calls count, and the hex search starts at the call. A line whose two
        // numbers do not both parse is skipped without using up a colour index.
        const size_t call = line.find("Set_Base_Palette_Pair(0,");
        const size_t top = line.find("0x", call);
        if (call == std::string::npos || top == std::string::npos)
            continue;
        unsigned a = 0, b = 0;
        if (std::sscanf(line.c_str() + top, "0x%x, 0x%x", &a, &b) == 2)
            palette.Set_Color(colour++, Color::RGB8(a), Color::RGB8(b));
    }
}
