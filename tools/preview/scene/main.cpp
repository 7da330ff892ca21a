// stage_preview: draws the stage 1 field with airplanes, a sheet of every
// airplane type, perspective and colour, and the in-game interface, with the
// engine's own renderer on a headless screen, and writes them as PNGs.
//
//   stage_preview [--data DIR] [--rendered DIR] [--out DIR]
//
// --data is the source data folder (tables, scripts, resources.xml),
// --rendered the rendered tree the pictures are read from (build/data-src),
// --out the folder the PNGs go to (docs/screens). Pictures whose data is not
// there yet are skipped with a line on stderr.

#include "engine/core/Exception.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/image/ImageFile.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/renderer/ScreenFactory.h"
#include "tools/preview/scene/Field.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

namespace {

// Colour indices: 1 blue, 2 orange, 3 green, 4 cyan, 5 pink, 6 yellow, 7 violet, 8 black.
// Mouth frames: 0 delighted, 1 smile, 2 upset, 4 furious.

const Color kTarmac(0.45f, 0.44f, 0.47f, 1.0f);

// Stage 1 as a player sees it in a busy moment.
void Stage_Scene(Field& field, bool with_hud)
{
    field.Add_Stage("scripts/stage_01.as", 1, 2, field.Colours().a[2], 3);
    auto at_gate = [&](int gate, PlaneState p) {
        if (field.Gate_Node(gate, p.x, p.y)) {
            p.heading = 90; // the gate's airplane orientation: nose towards the viewer
            field.Add_Plane(p);
        }
    };
    PlaneState p;
    // At the gates: a happy blue airliner, an unloading green regional plane
    // (female), the selected orange jumbo and a furious pink one.
    p = {};
    p.type = 3, p.colour = 1, p.mouth = 0, p.energy = 1.0f;
    at_gate(0, p);
    p = {};
    p.type = 2, p.colour = 3, p.mouth = 1, p.female = true, p.energy = 0.7f, p.passenger = "PREGNANT";
    at_gate(1, p);
    p = {};
    p.type = 4, p.colour = 2, p.mouth = 6, p.selected = true, p.energy = 0.9f, p.queue_icon = 0;
    at_gate(2, p);
    p = {};
    p.type = 1, p.colour = 5, p.mouth = 4, p.energy = 0.12f, p.thought = 7, p.dirty = true;
    at_gate(3, p);
    // The selected airplane's orders: its gate, then runway 1.
    float x, y;
    if (field.Gate_Node(2, x, y))
        field.Add_Flag(x, y, 2, 1);
    if (field.Runway_Node(1, x, y))
        field.Add_Flag(x, y, 2, 2);

    // Taxiing on the lane, seen from behind and from the side, facing both ways.
    p = {};
    p.type = 2, p.colour = 6, p.mouth = 2, p.x = 240, p.y = 362, p.heading = 270, p.energy = 0.5f, p.thought = 1;
    field.Add_Plane(p);
    p = {};
    p.type = 1, p.colour = 4, p.mouth = 1, p.x = 560, p.y = 362, p.heading = 0, p.energy = 0.8f,
    p.female = true, p.propeller_frame = 1;
    field.Add_Plane(p);
    // Rolling out on runway 2, landing on runway 1, and one circling in.
    p = {};
    p.type = 3, p.colour = 7, p.mouth = 12, p.x = 430, p.y = 432, p.heading = 0, p.energy = 0.6f,
    p.passenger = "PRESIDENT";
    field.Add_Plane(p);
    p = {};
    p.type = 4, p.colour = 8, p.mouth = 2, p.x = 620, p.y = 527, p.heading = 180, p.altitude = 14, p.energy = 0.35f;
    field.Add_Plane(p);
    p = {};
    p.type = 2, p.colour = 2, p.mouth = 14, p.x = 95, p.y = 470, p.heading = 180, p.altitude = 120,
    p.energy = 0.28f, p.thought = 0;
    field.Add_Plane(p);
    field.Draw();
    if (with_hud)
        field.Draw_Hud(2385, 2, 0.55f, 0.62f);
}

// Every type in every perspective, facing both ways, in every colour.
void Airplane_Sheet(Screen& screen, Field& field)
{
    screen.Clear(kTarmac);
    const float scale = 0.5f, cell_w = 88, cell_h = 50;
    for (int type = 1; type <= 4; ++type)
        for (int view = 0; view < 3; ++view)
            for (int colour = 0; colour < 9; ++colour) {
                PlaneState p;
                p.type = type, p.colour = colour, p.scale = scale, p.indicators = false;
                p.x = 4 + cell_w * (colour + 0.5f);
                p.y = cell_h * (3 * (type - 1) + view + 1) - 4;
                const bool left = colour % 2 == 0;
                const float headings[3][2] = {{0, 180}, {60, 120}, {300, 240}};
                p.heading = headings[view][left ? 1 : 0];
                p.mouth = (type * 3 + colour) % 18;
                p.female = colour % 3 == 1;
                p.eyes_closed = colour == 8;
                p.propeller_frame = colour % 2;
                field.Add_Plane(p);
            }
    field.Draw();
}

bool Save(Screen& screen, const std::string& path)
{
    std::unique_ptr<Image> image = screen.Get_Image();
    if (!image || !ImageFile::Save(*image, path, ABSOLUTE_DIRECTORY, 90)) {
        std::fprintf(stderr, "stage_preview: could not write %s\n", path.c_str());
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::string data = FARHOPS_SOURCE_DIR "/data";
    std::string rendered = FARHOPS_BUILD_DIR "/data-src";
    std::string out = FARHOPS_SOURCE_DIR "/docs/screens";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--data"))
            data = argv[i + 1];
        else if (!std::strcmp(argv[i], "--rendered"))
            rendered = argv[i + 1];
        else if (!std::strcmp(argv[i], "--out"))
            out = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: stage_preview [--data DIR] [--rendered DIR] [--out DIR]\n");
            return 2;
        }
    }
    // Headless: no window on the desktop, no sound.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    try {
        std::optional<DataTree::Element> root = DataTree::Load_XML(data + "/resources.xml");
        if (!root) {
            std::fprintf(stderr, "stage_preview: %s/resources.xml cannot be read\n", data.c_str());
            return 1;
        }
        const BuildInfo build = Read_Build_Info(data);
        ResourceList list =
            ResourceList::Read(*root, build.tags, build.languages.empty() ? "ENGLISH" : build.languages.front());

        ScreenSettings settings;
        settings.title = u"Farhops stage preview";
        settings.renderer = RENDERER_OPENGL;
        settings.vsync = false;
        settings.window_scale = 1;
        std::string failure;
        std::unique_ptr<Screen> screen = Create_Screen(settings, &failure);
        if (!screen || !screen->Begin_Frame()) {
            std::fprintf(stderr, "stage_preview: no screen: %s\n", failure.c_str());
            return 1;
        }
        Sprites sprites(*screen, std::move(list), rendered);

        bool ok = true;
        const std::pair<const char*, std::function<void(Field&)>> scenes[] = {
            {"stage-01.png", [&](Field& field) { Stage_Scene(field, false); }},
            {"airplanes.png", [&](Field& field) { Airplane_Sheet(*screen, field); }},
            {"hud.png", [&](Field& field) { Stage_Scene(field, true); }},
        };
        for (const auto& [name, draw] : scenes) {
            screen->Clear(kTarmac);
            Field field(sprites, *screen, data);
            draw(field);
            screen->End_Frame();
            ok = Save(*screen, out + "/" + name) && ok;
        }
        return ok ? 0 : 1;
    } catch (const Nimbo::Exception& error) {
        std::fprintf(stderr, "stage_preview: %s\n", error.what());
        return 1;
    }
}
