/*
 * Draws a still preview of an airport stage: its airplanes, the places declared in its stage
 * script, flags and the in-game interface. Add_Plane, Add_Stage and Add_Flag draw nothing at once.
 * They queue closures that hold copies of their values, either in mBackground or, through Add,
 * with a depth; Draw runs them later. The HUD functions draw straight away. Airplane art is read
 * from tables/airplanes.xml the first time each type is asked for and then cached. The colours of
 * planes, gates and flags come from the palette that the constructor reads from
 * base_plane_colors.as.
 */
#include "tools/preview/scene/Field.h"

#include "engine/graphics/screen/PrimitiveBatch.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/graphics/surface/Surface.h"
#include "tools/preview/ScriptCalls.h"

#include <algorithm>
#include <cmath>

using DataTree::Element;

namespace {

// A transform that moves by (x, y) and then applies `then`.
Transform Offset(float x, float y, const Transform& then)
{
    // The move comes before `then`, so the offset is in the local units of `then` and is scaled
    // and mirrored with it.
    Transform t;
    t.Move(x, y);
    return t * then;
}

// Opacity of 1 or more leaves t unchanged. A negative opacity is clamped to 0, so the result is
// fully transparent rather than undefined.
Transform Faded(Transform t, float opacity)
{
    if (opacity < 1.0f)
        t.Modulate_Transparency(std::max(opacity, 0.0f));
    return t;
}

// A null surface is skipped, so missing art leaves a gap in the picture instead of stopping the
// preview.
void Draw_With(Surface* surface, const Transform& t)
{
    if (surface)
        surface->Draw(t);
}

// Surfaces with zero or negative opacity are not drawn at all, and opacity above 1 is capped at 1.
void Draw_At(Surface* surface, float x, float y, float opacity = 1.0f, bool mirror = false, bool flip = false)
{
    if (surface && opacity > 0.0f)
        surface->Draw(x, y, mirror, flip, std::min(opacity, 1.0f));
}

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Linear per channel: f 0 gives a and f 1 gives b. For example, the orange bar mixed 0.35 toward
// white has green 0.674 + 0.326 * 0.35 ≈ 0.79.
Color Mix(const Color& a, const Color& b, float f)
{
    return Color(a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, a.a + (b.a - a.a) * f);
}

// The bar colours of the level information, reused for the progress band.
const Color kBarColours[5] = {
    Color(255 / 255.0f, 172 / 255.0f, 50 / 255.0f, 1), Color(230 / 255.0f, 229 / 255.0f, 48 / 255.0f, 1),
    Color(111 / 255.0f, 229 / 255.0f, 70 / 255.0f, 1), Color(80 / 255.0f, 175 / 255.0f, 1, 1),
    Color(160 / 255.0f, 85 / 255.0f, 204 / 255.0f, 1)};

} // namespace

// All nine colours start as light and dark grey, so any colour the script leaves unset or
// unreadable still draws. Only fully read settings of palette 0 with a colour index from 0 to 8
// are taken. A later setting of the same colour overwrites an earlier one.
Palette Read_Palette(const std::string& data_dir)
{
    Palette palette;
    for (int i = 0; i < 9; ++i) {
        palette.a[i] = Color(0.9f, 0.9f, 0.9f, 1);
        palette.b[i] = Color(0.6f, 0.6f, 0.6f, 1);
    }
    std::optional<std::string> text = DataTree::Read_File(data_dir + "/scripts/base_plane_colors.as");
    if (!text) {
        std::fprintf(stderr, "stage_preview: no scripts/base_plane_colors.as, airplanes drawn in grey\n");
        return palette;
    }
    for (const PaletteSetting& s : Read_Palette_Settings(*text))
        if (s.readable && s.palette == 0 && s.colour >= 0 && s.colour < 9) {
            palette.a[s.colour] = Color(s.a[0], s.a[1], s.a[2], s.a[3]);
            palette.b[s.colour] = Color(s.b[0], s.b[1], s.b[2], s.b[3]);
        }
    return palette;
}

// ---- Airplane art from the airplane table --------------------------------------

struct Field::PlaneArt
{
    // One propeller of a view: its offset from the plane, the number that selects its sprite set,
    // and whether it is drawn behind the body.
    struct Propeller
    {
        float x, y;
        int type;
        bool back;
    };
    // The offsets and parts of one view, indexed by the view number 0, 1 or 2 that Draw_Plane
    // picks from the heading.
    struct Perspective
    {
        float mouth_x = 0, mouth_y = 0, eyes_x = 0, eyes_y = 0;
        bool mouth_visible = false, eyes_visible = false;
        std::string rail, rail_remark, pontoons, pontoons_remark;
        float rail_x = 0, rail_y = 0, pontoons_x = 0, pontoons_y = 0;
        float brow_lx = 0, brow_ly = 0, brow_rx = 0, brow_ry = 0;
        bool brow_flip = false;
        float lash_lx = 0, lash_ly = 0, lash_rx = 0, lash_ry = 0;
        std::vector<Propeller> propellers;
    };
    std::string shadow, front, colour, dirt, remark, eyes_opened, eyes_closed;
    float desp_y = 0, energy_y = 0;
    bool brows_first_when_back = false;
    Perspective perspective[3];
};

// Misses are cached too: a type with no record stores a null pointer, so its message is printed
// once and the table is not reloaded for it. Each new type loads the whole XML table again.
const Field::PlaneArt* Field::Art(int type)
{
    if (auto found = mArt.find(type); found != mArt.end())
        return found->second.get();
    std::shared_ptr<PlaneArt> art;
    std::optional<Element> table = DataTree::Load_XML(mData + "/tables/airplanes.xml");
    // This loop runs at most once: it either breaks when no entry matches or ends because art is
    // set. When several entries share the Type, the last one wins.
    for (const Element* plane = nullptr; table && !art;) {
        for (const Element& entry : table->children)
            if (entry.Find("Type") && entry.Get_Int("Type") == type)
                plane = &entry;
        if (!plane)
            break;
        art = std::make_shared<PlaneArt>();
        auto child = [&](const char* name, const char* attribute) {
            const Element* e = plane->Child(name);
            return e ? e->Get(attribute) : std::string();
        };
        art->shadow = child("Shadow", "Resource");
        art->front = child("Body", "FrontResource");
        art->colour = child("Body", "ColorResource");
        art->dirt = child("Body", "DirtResource");
        art->remark = child("Remark", "Resource");
        art->eyes_opened = child("OpenedEyes", "Resource");
        art->eyes_closed = child("ClosedEyes", "Resource");
        if (const Element* body = plane->Child("Body")) {
            art->desp_y = body->Get_Float("DespY");
            art->energy_y = body->Get_Float("EnergyVarYDesp");
        }
        // Children whose Id falls outside 0..2 are ignored. A later child with the same Id
        // overwrites the earlier values, except for propellers, which are appended.
        auto each = [&](const char* name, auto&& read) {
            if (const Element* e = plane->Child(name))
                for (const Element& p : e->children) {
                    const int id = p.Get_Int("Id");
                    if (id >= 0 && id < 3)
                        read(art->perspective[id], p);
                }
        };
        each("Mouth", [](PlaneArt::Perspective& q, const Element& p) {
            q.mouth_x = p.Get_Float("x"), q.mouth_y = p.Get_Float("y"), q.mouth_visible = p.Get_Bool("Visible");
        });
        each("Eyes", [](PlaneArt::Perspective& q, const Element& p) {
            q.eyes_x = p.Get_Float("x"), q.eyes_y = p.Get_Float("y"), q.eyes_visible = p.Get_Bool("Visible");
        });
        each("Rail", [](PlaneArt::Perspective& q, const Element& p) {
            q.rail = p.Get("Resource"), q.rail_remark = p.Get("ResourceRemark");
            q.rail_x = p.Get_Float("x"), q.rail_y = p.Get_Float("y");
        });
        each("Pantoons", [](PlaneArt::Perspective& q, const Element& p) {
            q.pontoons = p.Get("Resource"), q.pontoons_remark = p.Get("ResourceRemark");
            q.pontoons_x = p.Get_Float("x"), q.pontoons_y = p.Get_Float("y");
        });
        each("Eyebrows", [](PlaneArt::Perspective& q, const Element& p) {
            q.brow_lx = p.Get_Float("lx"), q.brow_ly = p.Get_Float("ly");
            q.brow_rx = p.Get_Float("rx"), q.brow_ry = p.Get_Float("ry"), q.brow_flip = p.Get_Bool("Flip");
        });
        each("Eyelashes", [](PlaneArt::Perspective& q, const Element& p) {
            q.lash_lx = p.Get_Float("lx"), q.lash_ly = p.Get_Float("ly");
            q.lash_rx = p.Get_Float("rx"), q.lash_ry = p.Get_Float("ry");
        });
        each("Propellers", [](PlaneArt::Perspective& q, const Element& p) {
            q.propellers.push_back({p.Get_Float("x"), p.Get_Float("y"), p.Get_Int("Type"), p.Get_Bool("Back")});
        });
        // This flag sits on the Eyebrows element itself, not on its per-view children, so it
        // applies to all views.
        if (const Element* brows = plane->Child("Eyebrows"))
            art->brows_first_when_back = brows->Get_Bool("DrawEyeBrowsFirstWhenTurnedBack");
    }
    if (!art)
        std::fprintf(stderr, "stage_preview: skipped airplane type %d: no record in tables/airplanes.xml\n", type);
    mArt[type] = art;
    return art.get();
}

// Each bar threshold is at least 1, so the HUD's divisions by mThresholds[4] never divide by zero.
// If several levels match, the last one wins.
Field::Field(Sprites& sprites, Screen& screen, const std::string& data_dir)
    : mSprites(sprites), mScreen(screen), mData(data_dir), mPalette(Read_Palette(data_dir))
{
    // The score bars of the first level of the level database's stage 1.
    if (std::optional<Element> db = DataTree::Load_XML(data_dir + "/levels/levels_db.xml"))
        for (const Element& area : db->children)
            for (const Element& level : area.children)
                if (area.Get_Int("Number") == 1 && level.Get_Int("Number") == 1 && !level.Get_Bool("ExtraPlane")) {
                    const char* bars[5] = {"Goal", "Expert", "Master", "Supreme", "Perfect"};
                    for (int i = 0; i < 5; ++i)
                        mThresholds[i] = std::max(level.Get_Float(bars[i]), 1.0f);
                }
}

// The plane is copied into the closure, and its screen y is the depth, so planes lower on the
// screen sort later and draw over higher ones.
void Field::Add_Plane(const PlaneState& plane)
{
    Add(plane.y, [this, plane] { Draw_Plane(plane); });
}

void Field::Draw_Plane(const PlaneState& p)
{
    const PlaneArt* art = Art(p.type);
    if (!art)
        return;
    // Heading: 0 east, 90 towards the viewer. Side view within 25 degrees of
    // the horizon, 1 heading down the screen, 2 seen from behind.
    const float heading = std::fmod(std::fmod(p.heading, 360.0f) + 360.0f, 360.0f);
    const bool facing_left = heading > 90.0f && heading < 270.0f;
    int view = 0;
    if (heading >= 25 && heading <= 155)
        view = 1;
    else if (heading >= 205 && heading <= 335)
        view = 2;
    const PlaneArt::Perspective& q = art->perspective[view];

    // Steps in order: scale, lift by the body's DespY less 28 in scaled units, mirror for
    // right-facing planes (the art faces left), then move to the position raised by the altitude.
    Transform t;
    t.Scale(p.scale);
    t.Move(0, (art->desp_y - 28.0f) * p.scale);
    if (!facing_left)
        t.Horizontal_Mirror();
    t.Move(p.x, p.y - p.altitude);

    const Color& a = mPalette.a[p.colour];
    const Color& b = mPalette.b[p.colour];
    const std::string sex = p.female ? "_FEMALE" : "";

    // The shadow shows only below altitude 50. It is moved back down by altitude/scale in local
    // units so it stays on the ground. Its opacity falls linearly: altitude 25 draws it at 0.5.
    if (p.altitude < 50)
        Draw_With(Get(art->shadow), Faded(Offset(0, p.altitude / p.scale, t), 1.0f - p.altitude / 50.0f));
    // The glow is drawn before the body so it shows only around it. Each channel is 0.45 + 0.55 *
    // colour, so 0 becomes 0.45 and 1 stays 1.
    if (p.selected) {
        // The glow half way between the airplane's colour and white.
        const float w = 0.45f;
        Transform glow = t;
        glow.Modulate_Color(Color(w + (1 - w) * a.r, w + (1 - w) * a.g, w + (1 - w) * a.b, 1));
        Draw_With(Get(art->remark), glow);
        Draw_With(Get(p.pontoons ? q.pontoons_remark : q.rail_remark), glow);
        Draw_With(Get("PLANE.LEFT_EYEBROW" + sex + "_REMARK"), Offset(q.brow_lx, q.brow_ly, glow));
        Draw_With(Get("PLANE.RIGHT_EYEBROW" + sex + "_REMARK"), Offset(q.brow_rx, q.brow_ry, glow));
        if (p.female) {
            Draw_With(Get("PLANE.EYELASH_REMARK"), Offset(q.lash_lx, q.lash_ly, glow));
            Draw_With(Get("PLANE.EYELASH_REMARK"), Offset(q.lash_rx, q.lash_ry, glow));
        }
    }
    // n counts every propeller, front and back alike, so the phase alternates along the whole list
    // whichever side is being drawn.
    auto propellers = [&](bool back) {
        int n = 0;
        for (const PlaneArt::Propeller& propeller : q.propellers) {
            // Neighbours turn in opposite phase.
            const int frame = (p.propeller_frame + n++) % 2;
            if (propeller.back == back)
                Draw_With(Get("PLANE.PROPELLERS.TYPE" + std::to_string(propeller.type) + "." + std::to_string(frame)),
                     Offset(propeller.x, propeller.y, t));
        }
    };
    auto brows = [&] {
        Transform flip;
        if (q.brow_flip)
            flip.Horizontal_Mirror();
        Draw_With(Get("PLANE.LEFT_EYEBROW" + sex), flip * Offset(q.brow_lx, q.brow_ly, t));
        Draw_With(Get("PLANE.RIGHT_EYEBROW" + sex), flip * Offset(q.brow_rx, q.brow_ry, t));
    };
    // The layering, back to front, is: back propellers, brows from behind, gear, tinted colour,
    // front, dirt, brows, lashes, mouth, eyes, front propellers, indicators. Seen from behind,
    // brows appear only with brows_first_when_back, and lashes never appear.
    const bool brows_first = view == 2 && art->brows_first_when_back;

    propellers(true);
    if (brows_first)
        brows();
    if (p.pontoons)
        Draw_With(Get(q.pontoons), Offset(q.pontoons_x, q.pontoons_y, t));
    else
        Draw_With(Get(q.rail), Offset(q.rail_x, q.rail_y, t));
    // The colour layer is tinted with both palette colours of the plane.
    if (Surface* colour = Get(art->colour))
        colour->Draw_Two_Color(t, a, b);
    Draw_With(Get(art->front), t);
    if (p.dirty)
        Draw_With(Get(art->dirt), t);
    if (!brows_first && view != 2)
        brows();
    if (p.female && view != 2) {
        Draw_With(Get("PLANE.EYELASH"), Offset(q.lash_lx, q.lash_ly, t));
        Draw_With(Get("PLANE.EYELASH"), Offset(q.lash_rx, q.lash_ry, t));
    }
    if (q.mouth_visible)
        Draw_With(Get("PLANE.MOUTH." + std::to_string(p.mouth)), Offset(q.mouth_x, q.mouth_y, t));
    if (q.eyes_visible)
        Draw_With(Get(p.eyes_closed ? art->eyes_closed : art->eyes_opened), Offset(q.eyes_x, q.eyes_y, t));
    propellers(false);
    if (p.indicators)
        Draw_Plane_Indicators(p, *art);
}

// Indicators are placed in screen units from the plane's raised position, not through its
// transform, so they neither scale nor mirror with the plane.
void Field::Draw_Plane_Indicators(const PlaneState& p, const PlaneArt& art)
{
    const float x = p.x, y = p.y - p.altitude;
    const float heading = std::fmod(std::fmod(p.heading, 360.0f) + 360.0f, 360.0f);
    const bool facing_left = heading > 90.0f && heading < 270.0f;
    if (p.passenger)
        Draw_At(Get(p.passenger), facing_left ? x + 36 : x - 36, y + art.energy_y);
    if (p.energy >= 0) {
        // Between two steps the lower frame shows with the next one fading over it.
        const float v = std::min(8 * p.energy, 7.99f);
        const int n = static_cast<int>(v);
        const float f = v - n;
        const float ex = p.passenger ? (facing_left ? x - 16 : x + 16) : x;
        // Past half way the frame shows solid. Below that, the overlay's opacity is a triangle
        // wave of u = 14f, so it pulses through several flashes as f rises. At energy 0 the
        // overlay's opacity is 0, so it is skipped.
        if (f >= 0.5f) {
            Draw_At(Get("INDICATORS.ENERGY." + std::to_string(n)), ex, y + art.energy_y);
        } else {
            Draw_At(Get("INDICATORS.ENERGY." + std::to_string(std::max(n - 1, 0))), ex, y + art.energy_y);
            const float u = 14 * f, r = u - 2 * std::floor(u / 2);
            Draw_At(Get("INDICATORS.ENERGY." + std::to_string(n)), ex, y + art.energy_y, r <= 1 ? r : 2 - r);
        }
    }
    // By default the bubble is up and to the right. Airborne planes take it below, upside down.
    // Grounded planes at x 720 or more get it mirrored to the left. The altitude test comes first,
    // so airborne planes are never mirrored.
    if (p.thought >= 0) {
        float bx = x + 70, by = y - 90;
        bool mirror = false, upside_down = false;
        if (p.altitude > 0) {
            by = y + 35;
            upside_down = true;
        } else if (x >= 720) {
            mirror = true;
            bx = facing_left ? x - 45 : x - 15;
            by = facing_left ? y + art.energy_y - 45 : y + art.energy_y - 35;
        }
        Draw_At(Get("INDICATORS.GLOBE"), bx, by, 1, mirror, upside_down);
        Draw_At(Get("INDICATORS.ICONS." + std::to_string(p.thought)), bx, by);
    }
    // Beyond x 730 the bubble moves left and up. Pieces D, C and B trail down-left from bubble A,
    // which carries the icon.
    if (p.queue_icon >= 0) {
        const float bx = x >= 730 ? x + 30 : x + 67, by = x >= 730 ? y - 95 : y - 75;
        Draw_At(Get("INDICATORS.THOUGHT_D"), bx - 32, by + 32);
        Draw_At(Get("INDICATORS.THOUGHT_C"), bx - 22, by + 32);
        Draw_At(Get("INDICATORS.THOUGHT_B"), bx - 10, by + 26);
        Draw_At(Get("INDICATORS.THOUGHT_A"), bx, by);
        Draw_At(Get("INDICATORS.THOUGHT_ICONS." + std::to_string(p.queue_icon)), bx, by);
    }
}

// ---- Places and still images of the stage script -----------------------------

void Field::Add_Stage(const std::string& script, int busy_gate, int glow_gate, const Color& glow, int multiplier_gate)
{
    // Plain static images go to mBackground and are drawn under every layered item, in script
    // order. Z images go into the layer at the depth given as their third argument.
    std::optional<std::string> text = DataTree::Read_File(mData + "/" + script);
    if (!text) {
        std::fprintf(stderr, "stage_preview: skipped the field: no %s\n", script.c_str());
        return;
    }
    for (const ScriptCall& call : Find_Script_Calls(*text, "Add_StaticImage"))
        if (call.args.size() == 2 && call.args[0].is_string && call.args[1].numbers.size() == 2) {
            const std::string id = call.args[0].string;
            const float x = static_cast<float>(call.args[1].numbers[0]), y = static_cast<float>(call.args[1].numbers[1]);
            mBackground.push_back({0, [this, id, x, y] { Draw_At(Get(id), x, y); }});
        }
    for (const ScriptCall& call : Find_Script_Calls(*text, "Add_StaticZImage"))
        if (call.args.size() == 3 && call.args[0].is_string && call.args[1].numbers.size() == 2 &&
            call.args[2].Is_Number()) {
            const std::string id = call.args[0].string;
            const float x = static_cast<float>(call.args[1].numbers[0]), y = static_cast<float>(call.args[1].numbers[1]);
            Add(static_cast<float>(call.args[2].numbers[0]), [this, id, x, y] { Draw_At(Get(id), x, y); });
        }

    // The runway table is loaded once. Without it, every runway is skipped. The type, number and
    // direction arguments are read with at(0), which throws std::out_of_range when such an
    // argument holds no number.
    std::optional<Element> runways = DataTree::Load_XML(mData + "/tables/runways.xml");
    for (const ScriptCall& call : Find_Script_Calls(*text, "Add_Runway")) {
        if (call.args.size() != 4 || call.args[0].numbers.size() != 2 || !runways)
            continue;
        const float x = static_cast<float>(call.args[0].numbers[0]), y = static_cast<float>(call.args[0].numbers[1]);
        const int type = static_cast<int>(call.args[1].numbers.at(0));
        const int number = static_cast<int>(call.args[2].numbers.at(0));
        const bool direction = call.args[3].numbers.at(0) != 0;
        std::string back;
        for (const Element& entry : runways->children)
            if (entry.Get_Int("Type") == type)
                back = entry.Get("BackSurfaceResource");
        // The runway's node sits 148 units from its position, on the side opposite its direction:
        // direction true gives x - 148.
        mRunwayNodes[number] = {x + (direction ? -148.0f : 148.0f), y};
        // Depth y - 1000 sorts the runway before any item whose depth is less than 1000 below its
        // y. If several runways share a type in the table, the last back image wins.
        Add(y - 1000, [this, x, y, back, number] {
            Transform t;
            t.Move(x, y);
            Draw_With(Get(back), t);
            Surface* digits = Get("RUNWAY.NUMBER_" + std::to_string(number));
            // The number is drawn twice: once at (-152, -1), and once turned 180 degrees about the
            // origin and then moved to (152, 1), so it reads from either end.
            Draw_With(digits, Offset(-152, -1, t));
            Transform turned;
            turned.Rotate(180);
            turned.Move(152, 1);
            Draw_With(digits, turned * t);
        });
    }

    std::optional<Element> gates = DataTree::Load_XML(mData + "/tables/gates.xml");
    for (const ScriptCall& call : Find_Script_Calls(*text, "Add_Gate")) {
        if (call.args.size() != 3 || call.args[0].numbers.size() != 2 || !gates)
            continue;
        const float x = static_cast<float>(call.args[0].numbers[0]), y = static_cast<float>(call.args[0].numbers[1]);
        const int type = static_cast<int>(call.args[1].numbers.at(0));
        // The gate argument is a character literal: 'b' and 'B' both give 1, and 'A' gives 0. A
        // gate of an unknown type is skipped before its node is stored.
        const int letter = std::toupper(static_cast<int>(call.args[2].numbers.at(0))) - 'A';
        const Element* record = nullptr;
        for (const Element& entry : gates->children)
            if (entry.Get_Int("Type") == type)
                record = &entry;
        if (!record)
            continue;
        auto point = [&](const char* name, float& px, float& py) {
            const Element* e = record->Child(name);
            // A missing position element counts as (0, 0).
            px = e ? e->Get_Float("x") : 0, py = e ? e->Get_Float("y") : 0;
        };
        float nx, ny, lx, ly, ix, iy, ax, ay, bx, by;
        point("NodePosition", nx, ny);
        point("NameSurfacePosition", lx, ly);
        point("IconBarPosition", ix, iy);
        point("ArrowsPosition", ax, ay);
        point("BonusPosition", bx, by);
        const Element* art = record->Child("SurfaceResources");
        const Element* arrows = record->Child("ArrowsResources");
        const std::string remark = art ? art->Get("RemarkSurfaceResource") : "";
        const std::string front = art ? art->Get("FrontSurfaceResource") : "";
        const std::string colour = art ? art->Get("ColorSurfaceResource") : "";
        const std::string letters = art ? DataTree::Format_Id(art->Get("LetterSurfaceResource"), letter) : "";
        const std::string unloading = arrows ? arrows->Get("Unloading") : "";
        mGateNodes[letter] = {x + nx, y + ny};
        // A streak colour per gate, so the picture shows the tint.
        const int streak = 1 + letter % 7;
        const bool busy = letter == busy_gate, lit = letter == glow_gate;
        const int multiplier = letter == multiplier_gate ? 3 : 1;
        // Depth is y plus the gate's DespZ. Everything, including the glow colour, is captured by
        // value.
        Add(y + record->Get_Float("DespZ"), [=, this] {
            Transform t;
            t.Move(x, y);
            if (lit) {
                // The place glow: six grown copies of the silhouette, hues fanned around the colour.
                float h, s, v;
                glow.ToHSV(h, s, v);
                Surface* r = Get(remark);
                // Copies 0..5 grow by 0 to 1.5. At 1.5 the copy is 22.5 units wider and 15 units
                // taller than the surface, scaled from its origin. Their hues run from 25 degrees
                // below the glow hue to 25 above, in steps of 10.
                for (int i = 0; r && i < 6; ++i) {
                    const float grow = i * 0.3f; // a flash a moment after it lit
                    Transform g;
                    g.Scale(1 + 15 * grow / r->Get_Width(), 1 + 10 * grow / r->Get_Height());
                    g.Modulate_Color(Color::HSV(h + 10.0f * i - 25.0f, s, v));
                    g.Modulate_Transparency(0.45f);
                    g.Move(x, y);
                    r->Draw(g);
                }
            }
            if (Surface* tinted = Get(colour))
                tinted->Draw_Two_Color(t, mPalette.a[streak], mPalette.b[streak]);
            Draw_With(Get(front), t);
            Draw_With(Get(letters), Offset(lx + nx, ly + ny, t));
            if (busy) {
                // With progress fixed at 0.3, arrow k's opacity is sin(pi * (1.6 + 0.25 * (3 -
                // k))). That gives about 0.89 for arrow 0 and 0.31 for arrow 1. Arrows 2 and 3
                // have negative sines, clamp to 0 and are not drawn.
                const float progress = 0.3f;
                for (int k = 0; k < 4; ++k)
                    Draw_At(Get(unloading + "." + std::to_string(k)), x + ax, y + ay,
                            Clamp01(std::sin(3.14159f * (2 * progress + 1 + 0.25f * (3 - k)))));
                Draw_At(Get("INDICATORS.UNLOADING_ICON"), x + ix, y + iy);
                // Five bar pieces are stacked 7 units apart, starting 12 above the icon.
                for (int piece = 0; piece < 5; ++piece)
                    Draw_At(Get("INDICATORS.UNLOADING_BAR"), x + ix, y + iy - 12 - 7 * piece);
            }
            if (multiplier >= 2)
                Draw_At(Get("INDICATORS.X" + std::to_string(multiplier)), x + bx, y + by);
        });
    }
}

// On false, x and y are left untouched.
bool Field::Gate_Node(int gate, float& x, float& y) const
{
    auto found = mGateNodes.find(gate);
    if (found == mGateNodes.end())
        return false;
    x = found->second.first, y = found->second.second;
    return true;
}

bool Field::Runway_Node(int number, float& x, float& y) const
{
    auto found = mRunwayNodes.find(number);
    if (found == mRunwayNodes.end())
        return false;
    x = found->second.first, y = found->second.second;
    return true;
}

// Each flag is queued twice. The full-opacity copy sits at its own depth, y - 11. A half-opacity
// copy at depth 1000 shows through items that cover it whose depth is below 1000.
void Field::Add_Flag(float x, float y, int colour, int number)
{
    auto flag = [this, x, y, colour, number](float opacity) {
        if (Surface* cloth = Get("INDICATORS.FLAGS.COLOR"))
            cloth->Draw_Two_Color(x, y - 5, mPalette.a[colour], mPalette.b[colour], false, false, opacity);
        Draw_At(Get("INDICATORS.FLAGS.NUMBERS." + std::to_string(number)), x, y - 5, opacity);
    };
    Add(y - 11, [flag] { flag(1.0f); });
    Add(1000, [flag] { flag(0.5f); });
}

// A stable sort keeps the insertion order among equal depths, so a later Add at the same depth
// draws on top. The layer is sorted on every call, and mBackground is never sorted.
void Field::Draw()
{
    for (const Item& item : mBackground)
        item.draw();
    std::stable_sort(mLayer.begin(), mLayer.end(), [](const Item& a, const Item& b) { return a.depth < b.depth; });
    for (const Item& item : mLayer)
        item.draw();
}

// ---- The in-game interface ------------------------------------------------------------

void Field::Draw_Hud(int score, int bars_reached, float fraction, float time_left)
{
    // Score wheels beneath the back image's window, black digits (red when negative).
    Surface* strip = Get(score < 0 ? "GUI.INGAMEGUI.RED_NUMBERS" : "GUI.INGAMEGUI.BLACK_NUMBERS");
    // Eight wheels are always drawn right to left from x 210, 11 apart, so leading zeros show. For
    // digit d the strip is read from row floor(30(d + 1) + 1.5). Digit 0 gives row 31, drawn 28
    // rows tall at y 15 - 31.5.
    int value = std::abs(score);
    for (int i = 0; i < 8 && strip; ++i, value /= 10) {
        const float position = 30.0f * (value % 10 + 1) + 1.5f;
        const int top = static_cast<int>(std::floor(position));
        strip->Draw(210.0f - 11 * i, 15.0f - position, Box2i(0, top, strip->Get_Width(), top + 28), false, false, 1,
                    false);
    }
    // The band and the wheels are drawn first, so the BACK image lies over them and only its
    // windows show through.
    Draw_Hud_Band(bars_reached, fraction);
    Draw_At(Get("GUI.INGAMEGUI.BACK"), 0, 0);
    for (int i = 1; i < 5; ++i)
        Draw_At(Get("GUI.INGAMEGUI.BAR_SEPARATOR"), 246.0f + 230.0f * mThresholds[i - 1] / mThresholds[4], 0);
    Draw_At(Get("GUI.INGAMEGUI.MONEY_SIGNS.DOLLAR"), 122, 17);
    Draw_Clock(time_left);
    // Both improvement buttons ready: the plates hang below the strip.
    for (const auto& [x, name] : {std::pair{671.0f, "COFFEE_AND_CAKE"}, std::pair{630.0f, "IN_FLIGHT_MOVIES"}})
        if (Surface* off = Get(std::string("GUI.INGAMEGUI.") + name + "_OFF"))
            off->Draw(x - off->Get_Width() / 2.0f, 11 - 10, false, false, 1);
}

void Field::Draw_Hud_Band(int bars_reached, float fraction)
{
    // Reached segments in their bar colours, the last one up to the marker.
    auto bar_x = [this](int i) { return i == 0 ? 246.0f : 246.0f + 230.0f * mThresholds[i - 1] / mThresholds[4]; };
    // Full segments run up to bar k, and segment k is filled partly up to the marker. With
    // thresholds 100 to 500, k 2 and fraction 0.5: d 0.4, n 0.6, and 0.5^0.6 ≈ 0.66. The marker
    // lands at 246 + 230 * 0.532 ≈ 368. With k at 5 the marker stays at the band's end, 476.
    const int k = std::clamp(bars_reached, 0, 5);
    float marker = 476;
    if (k < 5) {
        const float d = k == 0 ? 0 : mThresholds[k - 1] / mThresholds[4], n = mThresholds[k] / mThresholds[4];
        marker = 246 + 230 * (d + (n - d) * std::pow(Clamp01(fraction), 0.6f));
    }
    for (int i = 0; i < k; ++i)
        mScreen.Draw_Box(bar_x(i), 4, bar_x(i + 1), 15, kBarColours[i], false);
    if (k < 5)
        mScreen.Draw_Box(bar_x(k), 4, marker, 15, Mix(kBarColours[k], Color(1, 1, 1, 1), 0.35f), false);
    Draw_At(Get("GUI.INGAMEGUI.PROGRESS_BAR_EFFECT"), marker + 0.5f, 9);
}

void Field::Draw_Clock(float time_left)
{
    // A time of zero or less replaces the clock with the no-more-time image.
    if (time_left <= 0) {
        Draw_At(Get("GUI.INGAMEGUI.NO_MORE_TIME"), 53, 0);
        return;
    }
    // The half disc below (53, 0) in eight sectors of 22.5 degrees from the
    // left horizon, its textures mapped flat onto the screen.
    auto half_disc = [this](Surface* surface, float degrees) {
        if (!surface || degrees <= 0)
            return;
        std::vector<Vector2f> positions{{53, 0}}, uv{{0.5f, 0}};
        // The fan's centre is at (53, 0), radius 36. Angles run from 180 degrees down to 180 -
        // degrees, and positive sines fall below the centre. There are four steps per started
        // 22.5-degree sector: 180 degrees gives 32 steps, and 45 degrees gives 8.
        const int steps = std::max(1, static_cast<int>(std::ceil(degrees / 22.5f)) * 4);
        for (int i = 0; i <= steps; ++i) {
            const float angle = (180.0f - degrees * i / steps) * 3.14159265f / 180.0f;
            const Vector2f p(53 + 36 * std::cos(angle), 36 * std::sin(angle));
            positions.push_back(p);
            // The texture is mapped flat: x 17..89 becomes u 0..1, and y 0..36 becomes v 0..1.
            uv.push_back(Vector2f((p.x - 17) / 72, p.y / 36));
        }
        surface->Draw_Mapped(Box2i(-36, 0, 36, 36), Transform::Get_Identity(), positions.data(), uv.data(), nullptr,
                             static_cast<int>(positions.size()), nullptr, 0, TRIANGLE_FAN, false);
    };
    half_disc(Get("GUI.INGAMEGUI.BLUE_ORANGE_DISC"), 180);
    // The yellow disc over the blue one shows the time left as a fraction clamped to 0..1. At 0.25
    // it covers 45 degrees starting from the left.
    half_disc(Get("GUI.INGAMEGUI.YELLOW_DISC"), 180 * Clamp01(time_left));
}
