#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/object/ZObject.h"
#include "game/actors/AirplaneFace.h"
#include "game/actors/AirplaneVoice.h"
#include "game/actors/FloatingText.h"
#include "game/actors/NeedFlags.h"

#include <memory>
#include <string>
#include <vector>

class AirplaneRenderer;
class AirportInterface;
class Graph_Node;
class Place;
class SmokeTail;
struct AirplanePose;
struct PlaneToPlace;

// The game's central actor: an airplane that arrives in the air, circles until
// the player sends it to a runway, lands, taxis from place to place along the
// routing graph following the orders it was given, is served, takes off and
// leaves. Its patience ("energy") runs down while it waits; when it runs out
// in the air the airplane leaves in anger and costs points.
class Airplane : public ZObject
{
public:
    enum State
    {
        In_Air = 0,
        Leaving = 1,
        Standing = 2,
        Taxiing = 3,
        Loading = 4,
        Unloading = 5,
        In_Hangar = 6,
        Fueling = 7,
        Painting = 8,
        Washing = 9,
        At_Luggage = 10,
        Take_Off_Roll = 11,
        Climbing = 12,
        Landing = 13,
    };

    // Phases of the circling (state 0) and of the landing (state 13).
    enum Sub_State
    {
        Flying_Right = 0,
        Flying_Left = 1,
        Turning_At_Left = 2,
        Turning_At_Right = 3,
        Going_Out = 0,
        Approach = 2,
        Touch_Down = 3,
        Roll = 4,
    };

    // What the airplane wants next, shown in its thought bubble.
    enum Thought
    {
        Wants_Runway_To_Land = 0,
        Wants_Gate_To_Unload = 1,
        Wants_Hangar = 2,
        Wants_Gas_Station = 3,
        Wants_Luggage = 5,
        Wants_Gate_To_Load = 6,
        Wants_Runway_To_Leave = 7,
    };

    // The bubble's icons "INDICATORS.ICONS.0".."8" a thought picks.
    static constexpr int Thought_Icon_Count = 9;

    // Patience at arrival; it falls while the airplane waits.
    static constexpr float Initial_Energy = 1.3f;
    // Patience never rises above this by refills.
    static constexpr float Max_Added_Energy = 1.2f;
    // Patience stops falling here.
    static constexpr float Min_Energy = -0.3f;
    static constexpr int Max_Orders = 8;

    Airplane() = default;
    // A bare airplane of a type, not yet flying anywhere (tools and tests).
    Airplane(int type, int colour, bool female);
    // The airplane of a schedule entry, arriving; services it does not need
    // start done. A seaplane stands on floats instead of wheels.
    Airplane(const PlaneToPlace& entry, bool seaplane);
    ~Airplane() override;

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    // False once it has flown off the screen (the airport forgets it then).
    bool Update(float seconds) override;
    void Draw() override;
    using ZObject::Draw;

    // ---- What the airport and the places read -------------------------------
    int Get_State() const { return mState; }
    int Get_Sub_State() const { return mSubState; }
    const Vector2f& Get_Position() const { return mPosition; }
    const Vector2f& Get_Velocity() const { return mVelocity; }
    float Get_Altitude() const { return mAltitude; }
    float Get_Pitch() const { return mPitch; }
    int Get_Perspective() const { return mPerspective; }
    bool Is_Facing_Left() const { return mFacingLeft; }
    int Get_Descriptor_Type() const { return mType; }
    int Get_Colour() const { return mColour; }
    bool Is_Female() const { return mFemale; }
    int Get_Passenger() const { return mPassenger; }
    bool Is_Seaplane() const { return mSeaplane; }

    NeedFlags& Get_Needs() { return mNeeds; }
    const NeedFlags& Get_Needs() const { return mNeeds; }

    // Patience as the places pay by it: clamped to 0..1.
    float Get_Energy() const;
    // The raw patience, from -0.3 (long gone) to 1.3 (just arrived).
    float Get_Raw_Energy() const { return mEnergy; }
    void Set_Raw_Energy(float energy) { mEnergy = energy; }
    // 0 happy, 1 normal, 2 upset, 3 mad.
    int Get_Mood() const { return mMood; }

    // ---- Orders (the airport, on clicks) ------------------------------------
    // Queues an order to `place`; false when it is refused.
    bool Add_Order(Place& place);
    // Drops every queued order ("queue cancelled" over the airplane).
    void Cancel_Orders();
    // The same before a new order ("rerouting" over the airplane).
    void Reroute();
    bool Is_Selectable() const;
    // Numbered flags at the places of the orders, while selected.
    void Refresh_Queue_Flags();
    // The airport has just made it the selected airplane.
    void Select();
    void Set_Hovered(bool hovered) { mHovered = hovered; }
    // Lit for this frame (a hovered improvement would refill it).
    void Set_Highlighted() { mHighlighted = true; }

    int Get_Order_Count() const { return static_cast<int>(mOrders.size()); }
    // The queued orders and the place it is on its way to: at most
    // Max_Orders, one numbered flag each.
    int Get_Orders_In_Hand() const;
    Place* Get_Order_Place(int index) const;
    int Get_Order_Ticket(int index) const;
    // An order to a place of this type is queued, or is the one it is on its
    // way to (taxiing there, or landing): places judge what it still needs by
    // both, as the queue flags count both.
    bool Has_Order_Of_Type(int place_type) const;
    Place* Get_Current_Order_Place() const { return mCurrentOrderPlace; }
    Place* Get_Standing_Place() const { return mStandingPlace; }
    // The waypoint it stands on or drives to next, and where it is going.
    Graph_Node* Get_Waypoint() const { return mWaypoint; }
    Graph_Node* Get_Destination() const { return mDestination; }

    // ---- The thought bubble (the airport clicks on it) ----------------------
    int Get_Thought() const { return mThought; }
    // The thought in the bubble now, or -1 while the bubble is closing.
    int Get_Shown_Thought() const { return mDisplayedThought; }
    float Get_Thought_Timer() const { return mThoughtTimer; }
    float Get_Bubble_Amount() const { return mBubbleAmount; }
    const Vector2f& Get_Bubble_Centre() const { return mBubbleCentre; }
    float Get_Highlight_Fader() const { return mHighlightFader; }
    bool Is_Highlighted() const { return mHighlighted; }
    const std::vector<FloatingText>& Get_Floating_Texts() const { return mTexts; }
    const AirplaneFace& Get_Face() const { return mFace; }

    // ---- Called by places ----------------------------------------------------
    void Begin_Unloading();
    void Unloading_Done();
    void Begin_Loading();
    void Loading_Done();
    void Begin_Fueling();
    void Fueling_Done();
    void Begin_Repair();
    // Leaves the hangar by driving to `exit_node`.
    void Repair_Done(Graph_Node* exit_node);
    void Begin_Luggage();
    void Luggage_Done();
    void Begin_Wash();
    void Wash_Done();
    void Begin_Painting();
    void Painting_Done();
    void Set_Colour(int colour);
    // Starts the take-off roll, to the right when `runway_direction` is set.
    void Launch(bool runway_direction);
    // A stop spot's patience factor applies while parked on it (1 = none).
    void Park_On_Stop_Spot(Place& spot, float patience_factor);
    void Leave_Stop_Spot();
    void Add_Energy(float amount);
    // Cash sound and the points 90 pixels above the airplane.
    void Show_Points(int points);
    void Show_Text(const std::u16string& text, const std::string& font_id);

    // Everything its drawing reads, for this frame.
    void Fill_Pose(AirplanePose& pose) const;

private:
    struct Order
    {
        int ticket = 0;
        Place* place = nullptr;
    };

    void Enter_Field();
    void Load_Resources();
    // Refuses values read from a session that the airplane cannot use.
    void Check_Loaded() const;

    // Orders
    bool Ticket_Allows(const Place& place, int ticket) const;
    bool Front_Ticket_Allows() const;
    int First_Order_Number() const;
    void Take_Next_Order();
    void Clear_Queue();
    void Refuse_At_Front();
    void Update_Standing();
    void Skip_Needless_Orders();
    void Check_Deadlock();
    void Swap_Cycle(const std::vector<Place*>& cycle);

    // Flight and taxiing
    void Update_In_Air(float seconds);
    void Place_Bubble();
    void Turn(float seconds, float direction, float end_y, int next_sub_state);
    void Try_Landing_Order();
    void Start_Landing(Place& runway);
    void Leave_In_Anger();
    void Update_Landing(float seconds);
    void Begin_Approach();
    void Begin_Touch_Down();
    void End_Landing_Roll();
    void Update_Taxiing(float seconds);
    void Drive_Towards_Waypoint();
    void Plan_Next_Waypoint();
    void Arrive_At_Destination();
    void Update_Take_Off(float seconds);
    void Set_Heading(float degrees);
    void Integrate(float seconds);

    // Patience, face, indicators and effects
    void Update_Patience(float seconds);
    void Update_Mood();
    void Update_Black_Smoke(float seconds);
    void Update_Ground_Effects(float seconds);
    void Set_Tyre_Smoke(bool on);
    void Feed_Tyre_Smoke(float seconds);
    void Update_Indicators(float seconds);
    void Update_Highlight(float seconds);
    void Judge(bool arrival);
    void Show_Thought();
    void Idle_Voice();
    void Say(AirplaneVoice::Sound sound);
    void Show_Message(const std::string& text_id);
    void Show_Text_At(const std::u16string& text, const std::string& font_id, float lift);
    int Next_Service_Thought() const;
    Vector2f Drawn_Position() const;
    bool Is_Selected() const;

    // ---- Identity ----
    int mType = 0;
    bool mFemale = false;
    int mColour = 0;
    int mPreviousColour = 0;
    float mColourBlend = 0.0f;
    int mPassenger = 0;
    bool mFromRight = false;
    NeedFlags mNeeds;

    // ---- State machine and motion ----
    int mState = In_Air;
    int mSubState = Flying_Right;
    float mPhaseTimer = 0.0f;
    Vector2f mPosition;
    Vector2f mVelocity;
    Vector2f mAcceleration;
    float mAltitude = 0.0f;
    float mVerticalSpeed = 0.0f;
    float mVerticalAcceleration = 0.0f;
    float mPitch = 0.0f;
    int mPerspective = 0;
    bool mFacingLeft = true;
    // Landing: the runway lies to the right of where it goes out (its
    // orientation is 0). Take-off: the roll goes to the right.
    bool mRunwayFlag = false;

    // ---- Patience ----
    float mEnergy = Initial_Energy;
    int mMood = 0;

    // ---- Orders and path ----
    std::vector<Order> mOrders;
    Place* mCurrentOrderPlace = nullptr;
    Place* mStandingPlace = nullptr;
    Place* mStopSpot = nullptr;
    float mStopSpotFactor = 1.0f;
    Graph_Node* mWaypoint = nullptr;
    Graph_Node* mNextWaypoint = nullptr;
    Graph_Node* mDestination = nullptr;
    float mRemainingDistance = 0.0f;

    // ---- Thoughts and indicators ----
    int mThought = Wants_Runway_To_Land;
    int mShownThought = Wants_Runway_To_Land;
    float mThoughtTimer = 0.0f;
    int mDisplayedThought = -1;
    float mBubbleAmount = 0.0f;
    Vector2f mBubbleCentre;
    float mQueueTrailAmount = 0.0f;
    float mTalkTimer = 0.0f;
    float mSmokeTimer = 0.0f;

    // ---- Face and propellers ----
    AirplaneFace mFace;
    float mPropellerPhase = 0.0f;

    // ---- Hover and highlight ----
    bool mHovered = false;
    float mHoverAmount = 0.0f;
    bool mHighlighted = false;
    float mHighlightFader = 0.0f;
    float mHighlightTime = 0.0f;
    float mPopTimer = 0.0f;

    // ---- Gear and ground effects ----
    bool mSeaplane = false;
    bool mGearDown = false;
    float mGearAmount = 0.0f;
    float mWheelPhase = 0.0f;
    bool mTyreSmoke = false;
    float mRingTimer = 0.0f;

    std::vector<FloatingText> mTexts;

    // ---- Not saved ----
    // The tyre smoke being laid; the airport's level layer owns it. After a
    // saved game is read back a fresh tail is started.
    SmokeTail* mSmokeTail = nullptr;
    AirplaneVoice mVoice;
    // Made on the first drawing, so airplanes that are never drawn (tests,
    // tools) look no pictures up.
    std::unique_ptr<AirplaneRenderer> mRenderer;
};
