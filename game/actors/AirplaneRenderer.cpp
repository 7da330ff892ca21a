/*
 * Draws one airplane from an AirplanePose, using its type's AirplaneDescriptor from the descriptor
 * table. Surfaces are looked up once and kept: per type and sex in mTypeArt, the shared mouths,
 * indicators and passengers in mSharedArt, and fonts in mFonts. Forget_Resources empties all three
 * so the next draw looks them up again. Draw builds a Frame holding the pose, record, art, body
 * transform and drawn point, then paints the layers back to front. The static rule functions only
 * turn numbers into frames, placements, opacities and colours, and the drawing methods pass their
 * results to Surface calls.
 */
#include "game/actors/AirplaneRenderer.h"

#include "engine/graphics/font/CachedFontTT.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/resource/ResourceManager.h"
#include "game/actors/AirplaneDescriptor.h"
#include "game/actors/AirportInterface.h"
#include "game/actors/PlanesColorPalette.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <cmath>

namespace {

// The body canvas is centred on its picture; the record's DespY is measured
// from a point 28 pixels lower, so that DespY 28 puts the centre on the
// position.
constexpr float Body_Base = 28.0f;
// A hovered airplane grows by a tenth.
constexpr float Hover_Growth = 0.1f;
// The shadow fades out as the airplane climbs to this height.
constexpr float Shadow_Height = 50.0f;
// Retracted landing gear hides this far up behind the body.
constexpr float Gear_Retract_Distance = 10.0f;

// Thought bubble and queue trail: placements around the drawn position.
constexpr float Right_Edge_Bubble = 720.0f;
// The trail moves to its edge placement from x 730, ten pixels later than the bubble turns at 720.
constexpr float Right_Edge_Trail = 730.0f;
// The pop runs over the first half second of a refusal's two.
constexpr float Nag_Begin = 1.3f;
// Nag_Pop shows only strictly between these two thought-timer values.
constexpr float Nag_End = 1.8f;

// Meter and passenger beside each other under the wheels.
constexpr float Energy_Side = 16.0f;
// The passenger sits Passenger_Side from the drawn x; the meter moves Energy_Side the other way,
// and only when a passenger is shown.
constexpr float Passenger_Side = 36.0f;

// Indexed by pose.passenger; slot 0 is never loaded, since Shared_Art starts at 1 and only
// passengers 1..3 are drawn.
const char* const Passenger_Ids[] = {"", "PRESIDENT", "PREGNANT", "ORGANBAG"};

float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

Color Blend(const Color& from, const Color& to, float amount)
{
    // A straight per-channel mix with alpha included: amount 0 gives from and 1 gives to, and a
    // quarter of the way from red 1 to red 0 gives 0.75.
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
            from.b + (to.b - from.b) * amount, from.a + (to.a - from.a) * amount};
}

// A picture `offset` away from the body centre, carried by `body`.
Transform At(const Vector2f& offset, const Transform& body)
{
    // The offset goes in before the body's scale, turn, mirror and placement, so the part keeps
    // its place on the body when the body grows, pitches or faces right.
    Transform part;
    part.Move(offset);
    return part * body;
}

Transform Faded(Transform transform, float opacity)
{
    // The transform is taken by value, so the caller's copy is unchanged; full opacity skips the
    // modulation.
    if (opacity < 1.0f)
        transform.Modulate_Transparency(opacity);
    return transform;
}

void Draw_With(Surface* surface, const Transform& transform)
{
    // A missing picture leaves its part out instead of stopping the draw.
    if (surface)
        surface->Draw(transform);
}

void Draw_At(Surface* surface, const Vector2f& at, float opacity = 1.0f, bool mirrored = false,
             bool upside_down = false)
{
    // Nothing is drawn at zero or negative opacity, and values above 1 are capped.
    if (surface && opacity > 0.0f)
        surface->Draw(at.x, at.y, mirrored, upside_down, std::min(opacity, 1.0f));
}

int Checked_Perspective(int perspective)
{
    // Out-of-range perspectives draw as the nearest one: 5 draws the back view and -1 the side
    // view.
    return std::clamp(perspective, 0, 2);
}

} // namespace

AirplaneRenderer::AirplaneRenderer() = default;
AirplaneRenderer::~AirplaneRenderer() = default;

void AirplaneRenderer::Forget_Resources()
{
    // Drops every cached pointer, nulls included, so each is fetched again on the next Draw.
    mTypeArt.clear();
    mSharedArt.reset();
    mFonts.clear();
}

// ---- The rules --------------------------------------------------------------

float AirplaneRenderer::Triangle_Wave(float value)
{
    // Takes value modulo 2, kept in 0..2 for negatives by floor, then folds it into a rise from 0
    // to 1 and back: 0.5 and 1.5 both give 0.5, 2 gives 0 and -0.5 gives 0.5.
    const float r = value - 2.0f * std::floor(value / 2.0f);
    return r <= 1.0f ? r : 2.0f - r;
}

AirplaneRenderer::EnergyFrames AirplaneRenderer::Energy_Frames(float energy)
{
    EnergyFrames frames;
    if (energy < 0.0f)
        return frames;
    frames.shown = true;
    // Eight steps over 0..1, capped at 7.99 so energy up to 1.3 still shows frame 7. For example,
    // 0.7 gives v 5.6, n 5 and f 0.6, a steady frame 5.
    const float v = std::min(8.0f * energy, 7.99f);
    const int n = static_cast<int>(v);
    const float f = v - static_cast<float>(n);
    if (f >= 0.5f) {
        frames.under = frames.over = n;
        return frames;
    }
    // Near the next lower step the meter flickers between the two frames.
    frames.under = std::max(n - 1, 0);
    frames.over = n;
    // For energy 0.55, v is 4.4, so frame 3 is drawn under and frame 4 over it at
    // Triangle_Wave(5.6) = 0.4; as f runs 0..0.5, 14 f covers 0..7, three and a half rises and
    // falls.
    frames.over_opacity = Triangle_Wave(14.0f * f);
    return frames;
}

Vector2f AirplaneRenderer::Energy_Position(const Vector2f& drawn, bool facing_left, bool has_passenger,
                                           float energy_y)
{
    float x = drawn.x;
    // Facing left at x 100, the meter goes to 84 and the passenger to 136; facing right the sides
    // swap.
    if (has_passenger)
        x += facing_left ? -Energy_Side : Energy_Side;
    return {x, drawn.y + energy_y};
}

Vector2f AirplaneRenderer::Passenger_Position(const Vector2f& drawn, bool facing_left, float energy_y)
{
    return {drawn.x + (facing_left ? Passenger_Side : -Passenger_Side), drawn.y + energy_y};
}

AirplaneRenderer::BubblePlacement AirplaneRenderer::Place_Bubble(const Vector2f& drawn, bool landed,
                                                                 bool facing_left, float energy_y)
{
    BubblePlacement bubble;
    // In flight the bubble hangs below and to the right, drawn upside down.
    if (!landed) {
        bubble.centre = {drawn.x + 70.0f, drawn.y + 35.0f};
        bubble.upside_down = true;
    } else if (drawn.x >= Right_Edge_Bubble) {
        // No room to the right: the bubble turns to the airplane's left.
        bubble.mirrored = true;
        bubble.centre = facing_left ? Vector2f(drawn.x - 45.0f, drawn.y + energy_y - 45.0f)
                                    : Vector2f(drawn.x - 15.0f, drawn.y + energy_y - 35.0f);
    } else {
        // Landed with room to spare, the bubble goes above and to the right; energy_y only matters
        // near the right edge.
        bubble.centre = {drawn.x + 70.0f, drawn.y - 90.0f};
    }
    return bubble;
}

float AirplaneRenderer::Bubble_Opacity(float amount)
{
    // The opacity is 0 up to an amount of 0.25, then rises linearly to 1 at an amount of 1; 0.625
    // gives 0.5.
    return amount > 0.25f ? Clamp01((amount - 0.25f) / 0.75f) : 0.0f;
}

AirplaneRenderer::NagPop AirplaneRenderer::Nag_Pop(float thought_timer, float bubble_opacity)
{
    NagPop nag;
    // Shown only strictly between Nag_Begin and Nag_End, and only while the bubble shows.
    if (thought_timer <= Nag_Begin || thought_timer >= Nag_End || bubble_opacity <= 0.0f)
        return nag;
    nag.shown = true;
    // The pop grows from 1.0 to 1.5 over the half second while its opacity rises from 0,
    // multiplied by the bubble's: a timer of 1.55 gives scale 1.25 at half the bubble's opacity.
    nag.scale = thought_timer - 0.3f;
    nag.opacity = Clamp01(2.0f * (thought_timer - Nag_Begin)) * bubble_opacity;
    return nag;
}

AirplaneRenderer::QueueTrail AirplaneRenderer::Queue_Trail(const Vector2f& drawn, float amount)
{
    QueueTrail trail;
    if (amount <= 0.25f)
        return trail;
    trail.shown = true;
    // Near the right edge the trail sits closer in and higher.
    trail.base = drawn.x >= Right_Edge_Trail ? Vector2f(drawn.x + 30.0f, drawn.y - 95.0f)
                                             : Vector2f(drawn.x + 67.0f, drawn.y - 75.0f);
    // The last offset is zero, so the largest trail bubble sits on the base together with the
    // icon.
    const Vector2f offsets[4] = {{-32.0f, 32.0f}, {-22.0f, 32.0f}, {-10.0f, 26.0f}, {0.0f, 0.0f}};
    // Bubble i fades in over amounts (i+1)/5 to (i+2)/5: the first from 0.25, where the trail
    // appears, to 0.4, and the last over 0.8..1.0; the icon fades in over 0.75..1.0.
    for (size_t i = 0; i < 4; ++i) {
        trail.bubble_position[i] = {trail.base.x + offsets[i].x, trail.base.y + offsets[i].y};
        // One after the other, nearest the airplane first.
        trail.bubble_opacity[i] = Clamp01(5.0f * amount - static_cast<float>(i + 1));
    }
    trail.icon_opacity = Clamp01(4.0f * amount - 3.0f);
    return trail;
}

AirplaneRenderer::Glow AirplaneRenderer::Selection_Glow(const Color& colour, float fader, float time,
                                                        bool highlighted, bool flashing)
{
    Glow glow;
    glow.opacity = Clamp01(fader);
    // w is sin(12 t) + 0.5, clamped, so the colour swings between the palette colour (w 0) and
    // white (w 1) about twice a second.
    const float w = Clamp01(std::sin(12.0f * time) + 0.5f);
    glow.colour = {w + (1.0f - w) * colour.r, w + (1.0f - w) * colour.g, w + (1.0f - w) * colour.b, 1.0f};
    // Lighting up, it closes in on the airplane from twice its size.
    if (highlighted && fader < 1.0f && flashing)
        glow.scale = 2.0f - fader;
    return glow;
}

float AirplaneRenderer::Shadow_Opacity(float altitude)
{
    // Full on the ground, half at 25, gone from 50; negative altitudes stay at 1.
    return altitude < Shadow_Height ? Clamp01(1.0f - altitude / Shadow_Height) : 0.0f;
}

float AirplaneRenderer::Dirt_Opacity(const AirplanePose& pose)
{
    // The wash clears it in 4 seconds, well before the wash is over.
    if (pose.state == 9)
        return Clamp01((8.0f - pose.phase_timer) / 4.0f - 1.0f);
    // Outside state 9 the Washed need alone decides. In state 9, phase_timer 2 gives (8 - 2) / 4 -
    // 1 = 0.5, and from 4 on the dirt is gone.
    return pose.needs.Has(Need::Washed) ? 0.0f : 1.0f;
}

int AirplaneRenderer::Propeller_Frame(float phase, int number)
{
    // Each whole turn of the phase flips the frame between 0 and 1, and adding number gives
    // neighbouring propellers opposite frames. The double modulo keeps negative phases in 0..1;
    // phase 3.7 with number 1 gives 0.
    const long turns = std::lround(std::floor(phase));
    return static_cast<int>(((turns + number) % 2 + 2) % 2);
}

int AirplaneRenderer::Wheel_Frame(float phase)
{
    // Wraps the same way over kWheelFrames, so a negative phase counts down from the last frame
    // instead of indexing below 0.
    const long frame = std::lround(std::floor(phase));
    return static_cast<int>((frame % kWheelFrames + kWheelFrames) % kWheelFrames);
}

void AirplaneRenderer::Livery_Colours(const PlanesColorPalette& palette, const AirplanePose& pose, Color& top,
                                      Color& bottom)
{
    top = palette.Get_ColorA(pose.colour);
    bottom = palette.Get_ColorB(pose.colour);
    // With no blend, the new colours stay as read.
    if (pose.colour_blend <= 0.0f)
        return;
    // The repaint blinks between the new colour and the old one, as a gate's
    // streak does.
    const float f = Triangle_Wave(7.0f * pose.colour_blend);
    // f is 1 at blend 1 (fully the old colour), 0 at 6/7, 1 again at 5/7 and so on, so the old
    // colour flashes three and a half times as the blend falls to 0.
    top = Blend(top, palette.Get_ColorA(pose.previous_colour), f);
    bottom = Blend(bottom, palette.Get_ColorB(pose.previous_colour), f);
}

// ---- Pictures -----------------------------------------------------------------

Surface* AirplaneRenderer::Find_Surface(const std::string& id)
{
    // Empty ids give null without asking the resource manager.
    if (id.empty())
        return nullptr;
    ResourceManager& resources = GameServices::Get().Get_Resources();
    // Find_Resource is asked first, so an id the manager does not have gives null and that part is
    // skipped when drawn.
    if (!resources.Find_Resource(id))
        return nullptr;
    return resources.Get_Surface(id);
}

const AirplaneRenderer::TypeArt& AirplaneRenderer::Type_Art(int type, bool female, const AirplaneDescriptor& record)
{
    // Keyed by type and sex because the brow pictures differ by sex; the first lookup fills the
    // entry and later draws reuse it, null pointers included.
    const auto key = std::make_pair(type, female);
    if (auto found = mTypeArt.find(key); found != mTypeArt.end())
        return found->second;

    TypeArt art;
    art.shadow = Find_Surface(record.Get_Shadow_Resource());
    art.front = Find_Surface(record.Get_Front_Resource());
    art.colour = Find_Surface(record.Get_Color_Resource());
    art.dirt = Find_Surface(record.Get_Dirt_Resource());
    art.remark = Find_Surface(record.Get_Remark_Resource());
    art.eyes_opened = Find_Surface(record.Get_Opened_Eyes_Resource());
    art.eyes_closed = Find_Surface(record.Get_Closed_Eyes_Resource());
    for (int p = 0; p < kPerspectives; ++p) {
        const size_t pi = static_cast<size_t>(p);
        const AirplaneDescriptor::Gear& rail = record.Get_Rail(p);
        // The rolling wheels are the gear id + ".0", ".1", ".2"; gear drawn
        // as a single picture rolls on that one.
        Surface* still = Find_Surface(rail.resource);
        // Each wheel frame falls back to the still picture, which may itself be null.
        for (int f = 0; f < kWheelFrames; ++f) {
            Surface* frame = rail.resource.empty() ? nullptr : Find_Surface(rail.resource + "." + std::to_string(f));
            art.rail[pi][static_cast<size_t>(f)] = frame ? frame : still;
        }
        art.rail_remark[pi] = Find_Surface(rail.resource_remark);
        art.pantoons[pi] = Find_Surface(record.Get_Pantoons(p).resource);
        art.pantoons_remark[pi] = Find_Surface(record.Get_Pantoons(p).resource_remark);
        for (int n = 0; n < kPropellers; ++n) {
            const AirplaneDescriptor::Propeller& propeller = record.Get_Propeller(p, n);
            // Unused slots keep whatever TypeArt holds by default.
            if (!propeller.used)
                continue;
            for (int f = 0; f < 2; ++f)
                art.propellers[pi][static_cast<size_t>(n)][static_cast<size_t>(f)] = Find_Surface(
                    "PLANE.PROPELLERS.TYPE" + std::to_string(propeller.type) + "." + std::to_string(f));
        }
    }
    // Females load ids such as PLANE.LEFT_EYEBROW_FEMALE_REMARK, and males the same ids without
    // the suffix.
    const std::string sex = female ? "_FEMALE" : "";
    art.left_brow = Find_Surface("PLANE.LEFT_EYEBROW" + sex);
    art.right_brow = Find_Surface("PLANE.RIGHT_EYEBROW" + sex);
    art.left_brow_remark = Find_Surface("PLANE.LEFT_EYEBROW" + sex + "_REMARK");
    art.right_brow_remark = Find_Surface("PLANE.RIGHT_EYEBROW" + sex + "_REMARK");
    // Returns a reference to the entry inside the cache; Draw keeps it in the Frame for the rest
    // of the call.
    return mTypeArt.emplace(key, art).first->second;
}

const AirplaneRenderer::SharedArt& AirplaneRenderer::Shared_Art()
{
    // Built on the first call and reused until Forget_Resources.
    if (mSharedArt)
        return *mSharedArt;
    SharedArt art;
    for (size_t i = 0; i < art.mouths.size(); ++i)
        art.mouths[i] = Find_Surface("PLANE.MOUTH." + std::to_string(i));
    art.eyelash = Find_Surface("PLANE.EYELASH");
    art.eyelash_remark = Find_Surface("PLANE.EYELASH_REMARK");
    for (size_t i = 0; i < art.energy.size(); ++i)
        art.energy[i] = Find_Surface("INDICATORS.ENERGY." + std::to_string(i));
    art.globe = Find_Surface("INDICATORS.GLOBE");
    art.globe_nag = Find_Surface("INDICATORS.GLOBE_NAG");
    for (size_t i = 0; i < art.icons.size(); ++i)
        art.icons[i] = Find_Surface("INDICATORS.ICONS." + std::to_string(i));
    // Kept in trail order: index 0, the bubble nearest the airplane, is THOUGHT_D, and index 3, on
    // the base, is THOUGHT_A.
    const char* const trail[] = {"INDICATORS.THOUGHT_D", "INDICATORS.THOUGHT_C", "INDICATORS.THOUGHT_B",
                                 "INDICATORS.THOUGHT_A"};
    for (size_t i = 0; i < art.trail.size(); ++i)
        art.trail[i] = Find_Surface(trail[i]);
    // Starts at 1 because slot 0 stands for no passenger.
    for (size_t i = 1; i < art.passengers.size(); ++i)
        art.passengers[i] = Find_Surface(Passenger_Ids[i]);
    mSharedArt = art;
    return *mSharedArt;
}

CachedFontTT* AirplaneRenderer::Font(const std::string& id)
{
    if (auto found = mFonts.find(id); found != mFonts.end())
        return found->second;
    ResourceManager& resources = GameServices::Get().Get_Resources();
    // A null result is stored too, so a missing font is looked up only once per cache.
    CachedFontTT* font = resources.Find_CachedFontTT(id);
    mFonts[id] = font;
    return font;
}

// ---- Drawing --------------------------------------------------------------------

// Grown while hovered, turned by the pitch, lifted by the record's offset,
// mirrored when facing right, at the position lifted by the altitude.
Transform AirplaneRenderer::Body_Transform(const AirplanePose& pose, const AirplaneDescriptor& record)
{
    Transform body;
    // A hover of 1 draws the airplane at 1.1 times its size.
    body.Scale(1.0f + Hover_Growth * pose.hover);
    body.Rotate(pose.pitch);
    // DespY 28 leaves the picture centred on the point; DespY 20 lifts it 8 pixels.
    body.Move(0.0f, record.Get_Desp_Y() - Body_Base);
    // The mirror comes after the vertical move, so it flips only across x and keeps the lift.
    if (!pose.facing_left)
        body.Horizontal_Mirror();
    body.Move(pose.position.x, pose.position.y - pose.altitude);
    return body;
}

// The shadow lies flat on the ground under the airplane: not turned by the
// pitch, and not lifted.
Transform AirplaneRenderer::Shadow_Transform(const AirplanePose& pose, const AirplaneDescriptor& record)
{
    Transform shadow;
    shadow.Scale(1.0f + Hover_Growth * pose.hover);
    // The same DespY lift keeps the shadow under the body when the altitude is 0.
    shadow.Move(0.0f, record.Get_Desp_Y() - Body_Base);
    if (!pose.facing_left)
        shadow.Horizontal_Mirror();
    shadow.Move(pose.position);
    return shadow;
}

void AirplaneRenderer::Draw(const AirplanePose& pose)
{
    // The record and art are fetched on every draw; the Frame holds references and lives only for
    // this call.
    const AirplaneDescriptor& record = S_AirplaneDescriptorTable::Get_Instance()->Get_Record(pose.type);
    const Frame frame{pose,
                      record,
                      Type_Art(pose.type, pose.female, record),
                      Shared_Art(),
                      Body_Transform(pose, record),
                      {pose.position.x, pose.position.y - pose.altitude}};
    // Seen from behind, some types put the brows under the body, so those brows must be drawn
    // before the livery covers them.
    const bool brows_first =
        Checked_Perspective(pose.perspective) == 2 && record.Draws_Eyebrows_First_When_Turned_Back();

    // Back to front: shadow and glow go under everything, the back propellers under the gear and
    // body, the face over the livery, the front propellers over the face, and the indicators and
    // texts on top.
    Draw_Shadow(frame);
    Draw_Glow(frame);
    Draw_Propellers(frame, true);
    Draw_Gear(frame);
    if (brows_first)
        Draw_Eyebrows(frame);
    Draw_Livery(frame);
    Draw_Face(frame);
    Draw_Propellers(frame, false);
    Draw_Passenger_And_Energy(frame);
    Draw_Bubble(frame);
    Draw_Queue_Trail(frame);
    Draw_Floating_Texts(pose);
}

void AirplaneRenderer::Draw_Shadow(const Frame& frame) const
{
    const float opacity = Shadow_Opacity(frame.pose.altitude);
    if (opacity > 0.0f)
        Draw_With(frame.art.shadow, Faded(Shadow_Transform(frame.pose, frame.record), opacity));
}

// The body's silhouette with the gear's and the brows' around it, in the
// airplane's colour.
void AirplaneRenderer::Draw_Glow(const Frame& frame) const
{
    const AirplanePose& pose = frame.pose;
    // No glow once the fader reaches 0.
    if (pose.highlight_fader <= 0.0f)
        return;
    AirportInterface* airport = AirportInterface::Get_Current();
    // Without a current airport the glow is white and never flashes.
    const Color colour = airport ? airport->Get_Palette_Color(pose.colour) : Color(1.0f, 1.0f, 1.0f, 1.0f);
    const bool flashing = airport && airport->Is_Flashing_On();
    const Glow look = Selection_Glow(colour, pose.highlight_fader, pose.highlight_time, pose.highlighted, flashing);

    Transform glow;
    // The scale is applied before the body, so a glow that is closing in shrinks about the body's
    // own centre.
    glow.Scale(look.scale);
    glow *= frame.body;
    glow.Modulate_Color(look.colour);
    glow.Modulate_Transparency(look.opacity);

    const int p = Checked_Perspective(pose.perspective);
    const size_t pi = static_cast<size_t>(p);
    Draw_With(frame.art.remark, glow);
    if (pose.seaplane)
        Draw_With(frame.art.pantoons_remark[pi], At(frame.record.Get_Pantoons(p).offset, glow));
    else if (pose.gear_amount > 0.0f) {
        const Vector2f& offset = frame.record.Get_Rail(p).offset;
        // The gear outline follows the same retraction as Draw_Gear, so it matches the wheels.
        const float retract = (1.0f - Clamp01(pose.gear_amount)) * Gear_Retract_Distance;
        Draw_With(frame.art.rail_remark[pi], At({offset.x, offset.y - retract}, glow));
    }
    const bool face = frame.record.Get_Eyes(p).visible;
    const bool brows_first = p == 2 && frame.record.Draws_Eyebrows_First_When_Turned_Back();
    // Brow outlines show wherever brows are drawn: with a visible face, or in the back view when
    // the record draws the brows first.
    if (face || brows_first) {
        const AirplaneDescriptor::Eyebrows& brows = frame.record.Get_Eyebrows(p);
        Draw_With(frame.art.left_brow_remark, At(brows.left, glow));
        Draw_With(frame.art.right_brow_remark, At(brows.right, glow));
    }
    // Only females have lashes, so only they get lash outlines.
    if (face && pose.female) {
        const AirplaneDescriptor::Eyelashes& lashes = frame.record.Get_Eyelashes(p);
        Draw_With(frame.shared.eyelash_remark, At(lashes.left, glow));
        Draw_With(frame.shared.eyelash_remark, At(lashes.right, glow));
    }
}

void AirplaneRenderer::Draw_Propellers(const Frame& frame, bool back) const
{
    const int p = Checked_Perspective(frame.pose.perspective);
    for (int n = 0; n < kPropellers; ++n) {
        const AirplaneDescriptor::Propeller& propeller = frame.record.Get_Propeller(p, n);
        // Each call draws one layer: the back propellers, or the others.
        if (!propeller.used || propeller.back != back)
            continue;
        // Neighbouring propellers alternate frames, as Propeller_Frame gives.
        const int f = Propeller_Frame(frame.pose.propeller_phase, n);
        Draw_With(frame.art.propellers[static_cast<size_t>(p)][static_cast<size_t>(n)][static_cast<size_t>(f)],
                  At(propeller.offset, frame.body));
    }
}

// Floats always show; landing gear folds up behind the body as its amount
// falls to 0.
void AirplaneRenderer::Draw_Gear(const Frame& frame) const
{
    const AirplanePose& pose = frame.pose;
    const int p = Checked_Perspective(pose.perspective);
    const size_t pi = static_cast<size_t>(p);
    // Floats never retract, so gear_amount is not read.
    if (pose.seaplane) {
        Draw_With(frame.art.pantoons[pi], At(frame.record.Get_Pantoons(p).offset, frame.body));
        return;
    }
    if (pose.gear_amount <= 0.0f)
        return;
    const Vector2f& offset = frame.record.Get_Rail(p).offset;
    // A gear_amount of 0.5 pulls the wheels 5 pixels up behind the body; at 0 or below nothing is
    // drawn.
    const float retract = (1.0f - Clamp01(pose.gear_amount)) * Gear_Retract_Distance;
    Draw_With(frame.art.rail[pi][static_cast<size_t>(Wheel_Frame(pose.wheel_phase))],
              At({offset.x, offset.y - retract}, frame.body));
}

void AirplaneRenderer::Draw_Livery(const Frame& frame) const
{
    // The colour picture is tinted with the livery's two colours, or white when there is no
    // airport; the front picture goes over it and the dirt over both.
    if (frame.art.colour) {
        Color top(1.0f, 1.0f, 1.0f, 1.0f), bottom = top;
        if (AirportInterface* airport = AirportInterface::Get_Current())
            Livery_Colours(airport->Get_Main_Palette(), frame.pose, top, bottom);
        frame.art.colour->Draw_Two_Color(frame.body, top, bottom);
    }
    Draw_With(frame.art.front, frame.body);
    const float dirt = Dirt_Opacity(frame.pose);
    // During the wash the dirt is drawn partly faded.
    if (dirt > 0.0f)
        Draw_With(frame.art.dirt, Faded(frame.body, dirt));
}

// Each brow turns about its own centre with the mood: the ends between the
// eyes go down, the left brow (nearer the nose) clockwise, the right one the
// other way.
void AirplaneRenderer::Draw_Eyebrows(const Frame& frame) const
{
    const AirplaneDescriptor::Eyebrows& brows = frame.record.Get_Eyebrows(Checked_Perspective(frame.pose.perspective));
    auto brow = [&](Surface* surface, const Vector2f& offset, float angle) {
        if (!surface)
            return;
        Transform part;
        // Mirror and turn are applied about the brow's own origin before it is moved into place,
        // so each brow turns about itself.
        if (brows.flip)
            part.Horizontal_Mirror();
        part.Rotate(angle);
        part.Move(offset);
        surface->Draw(part * frame.body);
    };
    // The two brows get opposite angles: an eyebrow_angle of 25 turns the left brow by 25 and the
    // right by -25 degrees.
    brow(frame.art.left_brow, brows.left, frame.pose.eyebrow_angle);
    brow(frame.art.right_brow, brows.right, -frame.pose.eyebrow_angle);
}

// Brows, lashes, mouth and eyes, where the perspective shows the face.
void AirplaneRenderer::Draw_Face(const Frame& frame) const
{
    const AirplanePose& pose = frame.pose;
    const int p = Checked_Perspective(pose.perspective);
    const AirplaneDescriptor::FacePart& eyes = frame.record.Get_Eyes(p);
    const AirplaneDescriptor::FacePart& mouth = frame.record.Get_Mouth(p);
    // Brows and lashes go under the mouth and the eyes.
    if (eyes.visible) {
        Draw_Eyebrows(frame);
        if (pose.female) {
            const AirplaneDescriptor::Eyelashes& lashes = frame.record.Get_Eyelashes(p);
            Draw_With(frame.shared.eyelash, At(lashes.left, frame.body));
            Draw_With(frame.shared.eyelash, At(lashes.right, frame.body));
        }
    }
    if (mouth.visible) {
        // Frames outside the picture count are clamped: -2 shows frame 0.
        const int m = std::clamp(pose.mouth_frame, 0, kMouthFrames - 1);
        Draw_With(frame.shared.mouths[static_cast<size_t>(m)], At(mouth.offset, frame.body));
    }
    if (eyes.visible) {
        if (pose.eyes_closed) {
            Draw_With(frame.art.eyes_closed, At(eyes.offset, frame.body));
        } else {
            // Both eyes are one picture: they look around together.
            const float reach = frame.record.Get_Eyes_Movement();
            // Pupil offsets are clamped to -1..1 and multiplied by the record's movement, so an
            // offset of (0.5, -1) with movement 3 moves the eyes by (1.5, -3).
            const Vector2f look(std::clamp(pose.pupil_offset.x, -1.0f, 1.0f) * reach,
                                std::clamp(pose.pupil_offset.y, -1.0f, 1.0f) * reach);
            Draw_With(frame.art.eyes_opened, At({eyes.offset.x + look.x, eyes.offset.y + look.y}, frame.body));
        }
    }
}

void AirplaneRenderer::Draw_Passenger_And_Energy(const Frame& frame) const
{
    const AirplanePose& pose = frame.pose;
    const float energy_y = frame.record.Get_Energy_Var_Y_Desp();
    // Only passengers 1..3 are drawn; for any other value the meter stays at the centre.
    const bool has_passenger = pose.passenger >= 1 && pose.passenger <= 3;
    if (has_passenger)
        Draw_At(frame.shared.passengers[static_cast<size_t>(pose.passenger)],
                Passenger_Position(frame.drawn, pose.facing_left, energy_y));

    const EnergyFrames meter = Energy_Frames(pose.energy);
    if (!meter.shown)
        return;
    const Vector2f at = Energy_Position(frame.drawn, pose.facing_left, has_passenger, energy_y);
    // The under frame is drawn at full strength and the over frame on top at its flicker opacity;
    // when both are the same frame, it is drawn twice.
    Draw_At(frame.shared.energy[static_cast<size_t>(meter.under)], at);
    Draw_At(frame.shared.energy[static_cast<size_t>(meter.over)], at, meter.over_opacity);
}

void AirplaneRenderer::Draw_Bubble(const Frame& frame) const
{
    const AirplanePose& pose = frame.pose;
    // Only the Landed need keeps the bubble upright.
    const BubblePlacement bubble = Place_Bubble(frame.drawn, pose.needs.Has(Need::Landed), pose.facing_left,
                                                frame.record.Get_Energy_Var_Y_Desp());
    const float opacity = Bubble_Opacity(pose.bubble_amount);
    if (opacity <= 0.0f)
        return;
    Draw_At(frame.shared.globe, bubble.centre, opacity, bubble.mirrored, bubble.upside_down);
    // Thoughts outside the icon range leave the bubble empty.
    if (pose.thought >= 0 && pose.thought < kThoughtIcons)
        Draw_At(frame.shared.icons[static_cast<size_t>(pose.thought)], bubble.centre, opacity);

    const NagPop nag = Nag_Pop(pose.thought_timer, opacity);
    if (nag.shown && frame.shared.globe_nag) {
        Transform pop;
        // Scaled about its own origin and flipped with an upside-down bubble, then placed on the
        // bubble centre.
        pop.Scale(nag.scale);
        if (bubble.upside_down)
            pop.Vertical_Mirror();
        pop.Move(bubble.centre);
        pop.Modulate_Transparency(nag.opacity);
        frame.shared.globe_nag->Draw(pop);
    }
}

void AirplaneRenderer::Draw_Queue_Trail(const Frame& frame) const
{
    const QueueTrail trail = Queue_Trail(frame.drawn, frame.pose.queue_trail_amount);
    if (!trail.shown)
        return;
    // Trail bubbles fade in one after another, and Draw_At skips those still at 0.
    for (size_t i = 0; i < trail.bubble_position.size(); ++i)
        Draw_At(frame.shared.trail[i], trail.bubble_position[i], trail.bubble_opacity[i]);
    // The front order's icon sits on the base, inside the last bubble; a null icon is skipped.
    Draw_At(frame.pose.front_order_icon, trail.base, trail.icon_opacity);
}

void AirplaneRenderer::Draw_Floating_Texts(const AirplanePose& pose)
{
    // No list means no texts.
    if (!pose.floating_texts)
        return;
    // Texts whose font cannot be found are skipped; the rest are centred on their position.
    for (const FloatingText& text : *pose.floating_texts)
        if (CachedFontTT* font = Font(text.font_id))
            font->Draw(text.Get_Position(), text.text, H_CENTER, V_CENTER);
}
