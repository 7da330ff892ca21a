/*
 * Tests Runway inside a real Airport whose runway table, airplane table and language strings the
 * fixture writes to a temporary data folder and loads in SetUp, before the Airport is created.
 * Helpers add runways through Add_Place, create airborne airplanes through Create_Airplane,
 * measure what one take-off pays, collect ComboExplosion objects from the level layer, and pull
 * hint text out of the log. The tests cover the runway's waypoints, edges and click box;
 * reservations; acceptance rules and blocker hints; which airplanes need a runway; take-off and
 * landing combo windows, multipliers and awards; a save and load round trip with blockers; and a
 * full landing run driven by Airport::Update.
 */
#include "engine/core/language/S_LanguageManager.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/actors/Airplane.h"
#include "game/actors/ComboExplosion.h"
#include "game/actors/Graph.h"
#include "game/actors/PlaneToPlace.h"
#include "game/actors/Runway.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/airport/DepthLayer.h"
#include "game/specials/Fog.h"
#include "game/specials/Ice.h"
#include "game/specials/Sand.h"
#include "support/AnyPlace.h"
#include "support/DataFolderTest.h"
#include "support/MemoryArchive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

// Type 2 keeps its combo window open twice as long as the shipped runways,
// so that every window length below must come from the record.
const char* const kRunways = R"(<RunwayDescriptorTable Count="2">
  <Runway Type="2" ComboTimeTotal="8.0" BackSurfaceResource="R.BACK"></Runway>
</RunwayDescriptorTable>)";
// Must equal the Type attribute in kRunways, or the runway would not find its record.
constexpr int kRunwayType = 2;
// Must equal ComboTimeTotal in kRunways; the combo tests derive their window lengths from it.
constexpr float kComboTime = 8.0f;

// One airplane type paying 100 points on a runway; patience falls slowly.
const char* const kAirplanes = R"(<PlaneDescriptorTable Count="1">
  <Plane Type="1" Passengers="8" GatePoints="60" RunwayPoints="100" HangarPoints="40" GasStationPoints="40"
         LuggagePoints="40" WashingPoints="30" LeavingPoints="50" LoadingTime="6" ServicingTime="5"
         LuggageLoadingTime="4" FuelingTime="4" MaleEnergyFallTime="1000" FemaleEnergyFallTime="1000"/>
</PlaneDescriptorTable>)";
// Must equal RunwayPoints in kAirplanes; a take-off or landing pays this times the combo
// multiplier.
constexpr int kRunwayPoints = 100;

// BONUS_X supplies the floating text checked after a double landing, where %d becomes 2 to give
// "Combo x2!".
const char* const kTexts = R"(<Language>
  <Namespace Name="IN_GAME"><String Name="BONUS_X">Combo x%d!</String></Namespace>
</Language>)";

class RunwayTest : public DataFolderTest
{
protected:
    RunwayTest() : DataFolderTest("runway_") {}

    // The files are written before they are loaded, and everything is loaded before the Airport is
    // constructed. The level layer is opened so that places can be added and explosions collected.
    void SetUp() override
    {
        DataFolderTest::SetUp();
        Write("runways.xml", kRunways);
        Write("planes.xml", kAirplanes);
        Write("texts.xml", kTexts);
        S_RunwayDescriptorTable::Get_Instance()->Load_File("runways.xml", RESOURCES_DIRECTORY);
        S_AirplaneDescriptorTable::Get_Instance()->Load_File("planes.xml", RESOURCES_DIRECTORY);
        S_LanguageManager::Get_Instance()->Load("texts.xml");
        airport = std::make_unique<Airport>();
        airport->Begin_Level_Layer();
    }

    // Teardown runs in the reverse order of SetUp: the airport goes first, then the language
    // strings, then the data folder.
    void TearDown() override
    {
        airport.reset();
        S_LanguageManager::Get_Instance()->Clear();
        DataFolderTest::TearDown();
    }

    // Add_Place returns a Place&, and the cast is valid because the object just added is a Runway.
    Runway& Add_Runway(const Vector2f& position = {400, 300}, bool direction = true, int number = 2)
    {
        return static_cast<Runway&>(
            airport->Add_Place(std::make_unique<Runway>(position, kRunwayType, number, direction)));
    }

    // An airplane in the air with full patience.
    Airplane& Arriving()
    {
        // Type 1 is the only airplane in kAirplanes.
        PlaneToPlace entry;
        entry.mType = 1;
        entry.mColor = PLANE_COLOR_BLUE;
        Airplane& airplane = airport->Create_Airplane(entry);
        // Energy 1 makes a take-off pay the full kRunwayPoints times the multiplier.
        airplane.Set_Raw_Energy(1.0f);
        return airplane;
    }

    // The runway launches an airplane and lets it go at the next frame:
    // what it paid.
    int Take_Off(Runway& runway)
    {
        const int before = airport->Get_Score();
        Airplane& airplane = Arriving();
        EXPECT_FALSE(runway.Start_Service(airplane));
        runway.Update(0.01f);
        EXPECT_EQ(runway.Get_State(), Runway::Free_State);
        return airport->Get_Score() - before;
    }

    std::vector<ComboExplosion*> Combo_Explosions() const
    {
        std::vector<ComboExplosion*> found;
        // Keeps only the level-layer objects that are combo explosions, in layer order, so back()
        // is the newest one.
        for (const auto& object : airport->Get_Level_Layer()->Get_Objects())
            if (auto* explosion = dynamic_cast<ComboExplosion*>(object.get()))
                found.push_back(explosion);
        return found;
    }

    // The hint the airport was asked to show since `log_start`, or "".
    std::string Hint_Since(size_t log_start) const
    {
        // The prefix "Airport::Show_Hint(" is 19 characters long. The result is the text up to the
        // next ')', so "...Airport::Show_Hint(HINTS.SAND, HINTS.SAND)" yields "HINTS.SAND,
        // HINTS.SAND". Only the first hint after log_start is read.
        const std::string said = New_Log().substr(log_start);
        const size_t at = said.find("Airport::Show_Hint(");
        return at == std::string::npos ? "" : said.substr(at + 19, said.find(')', at) - at - 19);
    }

    std::unique_ptr<Airport> airport;
};

} // namespace

TEST_F(RunwayTest, LiesBetweenTwoEndWaypointsWithTaxiwaysAroundEachEnd)
{
    // The level is cleared and reopened in each pass, so node indices start from 0 each time.
    for (const bool direction : {true, false}) {
        SCOPED_TRACE(direction ? "mirrored" : "plain");
        airport->Clear_Level();
        airport->Begin_Level_Layer();
        Runway& runway = Add_Runway({400.7f, 300.2f}, direction, 3);

        EXPECT_EQ(runway.Get_Thought_Icon_Number(), 2);
        EXPECT_FLOAT_EQ(runway.Get_Orientation(), direction ? 0.0f : 180.0f);
        // Z is the position's y minus 1000.
        EXPECT_FLOAT_EQ(runway.Get_Z(), 300.2f - 1000.0f);
        EXPECT_FLOAT_EQ(runway.Get_Combo_Time(), kComboTime);
        EXPECT_EQ(runway.Get_Landing_Combo(), 1);
        EXPECT_EQ(runway.Get_Take_Off_Combo(), 1);
        EXPECT_EQ(runway.Get_State(), Runway::Free_State);

        const Graph& graph = airport->Get_Graph();
        // 18 nodes: the two ends at ±148, seven taxiway waypoints around each end, and two middle
        // waypoints at (-13, -20) and (13, 20).
        ASSERT_EQ(graph.Get_Nodes().size(), 18u);
        std::vector<Vector2f> offsets;
        for (const auto& node : graph.Get_Nodes())
            offsets.push_back(node->Get_Position() - Vector2f(400.7f, 300.2f));
        // A direction of true puts the runway's own node, node 0, at the left end (-148); false
        // puts it at the right end.
        const float here = direction ? -148.0f : 148.0f;
        const std::vector<Vector2f> expected{
            {here, 0},    {-here, 0},   {-116, -20}, {-161, -20}, {-206, -20}, {-193, 0}, {-180, 20},
            {-135, 20},   {-90, 20},    {90, -20},   {135, -20},  {180, -20},  {193, 0},  {206, 20},
            {161, 20},    {116, 20},    {-13, -20},  {13, 20},
        };
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(offsets[i].x, expected[i].x, 1e-3f) << "waypoint " << i;
            EXPECT_NEAR(offsets[i].y, expected[i].y, 1e-3f) << "waypoint " << i;
        }
        EXPECT_EQ(runway.Get_Node(), graph.Get_Nodes()[0].get());
        EXPECT_TRUE(graph.Get_Nodes()[0]->Is_Place_Node());
        EXPECT_TRUE(graph.Get_Nodes()[1]->Is_Place_Node());
        EXPECT_FALSE(graph.Get_Nodes()[2]->Is_Place_Node());

        // The ends are joined, each end to its seven taxiway waypoints, and
        // the two middle waypoints to nothing.
        auto index_of = [&](const Graph_Node* node) {
            for (size_t i = 0; i < graph.Get_Nodes().size(); ++i)
                if (graph.Get_Nodes()[i].get() == node)
                    return static_cast<int>(i);
            return -1;
        };
        std::set<std::pair<int, int>> edges;
        for (const Graph::Edge& edge : graph.Get_Edges())
            edges.insert(std::minmax(index_of(edge.a), index_of(edge.b)));
        std::set<std::pair<int, int>> wanted{{0, 1}};
        // The end with x -148 owns waypoints 2 to 8, and the end with x +148 owns waypoints 9 to
        // 15. Which of them is node 0 depends on direction.
        const int left_end = direction ? 0 : 1, right_end = direction ? 1 : 0;
        for (int i = 2; i <= 8; ++i)
            wanted.insert(std::minmax(left_end, i));
        for (int i = 9; i <= 15; ++i)
            wanted.insert(std::minmax(right_end, i));
        EXPECT_EQ(edges, wanted);

        // A box of 360 x 40 around the integer position; right and bottom out.
        const std::pair<Vector2i, bool> points[] = {
            {{220, 280}, true}, {{579, 319}, true}, {{580, 300}, false},
            {{400, 320}, false}, {{219, 300}, false}, {{400, 279}, false},
        };
        for (const auto& [point, inside] : points)
            EXPECT_EQ(runway.Contains_Point(point), inside) << point.x << ", " << point.y;
    }
}

// Reserving for an airborne airplane enters Reserved_For_Landing and turns on the approach arrows.
// The runway then counts as busy for every airplane, including a new one. Free clears the
// reservation and resets the idle time to 0.
TEST_F(RunwayTest, AirplaneInTheAirReservesALandingTowardsTheRunwaysWaypoint)
{
    Runway& runway = Add_Runway({400, 300}, true);
    Airplane& airplane = Arriving();
    EXPECT_FALSE(runway.Is_Busy(airplane));
    runway.Reserve(airplane);
    EXPECT_EQ(runway.Get_State(), Runway::Reserved_For_Landing);
    EXPECT_EQ(runway.Get_Current_Airplane(), &airplane);
    EXPECT_TRUE(runway.Get_Approach_Arrows_On());
    EXPECT_TRUE(runway.Is_Busy(airplane));
    EXPECT_TRUE(runway.Is_Busy(Arriving()));
    runway.Free();
    EXPECT_FALSE(runway.Is_Busy(airplane));
    EXPECT_EQ(runway.Get_Idle_Time(), 0.0f);
}

TEST_F(RunwayTest, RefusesWhileBlockedAndOtherwiseTakesLandingsAndReadyTakeOffs)
{
    using N = Need;
    struct Case
    {
        std::vector<Need> done;
        bool accepted;
        const char* hint; // "" when no hint is asked for
    };
    // With no needs met, the airplane is landing and is accepted. While it is partly serviced, the
    // runway refuses it and the hint names the next unmet step. After Loaded it may take off even
    // unwashed, and once Launched it is refused without a hint.
    const std::vector<Case> cases{
        {{}, true, ""},
        {{N::Landed}, false, "HINTS.GATE_0, HINTS.NEED_TO_BE_UNLOADED"},
        {{N::Landed, N::Unloaded}, false, "HINTS.HANGAR_0, HINTS.NEED_TO_BE_REPAIRED"},
        {{N::Landed, N::Unloaded, N::Repaired}, false, "HINTS.GAS_STATION_0, HINTS.NEED_TO_BE_FUELED"},
        {{N::Landed, N::Unloaded, N::Repaired, N::Fueled}, false,
         "HINTS.LUGGAGE_0, HINTS.NEED_TO_BE_LOADED_WITH_LUGGAGE"},
        {{N::Landed, N::Unloaded, N::Repaired, N::Fueled, N::LuggageLoaded}, false,
         "HINTS.GATE_0, HINTS.NEED_TO_BE_LOADED"},
        // Unwashed airplanes may leave.
        {{N::Landed, N::Unloaded, N::Repaired, N::Fueled, N::LuggageLoaded, N::Loaded}, true, ""},
        {{N::Landed, N::Unloaded, N::Repaired, N::Fueled, N::LuggageLoaded, N::Loaded, N::Washed, N::Launched}, false,
         ""},
    };
    Runway& runway = Add_Runway();
    Airplane& airplane = Arriving();
    airport->Select_Airplane(&airplane);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // All eight needs are cleared before the case's own needs are set, so no need carries over
        // from the previous case.
        for (int need = 0; need < 8; ++need)
            airplane.Get_Needs().Set(static_cast<Need>(need), false);
        for (Need need : c.done)
            airplane.Get_Needs().Set(need);
        // Countdowns are reset before every check, so each case starts in the same state.
        airport->Reset_Need_Hint_Countdowns(0);
        // Hint_Since reads only the log written after this point.
        const size_t log_start = New_Log().size();
        EXPECT_EQ(runway.Can_Accept(airplane, false), c.accepted) << "case " << i;
        EXPECT_EQ(Hint_Since(log_start), "") << "case " << i;
        EXPECT_EQ(runway.Can_Accept(airplane, true), c.accepted) << "case " << i;
        EXPECT_EQ(Hint_Since(log_start), c.hint) << "case " << i;
    }

    // Blockers refuse landings and take-offs alike; sand speaks first, then
    // ice, then fog, which is space gas on the stages that say so.
    Runway& blocked = Add_Runway({400, 100});
    blocked.Add_Fog();
    blocked.Add_Ice();
    blocked.Add_Sand();
    // Fog added after this call hints as space gas, as gassed's does; blocked's fog was added
    // before it, so it still hints as fog.
    airport->Set_Space_Gas(true);
    Runway& gassed = Add_Runway({400, 500});
    gassed.Add_Fog();
    const std::vector<std::pair<Runway*, const char*>> blockers{
        {&blocked, "HINTS.SAND, HINTS.SAND"}, {&gassed, "HINTS.SPACE_GAS, HINTS.SPACE_GAS"}};
    for (const bool landed : {false, true}) {
        // When landed is false, every need is cleared and the airplane is landing. When landed is
        // true, every need except Launched is set and the airplane is ready to take off. The
        // blockers must refuse both.
        for (int need = 0; need < 8; ++need)
            airplane.Get_Needs().Set(static_cast<Need>(need), landed && static_cast<Need>(need) != Need::Launched);
        for (const auto& [place, hint] : blockers) {
            airport->Reset_Need_Hint_Countdowns(0);
            const size_t log_start = New_Log().size();
            EXPECT_FALSE(place->Can_Accept(airplane, true)) << hint;
            EXPECT_EQ(Hint_Since(log_start), hint);
        }
    }
    // With sand released, ice is the first blocker left to report, and after ice, fog.
    blocked.Blocker_Released(*blocked.Get_Sand());
    airport->Reset_Need_Hint_Countdowns(0);
    size_t log_start = New_Log().size();
    EXPECT_FALSE(blocked.Can_Accept(airplane, true));
    EXPECT_EQ(Hint_Since(log_start), "HINTS.ICE, HINTS.ICE");
    blocked.Blocker_Released(*blocked.Get_Ice());
    airport->Reset_Need_Hint_Countdowns(0);
    log_start = New_Log().size();
    EXPECT_FALSE(blocked.Can_Accept(airplane, true));
    EXPECT_EQ(Hint_Since(log_start), "HINTS.FOG, HINTS.FOG"); // made before the stage turned to space gas
}

// An airborne airplane needs the runway unless it already has a runway order. A landed airplane
// needs it once it is both unloaded and loaded, or once it is unloaded with a gate order pending.
TEST_F(RunwayTest, IsNeededToLandOrToLeaveOnceTheGateIsDoneOrOnTheWay)
{
    Runway& runway = Add_Runway({400, 300});
    Runway& other_runway = Add_Runway({400, 100});
    AnyPlace& gate = static_cast<AnyPlace&>(
        airport->Add_Place(std::make_unique<AnyPlace>(Vector2f(100, 500), Place::Gate_Place)));

    Airplane& circling = Arriving();
    EXPECT_TRUE(runway.Is_Needed_By(circling));
    ASSERT_TRUE(circling.Add_Order(other_runway));
    EXPECT_FALSE(runway.Is_Needed_By(circling)); // one runway order at a time

    Airplane& down = Arriving();
    down.Get_Needs().Set(Need::Landed);
    EXPECT_FALSE(runway.Is_Needed_By(down)); // still full of passengers
    down.Get_Needs().Set(Need::Unloaded);
    EXPECT_FALSE(runway.Is_Needed_By(down)); // empty, not boarded
    down.Get_Needs().Set(Need::Loaded);
    EXPECT_TRUE(runway.Is_Needed_By(down));

    Airplane& boarding = Arriving();
    boarding.Get_Needs().Set(Need::Landed);
    boarding.Get_Needs().Set(Need::Unloaded);
    ASSERT_TRUE(boarding.Add_Order(gate));
    EXPECT_TRUE(runway.Is_Needed_By(boarding)); // boarding is on its way
}

TEST_F(RunwayTest, TakeOffsInsideTheWindowMultiplyUpToFourAndTheCountRestartsAfterIt)
{
    Runway& runway = Add_Runway();
    struct Step
    {
        float wait;     // seconds since the previous take-off
        int multiplier; // what the take-off pays
    };
    // A take-off fills the window within T / 15 seconds; a full window
    // stays open T / 0.6 seconds.
    const float window = kComboTime / 0.6f;
    // The multiplier stops at 4. Waiting past the window restarts it at 1, so the first chain is
    // five take-offs long and the current one is two.
    const std::vector<Step> steps{
        {0, 1}, {1, 2}, {window - 0.5f, 3}, {2, 4}, {2, 4}, {window + 1.0f, 1}, {1, 2},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        // Steps of 0.05 s run until the waited time reaches the step's wait.
        for (float waited = 0.0f; waited < steps[i].wait; waited += 0.05f)
            runway.Update(0.05f);
        const size_t explosions = Combo_Explosions().size();
        EXPECT_EQ(Take_Off(runway), kRunwayPoints * steps[i].multiplier) << "take-off " << i;
        // A take-off adds one explosion only when its multiplier is above 1.
        EXPECT_EQ(Combo_Explosions().size(), explosions + (steps[i].multiplier > 1 ? 1 : 0)) << "take-off " << i;
        if (steps[i].multiplier > 1) {
            EXPECT_EQ(Combo_Explosions().back()->Get_Multiplier(), steps[i].multiplier) << "take-off " << i;
        }
    }
    EXPECT_EQ(runway.Get_Best_Take_Off_Combo(), 5);
    EXPECT_EQ(runway.Get_Take_Off_Combo(), 2);
    // Take-offs leave the landing combo untouched.
    EXPECT_EQ(runway.Get_Best_Landing_Combo(), 0);
}

TEST_F(RunwayTest, AComboOfFourOrMoreThatRunsOutEarnsItsAwardWithTheCount)
{
    Runway& runway = Add_Runway();
    // Each count is built on a fresh chain, because the previous chain has run out and reset to 0
    // before the next begins.
    for (const int combo : {2, 3, 4, 6}) {
        SCOPED_TRACE(combo);
        for (int i = 0; i < combo; ++i) {
            Take_Off(runway);
            runway.Update(0.5f);
        }
        EXPECT_EQ(runway.Get_Take_Off_Combo(), combo);
        const size_t log_start = New_Log().size();
        // The loop can run up to 20 s, which is well past the roughly 13.33 s window, and stops as
        // soon as the timer runs out.
        for (int i = 0; i < 200 && runway.Get_Take_Off_Combo_Timer() > 0.0f; ++i)
            runway.Update(0.1f);
        EXPECT_EQ(runway.Get_Take_Off_Combo(), 0);
        const std::string said = New_Log().substr(log_start);
        // Award 25 is logged with the chain length as its data only when the chain reaches 4.
        if (combo >= 4)
            EXPECT_THAT(said, testing::HasSubstr("award 25 earned (data " + std::to_string(combo) + ")"));
        else
            EXPECT_EQ(said.find("award 25"), std::string::npos);
    }
}

TEST_F(RunwayTest, ReservingALandingDrainsAnOpenTakeOffWindowInAboutAThirdOfASecond)
{
    Runway& runway = Add_Runway();
    Take_Off(runway);
    runway.Update(1.0f);
    // One second after a take-off, the timer reads exactly 1.0.
    ASSERT_EQ(runway.Get_Take_Off_Combo_Timer(), 1.0f);

    runway.Reserve(Arriving());
    float drained = 0.0f;
    // The loop is capped at 5 s so the test still ends if draining never finishes.
    while (runway.Get_Take_Off_Combo_Timer() > 0.0f && drained < 5.0f) {
        runway.Update(0.01f);
        drained += 0.01f;
    }
    EXPECT_NEAR(drained, 0.27f, 0.03f);
}

TEST_F(RunwayTest, SavedWithItsBlockersAndAirplaneComesBackTheSame)
{
    std::vector<uint8_t> bytes;
    {
        Runway& runway = Add_Runway({300.5f, 250}, false, 4);
        Airplane& airplane = Arriving();
        Take_Off(runway);
        runway.Update(0.5f);
        runway.Reserve(airplane);
        runway.Add_Fog();
        runway.Add_Ice();
        runway.Add_Sand();
        // The level layer is finalized and updated for 0.1 s after the reservation and blockers
        // are in place, so the take-off window is still draining when saved.
        airport->Finalize_Level_Layer();
        // Short enough to leave the take-off window draining.
        airport->Update(0.1f);
        Runway* runway_ref = &runway;
        Airplane* airplane_ref = &airplane;
        Fog* fog = runway.Get_Fog();
        Ice* ice = runway.Get_Ice();
        Sand* sand = runway.Get_Sand();
        // The runway, airplane and blockers are written as raw pointers and read back into
        // unique_ptrs. The graph is written first, and both sides use the same order.
        bytes = Archive_To_Bytes([&](Archive& archive) {
            airport->Get_Graph().Serialize(archive);
            (archive & airplane_ref & runway_ref & fog & ice & sand);
        });
    }
    // The old airport is destroyed before the new one is made, so the graph is loaded into an
    // empty airport.
    airport.reset();
    airport = std::make_unique<Airport>();

    std::unique_ptr<Airplane> airplane;
    std::unique_ptr<Runway> runway;
    std::unique_ptr<Fog> fog;
    std::unique_ptr<Ice> ice;
    std::unique_ptr<Sand> sand;
    const auto transfer = [&](Archive& archive) {
        airport->Get_Graph().Serialize(archive);
        (archive & airplane & runway & fog & ice & sand);
    };
    Archive_From_Bytes(bytes, transfer);
    ASSERT_TRUE(runway && fog && ice && sand && airplane);
    // Saving again what was just loaded must reproduce the exact bytes.
    EXPECT_EQ(Archive_To_Bytes(transfer), bytes);

    EXPECT_EQ(runway->Get_Number(), 4);
    EXPECT_EQ(runway->Get_State(), Runway::Reserved_For_Landing);
    EXPECT_EQ(runway->Get_Current_Airplane(), airplane.get());
    EXPECT_EQ(runway->Get_Node(), airport->Get_Graph().Get_Nodes()[0].get());
    EXPECT_GT(runway->Get_Take_Off_Combo_Timer(), 0.0f);
    EXPECT_EQ(runway->Get_Fog(), fog.get());
    EXPECT_EQ(runway->Get_Ice(), ice.get());
    EXPECT_EQ(runway->Get_Sand(), sand.get());
    // The loaded fog points back to the loaded runway.
    EXPECT_EQ(fog->Get_Runway(), runway.get());

    // The loaded fog still opens its runway when it clears.
    fog->Clear();
    EXPECT_EQ(runway->Get_Fog(), nullptr);
    EXPECT_EQ(runway->Get_Ice(), ice.get());
}

TEST_F(RunwayTest, AirplanesLandingOneAfterTheOtherPayDoubleAndThenLeaveTheRunwayFree)
{
    Runway& runway = Add_Runway({400, 300}, true);
    Runway& other_runway = Add_Runway({400, 120}, false);
    // A stand beside the runway's waypoint, joined to its taxiway, to drive off to.
    Place& stand = airport->Add_Place(std::make_unique<AnyPlace>(Vector2f(284, 230), Place::Stop_Spot_Place));
    const Graph& graph = airport->Get_Graph();
    // Node 2 is the taxiway waypoint at offset (-116, -20) on node 0's end.
    ASSERT_TRUE(airport->Get_Graph().Join(stand.Get_Node(), graph.Get_Nodes()[2].get())); // (-116, -20)
    airport->Finalize_Level_Layer();

    // Runs at most 6000 frames of 0.02 s, that is 120 s, and returns whether done finally held.
    const auto run_until = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 6000 && !done(); ++frame)
            airport->Update(0.02f);
        return done();
    };
    // Waits for the reservation, then measures the score from the reservation until the airplane
    // stands. One more frame must leave the runway in Landed_On, held by that airplane.
    const auto land = [&](Airplane& airplane) {
        airplane.Set_Raw_Energy(1.3f); // pays in full for a while yet
        EXPECT_TRUE(airplane.Add_Order(runway));
        EXPECT_TRUE(run_until([&] { return runway.Get_State() == Runway::Reserved_For_Landing; }));
        const int before = airport->Get_Score();
        EXPECT_TRUE(run_until([&] { return airplane.Get_State() == Airplane::Standing; }));
        const int paid = airport->Get_Score() - before;
        airport->Update(0.02f);
        EXPECT_EQ(runway.Get_State(), Runway::Landed_On);
        EXPECT_EQ(runway.Get_Current_Airplane(), &airplane);
        EXPECT_TRUE(airplane.Get_Needs().Has(Need::Landed));
        return paid;
    };

    Airplane& first = Arriving();
    EXPECT_EQ(land(first), kRunwayPoints);
    EXPECT_TRUE(Combo_Explosions().empty());
    airport->Update(0.02f); // the landing window opens once the airplane has stopped
    EXPECT_GT(runway.Get_Landing_Combo_Timer(), 0.0f);

    // Standing on the ground, it would take off from a runway.
    other_runway.Reserve(first);
    EXPECT_EQ(other_runway.Get_State(), Runway::Reserved_For_Take_Off);
    other_runway.Free();

    ASSERT_TRUE(first.Add_Order(stand));
    // Driving to the stand frees the runway and clears its airplane.
    EXPECT_TRUE(run_until([&] { return runway.Get_State() == Runway::Free_State; }));
    EXPECT_EQ(runway.Get_Current_Airplane(), nullptr);

    Airplane& second = Arriving();
    // The second landing falls inside the first one's window, so it pays double. It adds one
    // explosion, 3 below the airplane in z, and a "Combo x2!" text in FONTS.MAIN.
    EXPECT_EQ(land(second), 2 * kRunwayPoints);
    ASSERT_EQ(Combo_Explosions().size(), 1u);
    EXPECT_EQ(Combo_Explosions()[0]->Get_Multiplier(), 2);
    EXPECT_FLOAT_EQ(Combo_Explosions()[0]->Get_Z(), second.Get_Z() - 3.0f);
    const std::vector<FloatingText>& texts = second.Get_Floating_Texts();
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const FloatingText& text) {
        return text.text == u"Combo x2!" && text.font_id == "FONTS.MAIN";
    }));
    EXPECT_EQ(runway.Get_Best_Landing_Combo(), 2);
}
