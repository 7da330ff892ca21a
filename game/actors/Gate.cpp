/*
 * Runs a gate, a place where an airplane unloads on its first visit and loads on its second,
 * earning points scaled by a colour streak multiplier. The constructor builds the gate's click
 * zones and apron waypoints from its descriptor record. Reserve, Start_Service and Update move
 * mState from Free_State through Reserved, then Loading or Unloading and their finished states,
 * back to free. Draw reads the state, progress and blink timer to show the coloured gate, the
 * arrows and work bar, and the multiplier label. Serialize checks every loaded value before
 * looking surfaces up again.
 */
#include "game/actors/Gate.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/language/S_LanguageManager.h"
#include "engine/core/language/TextFormat.h"
#include "engine/core/math/Transform.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/resource/ResourceManager.h"
#include "game/actors/Airplane.h"
#include "game/actors/AirportInterface.h"
#include "game/actors/ComboExplosion.h"
#include "game/actors/Graph.h"
#include "game/actors/PlaneToPlace.h"
#include "game/actors/PlanesColorPalette.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/actors/S_GateDescriptorTable.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {
const ClassRegistration registration("Gate", &Create_Default<Gate>);

// Gates in a tutorial work a little faster, so the lesson keeps moving.
constexpr float Tutorial_Speed_Factor = 1.2f;
// The gate's waypoint is easy to click: a box this far around it.
constexpr int Node_Zone_Half_Width = 40;
constexpr int Node_Zone_Half_Height = 20;
// The combo burst stands just behind the airplane that earned it.
constexpr float Combo_Depth_Offset = 3.0f;
// The work bar: its first piece stands this far above the icon, each next
// piece this much higher.
constexpr float Bar_Start = 12.0f;
constexpr float Bar_Step = 7.0f;

// Throws the gate table's root error for a type the table does not hold.
const GateDescriptor& Record_Of(int type)
{
    return S_GateDescriptorTable::Get_Instance()->Get_Record(type);
}

const AirplaneDescriptor& Airplane_Record_Of(const Airplane& airplane)
{
    return S_AirplaneDescriptorTable::Get_Instance()->Get_Record(airplane.Get_Descriptor_Type());
}

// Null for an id the resource list does not declare (unit tests and tools
// run without one), so a gate there simply draws less.
Surface* Find_Surface(const std::string& id)
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    return resources.Find_Surface(id);
}

// Linear per channel, alpha included: amount 0 gives from, 1 gives to and 0.5 the midpoint.
Color Blend(const Color& from, const Color& to, float amount)
{
    return {from.r + (to.r - from.r) * amount, from.g + (to.g - from.g) * amount,
            from.b + (to.b - from.b) * amount, from.a + (to.a - from.a) * amount};
}

// 0 -> 1 -> 0 over every two units of `value`.
float Triangle_Wave(float value)
{
    // The remainder modulo 2 stays in 0..2 for negative values too: 3.0 gives 1, 1.5 gives 0.5,
    // and -0.5 gives 1.5 and so 0.5.
    const float r = value - 2.0f * std::floor(value / 2.0f);
    return r <= 1.0f ? r : 2.0f - r;
}

Box2i Moved(const Box2i& box, int x, int y)
{
    return {box.x1 + x, box.y1 + y, box.x2 + x, box.y2 + y};
}

} // namespace

// Place receives the node position, which is the record's node offset added to the gate's
// position; mGateNumber is the letter's offset from 'A', so 'C' gives 2.
Gate::Gate(const Vector2f& position, int type, char16_t letter)
    : Place(position + Record_Of(type).Get_Node_Position(), letter - u'A' + 5,
            Record_Of(type).Get_Plane_Orientation()),
      mType(type), mGateNumber(letter - u'A')
{
    const GateDescriptor& record = Record();
    Set_Position(position);
    mSpeed = record.Get_Speed();

    const int x = static_cast<int>(position.x), y = static_cast<int>(position.y);
    // The record's rectangle is relative to the gate, so it is moved by the position truncated to
    // whole pixels.
    Add_Click_Zone(Moved(record.Get_Click_Rectangle(), x, y));
    const Vector2f& node = Get_Node()->Get_Position();
    const int nx = static_cast<int>(node.x), ny = static_cast<int>(node.y);
    // With the node at (300, 200), the box runs from (260, 180) to (340, 220).
    Add_Click_Zone(Box2i(nx - Node_Zone_Half_Width, ny - Node_Zone_Half_Height, nx + Node_Zone_Half_Width,
                         ny + Node_Zone_Half_Height));

    // Depth follows the gate's y plus the record's offset.
    Set_Z(position.y + record.Get_Desp_Z());
    AirportInterface* airport = AirportInterface::Get_Current();
    if (airport->Runs_Tutorial())
        mSpeed *= Tutorial_Speed_Factor;

    // The apron in front of the gate: three waypoints fanned out below its
    // own, so airplanes can come and go without crossing one another.
    Graph& graph = airport->Get_Graph();
    std::array<Graph_Node*, GateDescriptor::kFriendNodes> friends{};
    // Each apron node sits at the record's offset from the gate's position and is joined to the
    // gate's node, and the first three are chained 0-1-2 so airplanes can pass between them.
    for (int i = 0; i < GateDescriptor::kFriendNodes; ++i)
        friends[static_cast<size_t>(i)] = graph.Add_Node(position + record.Get_Friend_Node(i), false);
    for (Graph_Node* friend_node : friends)
        graph.Join(Get_Node(), friend_node);
    graph.Join(friends[0], friends[1]);
    graph.Join(friends[1], friends[2]);

    Load_Resources();
}

const char* Gate::Get_Class_Name() const
{
    return "Gate";
}

void Gate::Serialize(Archive& archive)
{
    Place::Serialize(archive);
    // The ints are carried as int32_t so the archive uses a fixed width. On saving the function
    // stops after writing; on loading the members take the read values before the checks.
    int32_t previous = mPreviousColour, streak = mStreakColour, multiplier = mMultiplier, state = mState;
    int32_t type = mType, number = mGateNumber;
    (archive & mSpeed & previous & streak & multiplier & state & mBlinkTimer & mReturningAirplane & mProgress & type &
     number);
    if (!archive.Is_Loading())
        return;
    mPreviousColour = previous;
    mStreakColour = streak;
    mMultiplier = multiplier;
    mState = state;
    mType = type;
    mGateNumber = number;
    Check_Loaded();
    Load_Resources();
}

// The colours pick palette entries, the multiplier a sound and the type a
// descriptor record: a damaged session must not reach them.
void Gate::Check_Loaded() const
{
    using namespace ArchiveChecks;
    Check_Range(mPreviousColour, PLANE_COLOR_NULL, PLANE_COLOR_BLACK, "Gate", "previous colour");
    Check_Range(mStreakColour, PLANE_COLOR_NULL, PLANE_COLOR_BLACK, "Gate", "streak colour");
    Check_Range(mMultiplier, 1, Max_Multiplier, "Gate", "multiplier");
    Check_Range(mState, Free_State, Unloading_Finished, "Gate", "state");
    // Types start at 1 and run up to Count, the table's last record.
    Check_Range(mType, 1, S_GateDescriptorTable::Get_Instance()->Get_Count(), "Gate", "type");
    Check_Range(mGateNumber, 0, Max_Gates - 1, "Gate", "letter");
    Check_Finite("Gate", {{"speed", mSpeed}, {"blink timer", mBlinkTimer}, {"progress", mProgress}});
}

const GateDescriptor& Gate::Record() const
{
    return Record_Of(mType);
}

// ---- Orders ------------------------------------------------------------------

bool Gate::Is_Busy(Airplane& airplane)
{
    if (mState == Free_State)
        return false;
    // Only the airplane standing here after its loading finished finds the gate free; every other
    // non-free state is busy for every airplane.
    return !(mState == Loading_Finished && &airplane == Get_Current_Airplane());
}

void Gate::Reserve(Airplane& airplane)
{
    // True when the airplane that was here last comes back, which Update_Streak reads to leave the
    // multiplier alone.
    mReturningAirplane = &airplane == Get_Current_Airplane();
    Set_Current_Airplane(&airplane);
    mState = Reserved;
}

// An airplane comes here first to unload; it may come back to load only
// once its services are done, fuel checked first.
bool Gate::Can_Accept(Airplane& airplane, bool show_hint)
{
    // Checked in visit order: every airplane must have landed, and one not yet unloaded is
    // accepted to unload. One not yet loaded needs fuel, repair and luggage first, and a loaded
    // one needs Need::Launched.
    if (!Require_Needs(airplane, {Need::Landed}, show_hint))
        return false;
    const NeedFlags& needs = airplane.Get_Needs();
    if (!needs.Has(Need::Unloaded))
        return true;
    if (!Require_Needs(airplane, {Need::Fueled, Need::Repaired, Need::LuggageLoaded}, show_hint))
        return false;
    if (!needs.Has(Need::Loaded))
        return true;
    return Require_Needs(airplane, {Need::Launched}, show_hint);
}

// Needed to unload, or to load once every open service is done or on its
// way; and only by an airplane that is down or will be.
bool Gate::Is_Needed_By(Airplane& airplane)
{
    // An airplane that already holds a gate order gets no further one from here.
    if (airplane.Has_Order_Of_Type(Gate_Place))
        return false;
    const NeedFlags& needs = airplane.Get_Needs();
    auto done_or_ordered = [&](Need need, int place_type) {
        return needs.Has(need) || airplane.Has_Order_Of_Type(place_type);
    };
    const bool to_load = !needs.Has(Need::Loaded) && done_or_ordered(Need::Fueled, Gas_Station_Place) &&
                         done_or_ordered(Need::Repaired, Hangar_Place) &&
                         done_or_ordered(Need::LuggageLoaded, Luggage_Place);
    // A need counts as met when it is done or the place that meets it is already ordered. For
    // example, a landed, unloaded airplane with fuel done and repair and luggage ordered needs the
    // gate to load.
    return (!needs.Has(Need::Unloaded) || to_load) && done_or_ordered(Need::Landed, Runway_Place);
}

// ---- Service -------------------------------------------------------------------

bool Gate::Start_Service(Airplane& airplane)
{
    // The old streak colour is saved before Update_Streak, so the blink can fade from it.
    mPreviousColour = mStreakColour;
    mProgress = 0.0f;
    Set_Current_Airplane(&airplane);
    Update_Streak(airplane);

    // Computed after Update_Streak, so the points use the multiplier this airplane has just set.
    const int amount =
        Service_Points(airplane.Get_Energy(), Airplane_Record_Of(airplane).Get_Gate_Points(),
                       static_cast<float>(mMultiplier));
    // An airplane that has already unloaded is here to load.
    if (airplane.Get_Needs().Has(Need::Unloaded)) {
        airplane.Begin_Loading();
        mState = Loading;
    } else {
        airplane.Begin_Unloading();
        mState = Unloading;
    }
    airplane.Show_Points(amount);
    if (mMultiplier > 1)
        Celebrate_Combo(airplane);
    Add_Score(amount);
    airplane.Add_Energy(Service_Energy);
    return true;
}

// Black airplanes belong to every streak and to none: they pay the running
// multiplier but end the streak. The airplane that unloaded here last and
// comes back to load is the same visit, so it neither raises nor resets.
void Gate::Update_Streak(const Airplane& airplane)
{
    const int colour = airplane.Get_Colour();
    // Example: with the streak red at x2, another red airplane raises it to x3 and a blue one
    // resets it to x1 with a blink. A black one pays x2 and clears the streak colour, so the next
    // coloured airplane restarts at x1.
    if (colour == PLANE_COLOR_BLACK) {
        mStreakColour = PLANE_COLOR_NULL;
    } else if (colour != mStreakColour) {
        mMultiplier = 1;
        mBlinkTimer = Blink_Time;
        mStreakColour = colour;
    } else if (!mReturningAirplane) {
        // Capped at Max_Multiplier, the highest multiplier that has a label.
        mMultiplier = std::min(mMultiplier + 1, Max_Multiplier);
    }
}

void Gate::Celebrate_Combo(Airplane& airplane) const
{
    // A missing IN_GAME.BONUS_X text only drops the floating text; the burst and the sound still
    // follow.
    if (const std::u16string* pattern = S_LanguageManager::Get_Instance()->Query("IN_GAME.BONUS_X"))
        airplane.Show_Text(Format_Text(*pattern, {mMultiplier}), "FONTS.MAIN");
    if (AirportInterface* airport = AirportInterface::Get_Current())
        airport->Add_To_Level_Layer(std::make_unique<ComboExplosion>(
            airplane.Get_Position(), airplane.Get_Z() - Combo_Depth_Offset, mMultiplier));
    // The sound id ends in the multiplier, for example SOUNDS.BONUS_X3, and is played at the gate
    // node's x.
    GameServices::Get().Play_Effect("SOUNDS.BONUS_X" + std::to_string(mMultiplier),
                                            Get_Node()->Get_Position().x);
}

bool Gate::Update(float seconds)
{
    Place::Update(seconds);
    if (mBlinkTimer > 0.0f)
        mBlinkTimer -= seconds;
    // An airplane that has left the airport's list is dropped and frees the gate; without a
    // current airport nothing is dropped.
    if (Current_Airplane_Is_Gone()) {
        Set_Current_Airplane(nullptr);
        mState = Free_State;
    }
    Airplane* airplane = Get_Current_Airplane();
    switch (mState) {
    case Free_State:
        // The airplane that unloaded here has started loading elsewhere: it
        // no longer counts as coming back.
        if (airplane && airplane->Get_State() == Airplane::Loading)
            Set_Current_Airplane(nullptr);
        break;
    case Loading_Finished:
        // Once the loaded airplane stops standing, it has left and the gate forgets it.
        if (airplane && airplane->Get_State() != Airplane::Standing) {
            mState = Free_State;
            Set_Current_Airplane(nullptr);
        }
        break;
    case Unloading_Finished:
        // The airplane stays the gate's last one until it loads somewhere.
        if (airplane && airplane->Get_State() != Airplane::Standing)
            mState = Free_State;
        break;
    case Loading:
        Work(seconds, Loading_Finished);
        break;
    case Unloading:
        Work(seconds, Unloading_Finished);
        break;
    default:
        break;
    }
    return true;
}

void Gate::Work(float seconds, int finished_state)
{
    Airplane* airplane = Get_Current_Airplane();
    if (!airplane)
        return;
    // Progress counts seconds of work scaled by the gate's speed: with speed 1.2 and a loading
    // time of 6, the airplane is done just after 5 seconds.
    mProgress += seconds * mSpeed;
    // Work ends only once progress exceeds the loading time, and the finished state is set before
    // the airplane is told.
    if (Current_Loading_Time() >= mProgress)
        return;
    mState = finished_state;
    if (finished_state == Loading_Finished)
        airplane->Loading_Done();
    else
        airplane->Unloading_Done();
}

bool Gate::Current_Airplane_Is_Gone() const
{
    Airplane* airplane = Get_Current_Airplane();
    AirportInterface* airport = AirportInterface::Get_Current();
    if (!airplane || !airport)
        return false;
    const std::vector<Airplane*>& airplanes = airport->Get_Airplanes();
    return std::find(airplanes.begin(), airplanes.end(), airplane) == airplanes.end();
}

float Gate::Current_Loading_Time() const
{
    Airplane* airplane = Get_Current_Airplane();
    return airplane ? Airplane_Record_Of(*airplane).Get_Loading_Time() : 0.0f;
}

// ---- Drawing ---------------------------------------------------------------

void Gate::Get_Streak_Colours(Color& top, Color& bottom) const
{
    AirportInterface* airport = AirportInterface::Get_Current();
    if (!airport) {
        top = bottom = Color(1.0f, 1.0f, 1.0f, 1.0f);
        return;
    }
    const PlanesColorPalette& palette = airport->Get_Main_Palette();
    top = palette.Get_ColorA(mStreakColour);
    bottom = palette.Get_ColorB(mStreakColour);
    // While the blink timer is not negative, the colours swing between the current and the
    // previous streak colours, one full swing every 2/7 of a second.
    if (mBlinkTimer < 0.0f)
        return;
    const float f = Triangle_Wave(7.0f * mBlinkTimer);
    top = Blend(top, palette.Get_ColorA(mPreviousColour), f);
    bottom = Blend(bottom, palette.Get_ColorB(mPreviousColour), f);
}

void Gate::Draw()
{
    const GateDescriptor& record = Record();
    const Vector2f& position = Get_Position();
    const Vector2f& node = Get_Node()->Get_Position();
    Transform gate;
    // Hover scale is applied before the move, so the gate grows about its own position.
    gate.Scale(Get_Hover_Scale());
    gate.Move(position);

    if (mColourImage) {
        Color top, bottom;
        Get_Streak_Colours(top, bottom);
        mColourImage->Draw_Two_Color(gate, top, bottom);
    }
    if (mFront)
        mFront->Draw(gate);
    if (mLetter) {
        const Vector2f& name = record.Get_Name_Surface_Position();
        if (record.Get_Scale_Number()) {
            Transform letter;
            // The letter's offset is relative to the node, so it is shifted by the node's offset
            // from the gate and then takes the gate's scale and move. Otherwise it is drawn
            // unscaled at the node plus the offset.
            letter.Move(name.x - (position.x - node.x), name.y - (position.y - node.y));
            mLetter->Draw(letter * gate);
        } else {
            mLetter->Draw(node.x + name.x, node.y + name.y, false, false, 1.0f);
        }
    }
    Place::Draw(gate);

    if (mState == Loading || mState == Unloading) {
        const Vector2f& arrows = record.Get_Arrows_Position();
        Draw_Arrows({position.x + arrows.x, position.y + arrows.y});
        const Vector2f& bar = record.Get_Icon_Bar_Position();
        Draw_Work_Bar({position.x + bar.x, position.y + bar.y});
    }
    if (mMultiplier >= 2) {
        // Labels are stored from x2 up, so multiplier m uses index m - 2.
        if (Surface* label = mMultiplierLabels[static_cast<size_t>(std::min(mMultiplier, Max_Multiplier) - 2)]) {
            const Vector2f& bonus = record.Get_Bonus_Position();
            label->Draw(position.x + bonus.x, position.y + bonus.y, false, false, 1.0f);
        }
    }
}

// Four arrows pulse one after the other, towards the airplane while loading
// and away from it while unloading.
void Gate::Draw_Arrows(const Vector2f& at) const
{
    const bool loading = mState == Loading;
    const std::array<Surface*, 4>& arrows = loading ? mLoadingArrows : mUnloadingArrows;
    for (int k = 0; k < 4; ++k) {
        Surface* arrow = arrows[static_cast<size_t>(k)];
        // Each arrow runs a quarter period behind the next, in reverse order while unloading. One
        // unit of progress is one full pulse, and only the positive half of the sine is drawn.
        const float step = 0.25f * static_cast<float>(loading ? k : 3 - k);
        const float opacity = std::sin(std::numbers::pi_v<float> * (2.0f * mProgress + 1.0f + step));
        if (arrow && opacity > 0.0f)
            arrow->Draw(at.x, at.y, false, false, std::min(opacity, 1.0f));
    }
}

// The icon, and over it a column of bar pieces that shrinks as the work
// gets done; longer work shows a taller column.
void Gate::Draw_Work_Bar(const Vector2f& at) const
{
    const bool loading = mState == Loading;
    Surface* icon = loading ? mLoadingIcon : mUnloadingIcon;
    Surface* piece = loading ? mLoadingBar : mUnloadingBar;
    if (icon)
        icon->Draw(at.x, at.y, false, false, 1.0f);
    const float total = Current_Loading_Time();
    if (!piece || total <= 0.0f)
        return;
    const float remaining = std::max(0.0f, (total - mProgress) / total);
    // Time beyond 8 seconds counts half, and the result is halved: a 12-second job starts at (2 +
    // 8) * 0.5 = 5 pieces, and halfway shows 2 whole pieces and a third at half opacity.
    const float pieces = ((total - 8.0f) * 0.5f + 8.0f) * remaining * 0.5f;
    const int whole = static_cast<int>(pieces);
    float y = at.y - Bar_Start;
    for (int i = 0; i < whole; ++i, y -= Bar_Step)
        piece->Draw(at.x, y, false, false, 1.0f);
    const float fraction = pieces - static_cast<float>(whole);
    if (fraction > 0.0f)
        piece->Draw(at.x, y, false, false, fraction);
}

void Gate::Load_Resources()
{
    const GateDescriptor& record = Record();
    ResourceManager& resources = GameServices::Get().Get_Resources();
    const std::string thought_icon = "INDICATORS.THOUGHT_ICONS." + std::to_string(Get_Thought_Icon_Number());
    // Base place resources are loaded only when both the remark surface and the numbered thought
    // icon are declared, so a gate without resources still builds.
    if (resources.Find_Resource(record.Get_Remark_Surface_Resource()) && resources.Find_Resource(thought_icon))
        Load_Base_Resources(record.Get_Remark_Surface_Resource());

    mColourImage = Find_Surface(record.Get_Color_Surface_Resource());
    mFront = Find_Surface(record.Get_Front_Surface_Resource());
    // The letter surface id is a pattern filled with the gate number.
    mLetter = Find_Surface(Format_Text(record.Get_Letter_Surface_Resource(), {mGateNumber}));
    for (int k = 0; k < 4; ++k) {
        const std::string index = "." + std::to_string(k);
        // Frame k of each arrow set is the resource id with .k appended.
        mLoadingArrows[static_cast<size_t>(k)] = Find_Surface(record.Get_Loading_Arrows_Resource() + index);
        mUnloadingArrows[static_cast<size_t>(k)] = Find_Surface(record.Get_Unloading_Arrows_Resource() + index);
    }
    for (int m = 2; m <= Max_Multiplier; ++m)
        mMultiplierLabels[static_cast<size_t>(m - 2)] = Find_Surface("INDICATORS.X" + std::to_string(m));
    mUnloadingIcon = Find_Surface("INDICATORS.UNLOADING_ICON");
    mUnloadingBar = Find_Surface("INDICATORS.UNLOADING_BAR");
    mLoadingIcon = Find_Surface("INDICATORS.LOADING_ICON");
    mLoadingBar = Find_Surface("INDICATORS.LOADING_BAR");
}
