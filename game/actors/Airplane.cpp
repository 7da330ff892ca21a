/*
 * Simulates one airplane, frame by frame, from its arrival in the air to its departure. Update
 * runs the ground effects, dispatches on mState to a phase handler (circling, landing, taxiing,
 * take-off, fuelling talk, washing, leaving), then integrates motion, drains patience, derives the
 * mood and refreshes face, smoke, indicators, depth and bubble position. The player's orders form
 * a queue of ticketed places: a standing or circling airplane takes the front order once the place
 * accepts it, is free and no airplane holding an earlier ticket still waits for it, and
 * Check_Deadlock swaps airplanes that stand at each other's places. The Begin_ and _Done methods
 * move it through unloading, repair, fuel, luggage, loading, washing and painting, with mNeeds
 * recording what is done and mThought what it wants next. Drawing only reads state through
 * Fill_Pose, and Serialize writes every field in a fixed order and checks ranges and finiteness
 * when loading.
 */
#include "game/actors/Airplane.h"

#include "engine/core/TextConversion.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/language/S_LanguageManager.h"
#include "engine/core/math/Random.h"
#include "engine/core/math/Scalar.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/resource/ResourceManager.h"
#include "game/actors/AirplanePose.h"
#include "game/actors/AirplaneRenderer.h"
#include "game/actors/AirportInterface.h"
#include "game/actors/BlackSmoke.h"
#include "game/actors/Graph.h"
#include "game/actors/Place.h"
#include "game/actors/PlaneToPlace.h"
#include "game/actors/QueueFlags.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/actors/S_AirplaneTuning.h"
#include "game/actors/SmokeTail.h"
#include "game/profiles/LevelStats.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "game/services/GameServices.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {
// The name registered here is the one Get_Class_Name returns, so that a saved airplane can be
// created again by that name when an archive is read.
const ClassRegistration registration("Airplane", &Create_Default<Airplane>);

// ---- Where airplanes fly ----------------------------------------------------
// Arrivals enter on one of two lanes and circle between them: the upper lane
// flying right, the lower one flying left, turning near the screen's ends.
const Vector2f Left_Entry(-60.0f, 420.0f);
// The entries sit on the lanes: an arrival from the right starts at y 494 on the lower lane,
// flying left, and one from the left at y 420 on the upper lane, flying right, which matches the
// sub-state Enter_Field picks; both start 60 pixels outside an 800-pixel field.
const Vector2f Right_Entry(860.0f, 494.0f);
constexpr float Upper_Lane_Y = 420.0f;
constexpr float Lower_Lane_Y = 494.0f;
// Update_In_Air starts a turn once x passes 650 flying right or drops below 150 flying left.
constexpr float Right_Turn_X = 650.0f;
constexpr float Left_Turn_X = 150.0f;
// Weight of the vertical part of the turning velocity against the horizontal part, which is speed
// times (2t − 1); at t = 0.5 the horizontal part is zero and only the vertical part, 70 × 0.5 =
// 35, is left before normalising.
constexpr float Turn_Bulge = 70.0f;
// Sent to a runway, it first flies off the screen at this speed, then comes
// back lined up with the runway from this far away.
constexpr float Going_Out_Speed = 150.0f;
// Going out climbs only during these seconds: the vertical speed is 50 × left², 112.5 at the start
// (left = 1.5), 12.5 at 1 s, and 0 from 1.5 s on.
constexpr float Going_Out_Climb_Time = 1.5f;
// Going out ends only when x is this far beyond either edge of the field, so the jump to the
// approach point always happens off the screen.
constexpr float Off_Screen_Margin = 500.0f;
// Begin_Approach puts the airplane this far from the runway's waypoint along x, on the side chosen
// by mRunwayFlag, at the waypoint's y.
constexpr float Approach_Distance = 800.0f;
// Approach progress grows by landing speed / 600 per second while the airplane covers landing
// speed pixels per second, so it touches down after 600 pixels, 200 short of the waypoint, and
// brakes over those 200.
constexpr float Approach_Length = 600.0f;
// The approach altitude is 100 × cos(π·p) + 100: 200 when p = 0, 100 halfway, 0 at touchdown.
constexpr float Approach_Height = 100.0f;
// The approach starts nose down at −5 and Update_Landing raises the pitch by 5 per second from
// there.
constexpr float Approach_Pitch = -5.0f;
// The gear comes down once the approach time left, (1 − p) / rate, drops below this.
constexpr float Gear_Down_Before_Touch = 0.6f; // seconds
// Take-off: the nose lifts after this roll, the smoke stops earlier.
constexpr float Rotation_Distance = 160.0f;
// Tyre smoke lasts only while the rolled distance ½·a·t² stays below 100 pixels; the nose lifts at
// 160.
constexpr float Tyre_Smoke_Roll = 100.0f;
// Vertical acceleration of the climb, in pixels per second squared.
constexpr float Climb_Acceleration = 140.0f;
// After this many seconds of climbing the airplane switches to Leaving; by then the pitch 10·t²
// has reached 40.
constexpr float Climb_Time = 2.0f;
// A leaving airplane is removed only once x is this far outside the field on either side.
constexpr float Leaving_Margin = 100.0f;
// Used by Field_Width when there is no screen or it reports zero width.
constexpr float Default_Field_Width = 800.0f;
// Taxiing starts at a crawl so that it knows which way it is heading.
constexpr float Creep_Speed = 5.0f;
// Taxiing treats a waypoint as reached once velocity · (waypoint − position) is at most this; the
// product grows with speed, so at 50 pixels per second that is 0.02 pixels short of the point.
constexpr float Reach_Tolerance = 1.0f;
// The heading only follows the velocity at a real speed.
constexpr float Heading_Min_Speed = 10.0f;

// ---- Patience ------------------------------------------------------------------
constexpr float Late_Below = 0.3f;
// Judge gives late below 0.3 energy, on time below 0.6 and early from 0.6 up; for example 0.45 is
// on time.
constexpr float On_Time_Below = 0.6f;
// Update_Mood maps energy to mood: below 0.3 gives 3, below 0.5 gives 2, below 0.7 gives 1,
// otherwise 0; for example 0.4 gives 2.
constexpr float Mad_Below = 0.3f;
constexpr float Upset_Below = 0.5f;
constexpr float Normal_Below = 0.7f;
// The fuelling whistle is played only while energy is above this.
constexpr float Whistle_Above = 0.5f;

// ---- Indicators and faders (per second) ------------------------------------
constexpr float Thought_Time = 2.0f;
// Faders move by rate × seconds towards their target, so at 4 per second a fade from 0 to 1 takes
// a quarter of a second.
constexpr float Bubble_Rate = 4.0f;
constexpr float Queue_Trail_Rate = 4.0f;
constexpr float Hover_Rate = 7.0f;
constexpr float Highlight_Rate = 4.0f;
constexpr float Gear_Rate = 2.0f;
// A new colour blends in from the previous one over one second, as Set_Colour sets the blend to 1.
constexpr float Colour_Blend_Rate = 1.0f;
// Select sets the pop timer to this, and Update_Indicators counts it down to 0.
constexpr float Pop_Time = 1.0f;
// Pixels above the drawn position where a floating text starts; penalties start lower, at 40.
constexpr float Text_Lift = 90.0f;
constexpr float Penalty_Lift = 40.0f;
// Depth follows the screen y shifted by this, so an airplane lower on the screen gets a larger Z.
constexpr float Depth_Offset = 10.0f;
// The wheel and propeller phases wrap at these counts, 3 and 2.
constexpr float Wheel_Frames = 3.0f;
constexpr float Propeller_Frames = 2.0f;
// A black smoke puff starts 10 pixels above the airplane and is pushed 50 pixels per second
// against the way it faces.
constexpr float Black_Smoke_Lift = 10.0f;
constexpr float Black_Smoke_Push = 50.0f;

// ---- Awards -------------------------------------------------------------------
constexpr int Award_Pregnant_Landed = 21;
// Award ids passed to the airport's Earn_Award; End_Landing_Roll also passes the airplane's type
// itself as an id.
constexpr int Award_Organ_Landed = 22;
constexpr int Award_President_Happy = 23;
constexpr int Award_Deadlock_Swap = 24;
constexpr int Award_Repairs = 32;
constexpr int Award_Washes = 36;

// The tuning singleton is read at each use, so every value is taken fresh each time it is needed.
const S_AirplaneTuning& Tuning()
{
    return *S_AirplaneTuning::Get_Instance();
}

// The descriptor row of an airplane type; Check_Loaded keeps a loaded mType within the table's
// count.
const AirplaneDescriptor& Record(int type)
{
    return S_AirplaneDescriptorTable::Get_Instance()->Get_Record(type);
}

// Can be null; Tell_Tutorial and Earn_Award then do nothing.
AirportInterface* The_Airport()
{
    return AirportInterface::Get_Current();
}

void Tell_Tutorial(std::string_view event)
{
    if (AirportInterface* airport = The_Airport())
        airport->Tell_Tutorial(event);
}

void Earn_Award(int award, int data)
{
    if (AirportInterface* airport = The_Airport())
        airport->Earn_Award(award, data);
}

// The leaving and going-out limits are measured against this width, in pixels.
float Field_Width()
{
    const Screen* screen = GameServices::Get().Get_Screen();
    return screen && screen->Get_Width() > 0 ? static_cast<float>(screen->Get_Width()) : Default_Field_Width;
}

// Null when there is no user manager or no current user; repair and wash counts are then not kept
// and patience uses a difficulty of 1.
User* Current_User()
{
    S_UsersManager* users = S_UsersManager::Get_Instance();
    return users && users->Has_Current_User() ? &users->Get_Current_User() : nullptr;
}

// Falls back to the id itself, converted to UTF-16, when the language manager has no text for it.
std::u16string Language_Text(const std::string& id)
{
    const std::u16string* text = S_LanguageManager::Get_Instance()->Query(id);
    return text ? *text : Utf8_To_Utf16(id);
}

Vector2f Unit(const Vector2f& v)
{
    Vector2f unit = v;
    unit.Normalize();
    return unit;
}

// Steps towards the target without passing it: 0.9 towards 1 by 0.25 gives 1, and 0.5 towards 0 by
// 0.25 gives 0.25.
float Move_Towards(float value, float target, float step)
{
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

// A fader: towards 1 while `on`, towards 0 otherwise.
float Fade(float amount, bool on, float step)
{
    return Move_Towards(amount, on ? 1.0f : 0.0f, step);
}

// True when the count equals one of the listed milestones, for example 100 repairs.
bool Is_Landmark(int count, std::initializer_list<int> landmarks)
{
    return std::find(landmarks.begin(), landmarks.end(), count) != landmarks.end();
}

} // namespace

// ============================================================================
// Creation
// ============================================================================

Airplane::Airplane(int type, int colour, bool female)
    : mType(type), mFemale(female), mColour(colour), mPreviousColour(colour)
{
}

// Unlike the three-argument constructor, this one also copies the services already done and enters
// the field at once.
Airplane::Airplane(const PlaneToPlace& entry, bool seaplane)
    : mType(entry.mType), mFemale(entry.mFemale), mColour(entry.mColor), mPreviousColour(entry.mColor),
      mPassenger(entry.mPassengers), mFromRight(entry.mFromRight), mSeaplane(seaplane)
{
    // Needs preset here are never asked for: Next_Service_Thought skips them.
    mNeeds.Set(Need::Repaired, entry.mServiceDone);
    mNeeds.Set(Need::Fueled, entry.mGasDone);
    mNeeds.Set(Need::Washed, entry.mWashDone);
    mNeeds.Set(Need::LuggageLoaded, entry.mLuggageDone);
    Enter_Field();
}

Airplane::~Airplane() = default;

// Resets patience and the smoke timer and puts the airplane on its entry lane at circling speed.
void Airplane::Enter_Field()
{
    const float speed = Tuning().mInAirSpeed.value;
    mEnergy = Initial_Energy;
    mSmokeTimer = Tuning().mBlackSmokeTime.value;
    mState = In_Air;
    // From the right it flies left on the lower lane; from the left it flies right on the upper
    // lane.
    mSubState = mFromRight ? Flying_Left : Flying_Right;
    mPosition = mFromRight ? Right_Entry : Left_Entry;
    mVelocity = Vector2f(mFromRight ? -speed : speed, 0.0f);
    // Heading 180 or 0 degrees gives the side view, facing left for an arrival from the right.
    Set_Heading(mVelocity.Angle());
    // Types whose gear is always down start with it fully out; the others start with it fully up.
    mGearDown = Record(mType).Is_Rail_Always_Down();
    mGearAmount = mGearDown ? 1.0f : 0.0f;
    Set_Z(mPosition.y - Depth_Offset);
    Load_Resources();
    // A passenger other than normal gets the emergency arrival voice.
    Say(mPassenger != PASSENGERS_NORMAL ? AirplaneVoice::Emergency_In : AirplaneVoice::In);
    Tell_Tutorial("Airplane::Arrived");
}

// mEnergy itself can drop below 0, which sends a circling airplane away at the next lane end, and
// can be raised above 1 by Add_Energy; callers of this see it limited to 0..1.
float Airplane::Get_Energy() const
{
    return std::clamp(mEnergy, 0.0f, 1.0f);
}

// Also called after loading, because the voice is not part of the archive.
void Airplane::Load_Resources()
{
    mVoice.Load(mType, mFemale);
}

const char* Airplane::Get_Class_Name() const
{
    return "Airplane";
}

// ============================================================================
// The frame
// ============================================================================

bool Airplane::Update(float seconds)
{
    // Ground effects run before the phase handlers, so they use the velocity of the previous
    // frame.
    Update_Ground_Effects(seconds);
    switch (mState) {
    case In_Air: Update_In_Air(seconds); break;
    case Landing: Update_Landing(seconds); break;
    case Standing: Update_Standing(); break;
    case Taxiing: Update_Taxiing(seconds); break;
    case Take_Off_Roll:
    // Roll and climb share one handler, which tells them apart by mState.
    case Climbing: Update_Take_Off(seconds); break;
    case Fueling:
        // Begin_Fueling arms the timer; once it runs out the airplane whistles if its face is idle
        // and energy is above 0.5, and it whistles only once because the timer then stays at or
        // below 0.
        if (mTalkTimer > 0.0f) {
            mTalkTimer -= seconds;
            if (mTalkTimer <= 0.0f && !mFace.Is_Animating() && mEnergy > Whistle_Above) {
                Say(Random(1.0f) < 0.5f ? AirplaneVoice::Whistle1 : AirplaneVoice::Whistle2);
                mFace.Start(AirplaneFace::Whistle);
            }
        }
        break;
    // The washing time drives the face's washing animation further down.
    case Washing: mPhaseTimer += seconds; break;
    case Leaving:
        // Once outside the field by 100 pixels it stops its tyre smoke, the airport removes it,
        // and the rest of the frame is skipped by returning false.
        if (mPosition.x < -Leaving_Margin || mPosition.x > Field_Width() + Leaving_Margin) {
            Set_Tyre_Smoke(false);
            if (AirportInterface* airport = The_Airport())
                airport->Remove_Airplane(*this);
            return false;
        }
        break;
    default: break;
    }
    // Motion is integrated after the handlers, so velocities and accelerations they set this frame
    // take effect at once.
    Integrate(seconds);
    Update_Patience(seconds);
    // The mood is derived from the energy Update_Patience has just lowered.
    Update_Mood();
    mFace.Update(seconds, mMood);
    // While washing, the face follows the washing time as well as the mood.
    if (mState == Washing)
        mFace.Update_Washing(mPhaseTimer);
    Update_Black_Smoke(seconds);
    Feed_Tyre_Smoke(seconds);
    Update_Indicators(seconds);
    mVoice.Follow(mPosition.x, Field_Width());
    // Depth is recomputed after the move, from the new y.
    Set_Z(mPosition.y - Depth_Offset);
    // Runs last, so the bubble follows this frame's final position.
    Place_Bubble();
    return true;
}

// Where the thought bubble stands, for the airport's bubble clicks: worked
// out with the frame, not by drawing, so that play never depends on what was
// drawn (a run without drawing plays the same).
void Airplane::Place_Bubble()
{
    const float energy_y = S_AirplaneDescriptorTable::Get_Instance()->Get_Record(mType).Get_Energy_Var_Y_Desp();
    // Placed from the position lifted by the altitude; the centre is kept, and saved, for the
    // airport's bubble clicks.
    mBubbleCentre = AirplaneRenderer::Place_Bubble({mPosition.x, mPosition.y - mAltitude}, mNeeds.Has(Need::Landed),
                                                   mFacingLeft, energy_y)
                        .centre;
}

void Airplane::Integrate(float seconds)
{
    // A constant-acceleration step: with v = 10, a = 2 and t = 0.5 the position moves 10 × 0.5 + 2
    // × 0.125 = 5.25.
    mPosition += mVelocity * seconds + mAcceleration * (0.5f * seconds * seconds);
    mVelocity += mAcceleration * seconds;
    // The same step for altitude, using vertical speed and acceleration.
    mAltitude += seconds * (mVerticalSpeed + 0.5f * mVerticalAcceleration * seconds);
    mVerticalSpeed += mVerticalAcceleration * seconds;
    // Below 10 pixels per second the last heading is kept, so a nearly stopped airplane does not
    // flip with tiny velocities.
    if (mVelocity.Length() > Heading_Min_Speed)
        Set_Heading(mVelocity.Angle());
}

// Within 25 degrees of level it is seen from the side; heading down the
// screen it turns its face to the player, heading up it shows its back.
void Airplane::Set_Heading(float degrees)
{
    // fmod keeps the sign, hence the wrap: −90 becomes 270, which falls in 205..335 and gives
    // perspective 2.
    float heading = std::fmod(degrees, 360.0f);
    if (heading < 0.0f)
        heading += 360.0f;
    if (heading > 25.0f && heading < 155.0f)
        mPerspective = 1;
    else if (heading > 205.0f && heading < 335.0f)
        mPerspective = 2;
    else
        mPerspective = 0;
    // Facing left from 90 to 270 degrees exclusive, so 180 faces left and 0 faces right.
    mFacingLeft = heading > 90.0f && heading < 270.0f;
}

// ============================================================================
// Orders
// ============================================================================

bool Airplane::Add_Order(Place& place)
{
    // The limit counts the place it is already heading to, through Get_Orders_In_Hand.
    if (Get_Orders_In_Hand() >= Max_Orders)
        return false;
    // Only a first order given in the air or standing is checked strictly for acceptance; a
    // refusal shows the thought bubble instead of queueing.
    if (mOrders.empty() && (mState == In_Air || mState == Standing) && !place.Can_Accept(*this, true)) {
        Show_Thought();
        return false;
    }
    // A place already queued, the place it heads to, the place it stands at, or a place it does
    // not need is refused without a thought.
    const bool queued = std::any_of(mOrders.begin(), mOrders.end(), [&](const Order& o) { return o.place == &place; });
    if (queued || &place == mCurrentOrderPlace || &place == mStandingPlace || !place.Is_Needed_By(*this))
        return false;
    // The ticket is drawn now, so airplanes sent to the same place go in the order they were sent
    // (see Ticket_Allows).
    mOrders.push_back({place.Take_Ticket(), &place});
    // The new flag's number follows the others: heading to one place with two queued gives 2 + 2 −
    // 1 = 3.
    if (Is_Selected() && place.Get_Node())
        The_Airport()->Get_Queue_Flags().Add_Flag(place.Get_Node()->Get_Position(), mColour,
                                              First_Order_Number() + Get_Order_Count() - 1);
    return true;
}

// Cancel_Orders and Reroute both drop the whole queue and differ only in the message shown.
void Airplane::Cancel_Orders()
{
    if (mOrders.empty())
        return;
    Clear_Queue();
    Show_Message("IN_GAME.QUEUE_CANCELED");
    Refresh_Queue_Flags();
}

void Airplane::Reroute()
{
    if (mOrders.empty())
        return;
    Clear_Queue();
    Show_Message("IN_GAME.REROUTING");
    Refresh_Queue_Flags();
}

// Airplanes on their way out or unloading cannot be selected.
bool Airplane::Is_Selectable() const
{
    return mState != Leaving && mState != Unloading && mState != Take_Off_Roll && mState != Climbing;
}

// Flags are rebuilt from scratch and only for the selected airplane; a place without a node gets
// no flag and uses up no number.
void Airplane::Refresh_Queue_Flags()
{
    if (!Is_Selected())
        return;
    QueueFlags& flags = The_Airport()->Get_Queue_Flags();
    flags.Clear();
    int number = 1;
    // First_Order_Number returns 2 only when mCurrentOrderPlace is set, so the dereference here
    // has a place.
    if (First_Order_Number() == 2 && mCurrentOrderPlace->Get_Node())
        flags.Add_Flag(mCurrentOrderPlace->Get_Node()->Get_Position(), mColour, number++);
    for (const Order& order : mOrders)
        if (order.place->Get_Node())
            flags.Add_Flag(order.place->Get_Node()->Get_Position(), mColour, number++);
}

// The place it is on its way to counts as the first flag while it drives
// there or has not landed yet.
int Airplane::First_Order_Number() const
{
    // Heading there means taxiing to it, or still in the air or landing, since Landed is not set
    // yet.
    const bool going = mCurrentOrderPlace && (mState == Taxiing || !mNeeds.Has(Need::Landed));
    return going ? 2 : 1;
}

// Taxiing to one place with two orders queued holds 1 + 2 = 3 orders.
int Airplane::Get_Orders_In_Hand() const
{
    return First_Order_Number() - 1 + Get_Order_Count();
}

// The highlight time restarts only when the airplane was not already lit.
void Airplane::Select()
{
    if (!mHighlighted)
        mHighlightTime = 0.0f;
    mHighlighted = true;
    mPopTimer = Pop_Time;
    Refresh_Queue_Flags();
    Tell_Tutorial("Airplane::Selected");
}

// at throws std::out_of_range for an index outside the queue.
Place* Airplane::Get_Order_Place(int index) const
{
    return mOrders.at(static_cast<size_t>(index)).place;
}

int Airplane::Get_Order_Ticket(int index) const
{
    return mOrders.at(static_cast<size_t>(index)).ticket;
}

bool Airplane::Has_Order_Of_Type(int place_type) const
{
    if (First_Order_Number() == 2 && mCurrentOrderPlace->Get_Type() == place_type)
        return true;
    return std::any_of(mOrders.begin(), mOrders.end(),
                       [&](const Order& order) { return order.place->Get_Type() == place_type; });
}

bool Airplane::Is_Selected() const
{
    const AirportInterface* airport = The_Airport();
    return airport && airport->Get_Selected_Airplane() == this;
}

// Airplanes queued for the same place go in the order they were sent there,
// whichever is nearer: only those still waiting for it (in the air or
// standing) hold their turn.
bool Airplane::Ticket_Allows(const Place& place, int ticket) const
{
    // Without an airport every ticket passes.
    const AirportInterface* airport = The_Airport();
    if (!airport)
        return true;
    for (const Airplane* other : airport->Get_Airplanes()) {
        // Only airplanes still waiting, in the air or standing, with orders hold their turn;
        // taxiing or served airplanes block no one.
        if (other == this || other->mOrders.empty() || (other->mState != In_Air && other->mState != Standing))
            continue;
        const Order& front = other->mOrders.front();
        // The lower ticket goes first: with tickets 3 and 5 for the same place at the front of two
        // queues, 5 waits until 3 leaves the front.
        if (front.place == &place && front.ticket < ticket)
            return false;
    }
    return true;
}

bool Airplane::Front_Ticket_Allows() const
{
    // Needs a non-empty queue.
    return Ticket_Allows(*mOrders.front().place, mOrders.front().ticket);
}

void Airplane::Clear_Queue()
{
    mOrders.clear();
}

// Needs a non-empty queue: it pops the front order, reserves its place, and either serves in place
// or starts taxiing there.
void Airplane::Take_Next_Order()
{
    Place& place = *mOrders.front().place;
    mOrders.erase(mOrders.begin());
    mCurrentOrderPlace = &place;
    mStandingPlace = nullptr;
    place.Reserve(*this);
    // Already standing on the place's waypoint, it is served where it is; when Start_Service
    // returns false, the selection and the queue are dropped.
    if (place.Get_Node() == mWaypoint) {
        // Already standing on its waypoint: served where it is.
        mState = Standing;
        mStandingPlace = &place;
        mCurrentOrderPlace = nullptr;
        if (!place.Start_Service(*this)) {
            if (AirportInterface* airport = The_Airport())
                airport->Drop_Selection(*this);
            Clear_Queue();
        }
    } else {
        // Taxiing starts with no next waypoint, so Plan_Next_Waypoint picks the first step; the
        // creep speed gives the velocity a direction for the reach test.
        mState = Taxiing;
        mDestination = place.Get_Node();
        mNextWaypoint = nullptr;
        if (mDestination)
            mVelocity = Unit(mDestination->Get_Position() - mPosition) * Creep_Speed;
    }
    Refresh_Queue_Flags();
}

void Airplane::Update_Standing()
{
    if (mOrders.empty())
        return;
    // The tuning option decides whether stop spots ahead may be dropped before the front is
    // checked.
    if (Tuning().mSkipNoNeededPlaces.value)
        Skip_Needless_Orders();
    Place& front = *mOrders.front().place;
    // Checked in this order: a place that refuses ends the queue, a busy one may be a deadlock, a
    // free one is taken once the ticket allows.
    if (!front.Can_Accept(*this, true))
        Refuse_At_Front();
    else if (front.Is_Busy(*this))
        Check_Deadlock();
    else if (Front_Ticket_Allows())
        Take_Next_Order();
}

// Stop spots on the way are only worth a stop while the place after them is
// not ready: once it is, they are dropped.
void Airplane::Skip_Needless_Orders()
{
    // Counts the leading orders whose places are skippable and free; with none, or with only such
    // orders, nothing is dropped.
    size_t next = 0;
    while (next < mOrders.size() && mOrders[next].place->Is_Skippable(*this) && !mOrders[next].place->Is_Busy(*this))
        ++next;
    if (next == 0 || next == mOrders.size())
        return;
    Place& place = *mOrders[next].place;
    // The skipped orders go only when the first real place is free, accepts the airplane and the
    // ticket allows; for example, with two stop spots before a free gate, both spots are erased
    // and the gate becomes the front.
    if (!place.Is_Busy(*this) && place.Can_Accept(*this, false) && Ticket_Allows(place, mOrders[next].ticket)) {
        mOrders.erase(mOrders.begin(), mOrders.begin() + static_cast<std::ptrdiff_t>(next));
        Refresh_Queue_Flags();
    }
}

void Airplane::Refuse_At_Front()
{
    Show_Thought();
    // Up to mood 1 it says it cannot; an upset or mad airplane talks in its mood instead.
    Say(mMood <= 1 ? AirplaneVoice::Cannot : AirplaneVoice::Talk_Of_Mood(mMood));
    Clear_Queue();
    Refresh_Queue_Flags();
}

// Airplanes standing at each other's places would wait for ever: follow who
// holds the place each one wants; when the chain comes back to this
// airplane's place, all of them move on at once.
void Airplane::Check_Deadlock()
{
    // Example: A stands at P1 and wants P2, and B stands at P2 and wants P1. From A, P2 is held by
    // B, P2 is recorded and the walk goes on to P1 as asked by B; P1 is held by A, is recorded and
    // equals A's standing place, so both places are swapped.
    Place* place = mOrders.front().place;
    Airplane* asking = this;
    std::vector<Place*> visited;
    while (place->Can_Accept(*asking, false)) {
        Airplane* holder = place->Get_Current_Airplane();
        // The chain breaks, and nothing is swapped, at a place with no holder, or a holder not
        // standing or without orders.
        if (!holder || holder->mState != Standing || holder->mOrders.empty())
            return;
        // A place seen twice means a loop that does not pass this airplane's place, which this
        // airplane cannot resolve.
        if (std::find(visited.begin(), visited.end(), place) != visited.end())
            return;
        visited.push_back(place);
        if (place == mStandingPlace) {
            Swap_Cycle(visited);
            return;
        }
        place = holder->mOrders.front().place;
        asking = holder;
        // When the holder's next place is not busy, that holder moves on by itself.
        if (!place->Is_Busy(*asking))
            return;
    }
}

// Every place is freed before any holder moves, so each holder finds its next place free when
// Take_Next_Order reserves it; the award carries the length of the cycle.
void Airplane::Swap_Cycle(const std::vector<Place*>& cycle)
{
    std::vector<Airplane*> holders;
    for (Place* place : cycle) {
        holders.push_back(place->Get_Current_Airplane());
        if (place->Get_Node())
            place->Get_Node()->Set_Occupied(false);
        place->Free();
    }
    for (Airplane* holder : holders)
        if (holder && !holder->mOrders.empty())
            holder->Take_Next_Order();
    Earn_Award(Award_Deadlock_Swap, static_cast<int>(cycle.size()));
}

// ============================================================================
// In the air
// ============================================================================

void Airplane::Update_In_Air(float seconds)
{
    switch (mSubState) {
    case Flying_Right:
        // Anger is checked only at the lane ends: an airplane whose energy has dropped below 0
        // leaves when it reaches the next turn.
        if (mPosition.x > Right_Turn_X) {
            if (mEnergy < 0.0f)
                return Leave_In_Anger();
            mPhaseTimer = 0.0f;
            mSubState = Turning_At_Right;
        }
        break;
    case Flying_Left:
        if (mPosition.x < Left_Turn_X) {
            if (mEnergy < 0.0f)
                return Leave_In_Anger();
            mPhaseTimer = 0.0f;
            mSubState = Turning_At_Left;
        }
        break;
    case Turning_At_Right: Turn(seconds, -1.0f, Lower_Lane_Y, Flying_Left); break;
    case Turning_At_Left: Turn(seconds, 1.0f, Upper_Lane_Y, Flying_Right); break;
    default: break;
    }
    // Landing orders are tried only on the straight legs, never in the middle of a turn.
    if ((mSubState == Flying_Right || mSubState == Flying_Left) && !mOrders.empty())
        Try_Landing_Order();
}

// Half a loop in two seconds: the velocity swings from one lane's way to the
// other's, bulging down at the right end and up at the left one.
void Airplane::Turn(float seconds, float direction, float end_y, int next_sub_state)
{
    const float speed = Tuning().mInAirSpeed.value;
    // t runs from 0 to 1 over two seconds.
    mPhaseTimer += seconds / 2.0f;
    const float t = mPhaseTimer;
    if (t > 1.0f) {
        // At the end the y is snapped onto the new lane and the velocity made straight, so any
        // drift of the turn is dropped.
        mPosition.y = end_y;
        mVelocity = Vector2f(direction * speed, 0.0f);
        mSubState = next_sub_state;
        return;
    }
    // Turning at the right end (direction −1): t = 0 points right at full speed, t = 0.5 points
    // straight along +y (the vertical part is +35), and t = 1 points left; the result is then
    // scaled back to speed.
    const Vector2f way(direction * (2.0f * t - 1.0f) * speed, -direction * Turn_Bulge * std::min(t, 1.0f - t));
    mVelocity = Unit(way) * speed;
}

void Airplane::Try_Landing_Order()
{
    Place& place = *mOrders.front().place;
    // A runway that refuses ends the whole queue, and the place it was heading to is forgotten
    // too.
    if (!place.Can_Accept(*this, true)) {
        Show_Thought();
        Clear_Queue();
        mCurrentOrderPlace = nullptr;
        Refresh_Queue_Flags();
        Say(AirplaneVoice::Cannot);
        return;
    }
    // It keeps circling while the runway is busy or an earlier ticket still waits.
    if (!place.Is_Busy(*this) && Front_Ticket_Allows())
        Start_Landing(place);
}

void Airplane::Start_Landing(Place& runway)
{
    // The front order becomes the current place; its node is marked occupied below, so no taxiing
    // airplane plans onto it.
    mCurrentOrderPlace = &runway;
    mOrders.erase(mOrders.begin());
    runway.Reserve(*this); // still in the air: the runway holds itself for a landing
    mPhaseTimer = 0.0f;
    mState = Landing;
    mSubState = Going_Out;
    Refresh_Queue_Flags();
    Say(AirplaneVoice::Going_Out);
    mDestination = runway.Get_Node();
    if (mDestination)
        mDestination->Set_Occupied(true);
    // An orientation within 1 degree of 0 sends it out to the right; Begin_Approach then brings it
    // back from that side.
    mRunwayFlag = std::fabs(runway.Get_Orientation()) < 1.0f;
    mVelocity = Vector2f(mRunwayFlag ? Going_Out_Speed : -Going_Out_Speed, 0.0f);
    Tell_Tutorial("Airplane::Landing");
}

void Airplane::Leave_In_Anger()
{
    mState = Leaving;
    Clear_Queue();
    // The type's leaving points are taken from the score and shown as a negative number, and the
    // lost counter grows.
    const int points = Record(mType).Get_Leaving_Points();
    if (AirportInterface* airport = The_Airport()) {
        airport->Drop_Selection(*this);
        ++airport->Get_Level_Stats().mAirplanesLost;
        airport->Add_Score(-points);
    }
    Say(AirplaneVoice::Out);
    Show_Text_At(Utf8_To_Utf16(std::to_string(-points)), "FONTS.SCORE_NEGATIVE", Penalty_Lift);
}

// ============================================================================
// Landing
// ============================================================================

void Airplane::Update_Landing(float seconds)
{
    switch (mSubState) {
    case Going_Out: {
        mPhaseTimer += seconds;
        // The climb eases out: 50 × left² falls to 0 once 1.5 seconds have passed.
        const float left = std::max(0.0f, Going_Out_Climb_Time - mPhaseTimer);
        mVerticalSpeed = 50.0f * left * left;
        // Off the screen by 500 pixels, it jumps to the approach point.
        if (mPosition.x < -Off_Screen_Margin || mPosition.x > Field_Width() + Off_Screen_Margin)
            Begin_Approach();
        break;
    }
    case Approach: {
        // Progress per second; the approach is over when progress reaches 1.
        const float rate = Tuning().mLandingSpeed.value / Approach_Length;
        mPhaseTimer += seconds * rate;
        // With a rate of 0.5 per second and progress 0.75, the time left is 0.5 seconds, below
        // 0.6, so the gear comes down.
        if (!mGearDown && (1.0f - mPhaseTimer) / rate < Gear_Down_Before_Touch)
            mGearDown = true;
        // Progress is capped at 1 so the angle stops at π and the altitude at 0.
        const float angle = std::numbers::pi_v<float> * std::min(mPhaseTimer, 1.0f);
        mAltitude = Approach_Height * std::cos(angle) + Approach_Height;
        mPitch += 5.0f * seconds;
        if (mPhaseTimer >= 1.0f)
            Begin_Touch_Down();
        break;
    }
    case Touch_Down:
        // Touchdown lasts a quarter of a second; the bounce set by Begin_Touch_Down reaches about
        // 2.2 pixels by then and is then zeroed.
        mPhaseTimer += 4.0f * seconds;
        Set_Tyre_Smoke(true);
        if (mPhaseTimer >= 1.0f) {
            mAltitude = mVerticalSpeed = mVerticalAcceleration = 0.0f;
            mSubState = Roll;
            mPhaseTimer = 0.0f;
        }
        break;
    case Roll: {
        mPhaseTimer += seconds;
        mPitch = std::max(0.0f, mPitch - 40.0f * seconds);
        // Tyre smoke only during the first second of the roll.
        Set_Tyre_Smoke(mPhaseTimer < 1.0f);
        const Vector2f node = mDestination ? mDestination->Get_Position() : mPosition;
        // The roll ends once the velocity no longer points at the waypoint, that is when the
        // braking has brought it there or past it.
        if (mVelocity.Dot(node - mPosition) <= 0.0f)
            End_Landing_Roll();
        break;
    }
    default: break;
    }
}

// Lined up with the runway, far off the screen, coming down from 200 pixels.
void Airplane::Begin_Approach()
{
    Say(AirplaneVoice::Landing);
    mSubState = Approach;
    mPhaseTimer = 0.0f;
    mPitch = Approach_Pitch;
    mVerticalSpeed = 0.0f;
    mAltitude = 2.0f * Approach_Height;
    const Vector2f node = mDestination ? mDestination->Get_Position() : mPosition;
    const float speed = Tuning().mLandingSpeed.value;
    // With mRunwayFlag set it comes in from 800 pixels right of the waypoint, flying left;
    // otherwise from the left, flying right.
    mPosition = Vector2f(node.x + (mRunwayFlag ? Approach_Distance : -Approach_Distance), node.y);
    mVelocity = Vector2f(mRunwayFlag ? -speed : speed, 0.0f);
}

// Wheels on the ground: brake so as to stop right on the runway's waypoint,
// with a little bounce.
void Airplane::Begin_Touch_Down()
{
    mAltitude = 0.0f;
    mSubState = Touch_Down;
    Say(AirplaneVoice::Touching_Land);
    mPhaseTimer = 0.0f;
    const Vector2f node = mDestination ? mDestination->Get_Position() : mPosition;
    const float distance = (node - mPosition).Length();
    const float speed = mVelocity.Length();
    // Braking at v² / (2d) stops exactly at the waypoint: at 300 pixels per second with 200 to go
    // that is 225 pixels per second squared; too short a distance gets no braking, so there is no
    // division by it.
    mAcceleration = distance > Math::SMALL ? Unit(mVelocity) * (-speed * speed / (2.0f * distance)) : Vector2f();
    // A small hop: up at 10 pixels per second, falling back at 10 per second squared.
    mVerticalSpeed = 10.0f;
    mVerticalAcceleration = -10.0f;
}

void Airplane::End_Landing_Roll()
{
    Place* runway = mCurrentOrderPlace;
    // Snapped onto the waypoint, whatever the braking left over.
    if (mDestination)
        mPosition = mDestination->Get_Position();
    mVelocity = mAcceleration = Vector2f();
    mPitch = 0.0f;
    // The runway's service starts while the state is still Landing.
    if (runway)
        runway->Start_Service(*this); // still landing: the runway pays for a landing
    mStandingPlace = runway;
    mCurrentOrderPlace = nullptr;
    // The runway's node becomes the waypoint it stands on, the start point of later taxiing.
    mWaypoint = mDestination;
    mNextWaypoint = nullptr;
    mState = Standing;
    Set_Tyre_Smoke(false);
    if (mPassenger == PASSENGERS_PREGNANT)
        Earn_Award(Award_Pregnant_Landed, 0);
    else if (mPassenger == PASSENGERS_ORGAN)
        Earn_Award(Award_Organ_Landed, 0);
    // Special passengers are handed over on landing, apart from the president, who still counts at
    // take-off.
    if (mPassenger != PASSENGERS_PRESIDENT)
        mPassenger = PASSENGERS_NORMAL;
    Earn_Award(mType, 0); // the type's own trophy
    mNeeds.Set(Need::Landed);
    // After landing it always wants a gate to unload.
    mThought = Wants_Gate_To_Unload;
    if (mOrders.empty())
        Idle_Voice();
    Refresh_Queue_Flags();
    Tell_Tutorial("Airplane::Landed");
}

// ============================================================================
// Taxiing
// ============================================================================

void Airplane::Update_Taxiing(float seconds)
{
    // Without a waypoint or destination it stops and stands.
    if (!mWaypoint || !mDestination) {
        mState = Standing;
        mVelocity = mAcceleration = Vector2f();
        return;
    }
    // Remaining distance falls by the distance covered; Drive_Towards_Waypoint brakes against it.
    mRemainingDistance -= mVelocity.Length() * seconds;
    const Vector2f waypoint = mWaypoint->Get_Position();
    if (mVelocity.Dot(waypoint - mPosition) <= Reach_Tolerance) {
        if (mWaypoint == mDestination)
            return Arrive_At_Destination();
        mPosition = waypoint;
        // With the next step planned it keeps its speed, at least the creep speed, towards it and
        // frees the node just left; otherwise it stops on the waypoint.
        if (mNextWaypoint) {
            const float speed = std::max(mVelocity.Length(), Creep_Speed);
            mVelocity = Unit(mNextWaypoint->Get_Position() - waypoint) * speed;
            mAcceleration = Vector2f(); // the next leg sets its own
            mWaypoint->Set_Occupied(false);
            mWaypoint = mNextWaypoint;
            mNextWaypoint = nullptr;
        } else {
            // No way on yet (the next waypoints are taken): wait here.
            mVelocity = mAcceleration = Vector2f();
        }
    } else {
        Drive_Towards_Waypoint();
    }
    // Planning runs each frame until a next step is held.
    Plan_Next_Waypoint();
}

void Airplane::Drive_Towards_Waypoint()
{
    const S_AirplaneTuning& tuning = Tuning();
    const float acceleration = tuning.mAcceleration.value;
    const Vector2f waypoint = mWaypoint->Get_Position();
    const float speed = mVelocity.Length();
    // Above the maximum speed the velocity is scaled back to it and no acceleration is applied.
    if (speed > tuning.mMaxSpeed.value) {
        mVelocity *= tuning.mMaxSpeed.value / speed;
        mAcceleration = Vector2f();
    } else
        mAcceleration = Unit(waypoint - mPosition) * acceleration;
    // It brakes once the remaining distance is within the stopping distance v² / (2a): at 100
    // pixels per second and 50 per second squared, that is 100 pixels.
    if (acceleration > 0.0f && mRemainingDistance <= speed * speed / (2.0f * acceleration))
        mAcceleration = Unit(mPosition - waypoint) * acceleration;
}

// One waypoint ahead is planned and held, so two airplanes never head for
// the same spot.
void Airplane::Plan_Next_Waypoint()
{
    // Only one step ahead is held, none once the destination is the waypoint, and only while
    // taxiing.
    if (mNextWaypoint || mWaypoint == mDestination || mState != Taxiing)
        return;
    AirportInterface* airport = The_Airport();
    if (!airport)
        return;
    float length = 0.0f;
    Graph_Node* next = airport->Get_Graph().Find_Next_Step(mWaypoint, mDestination, length, false);
    if (!next)
        return;
    // The step is held at once, so no other airplane plans onto it.
    next->Set_Occupied(true);
    mNextWaypoint = next;
    // Remaining distance is the length Find_Next_Step reported plus what is left to the current
    // waypoint.
    mRemainingDistance = length + (mWaypoint->Get_Position() - mPosition).Length();
}

void Airplane::Arrive_At_Destination()
{
    mPosition = mDestination->Get_Position();
    mVelocity = mAcceleration = Vector2f();
    Place* place = mCurrentOrderPlace;
    mCurrentOrderPlace = nullptr;
    // The place it drove to is checked again, not strictly; when it no longer accepts, the
    // airplane just stands there.
    if (place && place->Can_Accept(*this, false)) {
        mStandingPlace = place;
        Set_Heading(place->Get_Orientation());
        if (!place->Start_Service(*this)) {
            if (AirportInterface* airport = The_Airport())
                airport->Drop_Selection(*this);
            Clear_Queue();
        }
    }
    // A service begun above may have changed the state; only an airplane still taxiing becomes
    // standing here.
    if (mState == Taxiing) {
        if (mOrders.empty())
            Idle_Voice();
        mState = Standing;
    }
    Refresh_Queue_Flags();
}

// ============================================================================
// Take-off
// ============================================================================

void Airplane::Launch(bool runway_direction)
{
    const float acceleration = Tuning().mLaunchingAcceleration.value;
    mRunwayFlag = runway_direction;
    mAcceleration = Vector2f(runway_direction ? acceleration : -acceleration, 0.0f);
    mVelocity = Vector2f();
    mState = Take_Off_Roll;
    mPhaseTimer = 0.0f;
    // The held nodes are freed before the pointers are cleared, so they do not stay occupied after
    // the airplane leaves.
    if (mWaypoint)
        mWaypoint->Set_Occupied(false);
    if (mNextWaypoint)
        mNextWaypoint->Set_Occupied(false);
    mWaypoint = mNextWaypoint = mDestination = nullptr;
    mStandingPlace = mCurrentOrderPlace = nullptr;
    Say(AirplaneVoice::Launching);
    // The departure verdict is taken from the energy left at launch.
    Judge(false);
    Tell_Tutorial("Airplane::Launched");
}

void Airplane::Update_Take_Off(float seconds)
{
    mPhaseTimer += seconds;
    if (mState == Take_Off_Roll) {
        // Distance rolled from rest: with an acceleration of 100 the smoke stops at 100 pixels
        // after about 1.41 s and the nose lifts at 160 pixels after about 1.79 s.
        const float distance = 0.5f * mAcceleration.Length() * mPhaseTimer * mPhaseTimer;
        Set_Tyre_Smoke(distance < Tyre_Smoke_Roll);
        if (distance > Rotation_Distance) {
            mState = Climbing;
            mPhaseTimer = 0.0f;
            mVerticalAcceleration = Climb_Acceleration;
            if (!Record(mType).Is_Rail_Always_Down())
                mGearDown = false;
            Set_Tyre_Smoke(false);
            // The president's award is earned at rotation unless the airplane is mad.
            if (mPassenger == PASSENGERS_PRESIDENT && mMood != 3)
                Earn_Award(Award_President_Happy, 0);
        }
        return;
    }
    mPitch = 10.0f * mPhaseTimer * mPhaseTimer;
    if (mPhaseTimer >= Climb_Time) {
        // The served counter grows once the climb ends, as the airplane turns to Leaving.
        mState = Leaving;
        if (AirportInterface* airport = The_Airport())
            ++airport->Get_Level_Stats().mAirplanesServed;
    }
}

// ============================================================================
// Services
// ============================================================================

void Airplane::Begin_Unloading()
{
    mState = Unloading;
    // Unloading drops the queue and the selection; the arrival verdict comes from the energy left
    // now.
    Clear_Queue();
    Refresh_Queue_Flags();
    if (AirportInterface* airport = The_Airport())
        airport->Drop_Selection(*this);
    Say(AirplaneVoice::Unloading);
    Judge(true);
    Tell_Tutorial("Airplane::Unloading");
}

// What it wants after unloading or a service: the hangar first, then gas,
// then luggage, then loading at a gate.
int Airplane::Next_Service_Thought() const
{
    if (!mNeeds.Has(Need::Repaired))
        return Wants_Hangar;
    if (!mNeeds.Has(Need::Fueled))
        return Wants_Gas_Station;
    if (!mNeeds.Has(Need::LuggageLoaded))
        return Wants_Luggage;
    return Wants_Gate_To_Load;
}

void Airplane::Unloading_Done()
{
    mState = Standing;
    mNeeds.Set(Need::Unloaded);
    mThought = Next_Service_Thought();
    Tell_Tutorial("Airplane::Unloaded");
    Place* gate = mStandingPlace;
    // With auto-loading and only loading left, the gate is freed and re-queued and taken at once;
    // Take_Next_Order serves it in place when the gate's node is its waypoint.
    if (mThought == Wants_Gate_To_Load && Tuning().mAutoLoading.value && gate) {
        // Nothing else to do: it stays at the gate and loads straight away.
        gate->Free();
        Clear_Queue();
        mOrders.push_back({gate->Take_Ticket(), gate});
        Take_Next_Order();
        return;
    }
    if (mOrders.empty()) {
        Idle_Voice();
        // The tutorial hears which service it wants next, in the order of Next_Service_Thought.
        Tell_Tutorial(mThought == Wants_Hangar        ? "Airplane::Needs_Hangar"
                      : mThought == Wants_Gas_Station ? "Airplane::Needs_Gas"
                      : mThought == Wants_Luggage     ? "Airplane::Needs_Luggage"
                                                      : "Airplane::Needs_Loading");
    }
}

void Airplane::Begin_Loading()
{
    mState = Loading;
    Say(AirplaneVoice::Loading);
    Tell_Tutorial("Airplane::Loading");
}

void Airplane::Loading_Done()
{
    mState = Standing;
    mNeeds.Set(Need::Loaded);
    mThought = Wants_Runway_To_Leave;
    if (mOrders.empty())
        Idle_Voice();
    Tell_Tutorial("Airplane::Loaded");
}

void Airplane::Begin_Fueling()
{
    mState = Fueling;
    // The whistle comes 3 seconds plus Random(5) into the fuelling.
    mTalkTimer = 3.0f + Random(5.0f);
    Tell_Tutorial("Airplane::Fueling");
}

void Airplane::Fueling_Done()
{
    mState = Standing;
    mNeeds.Set(Need::Fueled);
    // Repair comes first in the service order, so after fuelling it wants luggage or the gate.
    mThought = mNeeds.Has(Need::LuggageLoaded) ? Wants_Gate_To_Load : Wants_Luggage;
}

void Airplane::Begin_Repair()
{
    mState = In_Hangar;
    Tell_Tutorial("Airplane::Repairing");
}

void Airplane::Repair_Done(Graph_Node* exit_node)
{
    mNeeds.Set(Need::Repaired);
    // Same order as Next_Service_Thought, with repair now done.
    mThought = !mNeeds.Has(Need::Fueled)        ? Wants_Gas_Station
               : mNeeds.Has(Need::LuggageLoaded) ? Wants_Gate_To_Load
                                                 : Wants_Luggage;
    if (User* user = Current_User()) {
        user->Set_RepairsCount(user->Get_RepairsCount() + 1);
        // Awards only at the 50th, 100th and 250th repair of the current user.
        if (Is_Landmark(user->Get_RepairsCount(), {50, 100, 250}))
            Earn_Award(Award_Repairs, user->Get_RepairsCount());
    }
    mStandingPlace = nullptr;
    mCurrentOrderPlace = nullptr;
    mDestination = exit_node;
    mNextWaypoint = nullptr;
    // With an exit node it taxis out at creep speed; with none it stands where the hangar left it.
    mState = exit_node ? Taxiing : Standing;
    if (exit_node)
        mVelocity = Unit(exit_node->Get_Position() - mPosition) * Creep_Speed;
}

void Airplane::Begin_Luggage()
{
    mState = At_Luggage;
    Tell_Tutorial("Airplane::Luggage");
}

void Airplane::Luggage_Done()
{
    mState = Standing;
    mNeeds.Set(Need::LuggageLoaded);
    mThought = Wants_Gate_To_Load;
    if (mOrders.empty())
        Idle_Voice();
}

void Airplane::Begin_Wash()
{
    mState = Washing;
    mPhaseTimer = 0.0f;
}

void Airplane::Wash_Done()
{
    mState = Standing;
    mNeeds.Set(Need::Washed);
    if (User* user = Current_User()) {
        user->Set_WashCount(user->Get_WashCount() + 1);
        // Awards only at the 25th, 50th and 100th wash of the current user.
        if (Is_Landmark(user->Get_WashCount(), {25, 50, 100}))
            Earn_Award(Award_Washes, user->Get_WashCount());
    }
    if (mOrders.empty())
        Idle_Voice();
}

void Airplane::Begin_Painting()
{
    mState = Painting;
}

void Airplane::Painting_Done()
{
    mState = Standing;
    if (mOrders.empty())
        Idle_Voice();
}

void Airplane::Set_Colour(int colour)
{
    // The old colour is kept so the new one can blend in over a second.
    mPreviousColour = mColour;
    mColourBlend = 1.0f;
    mColour = colour;
}

void Airplane::Park_On_Stop_Spot(Place& spot, float patience_factor)
{
    mStopSpot = &spot;
    // The factor multiplies the patience loss while parked; Leave_Stop_Spot sets it back to 1.
    mStopSpotFactor = patience_factor;
    Tell_Tutorial("Airplane::Parked");
}

void Airplane::Leave_Stop_Spot()
{
    mStopSpot = nullptr;
    mStopSpotFactor = 1.0f;
    Tell_Tutorial("Airplane::Left_Stop_Spot");
}

void Airplane::Add_Energy(float amount)
{
    // An airplane leaving without having landed left in anger and takes no energy.
    if (mState == Leaving && !mNeeds.Has(Need::Landed))
        return; // gone in anger: nothing calms it now
    // Energy is capped at Max_Added_Energy, and the face turns happy even when the cap is reached.
    mEnergy = std::min(mEnergy + amount, Max_Added_Energy);
    mFace.Start(AirplaneFace::Happy);
}

void Airplane::Show_Points(int points)
{
    Say(AirplaneVoice::Cash);
    Show_Text_At(Utf8_To_Utf16(std::to_string(points)), "FONTS.SCORE", Text_Lift);
}

void Airplane::Show_Text(const std::u16string& text, const std::string& font_id)
{
    Show_Text_At(text, font_id, Text_Lift);
}

// Texts that come up together (the points of a service and the judgement
// of the same moment) stack upwards instead of printing over each other.
void Airplane::Show_Text_At(const std::u16string& text, const std::string& font_id, float lift)
{
    constexpr float Together = 0.5f;    // seconds
    constexpr float Line_Height = 22.0f; // pixels
    // Each text shown in the last half second pushes the new one a line up: with two of them it
    // starts 44 pixels higher.
    const auto fresh = std::count_if(mTexts.begin(), mTexts.end(),
                                     [](const FloatingText& shown) { return shown.age < Together; });
    const Vector2f at = Drawn_Position();
    mTexts.push_back({text, font_id, Vector2f(at.x, at.y - lift - Line_Height * static_cast<float>(fresh)), 0.0f});
}

void Airplane::Show_Message(const std::string& text_id)
{
    Show_Text(Language_Text(text_id), "FONTS.MAIN");
}

// Late, on time or early, by the patience left when it starts unloading
// (arrival) or takes off (departure).
void Airplane::Judge(bool arrival)
{
    // Energy 0.45 gives verdict 1, on time; 0.2 gives 0, late.
    const int verdict = mEnergy < Late_Below ? 0 : mEnergy < On_Time_Below ? 1 : 2;
    static constexpr const char* texts[] = {"IN_GAME.LATE", "IN_GAME.ON_TIME", "IN_GAME.EARLY"};
    Show_Message(texts[verdict]);
    AirportInterface* airport = The_Airport();
    if (!airport)
        return;
    LevelStats& stats = airport->Get_Level_Stats();
    int* arrivals[] = {&stats.mLateArrivals, &stats.mOnTimeArrivals, &stats.mEarlyArrivals};
    int* departures[] = {&stats.mLateDepartures, &stats.mOnTimeDepartures, &stats.mEarlyDepartures};
    // The verdict picks one counter from the arrival or the departure trio.
    ++*(arrival ? arrivals : departures)[verdict];
}

// ============================================================================
// Patience, face and effects
// ============================================================================

void Airplane::Update_Patience(float seconds)
{
    // Patience drains only in the air or standing, and stops at Min_Energy.
    if ((mState != In_Air && mState != Standing) || mEnergy <= Min_Energy)
        return;
    // Rate 0.02 doubled for a special passenger is 0.04, halved by a stop spot factor of 0.5 is
    // 0.02, and at difficulty 1.5 it becomes 0.03 per second.
    float rate = Record(mType).Get_Energy_Fall_Rate(mFemale);
    if (mPassenger != PASSENGERS_NORMAL)
        rate *= 2.0f;
    if (mStopSpot)
        rate *= mStopSpotFactor;
    const User* user = Current_User();
    const float difficulty = user ? user->Get_DynamicDifficulty() : 1.0f;
    mEnergy = std::max(Min_Energy, mEnergy - seconds * rate * difficulty);
}

void Airplane::Update_Mood()
{
    mMood = mEnergy < Mad_Below ? 3 : mEnergy < Upset_Below ? 2 : mEnergy < Normal_Below ? 1 : 0;
}

void Airplane::Idle_Voice()
{
    Say(AirplaneVoice::Talk_Of_Mood(mMood));
    // The talk faces follow Talk_Happy in mood order, and the clamp keeps the offset within the
    // four moods.
    mFace.Start(static_cast<AirplaneFace::Animation>(AirplaneFace::Talk_Happy + std::clamp(mMood, 0, 3)));
}

void Airplane::Say(AirplaneVoice::Sound sound)
{
    mVoice.Play(sound);
}

void Airplane::Show_Thought()
{
    mShownThought = mThought;
    // A refusal's thought stays up for two seconds, ahead of anything else the bubble would show.
    mThoughtTimer = Thought_Time;
}

Vector2f Airplane::Drawn_Position() const
{
    return Vector2f(mPosition.x, mPosition.y - mAltitude);
}

// An airplane that still needs repairs coughs black smoke now and then.
void Airplane::Update_Black_Smoke(float seconds)
{
    // Only an airplane that still needs a repair smokes.
    if (mNeeds.Has(Need::Repaired))
        return;
    mSmokeTimer -= seconds;
    if (mSmokeTimer >= 0.0f)
        return;
    // The timer is topped up rather than reset, so the overrun of this frame carries into the next
    // interval.
    mSmokeTimer += Tuning().mBlackSmokeTime.value + Random(0.25f);
    AirportInterface* airport = The_Airport();
    if (!airport)
        return;
    // The puff is pushed against the way it faces and carried along by the velocity.
    const Vector2f push(mFacingLeft ? Black_Smoke_Push : -Black_Smoke_Push, 0.0f);
    airport->Add_To_Level_Layer(std::make_unique<BlackSmoke>(Drawn_Position() + Vector2f(0.0f, -Black_Smoke_Lift),
                                                             Get_Z() + 1.0f, mVelocity + push));
}

// Wheels roll on the ground; on water there are rings instead of tyre smoke.
void Airplane::Update_Ground_Effects(float seconds)
{
    const float ground_speed = mVelocity.Length();
    // Wheels turn only with the gear down and on the ground, 0.2 frame per pixel travelled, kept
    // within 0..3.
    if (mGearDown && mAltitude < 1.0f) {
        mWheelPhase = std::fmod(mWheelPhase + 0.2f * ground_speed * seconds, Wheel_Frames);
        if (mWheelPhase < 0.0f)
            mWheelPhase += Wheel_Frames;
    }
    const AirportInterface* airport = The_Airport();
    // Ring timing runs only at water airports, and only near the surface.
    if (!airport || !airport->Is_Water_Airport() || mAltitude >= 1.0f)
        return;
    mRingTimer -= seconds;
    if (mRingTimer < 0.0f) {
        // The rings themselves come with the water stages' specials.
        const float s = std::sqrt(0.25f * mVelocity.x * mVelocity.x + 4.0f * mVelocity.y * mVelocity.y);
        mRingTimer += std::clamp(5.0f / std::max(s, 5.0f), 0.07f, 0.8f) * (0.7f + Random(0.3f));
    }
}

void Airplane::Set_Tyre_Smoke(bool on)
{
    const AirportInterface* airport = The_Airport();
    // Water airports never get tyre smoke, whatever the caller asks.
    mTyreSmoke = on && !(airport && airport->Is_Water_Airport());
    // The tail is let go and forgotten, so the next smoke starts a new one.
    if (!mTyreSmoke && mSmokeTail) {
        mSmokeTail->Let_Go();
        mSmokeTail = nullptr;
    }
}

void Airplane::Feed_Tyre_Smoke(float seconds)
{
    AirportInterface* airport = The_Airport();
    if (!mTyreSmoke || !airport)
        return;
    // The tail is made on first use and owned by the level layer; mSmokeTail only points at it.
    if (!mSmokeTail) {
        auto tail = std::make_unique<SmokeTail>();
        mSmokeTail = tail.get();
        airport->Add_To_Level_Layer(std::move(tail));
    }
    // Taken half a frame ahead, as the puffs spread over the coming frame.
    const float half = 0.5f * seconds;
    const Vector2f ground = mVelocity + mAcceleration * half;
    const float climb = mVerticalSpeed + mVerticalAcceleration * half;
    // Climbing lifts the drawn position, so the climb is taken off the smoke's y velocity.
    mSmokeTail->Feed(Drawn_Position(), Get_Z() - 1.0f, Vector2f(ground.x, ground.y - climb), seconds);
}

void Airplane::Update_Indicators(float seconds)
{
    // The bubble shows a refusal's thought for a while, and otherwise what a
    // standing airplane with nothing to do wants.
    if (mThoughtTimer > 0.0f) {
        // A refusal's thought comes first; a standing airplane with no orders shows what it wants;
        // otherwise there is no thought (−1).
        mDisplayedThought = mShownThought;
        mThoughtTimer = std::max(0.0f, mThoughtTimer - seconds);
    } else if (mState == Standing && mOrders.empty()) {
        mDisplayedThought = mThought;
    } else {
        mDisplayedThought = -1;
    }
    mBubbleAmount = Fade(mBubbleAmount, mDisplayedThought >= 0, Bubble_Rate * seconds);
    // The queue trail shows while the airplane waits, in the air or standing, with orders.
    const bool trail = (mState == In_Air || mState == Standing) && !mOrders.empty();
    mQueueTrailAmount = Fade(mQueueTrailAmount, trail, Queue_Trail_Rate * seconds);
    mHoverAmount = Fade(mHoverAmount, mHovered, Hover_Rate * seconds);
    Update_Highlight(seconds);
    mGearAmount = Move_Towards(mGearAmount, mGearDown ? 1.0f : 0.0f, Gear_Rate * seconds);
    mColourBlend = std::max(0.0f, mColourBlend - Colour_Blend_Rate * seconds);
    mPopTimer = std::max(0.0f, mPopTimer - seconds);
    mPropellerPhase = std::fmod(mPropellerPhase + Tuning().mPropellersSpeed.value * seconds, Propeller_Frames);
    for (FloatingText& text : mTexts)
        text.age += seconds;
    // Texts are aged, then the finished ones dropped.
    std::erase_if(mTexts, [](const FloatingText& text) { return text.Is_Over(); });
}

// Lit while selected; a hovered improvement lights it for one frame only.
void Airplane::Update_Highlight(float seconds)
{
    // While selected the highlight is forced on; otherwise it is cleared after this update, so a
    // hover that sets it lights the airplane for one frame, and the fader then fades it out.
    if (Is_Selected())
        mHighlighted = true;
    mHighlightFader = Fade(mHighlightFader, mHighlighted, Highlight_Rate * seconds);
    // The highlight time runs while lit or still fading, and resets to 0 once fully dark.
    mHighlightTime = mHighlighted || mHighlightFader > 0.0f ? mHighlightTime + seconds : 0.0f;
    if (!Is_Selected())
        mHighlighted = false;
}

// ============================================================================
// Drawing
// ============================================================================

void Airplane::Fill_Pose(AirplanePose& pose) const
{
    pose.type = mType;
    pose.female = mFemale;
    pose.position = mPosition;
    pose.altitude = mAltitude;
    pose.pitch = mPitch;
    pose.perspective = mPerspective;
    pose.facing_left = mFacingLeft;
    pose.hover = mHoverAmount;
    pose.highlighted = mHighlighted || Is_Selected();
    pose.highlight_fader = mHighlightFader;
    pose.highlight_time = mHighlightTime;
    pose.colour = mColour;
    pose.previous_colour = mPreviousColour;
    pose.colour_blend = mColourBlend;
    pose.energy = mEnergy;
    pose.mouth_frame = mFace.Get_Mouth_Frame();
    pose.eyebrow_angle = mFace.Get_Eyebrow_Angle();
    pose.eyes_closed = mFace.Are_Eyes_Closed();
    pose.pupil_offset = mFace.Get_Pupils();
    pose.propeller_phase = mPropellerPhase;
    pose.gear_amount = mGearAmount;
    pose.wheel_phase = mWheelPhase;
    pose.seaplane = mSeaplane;
    pose.needs = mNeeds;
    pose.state = mState;
    pose.phase_timer = mPhaseTimer;
    pose.passenger = mPassenger;
    // While no thought is displayed, the last shown one keeps the fading bubble's icon.
    pose.thought = mDisplayedThought >= 0 ? mDisplayedThought : mShownThought;
    pose.thought_timer = mThoughtTimer;
    pose.bubble_amount = mBubbleAmount;
    pose.queue_trail_amount = mQueueTrailAmount;
    pose.front_order_icon = nullptr;
    // The front order's icon is looked up by the place's icon number and used only when that
    // resource exists.
    if (!mOrders.empty()) {
        const int icon = mOrders.front().place->Get_Thought_Icon_Number();
        const std::string id = "INDICATORS.THOUGHT_ICONS." + std::to_string(icon);
        const ResourceManager& resources = GameServices::Get().Get_Resources();
        if (resources.Find_Resource(id))
            pose.front_order_icon = resources.Get_Surface(id);
    }
    // The pose points at the airplane's own texts, so it is only usable while the airplane exists
    // and is unchanged.
    pose.floating_texts = &mTexts;
}

// Drawing changes nothing in play.
void Airplane::Draw()
{
    // The renderer is made on first draw and dropped after loading.
    if (!mRenderer)
        mRenderer = std::make_unique<AirplaneRenderer>();
    AirplanePose pose;
    Fill_Pose(pose);
    mRenderer->Draw(pose);
}

// ============================================================================
// Saving
// ============================================================================

void Airplane::Serialize(Archive& archive)
{
    // Fields are read in the same order they are written; moving one changes the archive's layout.
    ZObject::Serialize(archive);
    (archive & mType & mFemale & mColour & mPreviousColour & mColourBlend & mPassenger);
    mNeeds.Serialize(archive);
    (archive & mState & mSubState & mPhaseTimer & mPosition & mVelocity & mAcceleration & mAltitude & mVerticalSpeed &
     mVerticalAcceleration & mPitch & mPerspective & mFacingLeft & mEnergy & mMood);

    // When loading, the count is read first and the vector sized by it, then each order is read
    // into place.
    int32_t orders = static_cast<int32_t>(mOrders.size());
    archive.Serialize_Count(orders);
    if (archive.Is_Loading())
        mOrders.assign(static_cast<size_t>(orders), Order());
    for (Order& order : mOrders) {
        (archive & order.ticket & order.place);
        // Tickets are drawn from a place's counter, which starts at 1.
        if (archive.Is_Loading())
            ArchiveChecks::Check_Range(order.ticket, 1, std::numeric_limits<int>::max(), "Airplane", "order ticket");
    }
    (archive & mCurrentOrderPlace & mStandingPlace & mStopSpot);
    (archive & mWaypoint & mNextWaypoint & mDestination & mRemainingDistance);

    (archive & mThought & mShownThought & mThoughtTimer & mBubbleAmount & mBubbleCentre & mQueueTrailAmount &
     mTalkTimer & mSmokeTimer);
    // The face saves its own state between the airplane's fields.
    mFace.Serialize(archive);
    (archive & mPropellerPhase & mHoverAmount & mHighlighted & mHighlightFader & mSeaplane & mGearAmount &
     mWheelPhase);

    // Floating texts follow the same pattern: count first, then each text.
    int32_t texts = static_cast<int32_t>(mTexts.size());
    archive.Serialize_Count(texts);
    if (archive.Is_Loading())
        mTexts.assign(static_cast<size_t>(texts), FloatingText());
    for (FloatingText& text : mTexts)
        text.Serialize(archive);

    // Kept beside the fields above: the way it came in, the runway's way,
    // the stop spot's factor and the state of its faders and smoke.
    (archive & mFromRight & mRunwayFlag & mStopSpotFactor & mDisplayedThought & mHovered & mHighlightTime & mPopTimer &
     mGearDown & mTyreSmoke & mRingTimer);

    // After loading: the fields are checked, orders whose place did not come back are dropped, the
    // queue is trimmed to Max_Orders counting the current place, the unsaved smoke tail and
    // renderer are forgotten, and the voice is loaded again.
    if (archive.Is_Loading()) {
        Check_Loaded();
        std::erase_if(mOrders, [](const Order& order) { return order.place == nullptr; });
        while (Get_Orders_In_Hand() > Max_Orders)
            mOrders.pop_back();
        mSmokeTail = nullptr;
        mRenderer.reset();
        Load_Resources();
    }
}

// What a damaged session could hold that the airplane would later use as a
// table row, a palette index, a state to switch on or a position to move.
void Airplane::Check_Loaded() const
{
    using namespace ArchiveChecks;
    const char* const me = "Airplane";
    // Each check gives the range a loaded value must lie in before it is used as a table row,
    // palette index or switch case.
    Check_Range(mType, 0, S_AirplaneDescriptorTable::Get_Instance()->Get_Count(), me, "type");
    Check_Range(mColour, PLANE_COLOR_NULL, PLANE_COLOR_BLACK, me, "colour");
    Check_Range(mPreviousColour, PLANE_COLOR_NULL, PLANE_COLOR_BLACK, me, "previous colour");
    Check_Range(mPassenger, PASSENGERS_NORMAL, PASSENGERS_COUNT - 1, me, "passenger");
    // The state must lie between In_Air and Landing in the enum's numbering.
    Check_Range(mState, In_Air, Landing, me, "state");
    // Circling knows four phases, landing four of five numbers; the other
    // states keep whatever the last of those left.
    Check_Range(mSubState, Flying_Right, mState == In_Air ? Turning_At_Right : Roll, me, "sub-state");
    // Flying_Left lies inside the landing range by number but is not a landing phase, so it is
    // refused on its own.
    if (mState == Landing && mSubState == Flying_Left)
        Refuse(me, "sub-state", std::to_string(mSubState), "not a phase of the landing");
    Check_Range(mPerspective, 0, 2, me, "perspective");
    Check_Range(mMood, 0, 3, me, "mood");
    Check_Range(mThought, 0, Thought_Icon_Count - 1, me, "thought");
    Check_Range(mShownThought, 0, Thought_Icon_Count - 1, me, "shown thought");
    // −1 is allowed here, meaning no bubble.
    Check_Range(mDisplayedThought, -1, Thought_Icon_Count - 1, me, "displayed thought");
    // Positions and motion must be finite, since Update moves and compares them every frame.
    Check_Finite_Points(me, {{"position", mPosition},
                             {"velocity", mVelocity},
                             {"acceleration", mAcceleration},
                             {"bubble centre", mBubbleCentre}});
    Check_Finite(me, {{"depth", Get_Z()},
                      {"colour blend", mColourBlend},
                      {"phase timer", mPhaseTimer},
                      {"altitude", mAltitude},
                      {"vertical speed", mVerticalSpeed},
                      {"vertical acceleration", mVerticalAcceleration},
                      {"pitch", mPitch},
                      {"energy", mEnergy},
                      {"remaining distance", mRemainingDistance},
                      {"thought timer", mThoughtTimer},
                      {"stop spot factor", mStopSpotFactor},
                      {"propeller phase", mPropellerPhase},
                      {"wheel phase", mWheelPhase}});
    // Each floating text's start point and age are checked as well.
    for (const FloatingText& text : mTexts) {
        Check_Finite_Points(me, {{"text position", text.start}});
        Check_Finite(me, {{"text age", text.age}});
    }
}
