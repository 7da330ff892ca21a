/*
 * Holds the behaviour every place shares. Construction adds the place's waypoint to the current
 * airport's graph, and the base fields are saved and checked on load. Update fades the glow and
 * follows the hover, and drawing lays down the glow ripple plus, when the airport shows them, the
 * click zone outlines. Anything needing the airport goes through The_Airport, which throws outside
 * a level. Need hints and scoring are passed on to the airport, and Service_Points turns patience
 * into rounded points.
 */
#include "game/actors/Place.h"

#include "engine/core/Exception.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/math/Transform.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/resource/ResourceManager.h"
#include "game/actors/Airplane.h"
#include "game/actors/AirportInterface.h"
#include "game/actors/Graph.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How fast the glow fades and the hover growth follows the mouse, per second.
constexpr float Glow_Fade_Rate = 3.0f;
constexpr float Hover_Rate = 7.0f;

// The current airport; throws when none is running, so a place never acts on a null airport.
AirportInterface& The_Airport()
{
    AirportInterface* airport = AirportInterface::Get_Current();
    if (!airport)
        throw Nimbo::Exception("A place was used outside a level");
    return *airport;
}

} // namespace

Place::Place(const Vector2f& node_position, int thought_icon_number, float orientation)
    : mThoughtIconNumber(thought_icon_number),
      mNode(The_Airport().Get_Graph().Add_Node(node_position, true)),
      mOrientation(orientation)
{
}

void Place::Serialize(Archive& archive)
{
    ZObject::Serialize(archive);
    (archive & mGlow & mGlowColor & mThoughtIconNumber & mHovered & mHoverAmount & mNode & mOrientation);
    // The zone count comes first. On load the list is sized to that count with empty boxes, then
    // each box is read in place, in the same order as storing.
    int32_t zones = static_cast<int32_t>(mClickZones.size());
    archive.Serialize_Count(zones);
    if (archive.Is_Loading())
        mClickZones.assign(static_cast<size_t>(zones), Box2i());
    for (Box2i& zone : mClickZones)
        (archive & zone);
    (archive & mCurrentAirplane & mPosition & mOrderCounter);
    if (archive.Is_Loading()) {
        using namespace ArchiveChecks;
        // The icon names a picture; tickets count up from the counter.
        Check_Range(mThoughtIconNumber, 0, Thought_Icon_Count - 1, Get_Class_Name(), "thought icon");
        Check_Range(mOrderCounter, 0, std::numeric_limits<int>::max(), Get_Class_Name(), "order counter");
        Check_Finite_Points(Get_Class_Name(), {{"position", mPosition}});
        Check_Finite(Get_Class_Name(),
                     {{"depth", Get_Z()}, {"glow", mGlow}, {"hover", mHoverAmount}, {"orientation", mOrientation}});
    }
}

bool Place::Update(float seconds)
{
    // The glow falls by 3 per second, so a full glow lasts about a third of a second. One step may
    // leave it slightly below 0; the next step sets it to 0, and drawing ignores anything at or
    // below 0.
    mGlow = mGlow > 0.0f ? mGlow - Glow_Fade_Rate * seconds : 0.0f;
    // Moves 7 per second toward 1 while hovered and toward 0 otherwise, so the hover growth
    // settles in about a seventh of a second.
    if (mHovered)
        mHoverAmount = std::min(1.0f, mHoverAmount + Hover_Rate * seconds);
    else
        mHoverAmount = std::max(0.0f, mHoverAmount - Hover_Rate * seconds);
    return true;
}

Vector2f Place::Get_Hover_Scale() const
{
    return {1.0f + 0.1f * mHoverAmount, 1.0f + 0.1f * mHoverAmount};
}

void Place::Draw(const Transform& transform)
{
    Draw_Glow_With(transform);
    Draw_Click_Zones();
}

void Place::Draw_Glow(const Vector2f& position)
{
    Transform at;
    at.Move(position);
    Draw_Glow_With(at);
    Draw_Click_Zones();
}

// Six copies of the silhouette, each a little larger and of a neighbouring
// hue, spread out as the glow fades, so the flash seems to ripple outwards.
void Place::Draw_Glow_With(const Transform& base)
{
    AirportInterface* airport = AirportInterface::Get_Current();
    if (!airport || !airport->Is_Flashing_On() || mGlow <= 0.0f || !mRemark)
        return;
    float hue = 0.0f, saturation = 0.0f, value = 0.0f;
    mGlowColor.ToHSV(hue, saturation, value);
    hue = std::max(hue, 0.0f);
    // At least 1 pixel, so the scale below never divides by zero.
    const float width = static_cast<float>(std::max(1, mRemark->Get_Width()));
    const float height = static_cast<float>(std::max(1, mRemark->Get_Height()));
    for (int i = 0; i < 6; ++i) {
        // At full glow every copy has spread 0, so all copies overlap. At glow 0.5, copy 5 has
        // spread 2.5 and grows 37.5 pixels wider on a 100-pixel-wide silhouette.
        const float spread = static_cast<float>(i) * (1.0f - mGlow);
        Transform copy;
        copy.Scale(1.0f + 15.0f * spread / width, 1.0f + 10.0f * spread / height);
        // Hue offsets run from -25 to +25 degrees. Adding 360 before fmod keeps the result in
        // 0..360; for example, hue 10 with copy 0 gives 345.
        copy.Modulate_Color(Color::HSV(std::fmod(hue + 10.0f * static_cast<float>(i) - 25.0f + 360.0f, 360.0f),
                                       saturation, value));
        copy.Modulate_Transparency(mGlow);
        mRemark->Draw(copy * base);
    }
}

void Place::Draw_Click_Zones() const
{
    AirportInterface* airport = AirportInterface::Get_Current();
    Screen* screen = GameServices::Get().Get_Screen();
    if (!airport || !airport->Shows_Click_Zones() || !screen)
        return;
    const Color magenta(1.0f, 0.0f, 1.0f, 1.0f);
    for (const Box2i& zone : mClickZones) {
        const float x1 = static_cast<float>(zone.x1), y1 = static_cast<float>(zone.y1);
        const float x2 = static_cast<float>(zone.x2), y2 = static_cast<float>(zone.y2);
        // Four lines trace the zone's edges in screen coordinates.
        screen->Draw_Line(x1, y1, x2, y1, magenta, false);
        screen->Draw_Line(x2, y1, x2, y2, magenta, false);
        screen->Draw_Line(x2, y2, x1, y2, magenta, false);
        screen->Draw_Line(x1, y2, x1, y1, magenta, false);
    }
}

void Place::Set_Glow(const Airplane& airplane)
{
    mGlow = 1.0f;
    mGlowColor = The_Airport().Get_Palette_Color(airplane.Get_Colour());
}

bool Place::Contains_Point(const Vector2i& point) const
{
    return std::any_of(mClickZones.begin(), mClickZones.end(),
                       [&](const Box2i& zone) { return zone.Contains(point); });
}

void Place::Load_Base_Resources(const std::string& remark_id)
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    mRemark = resources.Get_Surface(remark_id);
    mThoughtIcon = resources.Get_Surface("INDICATORS.THOUGHT_ICONS." + std::to_string(mThoughtIconNumber));
}

bool Place::Require_Needs(Airplane& airplane, std::initializer_list<Need> needs, bool show_hint)
{
    // Needs are checked in the order given, stopping at the first one missing, so only that need's
    // hint is requested.
    for (Need need : needs) {
        if (!airplane.Get_Needs().Has(need)) {
            if (show_hint)
                Request_Hint(airplane, Hint_Code_Of(need));
            return false;
        }
    }
    return true;
}

void Place::Request_Hint(Airplane& airplane, int hint_code)
{
    The_Airport().Request_Need_Hint(airplane, hint_code);
}

void Place::Add_Score(int points)
{
    The_Airport().Add_Score(points);
}

int Service_Points(float energy, int base_points, float multiplier)
{
    const float patience = std::clamp(energy, 0.0f, 1.0f);
    const int amount = static_cast<int>(patience * static_cast<float>(base_points) * multiplier);
    // Integer division rounds down to a multiple of 5. For example, energy 0.8, base 37 and
    // multiplier 1 give 29.6, which truncates to 29 and then rounds down to 25.
    return amount / 5 * 5;
}
