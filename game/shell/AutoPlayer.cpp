#include "game/shell/AutoPlayer.h"

#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/input/InputCodes.h"
#include "engine/input/ScriptedInputSource.h"
#include "game/actors/Airplane.h"
#include "game/actors/Gate.h"
#include "game/actors/Graph_Node.h"
#include "game/actors/Place.h"
#include "game/actors/PlaneToPlace.h"
#include "game/actors/Runway.h"
#include "game/airport/Airport.h"
#include "game/airport/AirportClicks.h"
#include "game/shell/GameMain.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int Screen_Width = 800;
constexpr int Screen_Height = 600;
// Places are mapped on a grid this fine.
constexpr int Map_Step = 4;
// Aim this far inside an airplane's pick radius, and keep this far outside
// every other airplane's, so that neither a rounding nor a bubble opening
// a little further sends the click elsewhere.
constexpr float Aim_Inside = 7.0f;
constexpr float Keep_Clear = 4.0f;
// A bubble counts as clickable a little before the field takes it.
constexpr float Bubble_Caution = 0.25f;
// Among the points it could click, the player takes one of the few nearest
// to the pointer.
constexpr size_t Near_Choices = 6;

Vector2f To_Float(const Vector2i& v)
{
    return Vector2f(static_cast<float>(v.x), static_cast<float>(v.y));
}

Vector2i Rounded(const Vector2f& v)
{
    return Vector2i(static_cast<int>(std::lround(v.x)), static_cast<int>(std::lround(v.y)));
}

// Where the field looks for an airplane under the mouse (see AirportClicks).
Vector2f Pick_Point(const Airplane& airplane)
{
    return airplane.Get_Position() - Vector2f(2.0f, 30.0f);
}

bool Could_Pick(const Airplane& airplane, const Vector2i& at, float margin)
{
    if (AirportClicks::Distance_To(airplane.Get_Position(), at) < AirportClicks::Pick_Radius + margin)
        return true;
    if (!S_GameMain::Get_Instance()->Get_Config().Get_Bubble_Clicking() ||
        airplane.Get_Bubble_Amount() <= AirportClicks::Bubble_Open_Enough - Bubble_Caution)
        return false;
    const Vector2f& centre = airplane.Get_Bubble_Centre();
    return std::fabs(static_cast<float>(at.x) - centre.x) <= AirportClicks::Bubble_Half_Width + margin &&
           std::fabs(static_cast<float>(at.y) - centre.y) <= AirportClicks::Bubble_Half_Height + margin;
}

bool Queues(const Airplane& airplane, const Place& place)
{
    for (int i = 0; i < airplane.Get_Order_Count(); ++i)
        if (airplane.Get_Order_Place(i) == &place)
            return true;
    return false;
}

// Sent there, on the way or standing there.
bool Is_Bound_For(const Airplane& airplane, const Place& place)
{
    return Queues(airplane, place) || airplane.Get_Current_Order_Place() == &place ||
           airplane.Get_Standing_Place() == &place;
}

bool Holds_Type(const Airplane& airplane, int place_type)
{
    const Place* current = airplane.Get_Current_Order_Place();
    return airplane.Has_Order_Of_Type(place_type) || (current && current->Get_Type() == place_type);
}

// Airplanes taking off or gone hold no place any more.
bool Is_Resting(const Airplane& airplane)
{
    const int state = airplane.Get_State();
    return state == Airplane::Take_Off_Roll || state == Airplane::Climbing || state == Airplane::Leaving;
}

float Distance(const Vector2f& a, const Vector2f& b)
{
    return (a - b).Length();
}

} // namespace

AutoPlayer::AutoPlayer(Airport& airport, ScriptedInputSource& input, unsigned seed)
    : mAirport(airport), mInput(input), mRandom(seed),
      mPacer(S_System::Get_Instance()->Get_Double_Click_Time())
{
    // Around the pick point, nearest first: rings of eight.
    mAirplaneOffsets.emplace_back(0, 0);
    for (int radius = 5; radius <= 25; radius += 5)
        for (int i = 0; i < 8; ++i) {
            const double angle = i * 3.14159265358979 / 4.0;
            mAirplaneOffsets.emplace_back(static_cast<int>(std::lround(radius * std::cos(angle))),
                                          static_cast<int>(std::lround(radius * std::sin(angle))));
        }
    Log::Get().Printf("AutoPlayer: playing with seed %u\n", seed);
}

void AutoPlayer::Update(float step)
{
    mEventTime += static_cast<double>(step) * 1000.0;
    if (!mStarted) {
        mStarted = true;
        mInput.Push(InputEvent::Of(InputEvent::Type::POINTER_ENTERED, static_cast<uint32_t>(mEventTime)));
    }
    Release_Button();
    // The field's double-click timer runs with the level's (frozen) time.
    if (mAirport.Get_State() != Airport::No_Level)
        mPacer.Advance(step * (1.0f - mAirport.Get_Freeze_Amount()));
    Note_Level_End();
    if (!Can_Play()) {
        mPlan.reset();
        mPending = Pending::Nothing;
        // The next level may stand its places where these were.
        if (mAirport.Get_State() != Airport::Playing)
            mMappedPlaces.clear();
        return;
    }
    mCooldown -= step;
    for (auto& pause : mPauses)
        pause.second -= step;
    std::erase_if(mPauses, [this](const auto& pause) { return pause.second <= 0.0f || !Is_On_Field(pause.first); });
    Map_Places();
    Look_At_Last_Press();
    if (mPlan && !Plan_Still_Holds())
        Drop_Plan(false);
    if (!mPlan)
        Choose_Plan();
    if (!mPlan)
        return;
    mPlan->age += step;
    const std::optional<Vector2i> aim = Aim();
    if (!aim)
        return;
    if (Move_Mouse(*aim, step) && mCooldown <= 0.0f && !mButtonDown)
        Press(*aim);
}

bool AutoPlayer::Can_Play() const
{
    return mAirport.Get_State() == Airport::Playing && !mAirport.Is_Frozen() && mAirport.Get_Freeze_Amount() <= 0.0f;
}

// A press lasts one frame.
void AutoPlayer::Release_Button()
{
    if (!mButtonDown)
        return;
    mInput.Push(InputEvent::Button_Up(MOUSE_BUTTON_LEFT, static_cast<uint32_t>(mEventTime)));
    mButtonDown = false;
}

// A line in the log per level: how busy the player was and how often it
// misjudged an order.
void AutoPlayer::Note_Level_End()
{
    const bool in_level = mAirport.Get_State() == Airport::Playing;
    if (mWasPlaying && !in_level) {
        Log::Get().Printf("AutoPlayer: level over after %d clicks, %d orders refused\n", mLevelPresses,
                          mLevelRefused);
        mLevelPresses = mLevelRefused = 0;
    }
    mWasPlaying = in_level;
}

// The player sees at once whether the airplane lit up or the place took
// the order; a refusal makes it think again about that airplane later.
void AutoPlayer::Look_At_Last_Press()
{
    const Pending pending = std::exchange(mPending, Pending::Nothing);
    if (pending == Pending::Nothing || !mPlan)
        return;
    Airplane& airplane = *mPlan->airplane;
    if (!Is_On_Field(&airplane)) {
        Drop_Plan(false);
        return;
    }
    if (pending == Pending::Selection) {
        if (mAirport.Get_Selected_Airplane() == &airplane)
            mPlan->selected = true;
        else
            Drop_Plan(false);
        return;
    }
    if (!Is_On_Field(mPendingPlace) || !Is_Bound_For(airplane, *mPendingPlace)) {
        ++mLevelRefused;
        Drop_Plan(true);
        return;
    }
    if (++mPlan->next >= mPlan->places.size())
        mPlan.reset();
}

void AutoPlayer::Drop_Plan(bool refused)
{
    if (refused && mPlan)
        mPauses.emplace_back(mPlan->airplane, Refusal_Pause);
    mPlan.reset();
    mLastAim.reset();
}

bool AutoPlayer::Plan_Still_Holds()
{
    const Plan& plan = *mPlan;
    if (plan.age > Plan_Timeout || !Is_On_Field(plan.airplane) || !plan.airplane->Is_Selectable())
        return false;
    if (plan.selected && mAirport.Get_Selected_Airplane() != plan.airplane)
        return false;
    return std::all_of(plan.places.begin(), plan.places.end(), [this](const Place* place) { return Is_On_Field(place); });
}

// The most impatient airplane that needs a word from the player goes first.
void AutoPlayer::Choose_Plan()
{
    Airplane* chosen = nullptr;
    std::vector<Place*> chosen_places;
    float lowest = std::numeric_limits<float>::max();
    for (Airplane* airplane : mAirport.Get_Airplanes()) {
        if (!airplane->Is_Selectable() ||
            std::any_of(mPauses.begin(), mPauses.end(), [&](const auto& pause) { return pause.first == airplane; }))
            continue;
        if (airplane->Get_Raw_Energy() >= lowest)
            continue;
        std::vector<Place*> places = Orders_For(*airplane);
        if (places.empty())
            continue;
        chosen = airplane;
        chosen_places = std::move(places);
        lowest = airplane->Get_Raw_Energy();
    }
    if (!chosen)
        return;
    mPlan = Plan{chosen, std::move(chosen_places)};
    mPlan->selected = mAirport.Get_Selected_Airplane() == chosen;
    mLastAim.reset();
}

// The visit in the order the airplane's thoughts ask for it: a runway to
// land, a gate to unload, the services, a gate to board, a runway to leave.
// Orders it already has are not given twice; the rest are queued in one go.
std::vector<Place*> AutoPlayer::Orders_For(Airplane& airplane)
{
    const NeedFlags& needs = airplane.Get_Needs();
    std::vector<Place*> orders;
    auto add = [&orders](Place* place) {
        if (!place)
            return false;
        orders.push_back(place);
        return true;
    };
    if (!needs.Has(Need::Landed)) {
        // Once it is coming in, the gate has to wait until it stands.
        if (airplane.Get_State() == Airplane::In_Air && airplane.Get_Order_Count() == 0)
            add(Choose_Runway(airplane));
        return orders;
    }
    const Place* standing = airplane.Get_Standing_Place();
    const bool at_gate = standing && standing->Get_Type() == Place::Gate_Place;
    if (!needs.Has(Need::Unloaded)) {
        if (!Holds_Type(airplane, Place::Gate_Place) && !at_gate)
            add(Choose_Gate(airplane));
        return orders;
    }
    if (!needs.Has(Need::Loaded)) {
        if (airplane.Get_State() == Airplane::Loading || Holds_Type(airplane, Place::Gate_Place))
            return orders;
        static constexpr std::pair<Need, int> Services[] = {{Need::Repaired, Place::Hangar_Place},
                                                           {Need::Fueled, Place::Gas_Station_Place},
                                                           {Need::LuggageLoaded, Place::Luggage_Place}};
        for (const auto& [need, type] : Services)
            if (!needs.Has(need) && !Holds_Type(airplane, type) && !add(Least_Claimed(type, airplane)))
                return {};
        if (!add(Choose_Gate(airplane)))
            return {};
    }
    if (!Holds_Type(airplane, Place::Runway_Place))
        add(Choose_Runway(airplane));
    return orders;
}

// The least wanted open runway; one that is free right now, and near, wins
// a tie.
Place* AutoPlayer::Choose_Runway(Airplane& airplane)
{
    Place* best = nullptr;
    float best_score = -std::numeric_limits<float>::max();
    for (Place* place : mAirport.Get_Runways()) {
        auto& runway = static_cast<Runway&>(*place);
        if (runway.Is_Blocked())
            continue;
        float score = -100.0f * static_cast<float>(Claims_On(runway, &airplane));
        if (runway.Get_State() != Runway::Free_State)
            score -= 50.0f;
        if (airplane.Get_Needs().Has(Need::Landed))
            score -= Distance(airplane.Get_Position(), runway.Get_Node()->Get_Position()) / 20.0f;
        score += Jitter(5.0f);
        if (score > best_score) {
            best = place;
            best_score = score;
        }
    }
    return best;
}

// A gate nobody else is going to, best one whose colour streak the airplane
// carries on; black airplanes end a streak anyway, so they take the biggest
// running multiplier. The airplane may not be sent back where it stands.
Place* AutoPlayer::Choose_Gate(Airplane& airplane)
{
    const int colour = airplane.Get_Colour();
    Place* best = nullptr;
    float best_score = -std::numeric_limits<float>::max();
    for (Place* place : mAirport.Get_Gates()) {
        if (place == airplane.Get_Standing_Place())
            continue;
        auto& gate = static_cast<Gate&>(*place);
        const int claims = Claims_On(gate, &airplane);
        float score = -1000.0f * static_cast<float>(claims);
        const int streak = Colour_After_Claims(gate, &airplane);
        if (colour == PLANE_COLOR_BLACK) {
            if (claims == 0)
                score += 30.0f * static_cast<float>(gate.Get_Multiplier());
        } else if (streak == colour) {
            score += 100.0f;
            if (claims == 0)
                score += 50.0f * static_cast<float>(gate.Get_Multiplier());
        }
        score -= Distance(airplane.Get_Position(), gate.Get_Node()->Get_Position()) / 10.0f;
        score += Jitter(1.0f);
        if (score > best_score) {
            best = place;
            best_score = score;
        }
    }
    return best;
}

Place* AutoPlayer::Least_Claimed(int place_type, Airplane& airplane)
{
    Place* best = nullptr;
    int fewest = std::numeric_limits<int>::max();
    for (Place* place : mAirport.Get_Places()) {
        if (place->Get_Type() != place_type)
            continue;
        const int claims = Claims_On(*place, &airplane);
        if (claims < fewest) {
            best = place;
            fewest = claims;
        }
    }
    return best;
}

// How many other airplanes stand at the place, are on their way or wait
// their turn for it.
int AutoPlayer::Claims_On(const Place& place, const Airplane* except) const
{
    int claims = 0;
    for (const Airplane* other : mAirport.Get_Airplanes())
        if (other != except && !Is_Resting(*other) && Is_Bound_For(*other, place))
            ++claims;
    return claims;
}

// The streak colour the gate will show once the airplanes sent there have
// been served: the one with the last ticket, or the one there now.
int AutoPlayer::Colour_After_Claims(const Place& gate, const Airplane* except) const
{
    const auto& the_gate = static_cast<const Gate&>(gate);
    int colour = the_gate.Get_Streak_Colour();
    int last_ticket = -1;
    for (const Airplane* other : mAirport.Get_Airplanes()) {
        if (other == except || Is_Resting(*other))
            continue;
        for (int i = 0; i < other->Get_Order_Count(); ++i)
            if (other->Get_Order_Place(i) == &gate && other->Get_Order_Ticket(i) > last_ticket) {
                last_ticket = other->Get_Order_Ticket(i);
                colour = other->Get_Colour();
            }
        if (last_ticket < 0 && (other->Get_Current_Order_Place() == &gate || other->Get_Standing_Place() == &gate))
            colour = other->Get_Colour();
    }
    return colour == PLANE_COLOR_BLACK ? PLANE_COLOR_NULL : colour;
}

float AutoPlayer::Jitter(float amount)
{
    return std::uniform_real_distribution<float>(0.0f, amount)(mRandom);
}

// ---- The mouse ---------------------------------------------------------------

std::optional<Vector2i> AutoPlayer::Aim()
{
    if (!mPlan->selected)
        return Aim_At_Airplane(*mPlan->airplane);
    return Aim_At_Place(*mPlan->places[mPlan->next]);
}

// Near the middle of the airplane, where no airplane in front of it (nor a
// thought bubble) takes the click instead.
std::optional<Vector2i> AutoPlayer::Aim_At_Airplane(const Airplane& target)
{
    const Vector2f centre = Pick_Point(target);
    if (mLastAim && Clear_For_Airplane(target, *mLastAim) && mPacer.May_Press(*mLastAim) &&
        Distance(To_Float(*mLastAim), centre) <= 12.0f)
        return mLastAim;
    std::vector<Vector2i> choices;
    for (const Vector2i& offset : mAirplaneOffsets) {
        const Vector2i at = Rounded(centre + To_Float(offset));
        if (Clear_For_Airplane(target, at) && mPacer.May_Press(at))
            choices.push_back(at);
        if (choices.size() >= 3)
            break;
    }
    if (choices.empty())
        return std::nullopt;
    mLastAim = choices[std::uniform_int_distribution<size_t>(0, choices.size() - 1)(mRandom)];
    return mLastAim;
}

// A point of the place where no airplane would be picked instead, one of
// the nearest to the pointer.
std::optional<Vector2i> AutoPlayer::Aim_At_Place(const Place& place)
{
    const auto found = mPlacePoints.find(&place);
    if (found == mPlacePoints.end())
        return std::nullopt;
    const std::vector<Vector2i>& points = found->second;
    if (mLastAim && std::find(points.begin(), points.end(), *mLastAim) != points.end() &&
        Clear_For_Place(*mLastAim) && mPacer.May_Press(*mLastAim))
        return mLastAim;
    std::vector<std::pair<float, Vector2i>> choices;
    for (const Vector2i& at : points)
        if (Clear_For_Place(at) && mPacer.May_Press(at))
            choices.emplace_back((To_Float(at) - mMouse).Square_Length(), at);
    if (choices.empty())
        return std::nullopt;
    const size_t keep = std::min(Near_Choices, choices.size());
    std::partial_sort(choices.begin(), choices.begin() + static_cast<std::ptrdiff_t>(keep), choices.end(),
                      [](const auto& a, const auto& b) { return a.first < b.first; });
    mLastAim = choices[std::uniform_int_distribution<size_t>(0, keep - 1)(mRandom)].second;
    return mLastAim;
}

bool AutoPlayer::Clear_For_Airplane(const Airplane& target, const Vector2i& at) const
{
    if (!On_Screen(at) || Over_Button(at) ||
        AirportClicks::Distance_To(target.Get_Position(), at) > AirportClicks::Pick_Radius - Aim_Inside)
        return false;
    // The field picks the airplane lowest on the screen; on a tie, the first.
    bool before_target = true;
    for (const Airplane* other : mAirport.Get_Airplanes()) {
        if (other == &target) {
            before_target = false;
            continue;
        }
        const bool wins = other->Get_Z() > target.Get_Z() || (other->Get_Z() == target.Get_Z() && before_target);
        if (wins && Could_Pick(*other, at, Keep_Clear))
            return false;
    }
    return true;
}

bool AutoPlayer::Clear_For_Place(const Vector2i& at) const
{
    if (Over_Button(at))
        return false;
    return std::none_of(mAirport.Get_Airplanes().begin(), mAirport.Get_Airplanes().end(),
                        [&](const Airplane* airplane) { return Could_Pick(*airplane, at, Keep_Clear); });
}

// The buttons over the field take any click that lands on them.
bool AutoPlayer::Over_Button(const Vector2i& at) const
{
    for (const InterfaceItem* item : mAirport.Get_Interface_List(0))
        if (item->Is_Enabled() && item->Get_Rect().Contains(at))
            return true;
    return false;
}

bool AutoPlayer::On_Screen(const Vector2i& at) const
{
    return at.x >= 2 && at.x < Screen_Width - 2 && at.y >= 2 && at.y < Screen_Height - 2;
}

// Once per field: which place a click at each point of a grid would reach
// (the last one in the list whose zone holds it, as the field decides).
void AutoPlayer::Map_Places()
{
    const std::vector<Place*>& places = mAirport.Get_Places();
    if (places == mMappedPlaces)
        return;
    mMappedPlaces = places;
    mPlacePoints.clear();
    for (int y = Map_Step / 2; y < Screen_Height; y += Map_Step)
        for (int x = Map_Step / 2; x < Screen_Width; x += Map_Step) {
            const Vector2i at(x, y);
            for (auto it = places.rbegin(); it != places.rend(); ++it)
                if ((*it)->Contains_Point(at)) {
                    mPlacePoints[*it].push_back(at);
                    break;
                }
        }
}

// The pointer glides towards the aim; true once it is there.
bool AutoPlayer::Move_Mouse(const Vector2i& aim, float step)
{
    const Vector2f target = To_Float(aim);
    const Vector2f way = target - mMouse;
    const float reach = Mouse_Speed * step;
    const bool arrives = way.Length() <= reach;
    mMouse = arrives ? target : mMouse + way * (reach / way.Length());
    const Vector2i sent = Rounded(mMouse);
    if (sent != mMouseSent) {
        mInput.Push(InputEvent::Mouse_Move(sent.x, sent.y, static_cast<uint32_t>(mEventTime)));
        mMouseSent = sent;
    }
    return arrives;
}

void AutoPlayer::Press(const Vector2i& at)
{
    mInput.Push(InputEvent::Button_Down(MOUSE_BUTTON_LEFT, static_cast<uint32_t>(mEventTime)));
    mButtonDown = true;
    mPacer.Pressed(at);
    mCooldown = std::uniform_real_distribution<float>(Min_Reaction, Max_Reaction)(mRandom);
    ++mLevelPresses;
    mPending = mPlan->selected ? Pending::Order : Pending::Selection;
    mPendingPlace = mPlan->selected ? mPlan->places[mPlan->next] : nullptr;
    mLastAim.reset();
}

bool AutoPlayer::Is_On_Field(const Airplane* airplane) const
{
    const std::vector<Airplane*>& airplanes = mAirport.Get_Airplanes();
    return std::find(airplanes.begin(), airplanes.end(), airplane) != airplanes.end();
}

bool AutoPlayer::Is_On_Field(const Place* place) const
{
    const std::vector<Place*>& places = mAirport.Get_Places();
    return std::find(places.begin(), places.end(), place) != places.end();
}
