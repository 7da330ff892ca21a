/*
 * Drives Airplane through a real Airport set up in a temporary data folder, checking orders,
 * flight, patience, judgements, awards and saving. SetUp writes and loads a one-type plane table
 * before any airplane exists. Each test builds its field from Stand places, which are test doubles
 * whose answers are plain fields, and from graph waypoints joined to the places' nodes. Run_Until
 * steps the whole airport one frame at a time until a condition holds. Store and Round_Trip write
 * the graph, the places and one airplane to bytes, read them into fresh objects and write them
 * again, so equal bytes show that a save keeps everything.
 */
#include "engine/core/TextConversion.h"
#include "engine/core/archive/ArchiveReader.h"
#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/FileMem.h"
#include "engine/core/file/MemoryOutputFile.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/actors/Airplane.h"
#include "game/actors/Graph.h"
#include "game/actors/Place.h"
#include "game/actors/PlaneToPlace.h"
#include "game/actors/QueueFlag.h"
#include "game/actors/QueueFlags.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "support/DataFolderTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// Type 0 needs 100 s (male) or 50 s (female) to lose all its patience.
const char* const kPlanes = R"(<PlaneDescriptorTable Count="0">
  <Plane Type="0" GatePoints="80" RunwayPoints="50" LeavingPoints="75" LoadingTime="5"
         MaleEnergyFallTime="100" FemaleEnergyFallTime="50"/>
</PlaneDescriptorTable>)";

// One frame at sixty per second. Loops of 600 updates are therefore ten seconds of play, and 120
// updates are two seconds.
constexpr float Frame = 1.0f / 60.0f;

// A place of any kind whose answers the test sets. It is held by the
// airplane it was reserved for until that airplane has moved on, and it may
// be blocked for everyone.
class Stand : public Place
{
public:
    // Needed by Create_Default<Stand> in the registration below, which builds an empty Stand that
    // the archive then fills.
    Stand() = default;
    Stand(const Vector2f& node, int type, float orientation = 0.0f) : Place(node, 12, orientation), mType(type)
    {
        // Moves the place's own position onto its node as well, so it sits where the graph node
        // was made.
        Set_Position(node);
    }

    // The same name is registered below, which lets Round_Trip's reader make a fresh Stand from
    // the stored bytes.
    const char* Get_Class_Name() const override { return "Stand"; }
    void Serialize(Archive& archive) override
    {
        // Writing and reading go through this same sequence, so the fields must stay in this
        // order. on_service is not stored, so a Stand read back has no service callback;
        // Round_Trip only compares bytes, so that does not matter there.
        Place::Serialize(archive);
        (archive & mType & mReserved & accepts & needed & skippable & blocked & services);
    }
    bool Update(float seconds) override
    {
        // Lets Place do its own per-frame work before the reservation is checked.
        Place::Update(seconds);
        Airplane* airplane = Get_Current_Airplane();
        // Drops the reservation once its airplane neither stands here nor has this place as its
        // current order, that is, once it has moved on. An airplane that is merely on its way
        // keeps the place.
        if (mReserved && airplane && airplane->Get_Standing_Place() != this &&
            airplane->Get_Current_Order_Place() != this)
            Free();
        return true;
    }
    int Get_Type() const override { return mType; }
    void Free() override
    {
        // Clears both halves of a reservation together, so Is_Busy stops refusing other airplanes.
        mReserved = false;
        Set_Current_Airplane(nullptr);
    }
    bool Is_Needed_By(Airplane&) override { return needed; }
    bool Start_Service(Airplane& airplane) override
    {
        // Counts every call, even with no callback set. Tests read the count to see how many times
        // an airplane was served here.
        ++services;
        // Without a callback the service always succeeds. Runway_Service and Gate_Service are the
        // callbacks the tests plug in.
        return on_service ? on_service(airplane) : true;
    }
    void Reserve(Airplane& airplane) override
    {
        mReserved = true;
        Set_Current_Airplane(&airplane);
    }
    bool Is_Busy(Airplane& airplane) override
    {
        // A blocked place refuses everyone. A reserved place refuses every airplane except the one
        // holding the reservation.
        return blocked || (mReserved && Get_Current_Airplane() != &airplane);
    }
    bool Can_Accept(Airplane& airplane, bool show_hint) override
    {
        // A refusal shows a hint only when the caller asks for one. Add_Order on a first order is
        // such a caller (see the refused-first-order test).
        if (!accepts && show_hint)
            Request_Hint(airplane, 2);
        return accepts;
    }
    bool Is_Skippable(Airplane&) override { return skippable; }
    void Load_Resources() override {}

    // Answers the tests set directly: whether the place can take the airplane, is needed by it,
    // may be skipped on the way, or is blocked.
    bool accepts = true;
    bool needed = true;
    bool skippable = false;
    bool blocked = false;
    // Number of Start_Service calls so far.
    int services = 0;
    // Optional part the place plays when service starts; its return value becomes Start_Service's
    // answer.
    std::function<bool(Airplane&)> on_service;

private:
    // Stands are gates unless Add_Stand is given another type.
    int mType = Gate_Place;
    bool mReserved = false;
};

// Static registration at load time, so the class can be created by name before any test runs.
const ClassRegistration registration("Stand", &Create_Default<Stand>);

// A runway's part in a life: it pays nothing, and launches an airplane that
// comes to it on the ground.
bool Runway_Service(Airplane& airplane)
{
    // The service call made while landing is answered with true and leaves the airplane as it is.
    // Any later call, made while it stands on the runway, starts the take-off.
    if (airplane.Get_State() == Airplane::Landing)
        return true;
    airplane.Launch(true);
    return false;
}

// A gate's part: unloading first, then loading.
bool Gate_Service(Airplane& airplane)
{
    // The first call, before Need::Unloaded is set, starts unloading. The next one, after
    // unloading is done, starts loading. The whole-visit test expects exactly two services at the
    // gate for this reason.
    if (airplane.Get_Needs().Has(Need::Unloaded))
        airplane.Begin_Loading();
    else
        airplane.Begin_Unloading();
    return true;
}

// Each test gets its own data folder with the "airplane_" prefix and a fresh Airport member.
class AirplaneTest : public DataFolderTest
{
protected:
    AirplaneTest() : DataFolderTest("airplane_") {}

    void SetUp() override
    {
        // The folder must exist before planes.xml is written into it.
        DataFolderTest::SetUp();
        Write("planes.xml", kPlanes);
        // The airplane table is a singleton. Loading it here, before any airplane is created,
        // makes type 0 known to Create_Airplane.
        S_AirplaneDescriptorTable::Get_Instance()->Load_File("planes.xml", RESOURCES_DIRECTORY);
        // Opening and closing a level layer with nothing in it gives an empty level for the test
        // to fill.
        airport.Begin_Level_Layer();
        airport.Finalize_Level_Layer();
    }

    void TearDown() override
    {
        // The users manager is a singleton. Users created by one test would otherwise still exist,
        // and still be current, in the next one.
        S_UsersManager::Get_Instance()->Clear_Users();
        DataFolderTest::TearDown();
    }

    Stand& Add_Stand(const Vector2f& node, int type = Place::Gate_Place, float orientation = 0.0f)
    {
        // The airport takes ownership and hands back a Place reference. The cast holds because the
        // object was just made as a Stand.
        return static_cast<Stand&>(airport.Add_Place(std::make_unique<Stand>(node, type, orientation)));
    }

    Stand& Add_Runway(const Vector2f& node)
    {
        Stand& runway = Add_Stand(node, Place::Runway_Place, 0.0f);
        // Runways take off airplanes that stand on them; tests that want a plain place clear
        // on_service again.
        runway.on_service = Runway_Service;
        return runway;
    }

    Graph_Node* Add_Waypoint(const Vector2f& position) { return airport.Get_Graph().Add_Node(position, false); }
    // ASSERT_TRUE inside a void helper ends only this helper on failure, not the calling test.
    void Join(Place& a, Graph_Node* b) { ASSERT_TRUE(airport.Get_Graph().Join(a.Get_Node(), b)); }
    void Join(Graph_Node* a, Graph_Node* b) { ASSERT_TRUE(airport.Get_Graph().Join(a, b)); }

    Airplane& New_Airplane(bool female = false, int passenger = PASSENGERS_NORMAL)
    {
        // Every airplane gets the same colour; only sex and passenger kind vary, since those
        // change how fast patience falls.
        PlaneToPlace entry;
        entry.mFemale = female;
        entry.mPassengers = passenger;
        entry.mColor = PLANE_COLOR_GREEN;
        return airport.Create_Airplane(entry);
    }

    // Runs the field frame by frame until `done` holds; false after a minute.
    bool Run_Until(const std::function<bool()>& done, float limit = 60.0f)
    {
        // The condition is checked only after each update, so one that already holds still costs a
        // frame. The default limit of 60 s is 3600 frames.
        for (float t = 0.0f; t < limit; t += Frame) {
            airport.Update(Frame);
            if (done())
                return true;
        }
        return false;
    }

    // Orders the runway and waits for the airplane to stand on it. Any ASSERT failing here returns
    // only from Land, so the caller goes on.
    void Land(Airplane& airplane, Stand& runway)
    {
        ASSERT_TRUE(airplane.Add_Order(runway));
        // Standing, not Landing, marks the end, so the runway's service has run once the wait is
        // over.
        ASSERT_TRUE(Run_Until([&] { return airplane.Get_State() == Airplane::Standing; }));
        ASSERT_EQ(airplane.Get_Standing_Place(), &runway);
    }

    // Owns every place, node and airplane the test makes; tests keep references into it.
    Airport airport;
};

// ---- Saving ----------------------------------------------------------------

std::vector<uint8_t> Store(Graph& graph, const std::vector<Place*>& places, Airplane* airplane)
{
    // The writer lives in an inner block, so it is finished with before the bytes are taken from
    // the file.
    MemoryOutputFile file;
    {
        ArchiveWriter writer(file);
        graph.Serialize(writer);
        // The count goes first so the reader can size its list before reading the places one by
        // one.
        int32_t count = static_cast<int32_t>(places.size());
        writer.Serialize_Count(count);
        for (Place* place : places)
            (writer & place);
        (writer & airplane);
    }
    return file.Get_Bytes();
}

// The field read back into fresh objects, then stored again: what a saved
// session would hold, byte for byte.
std::vector<uint8_t> Round_Trip(const std::vector<uint8_t>& bytes)
{
    // Everything is rebuilt from bytes alone. Places are created through the class registry by the
    // names they were stored under.
    Graph graph;
    std::vector<std::unique_ptr<Place>> places;
    std::unique_ptr<Airplane> airplane;
    {
        FileMem file(bytes);
        ArchiveReader reader(file);
        graph.Serialize(reader);
        int32_t count = 0;
        reader.Serialize_Count(count);
        // Empty pointers are made first, then each is filled by the reader with a new object.
        places.resize(static_cast<size_t>(count));
        for (std::unique_ptr<Place>& place : places)
            (reader & place);
        (reader & airplane);
    }
    std::vector<Place*> raw;
    for (const std::unique_ptr<Place>& place : places)
        raw.push_back(place.get());
    // Storing the fresh objects again gives bytes that can be compared with the original. Any
    // field lost, added or reordered makes them differ.
    return Store(graph, raw, airplane.get());
}

} // namespace

// ============================================================================
// Orders
// ============================================================================

TEST_F(AirplaneTest, OrdersAreRefusedPastEightAndForPlacesAlreadyInHand)
{
    // Nine stands 60 units apart on one row: eight orders fill the hand and the ninth must fail.
    Airplane& airplane = New_Airplane();
    std::vector<Stand*> stands;
    for (int i = 0; i < 9; ++i)
        stands.push_back(&Add_Stand(Vector2f(50.0f + 60.0f * static_cast<float>(i), 200.0f)));

    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(airplane.Add_Order(*stands[static_cast<size_t>(i)])) << i;
    EXPECT_FALSE(airplane.Add_Order(*stands[8])) << "a ninth order";
    EXPECT_EQ(airplane.Get_Order_Count(), 8);
    // Tickets are the places' own counters.
    EXPECT_EQ(airplane.Get_Order_Ticket(0), 1);
    // Stand 8 still hands out 1 as its first ticket, which shows the refused order never drew one.
    EXPECT_EQ(stands[8]->Take_Ticket(), 1) << "a refused order takes no ticket";

    // Once the hand is empty, the checks below cannot be refused for being full.
    airplane.Cancel_Orders();
    EXPECT_EQ(airplane.Get_Order_Count(), 0);
    ASSERT_TRUE(airplane.Add_Order(*stands[0]));
    EXPECT_FALSE(airplane.Add_Order(*stands[0])) << "already queued";
    // Add_Order asks Is_Needed_By, so a stand that is not needed is refused even though the hand
    // has room.
    stands[1]->needed = false;
    EXPECT_FALSE(airplane.Add_Order(*stands[1])) << "not needed";
}

TEST_F(AirplaneTest, AFirstOrderThePlaceCannotTakeIsRefusedWithTheThought)
{
    // A new airplane is still in the air with no orders, so the gate is its first order.
    Airplane& airplane = New_Airplane();
    Stand& gate = Add_Stand({300, 200});
    gate.accepts = false;
    EXPECT_FALSE(airplane.Add_Order(gate));
    // The refusal starts a two-second thought at once; the next frame shows it, and an airplane in
    // the air is shown wanting a runway to land.
    EXPECT_EQ(airplane.Get_Thought_Timer(), 2.0f);
    airport.Update(Frame);
    EXPECT_EQ(airplane.Get_Shown_Thought(), Airplane::Wants_Runway_To_Land);

    // With an order queued already, the place is asked only when its turn comes.
    Stand& runway = Add_Runway({200, 300});
    ASSERT_TRUE(airplane.Add_Order(runway));
    // The gate still answers false, yet the order is taken, because it is second behind the
    // runway.
    EXPECT_TRUE(airplane.Add_Order(gate));
}

TEST_F(AirplaneTest, TheStandingPlaceAndTheOneItDrivesToCannotBeOrderedAgain)
{
    // Runway and gate are joined directly, so the airplane can taxi from one to the other.
    Stand& runway = Add_Runway({200, 300});
    Stand& gate = Add_Stand({400, 200});
    Join(runway, gate.Get_Node());
    Airplane& airplane = New_Airplane();
    Land(airplane, runway);

    // Standing on the runway counts as holding it, so a second order for it is refused.
    EXPECT_FALSE(airplane.Add_Order(runway)) << "standing there";
    ASSERT_TRUE(airplane.Add_Order(gate));
    // One frame is enough for the standing airplane to take its gate order and start taxiing.
    airport.Update(Frame);
    ASSERT_EQ(airplane.Get_State(), Airplane::Taxiing);
    EXPECT_EQ(airplane.Get_Current_Order_Place(), &gate);
    // The gate is now the current order place rather than a queued one, and it is refused all the
    // same.
    EXPECT_FALSE(airplane.Add_Order(gate)) << "driving there";
}

TEST_F(AirplaneTest, TheSelectedAirplaneFlagsEachOrderCountingThePlaceItDrivesTo)
{
    Stand& runway = Add_Runway({200, 300});
    Stand& gate = Add_Stand({400, 200});
    Stand& spot = Add_Stand({400, 400});
    Airplane& airplane = New_Airplane();
    // Flags are shown only for the selected airplane, which needs both the airport's selection and
    // the airplane's own Select.
    airport.Select_Airplane(&airplane);
    airplane.Select();
    ASSERT_TRUE(airplane.Add_Order(runway));
    ASSERT_TRUE(airplane.Add_Order(gate));
    // Two orders give four flags.
    EXPECT_EQ(airport.Get_Queue_Flags().Get_Flags().size(), 4u) << "two flags per order";
    airport.Update(Frame); // the runway is taken: it counts as number 1 until landed
    ASSERT_EQ(airplane.Get_State(), Airplane::Landing);
    // After the update the runway has left the queue but still counts, so one more order gives six
    // flags rather than four.
    ASSERT_TRUE(airplane.Add_Order(spot));
    airplane.Refresh_Queue_Flags();
    EXPECT_EQ(airport.Get_Queue_Flags().Get_Flags().size(), 6u);
}

// The place it drives to or lands on is one of its eight orders: a full
// hand shows flags 1 to 8, each once, and takes no ninth order.
TEST_F(AirplaneTest, AFullHandIsEightOrdersWithTheOneUnderWayAndFlagsOneToEight)
{
    // No graph joins are needed, since the airplane only lands and collects orders here.
    Stand& runway = Add_Runway({200, 300});
    std::vector<Stand*> stands;
    for (int i = 0; i < 9; ++i)
        stands.push_back(&Add_Stand(Vector2f(50.0f + 60.0f * static_cast<float>(i), 200.0f)));
    Airplane& airplane = New_Airplane();
    airport.Select_Airplane(&airplane);
    airplane.Select();
    ASSERT_TRUE(airplane.Add_Order(runway));
    // The runway becomes the order under way, which already fills one of the eight places in the
    // hand.
    airport.Update(Frame);
    ASSERT_EQ(airplane.Get_State(), Airplane::Landing);

    int taken = 0;
    // Add_Order returns bool, so adding it up counts the accepted orders: seven of the nine
    // stands, for eight in hand with the runway.
    for (Stand* stand : stands)
        taken += airplane.Add_Order(*stand);
    EXPECT_EQ(taken, 7);
    EXPECT_EQ(airplane.Get_Orders_In_Hand(), Airplane::Max_Orders);
    airplane.Refresh_Queue_Flags();
    std::multiset<int> numbers;
    for (const QueueFlag* flag : airport.Get_Queue_Flags().Get_Flags())
        numbers.insert(flag->Get_Number());
    std::multiset<int> expected;
    // Numbers 1 to 8, each twice, with no ninth number and no gap.
    for (int n = 1; n <= 8; ++n)
        expected.insert({n, n}); // each flag and its faint copy
    EXPECT_EQ(numbers, expected);
}

// Two airplanes standing on two runways; the gate stands next to the second.
TEST_F(AirplaneTest, AirplanesQueuedForOnePlaceGoInTicketOrderNotByDistance)
{
    // far_runway reaches the gate only through the middle waypoint; near_runway is joined to it
    // directly and lies close by.
    Stand& far_runway = Add_Runway({200, 300});
    Stand& near_runway = Add_Runway({600, 300});
    Stand& gate = Add_Stand({580, 200});
    Graph_Node* middle = Add_Waypoint({400, 250});
    Join(far_runway, middle);
    Join(middle, gate.Get_Node());
    Join(near_runway, gate.Get_Node());
    // Airplanes are updated in creation order, so the near one gets the first chance each frame.
    Airplane& near_airplane = New_Airplane(); // updated first
    Airplane& far_airplane = New_Airplane();
    ASSERT_TRUE(near_airplane.Add_Order(near_runway));
    Land(far_airplane, far_runway);
    // Both airplanes land: the far one through Land, the near one in the frames run after it.
    ASSERT_TRUE(Run_Until([&] { return near_airplane.Get_State() == Airplane::Standing; }));

    // The gate is blocked for one frame, so both orders are queued before either airplane can
    // move; the far one takes its ticket first.
    gate.blocked = true;
    ASSERT_TRUE(far_airplane.Add_Order(gate));
    ASSERT_TRUE(near_airplane.Add_Order(gate));
    airport.Update(Frame);
    gate.blocked = false;
    // With the gate free, the far airplane, holding the earlier ticket, is the one to go, even
    // though the near one is updated first and is nearer.
    airport.Update(Frame);
    EXPECT_EQ(far_airplane.Get_State(), Airplane::Taxiing);
    EXPECT_EQ(far_airplane.Get_Current_Order_Place(), &gate);
    EXPECT_EQ(near_airplane.Get_State(), Airplane::Standing);
    EXPECT_EQ(near_airplane.Get_Order_Count(), 1);

    ASSERT_TRUE(Run_Until([&] { return far_airplane.Get_Standing_Place() == &gate; }));
    EXPECT_EQ(gate.services, 1);
    // The far airplane holds the gate by standing on it, so the near one keeps its single order
    // and waits.
    EXPECT_EQ(near_airplane.Get_Order_Count(), 1) << "still waiting for the gate";
}

TEST_F(AirplaneTest, TwoAirplanesWantingEachOthersPlaceSwapAtOnce)
{
    // Two ways, upper and lower, join the two places, so the airplanes can pass each other.
    Stand& left = Add_Runway({200, 300});
    Stand& right = Add_Runway({600, 300});
    Graph_Node* upper = Add_Waypoint({400, 250});
    Graph_Node* lower = Add_Waypoint({400, 350});
    Join(left, upper);
    Join(upper, right.Get_Node());
    Join(left, lower);
    Join(lower, right.Get_Node());
    // Without a service callback neither runway launches the airplane standing on it, so both stay
    // on the ground.
    left.on_service = right.on_service = nullptr; // plain places here: no take-off
    Airplane& first = New_Airplane();
    Airplane& second = New_Airplane();
    ASSERT_TRUE(second.Add_Order(right));
    Land(first, left);
    ASSERT_TRUE(Run_Until([&] { return second.Get_State() == Airplane::Standing; }));

    // Each airplane wants the place the other stands on. Neither place is free, yet both start
    // moving in the same frame.
    ASSERT_TRUE(first.Add_Order(right));
    ASSERT_TRUE(second.Add_Order(left));
    airport.Update(Frame);
    // The swap writes this award line to the log.
    EXPECT_THAT(New_Log(), testing::HasSubstr("award 24 earned (data 2)"));
    EXPECT_EQ(first.Get_Current_Order_Place(), &right);
    EXPECT_EQ(second.Get_Current_Order_Place(), &left);

    ASSERT_TRUE(Run_Until([&] {
        return first.Get_Standing_Place() == &right && second.Get_Standing_Place() == &left &&
               first.Get_State() == Airplane::Standing && second.Get_State() == Airplane::Standing;
    }));
    // Standing places the airplane exactly on the place's node, so exact float equality is
    // expected.
    EXPECT_EQ(first.Get_Position(), right.Get_Node()->Get_Position());
}

// ============================================================================
// Flight
// ============================================================================

TEST_F(AirplaneTest, CirclesBetweenItsTwoLanesWhilePatient)
{
    // A new airplane starts at (-60, 420), before any update.
    Airplane& airplane = New_Airplane();
    EXPECT_EQ(airplane.Get_Position(), Vector2f(-60, 420));
    std::set<int> seen;
    // Gathers every sub-state seen until four different ones have appeared and the airplane is
    // back on the rightward lane.
    ASSERT_TRUE(Run_Until([&] {
        seen.insert(airplane.Get_Sub_State());
        if (airplane.Get_Sub_State() == Airplane::Flying_Left) {
            // The leftward lane is the one at y = 494.
            EXPECT_EQ(airplane.Get_Position().y, 494.0f);
        }
        return seen.size() == 4 && airplane.Get_Sub_State() == Airplane::Flying_Right;
    }));
    // The rightward lane is at y = 420, the same height as the start.
    EXPECT_EQ(airplane.Get_Position().y, 420.0f);
    EXPECT_EQ(airplane.Get_State(), Airplane::In_Air);
}

TEST_F(AirplaneTest, OutOfPatienceItLeavesInAngerOnlyAtTheEndOfAStraight)
{
    Airplane& airplane = New_Airplane();
    airport.Select_Airplane(&airplane);
    // Waits until the airplane is turning, so that patience runs out in the middle of a turn
    // rather than on a straight.
    ASSERT_TRUE(Run_Until([&] { return airplane.Get_Sub_State() == Airplane::Turning_At_Right; }));
    airplane.Set_Raw_Energy(-0.1f); // run out in the middle of the turn
    // Keeps the sub-state of the last frame before Leaving; that is the straight the airplane
    // finished first.
    int last_sub_state = -1;
    ASSERT_TRUE(Run_Until([&] {
        if (airplane.Get_State() == Airplane::Leaving)
            return true;
        last_sub_state = airplane.Get_Sub_State();
        return false;
    }));
    // It does not leave out of the turn but only after flying the next straight, which ends at the
    // left, x < 150.
    EXPECT_EQ(last_sub_state, Airplane::Flying_Left);
    EXPECT_LT(airplane.Get_Position().x, 150.0f);
    EXPECT_EQ(airport.Get_Level_Stats().mAirplanesLost, 1);
    // Losing the airplane costs 75 points, the same figure as LeavingPoints for type 0 in kPlanes,
    // and it is shown as a negative score text.
    EXPECT_EQ(airport.Get_Score(), -75);
    EXPECT_EQ(airport.Get_Selected_Airplane(), nullptr);
    ASSERT_FALSE(airplane.Get_Floating_Texts().empty());
    EXPECT_EQ(airplane.Get_Floating_Texts().back().text, u"-75");
    EXPECT_EQ(airplane.Get_Floating_Texts().back().font_id, "FONTS.SCORE_NEGATIVE");

    // Once the airplane is leaving, patience added afterwards leaves the raw value negative.
    airplane.Add_Energy(1.0f);
    EXPECT_LT(airplane.Get_Raw_Energy(), 0.0f) << "nothing calms it now";
    ASSERT_TRUE(Run_Until([&] { return airport.Get_Airplanes().empty(); })) << "it flies off and is removed";
}

TEST_F(AirplaneTest, ABusyRunwayKeepsItCirclingUntilFree)
{
    // Blocked makes Is_Busy true for every airplane, so the landing cannot start.
    Stand& runway = Add_Runway({200, 300});
    runway.blocked = true;
    Airplane& airplane = New_Airplane();
    ASSERT_TRUE(airplane.Add_Order(runway));
    // Five seconds of circling is expected to time out while the runway stays blocked.
    EXPECT_FALSE(Run_Until([&] { return airplane.Get_State() != Airplane::In_Air; }, 5.0f));
    runway.blocked = false;
    ASSERT_TRUE(Run_Until([&] { return airplane.Get_State() == Airplane::Landing; }, 5.0f));
    // A landing airplane already occupies the runway's node.
    EXPECT_TRUE(runway.Get_Node()->Is_Occupied());
}

TEST_F(AirplaneTest, TaxiingFollowsTheGraphAroundATakenWaypoint)
{
    Stand& runway = Add_Runway({200, 300});
    // The gate faces 90 degrees. The perspective check at the end depends on that.
    Stand& gate = Add_Stand({500, 300}, Place::Gate_Place, 90.0f);
    // Two routes from runway to gate: the short one through (350, 280) and the long one through
    // (350, 420).
    Graph_Node* short_way = Add_Waypoint({350, 280});
    Graph_Node* long_way = Add_Waypoint({350, 420});
    Join(runway, short_way);
    Join(short_way, gate.Get_Node());
    Join(runway, long_way);
    Join(long_way, gate.Get_Node());
    Airplane& airplane = New_Airplane();
    Land(airplane, runway);
    EXPECT_EQ(airplane.Get_Thought(), Airplane::Wants_Gate_To_Unload);

    // The short waypoint is taken by something else, so the path has to go the long way.
    short_way->Set_Occupied(true);
    ASSERT_TRUE(airplane.Add_Order(gate));
    float nearest_short = 1e9f, nearest_long = 1e9f;
    ASSERT_TRUE(Run_Until([&] {
        // Records how close the airplane ever comes to each waypoint, so the route it took can be
        // checked afterwards.
        nearest_short = std::min(nearest_short, (airplane.Get_Position() - short_way->Get_Position()).Length());
        nearest_long = std::min(nearest_long, (airplane.Get_Position() - long_way->Get_Position()).Length());
        // 70 is the taxi speed; 1.5 is allowed on top of it.
        EXPECT_LE(airplane.Get_Velocity().Length(), 70.0f + 1.5f) << "never above the taxi speed";
        return airplane.Get_State() == Airplane::Standing;
    }));
    // Passing within half a unit of the long waypoint shows it was driven over; staying more than
    // 50 away from the short one shows the short one was avoided.
    EXPECT_LT(nearest_long, 0.5f);
    EXPECT_GT(nearest_short, 50.0f);
    EXPECT_EQ(airplane.Get_Standing_Place(), &gate);
    EXPECT_EQ(airplane.Get_Position(), gate.Get_Node()->Get_Position());
    EXPECT_EQ(gate.services, 1);
    EXPECT_EQ(airplane.Get_Perspective(), 1) << "turned the way the gate faces";
    // Nodes are freed behind the airplane: the waypoint it passed and the runway it left are both
    // unoccupied again.
    EXPECT_FALSE(long_way->Is_Occupied()) << "released once passed";
    EXPECT_FALSE(runway.Get_Node()->Is_Occupied());
}

// ============================================================================
// Patience and judgements
// ============================================================================

TEST_F(AirplaneTest, ArrivalsAndDeparturesAreJudgedByThePatienceLeft)
{
    // energy is the raw patience set before arriving. arrivals and departures point at the
    // LevelStats counters the judgement must raise.
    struct Case
    {
        float energy;
        const char* text;
        int LevelStats::*arrivals;
        int LevelStats::*departures;
    };
    // Boundaries: below 0.3 is late, 0.3 up to below 0.6 is on time, 0.6 and above is early.
    const Case cases[] = {
        {0.29f, "IN_GAME.LATE", &LevelStats::mLateArrivals, &LevelStats::mLateDepartures},
        {0.3f, "IN_GAME.ON_TIME", &LevelStats::mOnTimeArrivals, &LevelStats::mOnTimeDepartures},
        {0.59f, "IN_GAME.ON_TIME", &LevelStats::mOnTimeArrivals, &LevelStats::mOnTimeDepartures},
        {0.6f, "IN_GAME.EARLY", &LevelStats::mEarlyArrivals, &LevelStats::mEarlyDepartures},
    };
    for (const Case& c : cases) {
        // The stats are reset for each case, so every counter can be expected at exactly 1.
        airport.Get_Level_Stats() = LevelStats();
        Airplane& airplane = New_Airplane();
        airplane.Set_Raw_Energy(c.energy);
        // Unloading counts as the arrival and the launch as the departure, both judged on the
        // patience at that moment.
        airplane.Begin_Unloading();
        airplane.Launch(true);
        const LevelStats& stats = airport.Get_Level_Stats();
        EXPECT_EQ(stats.*c.arrivals, 1) << c.energy;
        EXPECT_EQ(stats.*c.departures, 1) << c.energy;
        EXPECT_EQ(stats.mLateArrivals + stats.mOnTimeArrivals + stats.mEarlyArrivals, 1) << c.energy;
        // The first of the two texts is the judgement itself, shown in the main font.
        ASSERT_EQ(airplane.Get_Floating_Texts().size(), 2u);
        EXPECT_EQ(airplane.Get_Floating_Texts()[0].text, Utf8_To_Utf16(c.text)) << c.energy;
        EXPECT_EQ(airplane.Get_Floating_Texts()[0].font_id, "FONTS.MAIN");
    }
}

TEST_F(AirplaneTest, PatienceFallsByTheTableTimesTheDifficultyAndTwiceWithASpecialPassenger)
{
    S_UsersManager* users = S_UsersManager::Get_Instance();
    // Makes a user and selects it, because the fall rate is scaled by the current user's dynamic
    // difficulty.
    users->Create_User();
    ASSERT_TRUE(users->Select_User(users->Get_Users_Count() - 1));
    users->Get_Current_User().Set_DynamicDifficulty(0.8f);

    struct Case
    {
        bool female;
        int passenger;
        float loss_in_ten_seconds;
    };
    // Type 0 falls in 100 s for a male and 50 s for a female, so 0.01 or 0.02 per second. Special
    // passengers double it and difficulty scales it. A female president, for example, loses 10 ×
    // 0.02 × 2 × 0.8 = 0.32 in ten seconds.
    const Case cases[] = {
        {false, PASSENGERS_NORMAL, 10 * 0.01f * 0.8f},
        {true, PASSENGERS_NORMAL, 10 * 0.02f * 0.8f},
        {false, PASSENGERS_PREGNANT, 10 * 0.01f * 2 * 0.8f},
        {true, PASSENGERS_PRESIDENT, 10 * 0.02f * 2 * 0.8f},
    };
    for (const Case& c : cases) {
        Airplane& airplane = New_Airplane(c.female, c.passenger);
        // Starting at 1.0 stays below the 1.2 cap, so nothing clamps the fall.
        airplane.Set_Raw_Energy(1.0f);
        // Updating the airplane directly, rather than the airport, keeps it in the air with no
        // landing or leaving.
        for (int i = 0; i < 600; ++i)
            airplane.Update(Frame);
        EXPECT_NEAR(1.0f - airplane.Get_Raw_Energy(), c.loss_in_ten_seconds, 1e-3f)
            << c.female << " " << c.passenger;
    }

    Airplane& busy = New_Airplane();
    busy.Set_Raw_Energy(0.5f);
    // Begin_Unloading alone stops the fall; no gate or order is involved.
    busy.Begin_Unloading();
    for (int i = 0; i < 600; ++i)
        busy.Update(Frame);
    EXPECT_EQ(busy.Get_Raw_Energy(), 0.5f) << "patience holds while being served";

    Airplane& gone = New_Airplane();
    // Two seconds at 0.01 × 0.8 per second would take -0.29 to -0.306. The raw value stops at -0.3
    // instead, while Get_Energy reports it as 0.
    gone.Set_Raw_Energy(-0.29f);
    for (int i = 0; i < 120; ++i)
        gone.Update(Frame);
    EXPECT_EQ(gone.Get_Raw_Energy(), -0.3f);
    EXPECT_EQ(gone.Get_Energy(), 0.0f);
}

TEST_F(AirplaneTest, RefillsStopAtOnePointTwoThoughArrivalsStartAtOnePointThree)
{
    Airplane& airplane = New_Airplane();
    // An arriving airplane starts at a raw 1.3, but Get_Energy reports at most 1.0.
    EXPECT_EQ(airplane.Get_Raw_Energy(), 1.3f);
    EXPECT_EQ(airplane.Get_Energy(), 1.0f);
    airplane.Add_Energy(0.1f);
    // Adding 0.1 to 1.3 gives 1.2, not 1.4: any refill ends at the 1.2 cap, even one that lowers
    // the value.
    EXPECT_EQ(airplane.Get_Raw_Energy(), 1.2f);
    airplane.Set_Raw_Energy(0.5f);
    airplane.Add_Energy(0.25f);
    EXPECT_FLOAT_EQ(airplane.Get_Raw_Energy(), 0.75f);
    airplane.Add_Energy(0.6f);
    // 0.75 + 0.6 would be 1.35, so the cap cuts it to 1.2.
    EXPECT_FLOAT_EQ(airplane.Get_Raw_Energy(), 1.2f);
}

TEST_F(AirplaneTest, MoodFollowsPatience)
{
    // Pairs of patience and mood: 0.7 and above is 0, from 0.5 is 1, from 0.3 is 2, below 0.3 is
    // 3.
    const std::pair<float, int> cases[] = {{0.7f, 0}, {0.69f, 1}, {0.5f, 1}, {0.49f, 2}, {0.3f, 2}, {0.29f, 3}};
    Airplane& airplane = New_Airplane();
    airplane.Begin_Unloading(); // patience holds still
    for (const auto& [energy, mood] : cases) {
        airplane.Set_Raw_Energy(energy);
        // One frame is needed, since the mood is worked out during Update. Unloading keeps the
        // patience from moving during that frame.
        airplane.Update(Frame);
        EXPECT_EQ(airplane.Get_Mood(), mood) << energy;
    }
}

// ============================================================================
// A whole visit, saved and read back in every state it passes through
// ============================================================================

TEST_F(AirplaneTest, AWholeVisitPaysItsWayAndSurvivesASaveInEveryState)
{
    // Runway, one waypoint and a gate whose service unloads and then loads: every step of a visit.
    Stand& runway = Add_Runway({200, 300});
    Stand& gate = Add_Stand({420, 220}, Place::Gate_Place, 90.0f);
    gate.on_service = Gate_Service;
    Graph_Node* apron = Add_Waypoint({330, 260});
    Join(runway, apron);
    Join(apron, gate.Get_Node());
    Airplane& airplane = New_Airplane();

    std::set<std::pair<int, int>> saved;
    // Saves only the first time each state is reached. Sub-states count only in the air and while
    // landing; other states are keyed with sub-state 0.
    auto check_save = [&] {
        const int sub = airplane.Get_State() == Airplane::In_Air || airplane.Get_State() == Airplane::Landing
                            ? airplane.Get_Sub_State()
                            : 0;
        if (!saved.insert({airplane.Get_State(), sub}).second)
            return;
        const std::vector<uint8_t> bytes = Store(airport.Get_Graph(), airport.Get_Places(), &airplane);
        // A difference here means some state's data does not survive a save and load unchanged.
        EXPECT_EQ(Round_Trip(bytes), bytes) << "state " << airplane.Get_State() << "." << sub;
    };
    // The same as Run_Until, but it also tries a save in every frame it runs.
    auto run_until = [&](const std::function<bool()>& done) {
        return Run_Until([&] {
            check_save();
            return done();
        });
    };

    // circled becomes true at the left turn, so the orders below are given only after a full loop
    // has been saved.
    bool circled = false; // one whole loop first
    ASSERT_TRUE(run_until([&] {
        circled = circled || airplane.Get_Sub_State() == Airplane::Turning_At_Left;
        return circled && airplane.Get_Sub_State() == Airplane::Flying_Right;
    }));
    ASSERT_TRUE(airplane.Add_Order(runway));
    ASSERT_TRUE(airplane.Add_Order(gate));
    // Both orders are given at once, so the airplane lands, taxis and starts unloading with no
    // further help.
    ASSERT_TRUE(run_until([&] { return airplane.Get_State() == Airplane::Unloading; }));
    EXPECT_TRUE(airplane.Get_Needs().Has(Need::Landed));
    check_save();
    // Ending the unloading makes the airplane ask the gate again; Gate_Service now sees
    // Need::Unloaded and starts loading, for two services in all.
    airplane.Unloading_Done(); // nothing else needed: it loads at once
    EXPECT_EQ(airplane.Get_State(), Airplane::Loading);
    EXPECT_EQ(gate.services, 2);
    check_save();
    airplane.Loading_Done();
    EXPECT_EQ(airplane.Get_Thought(), Airplane::Wants_Runway_To_Leave);
    // The thought bubble grows over several frames; reaching 1 means it has been fully shown.
    ASSERT_TRUE(run_until([&] { return airplane.Get_Bubble_Amount() == 1.0f; })) << "it says what it wants";
    // The runway's service launches the airplane, since it is on the ground this time.
    ASSERT_TRUE(airplane.Add_Order(runway));
    ASSERT_TRUE(run_until([&] { return airplane.Get_State() == Airplane::Take_Off_Roll; }));
    EXPECT_FALSE(airplane.Is_Selectable());
    ASSERT_TRUE(run_until([&] { return airplane.Get_State() == Airplane::Leaving; }));
    EXPECT_EQ(airport.Get_Level_Stats().mAirplanesServed, 1);
    EXPECT_EQ(airport.Get_Level_Stats().mEarlyArrivals + airport.Get_Level_Stats().mOnTimeArrivals, 1);
    // Not saved any more: once off the screen it is gone.
    ASSERT_TRUE(Run_Until([&] { return airport.Get_Airplanes().empty(); }));

    // Every state pair the visit is expected to pass through, each of which must have been saved
    // at least once.
    const std::set<std::pair<int, int>> expected = {
        {0, 0}, {0, 1}, {0, 2}, {0, 3}, {13, 0}, {13, 2}, {13, 3}, {13, 4}, {2, 0},
        {3, 0}, {5, 0}, {4, 0}, {11, 0}, {12, 0}, {1, 0},
    };
    for (const auto& state : expected)
        EXPECT_TRUE(saved.count(state)) << "never saved in state " << state.first << "." << state.second;
}

TEST_F(AirplaneTest, TheFrameNotTheDrawingPlacesTheBubble)
{
    Airplane& airplane = New_Airplane();
    airplane.Update(Frame); // never drawn
    // Still in the air: below and to the right, upside down.
    EXPECT_EQ(airplane.Get_Bubble_Centre(), airplane.Get_Position() + Vector2f(70, 35));
}

TEST_F(AirplaneTest, AStopOnTheWayIsSkippedOnceThePlaceAfterItIsReady)
{
    for (bool gate_ready : {true, false}) {
        // Each round starts from an empty level, the same way SetUp prepares one, so the second
        // round does not see the first one's places.
        airport.Clear_Level();
        airport.Begin_Level_Layer();
        airport.Finalize_Level_Layer();
        Stand& runway = Add_Runway({200, 300});
        Stand& spot = Add_Stand({300, 400}, Place::Stop_Spot_Place);
        Stand& gate = Add_Stand({400, 250});
        Join(runway, spot.Get_Node());
        Join(runway, gate.Get_Node());
        // Only a skippable stop spot can be passed over.
        spot.skippable = true;
        Airplane& airplane = New_Airplane();
        Land(airplane, runway);

        gate.blocked = !gate_ready;
        ASSERT_TRUE(airplane.Add_Order(spot));
        ASSERT_TRUE(airplane.Add_Order(gate));
        // When the gate after the spot is free, the spot is dropped and the gate becomes the
        // current order with nothing left queued. When the gate is blocked, the airplane goes to
        // the spot and keeps the gate queued.
        airport.Update(Frame);
        EXPECT_EQ(airplane.Get_Current_Order_Place(), gate_ready ? static_cast<Place*>(&gate) : &spot) << gate_ready;
        EXPECT_EQ(airplane.Get_Order_Count(), gate_ready ? 0 : 1) << gate_ready;
    }
}

TEST_F(AirplaneTest, RepairsAndWashesCountTowardsTheirAwards)
{
    S_UsersManager* users = S_UsersManager::Get_Instance();
    // Counts start just below their award lines: 48 repairs and 24 washes.
    User& user = users->Create_User();
    user.Set_RepairsCount(48);
    user.Set_WashCount(24);
    Graph_Node* exit = Add_Waypoint({300, 360});

    Airplane& airplane = New_Airplane();
    // A repair is started and ended directly, with no hangar or order.
    airplane.Begin_Repair();
    // With an exit node, the airplane taxis to it after the repair.
    airplane.Repair_Done(exit);
    EXPECT_EQ(New_Log().find("award 32"), std::string::npos) << "49 repairs";
    EXPECT_EQ(airplane.Get_State(), Airplane::Taxiing);
    EXPECT_EQ(airplane.Get_Destination(), exit);
    // Only the repair was asked for, so the next thing it wants is a gate to load.
    EXPECT_EQ(airplane.Get_Thought(), Airplane::Wants_Gate_To_Load) << "fuel and luggage were not asked for";
    // With a null exit the airplane is left where it is; the second repair brings the count to 50
    // and the award line shows 50.
    airplane.Repair_Done(nullptr);
    EXPECT_THAT(New_Log(), testing::HasSubstr("award 32 earned (data 50)"));
    EXPECT_EQ(user.Get_RepairsCount(), 50);

    airplane.Begin_Wash();
    // The wash adds Need::Washed, leaves the airplane standing and writes the award line with the
    // count of 25.
    airplane.Wash_Done();
    EXPECT_THAT(New_Log(), testing::HasSubstr("award 36 earned (data 25)"));
    EXPECT_TRUE(airplane.Get_Needs().Has(Need::Washed));
    EXPECT_EQ(airplane.Get_State(), Airplane::Standing);
}
