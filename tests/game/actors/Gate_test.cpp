/*
 * Checks a gate built from a small descriptor table written to a temporary data folder. It covers
 * where the gate stands and the graph nodes and edges it adds, which points click it, and which
 * airplanes it accepts or is needed by, with the hints it shows. It also covers how same-coloured
 * airplanes in a row raise the score multiplier, the colour blink, combo explosions, service
 * timing, saving, and which airplane the gate remembers. SetUp writes both XML records, loads them
 * into the descriptor tables and opens the level layer before any gate is added. Landed builds a
 * waiting airplane, and Serve reserves the gate, starts service and returns the score gained.
 */
#include "engine/platform/os/DirectoryID.h"
#include "game/actors/Airplane.h"
#include "game/actors/ComboExplosion.h"
#include "game/actors/Gate.h"
#include "game/actors/Graph.h"
#include "game/actors/PlaneToPlace.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/actors/S_GateDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/airport/DepthLayer.h"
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

// Type 2 is deliberately unlike the shipped gate, so that every number the
// gate shows must have come from its record.
const char* const kGates = R"(<GateDescriptorTable Count="2">
  <Gate Type="2" Speed="2.0" PlaneOrientation="45" DespZ="7" ScaleNumber="true">
    <SurfaceResources RemarkSurfaceResource="G.REMARK" FrontSurfaceResource="G.FRONT"
                      ColorSurfaceResource="G.COLOR" LetterSurfaceResource="G.LETTERS.%d"/>
    <ArrowsResources Loading="G.ARROWS.LOADING" Unloading="G.ARROWS.UNLOADING"/>
    <NodePosition x="10" y="40"/>
    <FriendNodes>
      <Node Id="0" x="-60" y="70"/>
      <Node Id="1" x="10" y="90"/>
      <Node Id="2" x="80" y="70"/>
    </FriendNodes>
    <ClickRectangle x1="-50" y1="-100" x2="50" y2="10"/>
    <NameSurfacePosition x="0" y="-120"/>
    <IconBarPosition x="50" y="-40"/>
    <BonusPosition x="0" y="-120"/>
    <ArrowsPosition x="0" y="-30"/>
  </Gate>
</GateDescriptorTable>)";

// One airplane type paying 100 points at a gate, six seconds of loading.
const char* const kAirplanes = R"(<PlaneDescriptorTable Count="1">
  <Plane Type="1" Passengers="8" GatePoints="100" RunwayPoints="40" HangarPoints="40" GasStationPoints="40"
         LuggagePoints="40" WashingPoints="30" LeavingPoints="50" LoadingTime="6" ServicingTime="5"
         LuggageLoadingTime="4" FuelingTime="4" MaleEnergyFallTime="100" FemaleEnergyFallTime="100"/>
</PlaneDescriptorTable>)";

// These mirror the records above: the gate type, its GatePoints, LoadingTime and Speed. One
// service lasts 6 / 2 = 3 seconds.
constexpr int kGateType = 2;
constexpr int kGatePoints = 100;
constexpr float kLoadingTime = 6.0f;
constexpr float kGateSpeed = 2.0f;

class GateTest : public DataFolderTest
{
protected:
    GateTest() : DataFolderTest("gate_") {}

    void SetUp() override
    {
        DataFolderTest::SetUp();
        // The tables are reached through Get_Instance, so each test reloads them from the files it
        // has just written, looked up in RESOURCES_DIRECTORY.
        Write("gates.xml", kGates);
        Write("planes.xml", kAirplanes);
        S_GateDescriptorTable::Get_Instance()->Load_File("gates.xml", RESOURCES_DIRECTORY);
        S_AirplaneDescriptorTable::Get_Instance()->Load_File("planes.xml", RESOURCES_DIRECTORY);
        airport.Begin_Level_Layer();
    }

    Gate& Add_Gate(const Vector2f& position = {200.5f, 300.7f}, char16_t letter = u'C')
    {
        // Add_Place hands back a base reference to what was added; the cast holds because a Gate
        // was just built. Each added gate also puts its node and apron waypoints into the airport
        // graph.
        return static_cast<Gate&>(airport.Add_Place(std::make_unique<Gate>(position, kGateType, letter)));
    }

    // A landed airplane of `colour` waiting to unload, patience full.
    Airplane& Landed(int colour)
    {
        PlaneToPlace entry;
        entry.mType = 1;
        entry.mColor = colour;
        // Type 1 is the only airplane record, so points and times come from kAirplanes. Setting
        // Landed makes the airplane ready to unload, and raw energy 1.0 earns full pay.
        Airplane& airplane = airport.Create_Airplane(entry);
        airplane.Get_Needs().Set(Need::Landed);
        airplane.Set_Raw_Energy(1.0f);
        return airplane;
    }

    // The airplane is sent to the gate and arrives: what the gate paid.
    int Serve(Gate& gate, Airplane& airplane)
    {
        // The score difference counts only what Start_Service paid. Reserve is called before
        // Start_Service, the order every test here uses.
        const int before = airport.Get_Score();
        gate.Reserve(airplane);
        EXPECT_TRUE(gate.Start_Service(airplane));
        return airport.Get_Score() - before;
    }

    std::vector<ComboExplosion*> Combo_Explosions()
    {
        std::vector<ComboExplosion*> found;
        // Only combo explosions on the level layer are gathered, since that is where the gate's
        // burst is looked for.
        for (const auto& object : airport.Get_Level_Layer()->Get_Objects())
            if (auto* explosion = dynamic_cast<ComboExplosion*>(object.get()))
                found.push_back(explosion);
        return found;
    }

    Airport airport;
};

} // namespace

TEST_F(GateTest, StandsAtItsRecordsNodeWithAnApronOfThreeWaypointsAndTwoClickZones)
{
    Gate& gate = Add_Gate({200.5f, 300.7f}, u'C');

    // Number 2 is the record's Type, the orientation is its PlaneOrientation, and depth is y plus
    // DespZ: 300.7 + 7 = 307.7. A fresh gate pays x1 and has no streak colour.
    EXPECT_EQ(gate.Get_Gate_Number(), 2);
    EXPECT_EQ(gate.Get_Thought_Icon_Number(), 7);
    EXPECT_FLOAT_EQ(gate.Get_Orientation(), 45.0f);
    EXPECT_FLOAT_EQ(gate.Get_Z(), 307.7f);
    EXPECT_FLOAT_EQ(gate.Get_Speed(), kGateSpeed);
    EXPECT_EQ(gate.Get_Multiplier(), 1);
    EXPECT_EQ(gate.Get_Streak_Colour(), 0);
    EXPECT_EQ(gate.Get_State(), Gate::Free_State);

    const Graph& graph = airport.Get_Graph();
    // There is one node for the gate and one per friend node, each the record's offset added to
    // the gate position. For example, (10, 40) gives (210.5, 340.7) and (-60, 70) gives (140.5,
    // 370.7). The gate's own node comes first.
    ASSERT_EQ(graph.Get_Nodes().size(), 4u);
    std::vector<Vector2f> nodes;
    for (const auto& node : graph.Get_Nodes())
        nodes.push_back(node->Get_Position());
    EXPECT_EQ(gate.Get_Node(), graph.Get_Nodes()[0].get());
    EXPECT_EQ(nodes, (std::vector<Vector2f>{{210.5f, 340.7f}, {140.5f, 370.7f}, {210.5f, 390.7f}, {280.5f, 370.7f}}));

    // Node to each friend, then the friends' chain: 0-1, 0-2, 0-3, 1-2, 2-3.
    std::set<std::pair<int, int>> edges;
    // Maps an edge end back to its index, or -1 if the node is not in the graph.
    auto index_of = [&](const Graph_Node* node) {
        for (size_t i = 0; i < graph.Get_Nodes().size(); ++i)
            if (graph.Get_Nodes()[i].get() == node)
                return static_cast<int>(i);
        return -1;
    };
    for (const Graph::Edge& edge : graph.Get_Edges())
        edges.insert(std::minmax(index_of(edge.a), index_of(edge.b)));
    EXPECT_EQ(edges, (std::set<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}, {1, 2}, {2, 3}}));

    // The record's rectangle moved by the integer parts of the position, and
    // a box 80 x 40 around the node (210, 340); right and bottom edges out.
    const std::vector<std::pair<Vector2i, bool>> points{
        {{150, 200}, true},  {{249, 309}, true},  {{250, 250}, false}, {{200, 310}, false},
        {{170, 320}, true},  {{249, 359}, true},  {{250, 340}, false}, {{210, 360}, false},
        {{149, 250}, false}, {{169, 330}, false},
    };
    // Worked through: the integer parts (200, 300) shift the record rectangle to x 150..249, y
    // 200..309, and the node box spans x 170..249, y 320..359. The points (149, 250) and (169,
    // 330) fall just left of each.
    for (const auto& [point, inside] : points)
        EXPECT_EQ(gate.Contains_Point(point), inside) << point.x << ", " << point.y;
}

TEST_F(GateTest, AfterLoadingItIsBusyForEveryoneButTheAirplaneStillStandingThere)
{
    Gate& gate = Add_Gate();
    Airplane& loaded = Landed(PLANE_COLOR_BLUE);
    Airplane& other = Landed(PLANE_COLOR_BLUE);
    EXPECT_FALSE(gate.Is_Busy(loaded));

    // A reservation makes the gate busy even for the airplane that holds it.
    gate.Reserve(loaded);
    EXPECT_TRUE(gate.Is_Busy(loaded));
    EXPECT_TRUE(gate.Is_Busy(other));

    // Marked unloaded so that starting service goes to Loading instead of Unloading.
    loaded.Get_Needs().Set(Need::Unloaded);
    gate.Start_Service(loaded);
    ASSERT_EQ(gate.Get_State(), Gate::Loading);
    EXPECT_TRUE(gate.Is_Busy(loaded));
    // This is 3 s of loading plus a margin. Once it is finished, only the airplane still standing
    // there may use the gate again.
    gate.Update(kLoadingTime / kGateSpeed + 0.1f);
    ASSERT_EQ(gate.Get_State(), Gate::Loading_Finished);
    EXPECT_FALSE(gate.Is_Busy(loaded));
    EXPECT_TRUE(gate.Is_Busy(other));
}

TEST_F(GateTest, AcceptsToUnloadAfterLandingAndToLoadOnceServicedFuelAskedFirst)
{
    Gate& gate = Add_Gate();
    using N = Need;
    struct Case
    {
        std::vector<Need> done;
        bool accepted;
        const char* hint_text; // nullptr: no hint
    };
    // Cases run in order of need. Unloading needs only Landed. Loading needs fuel, repair and
    // luggage, hinted in that order. After Loaded the airplane is sent to launch, and a launched
    // airplane is accepted again.
    const std::vector<Case> cases{
        {{}, false, "HINTS.NEED_TO_BE_LANDED"},
        {{N::Landed}, true, nullptr},
        {{N::Landed, N::Unloaded, N::LuggageLoaded}, false, "HINTS.NEED_TO_BE_FUELED"},
        {{N::Landed, N::Unloaded, N::Fueled, N::LuggageLoaded}, false, "HINTS.NEED_TO_BE_REPAIRED"},
        {{N::Landed, N::Unloaded, N::Fueled, N::Repaired}, false, "HINTS.NEED_TO_BE_LOADED_WITH_LUGGAGE"},
        {{N::Landed, N::Unloaded, N::Fueled, N::Repaired, N::LuggageLoaded}, true, nullptr},
        {{N::Landed, N::Unloaded, N::Fueled, N::Repaired, N::LuggageLoaded, N::Loaded}, false,
         "HINTS.NEED_TO_BE_LAUNCHED"},
        {{N::Landed, N::Unloaded, N::Fueled, N::Repaired, N::LuggageLoaded, N::Loaded, N::Launched}, true, nullptr},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        Airplane& airplane = airport.Create_Airplane(PlaneToPlace{});
        // Clears need flags 0 to 7 so that only the case's list is set, whatever the new airplane
        // started with.
        for (int need = 0; need < 8; ++need)
            airplane.Get_Needs().Set(static_cast<Need>(need), false);
        for (Need need : c.done)
            airplane.Get_Needs().Set(need);
        airport.Select_Airplane(&airplane);

        // Resets the hint countdowns to 0 before each case, so every case starts from the same
        // hint state.
        airport.Reset_Need_Hint_Countdowns(0);
        // Only log text written after this offset belongs to the current case.
        const size_t log_start = New_Log().size();
        EXPECT_EQ(gate.Can_Accept(airplane, false), c.accepted) << "case " << i;
        // Asked without hints, the gate gives the same answer but must not call
        // Airport::Show_Hint.
        EXPECT_EQ(New_Log().find("Airport::Show_Hint", log_start), std::string::npos) << "case " << i;

        EXPECT_EQ(gate.Can_Accept(airplane, true), c.accepted) << "case " << i;
        const std::string said = New_Log().substr(log_start);
        // The hint key is looked for as the last argument of the logged Show_Hint call.
        if (c.hint_text)
            EXPECT_THAT(said, testing::HasSubstr(std::string(", ") + c.hint_text + ")")) << "case " << i;
        else
            EXPECT_EQ(said.find("Airport::Show_Hint"), std::string::npos) << "case " << i;
    }
}

TEST_F(GateTest, IsNeededToUnloadOrToLoadWhenTheServicesAreDoneOrOnTheirWay)
{
    Gate& gate = Add_Gate();
    Gate& other_gate = Add_Gate({500, 300}, u'A');
    AnyPlace& runway = static_cast<AnyPlace&>(
        airport.Add_Place(std::make_unique<AnyPlace>(Vector2f(100, 500), Place::Runway_Place)));
    AnyPlace& gas = static_cast<AnyPlace&>(
        airport.Add_Place(std::make_unique<AnyPlace>(Vector2f(700, 500), Place::Gas_Station_Place)));

    Airplane& circling = airport.Create_Airplane(PlaneToPlace{});
    EXPECT_FALSE(gate.Is_Needed_By(circling)); // not down, and not going down
    // A runway order counts as being on the way down, so the gate is then needed.
    ASSERT_TRUE(circling.Add_Order(runway));
    EXPECT_TRUE(gate.Is_Needed_By(circling));

    Airplane& down = Landed(PLANE_COLOR_BLUE);
    EXPECT_TRUE(gate.Is_Needed_By(down));
    ASSERT_TRUE(down.Add_Order(other_gate));
    EXPECT_FALSE(gate.Is_Needed_By(down)); // one gate order at a time

    PlaneToPlace thirsty_entry;
    // With fuel left undone, the gate is not needed after unloading until a gas station order is
    // on its way.
    thirsty_entry.mGasDone = false;
    Airplane& thirsty = airport.Create_Airplane(thirsty_entry);
    thirsty.Get_Needs().Set(Need::Landed);
    thirsty.Get_Needs().Set(Need::Unloaded);
    EXPECT_FALSE(gate.Is_Needed_By(thirsty));
    ASSERT_TRUE(thirsty.Add_Order(gas));
    EXPECT_TRUE(gate.Is_Needed_By(thirsty));

    Airplane& boarded = Landed(PLANE_COLOR_BLUE);
    boarded.Get_Needs().Set(Need::Unloaded);
    EXPECT_TRUE(gate.Is_Needed_By(boarded));
    // Once the airplane is loaded, nothing is left for a gate to do.
    boarded.Get_Needs().Set(Need::Loaded);
    EXPECT_FALSE(gate.Is_Needed_By(boarded));
}

TEST_F(GateTest, SameColouredAirplanesInARowRaiseTheMultiplierToFourAndAnotherColourRestartsIt)
{
    Gate& gate = Add_Gate();
    // Four blues climb from x1 to x4, a fifth stays at x4, and orange starts again at x1. Each
    // visit pays 100 times the multiplier.
    const std::vector<std::pair<int, int>> visits{
        // colour, multiplier paid
        {PLANE_COLOR_BLUE, 1}, {PLANE_COLOR_BLUE, 2}, {PLANE_COLOR_BLUE, 3}, {PLANE_COLOR_BLUE, 4},
        {PLANE_COLOR_BLUE, 4}, {PLANE_COLOR_ORANGE, 1}, {PLANE_COLOR_ORANGE, 2},
    };
    for (size_t i = 0; i < visits.size(); ++i) {
        const auto [colour, multiplier] = visits[i];
        Airplane& airplane = Landed(colour);
        EXPECT_EQ(Serve(gate, airplane), kGatePoints * multiplier) << "visit " << i;
        EXPECT_EQ(gate.Get_Multiplier(), multiplier) << "visit " << i;
        EXPECT_EQ(gate.Get_Streak_Colour(), colour) << "visit " << i;
    }
}

TEST_F(GateTest, PaysByPatienceAndGivesSomeBack)
{
    Gate& gate = Add_Gate();
    Airplane& airplane = Landed(PLANE_COLOR_GREEN);
    airplane.Set_Raw_Energy(0.47f);
    EXPECT_EQ(Serve(gate, airplane), 45); // 47 rounded down to a multiple of 5
    // Serving gives back a quarter of patience: 0.47 + 0.25 = 0.72.
    EXPECT_FLOAT_EQ(airplane.Get_Raw_Energy(), 0.72f);
}

TEST_F(GateTest, AColourChangeBlinksFromThePreviousColourBackToTheNewOne)
{
    Gate& gate = Add_Gate();
    Serve(gate, Landed(PLANE_COLOR_BLUE));
    gate.Update(2.0f); // the first blink is over
    Serve(gate, Landed(PLANE_COLOR_ORANGE));
    // The colour change keeps blue as the previous colour and starts a one-second blink.
    EXPECT_EQ(gate.Get_Previous_Colour(), PLANE_COLOR_BLUE);
    EXPECT_FLOAT_EQ(gate.Get_Blink_Timer(), 1.0f);

    const PlanesColorPalette& palette = airport.Get_Main_Palette();
    Color top, bottom;
    gate.Get_Streak_Colours(top, bottom); // triangle wave at 7: all previous colour
    EXPECT_EQ(top, palette.Get_ColorA(PLANE_COLOR_BLUE));
    EXPECT_EQ(bottom, palette.Get_ColorB(PLANE_COLOR_BLUE));

    // After the full second the timer has run out and both streak colours show orange.
    gate.Update(1.0f);
    EXPECT_LE(gate.Get_Blink_Timer(), 0.0f);
    gate.Get_Streak_Colours(top, bottom);
    EXPECT_EQ(top, palette.Get_ColorA(PLANE_COLOR_ORANGE));
    EXPECT_EQ(bottom, palette.Get_ColorB(PLANE_COLOR_ORANGE));
}

TEST_F(GateTest, ABlackAirplanePaysTheRunningMultiplierButEndsTheStreak)
{
    Gate& gate = Add_Gate();
    Serve(gate, Landed(PLANE_COLOR_BLUE));
    Serve(gate, Landed(PLANE_COLOR_BLUE));
    // Black pays the running x2, then clears the streak colour but leaves the multiplier at 2. The
    // next blue starts from x1 again.
    EXPECT_EQ(Serve(gate, Landed(PLANE_COLOR_BLACK)), 2 * kGatePoints);
    EXPECT_EQ(gate.Get_Streak_Colour(), PLANE_COLOR_NULL);
    EXPECT_EQ(gate.Get_Multiplier(), 2);
    EXPECT_EQ(Serve(gate, Landed(PLANE_COLOR_BLUE)), kGatePoints);
}

TEST_F(GateTest, TheAirplaneComingBackToLoadNeitherRaisesNorResetsTheStreak)
{
    Gate& gate = Add_Gate();
    Serve(gate, Landed(PLANE_COLOR_BLUE));
    Airplane& returning = Landed(PLANE_COLOR_BLUE);
    // The second blue pays x2 and is left unloading.
    EXPECT_EQ(Serve(gate, returning), 2 * kGatePoints);
    ASSERT_EQ(gate.Get_State(), Gate::Unloading);

    // Now unloaded, the same airplane reserves again for loading and is recognised as the
    // returning one.
    returning.Get_Needs().Set(Need::Unloaded);
    gate.Reserve(returning);
    EXPECT_TRUE(gate.Is_Returning_Airplane());
    // Loading it pays at the current x2 without raising the multiplier.
    EXPECT_EQ(Serve(gate, returning), 2 * kGatePoints);
    EXPECT_EQ(gate.Get_Multiplier(), 2);
    EXPECT_EQ(gate.Get_State(), Gate::Loading);

    // Anyone else of the colour still raises it.
    EXPECT_EQ(Serve(gate, Landed(PLANE_COLOR_BLUE)), 3 * kGatePoints);
}

TEST_F(GateTest, AComboBurstsJustBehindTheAirplaneWithItsMultiplier)
{
    Gate& gate = Add_Gate();
    Serve(gate, Landed(PLANE_COLOR_CYAN));
    // At x1 no combo bursts.
    EXPECT_TRUE(Combo_Explosions().empty());

    Airplane& second = Landed(PLANE_COLOR_CYAN);
    // The depth is set so the burst's placement can be checked: 420 - 3 = 417, just behind the
    // airplane and at its position.
    second.Set_Z(420.0f);
    Serve(gate, second);
    const std::vector<ComboExplosion*> explosions = Combo_Explosions();
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_EQ(explosions[0]->Get_Multiplier(), 2);
    EXPECT_FLOAT_EQ(explosions[0]->Get_Z(), 417.0f);
    EXPECT_EQ(explosions[0]->Get_Position(), second.Get_Position());
}

TEST_F(GateTest, UnloadingAndLoadingLastTheAirplanesLoadingTimeOverTheGateSpeed)
{
    Gate& gate = Add_Gate();
    // 6 / 2 = 3 seconds for either service.
    const float duration = kLoadingTime / kGateSpeed;
    for (bool unloaded : {false, true}) {
        Airplane& airplane = Landed(PLANE_COLOR_PINK);
        airplane.Get_Needs().Set(Need::Unloaded, unloaded);
        // Frees the gate before each round so the second service can start.
        gate.Free();
        Serve(gate, airplane);
        const int working = unloaded ? Gate::Loading : Gate::Unloading;
        const int finished = unloaded ? Gate::Loading_Finished : Gate::Unloading_Finished;
        ASSERT_EQ(gate.Get_State(), working);

        // At 0.05 s early the gate is still working, and progress counts loading time at gate
        // speed: 2.95 * 2 = 5.9 of the 6.
        gate.Update(duration - 0.05f);
        EXPECT_EQ(gate.Get_State(), working) << unloaded;
        EXPECT_NEAR(gate.Get_Progress(), (duration - 0.05f) * kGateSpeed, 1e-4f);
        // Another 0.1 s crosses the end, which finishes the state and sets Unloaded or Loaded on
        // the airplane.
        gate.Update(0.1f);
        EXPECT_EQ(gate.Get_State(), finished) << unloaded;
        EXPECT_EQ(airplane.Get_Needs().Has(unloaded ? Need::Loaded : Need::Unloaded), true) << unloaded;
    }
}

TEST_F(GateTest, SavedGateReadsBackToTheSameBytes)
{
    Gate& gate = Add_Gate();
    // Two violet visits leave the gate at x2, unloading the second airplane with 0.4 s done.
    Serve(gate, Landed(PLANE_COLOR_VIOLET));
    gate.Update(2.0f);
    Serve(gate, Landed(PLANE_COLOR_VIOLET));
    gate.Update(0.4f);
    ASSERT_EQ(gate.Get_Multiplier(), 2);

    // The graph is written before the level layer, and the reader below takes them back in that
    // same order.
    auto save = [&] {
        return Archive_To_Bytes([&](Archive& archive) {
            airport.Get_Graph().Serialize(archive);
            airport.Get_Level_Layer()->Serialize(archive);
        });
    };
    const std::vector<uint8_t> saved = save();

    // Clears the level and reopens the layer, as the fixture does, before reading into them.
    airport.Clear_Level();
    airport.Begin_Level_Layer();
    {
        FileMem file(saved);
        ArchiveReader reader(file);
        airport.Get_Graph().Serialize(reader);
        airport.Get_Level_Layer()->Serialize(reader);
    }
    EXPECT_EQ(save(), saved);

    Gate* loaded = nullptr;
    for (const auto& object : airport.Get_Level_Layer()->Get_Objects())
        if (auto* found = dynamic_cast<Gate*>(object.get()))
            loaded = found;
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Get_State(), Gate::Unloading);
    EXPECT_EQ(loaded->Get_Multiplier(), 2);
    EXPECT_EQ(loaded->Get_Streak_Colour(), PLANE_COLOR_VIOLET);
    // Progress of 0.4 * 2 = 0.8 and the current airplane survive the round trip, and the gate
    // points again at graph node 0.
    EXPECT_FLOAT_EQ(loaded->Get_Progress(), 0.4f * kGateSpeed);
    EXPECT_EQ(loaded->Get_Gate_Number(), 2);
    ASSERT_NE(loaded->Get_Current_Airplane(), nullptr);
    EXPECT_EQ(loaded->Get_Current_Airplane()->Get_Colour(), PLANE_COLOR_VIOLET);
    EXPECT_EQ(loaded->Get_Node(), airport.Get_Graph().Get_Nodes()[0].get());
}

TEST_F(GateTest, KeepsTheAirplaneItUnloadedUntilItBoardsElsewhereAndForgetsTheOneItLoaded)
{
    Gate& first = Add_Gate({200, 300}, u'A');
    Gate& second = Add_Gate({500, 300}, u'B');
    AnyPlace& gas = static_cast<AnyPlace&>(
        airport.Add_Place(std::make_unique<AnyPlace>(Vector2f(350, 500), Place::Gas_Station_Place)));
    PlaneToPlace entry;
    entry.mType = 1;
    // Gas is left undone so the airplane must leave for the gas station between unloading and
    // loading.
    entry.mGasDone = false;
    Airplane& airplane = airport.Create_Airplane(entry);
    airplane.Get_Needs().Set(Need::Landed);

    Serve(first, airplane);
    first.Update(kLoadingTime / kGateSpeed + 0.1f);
    ASSERT_EQ(first.Get_State(), Gate::Unloading_Finished);
    ASSERT_EQ(airplane.Get_State(), Airplane::Standing);
    // While the unloaded airplane stands at the gate, the finished state holds.
    first.Update(0.1f);
    EXPECT_EQ(first.Get_State(), Gate::Unloading_Finished); // still standing there

    ASSERT_TRUE(airplane.Add_Order(gas));
    // One step moves the airplane off the gate. The next gate update then frees the gate, but it
    // still names that airplane.
    airplane.Update(0.01f);
    ASSERT_NE(airplane.Get_State(), Airplane::Standing);
    first.Update(0.01f);
    EXPECT_EQ(first.Get_State(), Gate::Free_State);
    EXPECT_EQ(first.Get_Current_Airplane(), &airplane); // its last airplane

    airplane.Get_Needs().Set(Need::Fueled);
    // Once the airplane starts loading at the second gate, the first gate forgets it.
    Serve(second, airplane);
    ASSERT_EQ(airplane.Get_State(), Airplane::Loading);
    first.Update(0.01f);
    EXPECT_EQ(first.Get_Current_Airplane(), nullptr);

    // After loading, the second gate stays finished and keeps the airplane while it stands.
    second.Update(kLoadingTime / kGateSpeed + 0.1f);
    ASSERT_EQ(second.Get_State(), Gate::Loading_Finished);
    second.Update(0.01f);
    EXPECT_EQ(second.Get_State(), Gate::Loading_Finished); // standing, waiting for a runway
    EXPECT_EQ(second.Get_Current_Airplane(), &airplane);
}
