#include "game/actors/Runway.h"

#include "engine/core/Exception.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"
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
#include "game/actors/Graph_Node.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "game/services/GameServices.h"
#include "game/specials/Fog.h"
#include "game/specials/Ice.h"
#include "game/specials/Sand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>

namespace {
const ClassRegistration registration("Runway", &Create_Default<Runway>);

// The runway's two ends lie this far either side of its middle; airplanes
// stop and start at one of them.
constexpr float End_Offset = 148.0f;
// The runway is drawn beneath everything on the ground.
constexpr float Depth_Offset = -1000.0f;

// Taxiway waypoints around each end, from the runway's middle: airplanes
// turn onto and off the runway through them.
const std::array<Vector2f, 7> Left_End_Waypoints{{
    {-116, -20}, {-161, -20}, {-206, -20}, {-193, 0}, {-180, 20}, {-135, 20}, {-90, 20},
}};
const std::array<Vector2f, 7> Right_End_Waypoints{{
    {90, -20}, {135, -20}, {180, -20}, {193, 0}, {206, 20}, {161, 20}, {116, 20},
}};
// Two more near the middle, left for the graph to link if it can.
const std::array<Vector2f, 2> Middle_Waypoints{{{-13, -20}, {13, 20}}};

// Fader rates, per second.
constexpr float Arrows_Cycle_Rate = 0.3f;
constexpr float Arrows_Fade_Rate = 3.0f;
// While an operation of one kind is on its way, the window of the other
// kind closes this many times faster.
constexpr float Other_Combo_Drain = 6.0f;
constexpr float Combo_Fill_Rate = 15.0f;
constexpr float Take_Off_Drain_Rate = 0.6f;
constexpr float Landing_Drain_Rate = 0.4f;
constexpr float Tutorial_Combo_Stretch = 1.2f;
// A landing refreshes the airplane this much.
constexpr float Landing_Energy = 0.25f;

// Usage arrows run between these distances from the runway's waypoint.
constexpr float Arrows_Far = 260.0f;
constexpr float Arrows_Run = 220.0f;
// Combo arrows: where the row starts, the spacing, and where the label sits.
constexpr float Combo_Arrows_Start = 10.0f;
constexpr float Combo_Arrows_Spacing = 25.0f;
constexpr float Combo_Label_Offset = 35.0f;
// The runway number is painted near both ends, the far one upside down.
const Vector2f Number_Offset(152.0f, 1.0f);

AirportInterface& The_Airport()
{
    AirportInterface* airport = AirportInterface::Get_Current();
    if (!airport)
        throw Nimbo::Exception("A runway was used outside a level");
    return *airport;
}

float Wrap_Unit(float value)
{
    return value - std::floor(value);
}

} // namespace

Runway::Runway(const Vector2f& position, int type, int number, bool direction)
    : Place(position + Vector2f(direction ? -End_Offset : End_Offset, 0.0f), number - 1, direction ? 0.0f : 180.0f),
      mComboTime(S_RunwayDescriptorTable::Get_Instance()->Get_Record(type).Get_Combo_Time_Total()),
      mDirection(direction), mType(type), mNumber(number)
{
    Set_Position(position);
    Set_Z(position.y + Depth_Offset);
    const int x = static_cast<int>(position.x), y = static_cast<int>(position.y);
    Add_Click_Zone(Box2i(x - 180, y - 20, x + 180, y + 20));

    Graph& graph = The_Airport().Get_Graph();
    Graph_Node* other_end = graph.Add_Node(position + Vector2f(direction ? End_Offset : -End_Offset, 0.0f), true);
    graph.Join(Get_Node(), other_end);
    Graph_Node* left_end = direction ? Get_Node() : other_end;
    Graph_Node* right_end = direction ? other_end : Get_Node();
    for (const Vector2f& offset : Left_End_Waypoints)
        graph.Join(left_end, graph.Add_Node(position + offset, false));
    for (const Vector2f& offset : Right_End_Waypoints)
        graph.Join(right_end, graph.Add_Node(position + offset, false));
    for (const Vector2f& offset : Middle_Waypoints)
        graph.Add_Node(position + offset, false);

    Load_Resources();
}

const char* Runway::Get_Class_Name() const
{
    return "Runway";
}

void Runway::Serialize(Archive& archive)
{
    Place::Serialize(archive);
    float reserved = 0.0f; // once meant for the take-off; always 0
    (archive & mState & reserved & mTakeOffArmed & mTakeOffComboTimer & mLandingArmed & mLandingComboTimer);
    (archive & mBestLandingCombo & mBestTakeOffCombo & mApproachArrowsOn & mApproachArrowsOpacity & mArrowsPhase);
    (archive & mOperationDirection & mComboTime & mLandingCombo & mTakeOffCombo & mDirection & mType & mNumber);
    (archive & mIdleTime & mIce & mFog & mSand);
    if (archive.Is_Loading()) {
        Check_Loaded();
        Load_Resources();
    }
}

// The type picks a descriptor record, the number the runway's pictures, the
// combo counts its labels and sounds, and the combo time sizes the row of
// arrows drawn each frame.
void Runway::Check_Loaded() const
{
    using namespace ArchiveChecks;
    Check_Range(mState, Free_State, Reserved_For_Landing, "Runway", "state");
    Check_Range(mType, 1, S_RunwayDescriptorTable::Get_Instance()->Get_Count(), "Runway", "type");
    Check_Range(mNumber, 1, Max_Number, "Runway", "number");
    // A combo that ran out counts 0 until the next operation makes it 1.
    Check_Range(mLandingCombo, 0, std::numeric_limits<int>::max(), "Runway", "landing combo");
    Check_Range(mTakeOffCombo, 0, std::numeric_limits<int>::max(), "Runway", "take-off combo");
    Check_Range(mComboTime, 0.0f, Max_Combo_Time, "Runway", "combo time");
    Check_Range(mTakeOffComboTimer, 0.0f, 1.0f, "Runway", "take-off combo timer");
    Check_Range(mLandingComboTimer, 0.0f, 1.0f, "Runway", "landing combo timer");
    Check_Finite("Runway", {{"arrows opacity", mApproachArrowsOpacity},
                            {"arrows phase", mArrowsPhase},
                            {"idle time", mIdleTime}});
}

// ---- Place operations -------------------------------------------------------

void Runway::Free()
{
    mState = Free_State;
    mIdleTime = 0.0f;
}

bool Runway::Is_Busy(Airplane&)
{
    return mState != Free_State;
}

// An airplane in the air comes in to land and rolls towards the runway's
// waypoint; one on the ground starts its take-off from that waypoint and
// rolls the other way.
void Runway::Reserve(Airplane& airplane)
{
    if (airplane.Get_State() == Airplane::In_Air) {
        mState = Reserved_For_Landing;
        mOperationDirection = mDirection;
    } else {
        mState = Reserved_For_Take_Off;
        mOperationDirection = !mDirection;
    }
    mArrowsPhase = 0.0f;
    mApproachArrowsOn = true;
    Set_Current_Airplane(&airplane);
}

bool Runway::Can_Accept(Airplane& airplane, bool show_hint)
{
    int blocker_hint = 0;
    if (mSand)
        blocker_hint = 13;
    else if (mIce)
        blocker_hint = 12;
    else if (mFog)
        blocker_hint = mFog->Is_Space_Gas() ? 14 : 11;
    if (blocker_hint) {
        if (show_hint)
            Request_Hint(airplane, blocker_hint);
        return false;
    }
    const NeedFlags& needs = airplane.Get_Needs();
    if (!needs.Has(Need::Landed))
        return true;
    if (needs.Has(Need::Launched))
        return false;
    // Washing is a favour, not a need: an unwashed airplane may leave.
    return Require_Needs(airplane, {Need::Unloaded, Need::Repaired, Need::Fueled, Need::LuggageLoaded, Need::Loaded},
                         show_hint);
}

bool Runway::Is_Needed_By(Airplane& airplane)
{
    if (airplane.Has_Order_Of_Type(Runway_Place))
        return false;
    const NeedFlags& needs = airplane.Get_Needs();
    if (!needs.Has(Need::Landed))
        return true;
    // A landed airplane still has its gate to visit first.
    return needs.Has(Need::Unloaded) && (needs.Has(Need::Loaded) || airplane.Has_Order_Of_Type(Gate_Place));
}

bool Runway::Start_Service(Airplane& airplane)
{
    const int base_points =
        S_AirplaneDescriptorTable::Get_Instance()->Get_Record(airplane.Get_Descriptor_Type()).Get_Runway_Points();
    int amount = Service_Points(airplane.Get_Energy(), base_points);

    int count = 0;
    const bool landing = airplane.Get_State() == Airplane::Landing;
    if (landing) {
        airplane.Add_Energy(Landing_Energy);
        count = Count_Operation(mLandingComboTimer, mLandingCombo, mBestLandingCombo);
    } else {
        count = Count_Operation(mTakeOffComboTimer, mTakeOffCombo, mBestTakeOffCombo);
        mState = Taking_Off;
    }
    if (count > 1) {
        const int multiplier = std::clamp(count, 0, Max_Multiplier);
        Celebrate(airplane, multiplier);
        amount *= multiplier;
    }
    if (!landing)
        airplane.Launch(mDirection);

    airplane.Show_Points(amount);
    Add_Score(amount);
    mApproachArrowsOn = false;
    return mState != Taking_Off;
}

Vector2f Runway::Get_Hover_Scale() const
{
    const float hover = Get_Hover_Amount();
    return {1.0f + 0.03f * hover, 1.0f + 0.09f * hover};
}

// ---- Combos -----------------------------------------------------------------

int Runway::Count_Operation(float timer, int& count, int& best)
{
    if (timer > 0.0f) {
        ++count;
        best = std::max(best, count);
    } else {
        count = 1;
    }
    return count;
}

void Runway::Celebrate(Airplane& airplane, int multiplier) const
{
    AirportInterface& airport = The_Airport();
    airport.Add_To_Level_Layer(
        std::make_unique<ComboExplosion>(airplane.Get_Position(), airplane.Get_Z() - 3.0f, multiplier));
    if (const std::u16string* text = S_LanguageManager::Get_Instance()->Query("IN_GAME.BONUS_X"))
        airplane.Show_Text(Format_Text(*text, {multiplier}), "FONTS.MAIN");
    GameServices::Get().Play_Effect("SOUNDS.BONUS_X" + std::to_string(multiplier),
                                            Get_Node()->Get_Position().x);
}

void Runway::Step_Combo(bool& armed, float& timer, float step, float drain_rate)
{
    timer += armed ? Combo_Fill_Rate * step : -drain_rate * step;
    timer = std::clamp(timer, 0.0f, 1.0f);
    if (timer >= 1.0f)
        armed = false;
}

void Runway::End_Combo(float timer, int& count)
{
    if (timer > 0.0f || count <= 1)
        return;
    if (count >= Award_Combo)
        The_Airport().Earn_Award(Award_Combo_Ran_Out, count);
    count = 0;
}

void Runway::Update_Combos(float seconds)
{
    if (mApproachArrowsOn) {
        const float fast = Other_Combo_Drain * seconds;
        if (mState == Reserved_For_Landing)
            Step_Combo(mTakeOffArmed, mTakeOffComboTimer, fast, Take_Off_Drain_Rate);
        else
            Step_Combo(mLandingArmed, mLandingComboTimer, fast, Landing_Drain_Rate);
    }
    const float window = mComboTime * (The_Airport().Runs_Tutorial() ? Tutorial_Combo_Stretch : 1.0f);
    const float step = window > 0.0f ? seconds / window : 1.0f;
    Step_Combo(mTakeOffArmed, mTakeOffComboTimer, step, Take_Off_Drain_Rate);
    Step_Combo(mLandingArmed, mLandingComboTimer, step, Landing_Drain_Rate);
    End_Combo(mTakeOffComboTimer, mTakeOffCombo);
    End_Combo(mLandingComboTimer, mLandingCombo);
}

// ---- Update -----------------------------------------------------------------

bool Runway::Update(float seconds)
{
    Place::Update(seconds);
    mArrowsPhase = Wrap_Unit(mArrowsPhase + Arrows_Cycle_Rate * seconds);
    const float fade = Arrows_Fade_Rate * seconds;
    mApproachArrowsOpacity = std::clamp(mApproachArrowsOpacity + (mApproachArrowsOn ? fade : -fade), 0.0f, 1.0f);
    Update_Combos(seconds);
    if (mState == Free_State)
        mIdleTime += seconds;
    Update_Service();
    return true;
}

// Follows the served airplane: a landed one that drives off frees the
// runway, a launched one frees it and opens the take-off window, a landing
// one that has come to a stop opens the landing window.
void Runway::Update_Service()
{
    Airplane* airplane = Get_Current_Airplane();
    const bool stands = airplane && airplane->Get_State() == Airplane::Standing;
    if (mState == Landed_On && !stands) {
        Free();
        Set_Current_Airplane(nullptr);
    } else if (mState == Taking_Off) {
        Free();
        Set_Current_Airplane(nullptr);
        mTakeOffArmed = true;
    } else if (mState == Reserved_For_Landing && stands) {
        mState = Landed_On;
        mLandingArmed = true;
        mApproachArrowsOn = false;
    }
}

// ---- Blockers ---------------------------------------------------------------

// Blockers stand in the level layer by their depths: ice lies just over the
// runway's picture, fog and sand over whatever stands on the runway.

void Runway::Add_Fog()
{
    if (mFog)
        return;
    AirportInterface& airport = The_Airport();
    auto fog = std::make_unique<Fog>(*this, airport.Has_Space_Gas());
    mFog = fog.get();
    airport.Add_To_Level_Layer(std::move(fog));
}

void Runway::Add_Ice()
{
    if (mIce)
        return;
    auto ice = std::make_unique<Ice>(*this);
    mIce = ice.get();
    The_Airport().Add_To_Level_Layer(std::move(ice));
}

void Runway::Add_Sand()
{
    if (mSand)
        return;
    auto sand = std::make_unique<Sand>(*this);
    mSand = sand.get();
    The_Airport().Add_To_Level_Layer(std::move(sand));
}

void Runway::Blocker_Released(const Object& blocker)
{
    if (mFog == &blocker)
        mFog = nullptr;
    if (mIce == &blocker)
        mIce = nullptr;
    if (mSand == &blocker)
        mSand = nullptr;
}

// ---- Drawing ----------------------------------------------------------------

void Runway::Draw()
{
    Transform base;
    base.Scale(Get_Hover_Scale());
    base.Move(Get_Position());
    if (mBack)
        mBack->Draw(base);
    if (mNumberImage) {
        Transform near_end;
        near_end.Move(-Number_Offset.x, -Number_Offset.y);
        mNumberImage->Draw(near_end * base);
        Transform far_end;
        far_end.Rotate(180.0f);
        far_end.Move(Number_Offset);
        mNumberImage->Draw(far_end * base);
    }
    Draw_Usage_Arrows();
    // Take-off arrows point the way airplanes leave, landing arrows the way
    // they come in.
    const float sign = mDirection ? 1.0f : -1.0f;
    Draw_Combo_Arrows(mTakeOffComboTimer, mTakeOffCombo, mDirection ? mComboRight : mComboLeft, sign);
    Draw_Combo_Arrows(mLandingComboTimer, mLandingCombo, mDirection ? mComboLeft : mComboRight, sign);
    Place::Draw(base);
}

// Four arrows slide along the runway the way the reserved airplane will
// roll, fading in and out at the ends of their run.
void Runway::Draw_Usage_Arrows() const
{
    Surface* arrow = mOperationDirection ? mUsingLeft : mUsingRight;
    if (mApproachArrowsOpacity <= 0.0f || !arrow || !Get_Node())
        return;
    const Vector2f& node = Get_Node()->Get_Position();
    for (int k = 0; k < 4; ++k) {
        const float p = Wrap_Unit(0.25f * static_cast<float>(k) + mArrowsPhase);
        float x = 0.0f;
        if (mDirection)
            x = Arrows_Far - Arrows_Run * (mOperationDirection ? p : 1.0f - p);
        else
            x = Arrows_Run * (mOperationDirection ? 1.0f - p : p) - Arrows_Far;
        float opacity = mApproachArrowsOpacity;
        if (p > 0.9f)
            opacity *= 10.0f * (1.0f - p);
        else if (p < 0.1f)
            opacity *= 10.0f * p;
        arrow->Draw(node.x + x, node.y, false, false, opacity);
    }
}

// As many arrows as the open window has left (squared, so they go quickly
// at the end), the last one partly faded; the multiplier label once a
// combo is running.
void Runway::Draw_Combo_Arrows(float timer, int count, Surface* arrow, float sign) const
{
    if (timer <= 0.0f || !Get_Node())
        return;
    const Vector2f& node = Get_Node()->Get_Position();
    float left = timer * timer * mComboTime;
    float x = sign * Combo_Arrows_Start;
    while (left > 0.0f) {
        x += sign * Combo_Arrows_Spacing;
        if (arrow)
            arrow->Draw(node.x + x, node.y, false, false, std::min(left, 1.0f));
        left -= 1.0f;
    }
    if (count > 1) {
        if (Surface* label = mComboLabels[std::clamp(count - 2, 0, 2)])
            label->Draw(node.x + sign * Combo_Label_Offset, node.y, false, false, 1.0f);
    }
}

// ---- Resources --------------------------------------------------------------

void Runway::Load_Resources()
{
    ResourceManager& resources = GameServices::Get().Get_Resources();
    if (!resources.Find_Resource("RUNWAY.REMARK"))
        return; // no resource list (tools, unit tests): the runway draws nothing
    Load_Base_Resources("RUNWAY.REMARK");
    mBack = resources.Get_Surface(S_RunwayDescriptorTable::Get_Instance()->Get_Record(mType).Get_Back_Surface_Resource());
    mNumberImage = resources.Get_Surface("RUNWAY.NUMBER_" + std::to_string(mNumber));
    mComboLeft = resources.Get_Surface("INDICATORS.ARROWS.RUNWAY_COMBO_LEFT");
    mComboRight = resources.Get_Surface("INDICATORS.ARROWS.RUNWAY_COMBO_RIGHT");
    mUsingLeft = resources.Get_Surface("INDICATORS.ARROWS.RUNWAY_USING_LEFT");
    mUsingRight = resources.Get_Surface("INDICATORS.ARROWS.RUNWAY_USING_RIGHT");
    for (int i = 0; i < 3; ++i)
        mComboLabels[i] = resources.Get_Surface("INDICATORS.ARROWS.X" + std::to_string(i + 2));
}

